// The plural action, text export options and batch copy dialogs.
#include "dialogs/frm_option_dialogs.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The interface counts as right-to-left only when the loaded language's Orientation is exactly
// "rtl"; any other value, empty included, gives left-to-right.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// The dialog kit's forms place their controls themselves: a right-to-left interface mirrors them
// once, and a left-to-right one puts them back.
void Apply_Direction(QWidget *Form, bool &Mirrored)
{
    const bool Rtl = Rtl_Interface();
    Form->setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // Mirrored remembers which side the controls were last placed for, so repeated calls mirror
    // only on a change. In a right-to-left interface the first call mirrors and sets it true, and
    // later calls skip. A switch back to left-to-right mirrors once more to restore the controls.
    if (Rtl != Mirrored) {
        QelUtil::Mirror_Anchors(Form);
        Mirrored = Rtl;
    }
}

}  // namespace

// ---- Plural action ----

Tfrm_Plural_Action_Option::Tfrm_Plural_Action_Option(QWidget *Owner) : QDialog(Owner)
{
    // The whole dialog sits in one vertical layout, so the direction set in Localize moves its
    // controls without any manual mirroring.
    setObjectName(QStringLiteral("frm_Plural_Action_Option"));
    auto *L = new QVBoxLayout(this);
    rb_Cancel = Named(new QRadioButton(this), "rb_Cancel");
    rb_Add = Named(new QRadioButton(this), "rb_Add");
    chk_Modify_Plural_count = Named(new QCheckBox(this), "chk_Modify_Plural_count");
    chk_Adjust_Plural_Entries = Named(new QCheckBox(this), "chk_Adjust_Plural_Entries");
    // Cancel starts chosen and both boxes start disabled. Choosing Add enables the count box, and
    // checking the count box enables the entries box, so the boxes unlock in that order.
    rb_Cancel->setChecked(true);
    chk_Modify_Plural_count->setEnabled(false);
    chk_Adjust_Plural_Entries->setEnabled(false);
    // The boxes stand indented under "Add": a spacing at the start edge, which a right-to-left
    // layout moves to the right (a layout's margins stay where they are).
    auto *Indent = new QHBoxLayout();
    Indent->addSpacing(20);
    auto *Boxes = new QVBoxLayout();
    Boxes->addWidget(chk_Modify_Plural_count);
    Boxes->addWidget(chk_Adjust_Plural_Entries);
    Indent->addLayout(Boxes, 1);
    L->addWidget(rb_Cancel);
    L->addWidget(rb_Add);
    L->addLayout(Indent);
    auto *Buttons = new QHBoxLayout();
    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    bt_Cancel = Named(new QPushButton(this), "bt_Cancel");
    bt_Ok->setDefault(true);
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Ok);
    Buttons->addWidget(bt_Cancel);
    L->addLayout(Buttons);
    // toggled fires on unchecking as well as checking, so leaving Add disables the count box
    // again. The boxes keep their checked state while disabled.
    connect(rb_Add, &QRadioButton::toggled, this, [this] { rb_AddClick(); });
    connect(chk_Modify_Plural_count, &QCheckBox::toggled, this, [this] { chk_Modify_Plural_countClick(); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { bt_CancelClick(); });
    Localize();
}

int Tfrm_Plural_Action_Option::ShowModal() { return uDialogs::Exec_Modal(this); }

// Add is true for any choice other than Cancel, which with the two radio buttons here means Add.
// The two flags are the boxes' checked states as they stand, enabled or not.
Tfrm_Plural_Action_Option::TChoice Tfrm_Plural_Action_Option::Choice() const
{
    return {!rb_Cancel->isChecked(), chk_Modify_Plural_count->isChecked(), chk_Adjust_Plural_Entries->isChecked()};
}

// A plain QDialog has no FormShow hook of its own, so the show event drives it: each showing
// resets Accepted and re-reads the captions.
void Tfrm_Plural_Action_Option::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void Tfrm_Plural_Action_Option::FormShow()
{
    Accepted = false;
    Localize();
}

void Tfrm_Plural_Action_Option::Localize()
{
    // Only the direction is set, because the layouts mirror their controls themselves, unlike the
    // placed controls of the save options dialog.
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Plural Action")));
    rb_Cancel->setText(Local_Text(QStringLiteral("Cancel, Do not add new form")));
    rb_Add->setText(Local_Text(QStringLiteral("Add new plural form")));
    chk_Modify_Plural_count->setText(Local_Text(QStringLiteral("Modify Plural Forms count in catalog header")));
    chk_Adjust_Plural_Entries->setText(Local_Text(QStringLiteral("Adjust Plural forms for all plural entries")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
}

void Tfrm_Plural_Action_Option::rb_AddClick() { chk_Modify_Plural_count->setEnabled(rb_Add->isChecked()); }

void Tfrm_Plural_Action_Option::chk_Modify_Plural_countClick()
{
    chk_Adjust_Plural_Entries->setEnabled(chk_Modify_Plural_count->isChecked());
}

void Tfrm_Plural_Action_Option::bt_OkClick()
{
    // Accepted tells the caller that OK closed the dialog. Closing it any other way leaves the
    // false that FormShow set.
    Accepted = true;
    accept();
}

void Tfrm_Plural_Action_Option::bt_CancelClick()
{
    Accepted = false;
    reject();
}

// ---- Save options ----

Tfrm_Save_Option::Tfrm_Save_Option(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Save_Option"));
    gr_File_Type = Named(new QGroupBox(this), "gr_File_Type");
    // The controls here are placed at fixed positions rather than laid out, which is why Localize
    // mirrors them through Apply_Direction. Radio buttons are exclusive per parent, so the file
    // type, the three content choices and the two layout choices form three separate groups.
    gr_File_Type->setGeometry(16, 40, 313, 50);
    rb_File_Type_Text = Named(new QRadioButton(gr_File_Type), "rb_File_Type_Text");
    rb_File_Type_Text->setGeometry(16, 20, 280, 20);
    rb_File_Type_Text->setChecked(true);

    gr_Text_Include = Named(new QGroupBox(this), "gr_Text_Include");
    gr_Text_Include->setGeometry(16, 100, 313, 145);
    rb_Original = Named(new QRadioButton(gr_Text_Include), "rb_Original");
    rb_Original->setGeometry(16, 20, 280, 20);
    rb_Translated = Named(new QRadioButton(gr_Text_Include), "rb_Translated");
    rb_Translated->setGeometry(16, 44, 280, 20);
    rb_Both = Named(new QRadioButton(gr_Text_Include), "rb_Both");
    rb_Both->setGeometry(16, 68, 280, 20);
    pnl_Layout_Host = Named(new QWidget(gr_Text_Include), "pnl_Layout_Host");
    // The host is indented under "Both" and holds the two layout choices, so disabling it in
    // rb_BothClick disables them together.
    pnl_Layout_Host->setGeometry(36, 92, 260, 48);
    rb_Ordered = Named(new QRadioButton(pnl_Layout_Host), "rb_Ordered");
    rb_Ordered->setGeometry(0, 0, 250, 20);
    rb_Tabed = Named(new QRadioButton(pnl_Layout_Host), "rb_Tabed");
    rb_Tabed->setGeometry(0, 24, 250, 20);

    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    bt_Ok->setGeometry(175, 257, 75, 25);
    bt_Ok->setDefault(true);
    // All three content buttons report toggles, because toggled fires on the button losing its
    // check as well as on the one gaining it. rb_BothClick reads rb_Both afresh each time.
    for (QRadioButton *B : {rb_Original, rb_Translated, rb_Both})
        connect(B, &QRadioButton::toggled, this, [this] { rb_BothClick(); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    Localize();
}

int Tfrm_Save_Option::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Save_Option::FormShow()
{
    // Turned first, so the close mark stands at the end edge of the title strip.
    Localize();
    TZelDialog::FormShow();
    Accepted = false;
    rb_File_Type_Text->setChecked(Options.File_Type == 2);
    // Content 0, 1 and 2 select original only, translated only and both. Any other value leaves
    // the earlier check in place.
    if (Options.Content == 0)
        rb_Original->setChecked(true);
    else if (Options.Content == 1)
        rb_Translated->setChecked(true);
    else if (Options.Content == 2)
        rb_Both->setChecked(true);
    // Layout 0 is tab-separated and 1 is one after the other, the reverse of the buttons' order on
    // screen. Any other value leaves the earlier choice.
    if (Options.Layout == 0)
        rb_Tabed->setChecked(true);
    else if (Options.Layout == 1)
        rb_Ordered->setChecked(true);
    // Called directly because setChecked on a button that is already checked emits no toggled,
    // which would leave the host's enabled state from the previous showing.
    rb_BothClick();
}

void Tfrm_Save_Option::Localize()
{
    Apply_Direction(this, FMirrored);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Save Options")));
    gr_File_Type->setTitle(Local_Text(QStringLiteral("File type")) + QStringLiteral(" : "));
    rb_File_Type_Text->setText(Local_Text(QStringLiteral("Text file")));
    gr_Text_Include->setTitle(Local_Text(QStringLiteral("Text to include")) + QStringLiteral(" : "));
    rb_Original->setText(Local_Text(QStringLiteral("Original text only")));
    rb_Translated->setText(Local_Text(QStringLiteral("Translated text only")));
    rb_Both->setText(Local_Text(QStringLiteral("Both")));
    rb_Ordered->setText(Local_Text(QStringLiteral("One after other")));
    rb_Tabed->setText(Local_Text(QStringLiteral("Tab-separated")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Save")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
}

void Tfrm_Save_Option::rb_BothClick() { pnl_Layout_Host->setEnabled(rb_Both->isChecked()); }

void Tfrm_Save_Option::bt_OkClick()
{
    // A byte whose choices are all unchosen keeps its value.
    if (rb_File_Type_Text->isChecked())
        Options.File_Type = 2;
    // The same mapping as FormShow, in reverse; for example, "Translated text only" writes Content
    // 1.
    if (rb_Original->isChecked())
        Options.Content = 0;
    else if (rb_Translated->isChecked())
        Options.Content = 1;
    else if (rb_Both->isChecked())
        Options.Content = 2;
    // The layout is written even when "Both" is not chosen, since the disabled host's buttons keep
    // their checks.
    if (rb_Tabed->isChecked())
        Options.Layout = 0;
    else if (rb_Ordered->isChecked())
        Options.Layout = 1;
    Accepted = true;
    accept();
}

// ---- Batch copy ----

Tfrm_Batch_Copy_Option::Tfrm_Batch_Copy_Option(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Batch_Copy_Option"));
    lbl_Help = Named(new QLabel(this), "lbl_Help");
    lbl_Help->setWordWrap(true);
    lbl_Copy_Options = Named(new QLabel(this), "lbl_Copy_Options");
    // The defaults are to copy untranslated messages only and to mark the copies fuzzy.
    rb_Untranslated_Only = Named(new QRadioButton(this), "rb_Untranslated_Only");
    rb_Untranslated_Only->setChecked(true);
    rb_All = Named(new QRadioButton(this), "rb_All");
    chk_Fuzzy = Named(new QCheckBox(this), "chk_Fuzzy");
    chk_Fuzzy->setChecked(true);
    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    bt_Ok->setDefault(true);

    // Laid out, so a right-to-left interface mirrors every control.
    auto *L = new QVBoxLayout(this);
    // The top margin clears lbl_Title, the title strip at the top of the form, plus 14 pixels, so
    // the laid-out controls start below it.
    L->setContentsMargins(16, lbl_Title->height() + 14, 16, 14);
    L->addWidget(lbl_Help);
    L->addSpacing(6);
    L->addWidget(lbl_Copy_Options);
    // The choices belong to the caption above them.
    auto *Choices = new QVBoxLayout;
    Choices->addWidget(rb_Untranslated_Only);
    Choices->addWidget(rb_All);
    auto *Indent = new QHBoxLayout;
    // Sixteen pixels at the start edge indent the choices. As a spacing rather than a margin, it
    // moves to the right in a right-to-left layout.
    Indent->addSpacing(16);
    Indent->addLayout(Choices, 1);
    L->addLayout(Indent);
    L->addSpacing(6);
    L->addWidget(chk_Fuzzy);
    L->addSpacing(12);
    // OK and Cancel are placed through uCommon::End_Buttons at the end of the layout.
    L->addLayout(uCommon::End_Buttons({bt_Ok, bt_Cancel}));
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    Localize();
}

int Tfrm_Batch_Copy_Option::ShowModal() { return uDialogs::Exec_Modal(this); }

Tfrm_Batch_Copy_Option::TChoice Tfrm_Batch_Copy_Option::Choice() const
{
    // Untranslated_Only is false when "Copy all", the other radio button of this dialog, is
    // chosen. Mark_Fuzzy is the box's state.
    return {rb_Untranslated_Only->isChecked(), chk_Fuzzy->isChecked()};
}

void Tfrm_Batch_Copy_Option::FormShow()
{
    // Sized and turned first, so the title strip and its close mark follow the final width and side.
    Localize();
    TZelDialog::FormShow();
    // Reset after the base class's showing work, so an OK from an earlier showing is not read as
    // this one's.
    Accepted = false;
}

void Tfrm_Batch_Copy_Option::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Copy Options")));
    lbl_Help->setText(Local_Text(QStringLiteral("This will copy all original text to translations")) + u'.');
    lbl_Copy_Options->setText(Local_Text(QStringLiteral("Copy options")) + u':');
    rb_Untranslated_Only->setText(Local_Text(QStringLiteral("Copy untranslated only")));
    rb_All->setText(Local_Text(QStringLiteral("Copy all")));
    chk_Fuzzy->setText(Local_Text(QStringLiteral("Mark as Not Ready (Fuzzy)")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    // Fitted after every caption is set, so the size follows the translated texts.
    uCommon::Fit_To_Layout(this, 345);
}

void Tfrm_Batch_Copy_Option::bt_OkClick()
{
    // Accepted is the caller's sign that OK, not Cancel or closing, ended the dialog.
    Accepted = true;
    accept();
}

// The update options dialog.
#include "production/frm_update.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the dialog with the options preset to: update translations, keep the updated one, mark it
// fuzzy, add nothing, send obsolete messages to the Ignore section. These presets are set only
// here, and FormShow leaves the widgets alone, so each showing starts with the previous showing's
// choices.
Tfrm_Update::Tfrm_Update(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Update"));
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(16, 40, 16, 12);
    lbl_New_Updated = Named(new QLabel(this), "lbl_New_Updated");
    txt_FileName = Named(new QLineEdit(this), "txt_FileName");
    txt_FileName->setLayoutDirection(Qt::LeftToRight);  // a file name
    lbl_New_Updated->setBuddy(txt_FileName);
    chk_Update_Translation = Named(new QCheckBox(this), "chk_Update_Translation");
    chk_Update_Translation->setChecked(true);
    L->addWidget(lbl_New_Updated);
    L->addWidget(txt_FileName);
    L->addWidget(chk_Update_Translation);

    grp_Translation = Named(new QGroupBox(this), "grp_Translation");
    auto *GL = new QVBoxLayout(grp_Translation);
    rb_Keep_Updated = Named(new QRadioButton(grp_Translation), "rb_Keep_Updated");
    rb_Keep_Original = Named(new QRadioButton(grp_Translation), "rb_Keep_Original");
    rb_Keep_Updated->setChecked(true);
    chk_Mark_Fuzzy = Named(new QCheckBox(grp_Translation), "chk_Mark_Fuzzy");
    chk_Mark_Fuzzy->setChecked(true);
    lbl_Add_Other = Named(new QWidget(grp_Translation), "lbl_Add_Other");
    auto *AL = new QHBoxLayout(lbl_Add_Other);
    AL->setContentsMargins(0, 0, 0, 0);
    lbl_Add_Other_Caption = new QLabel(lbl_Add_Other);
    rb_Add_to_Comment = Named(new QRadioButton(lbl_Add_Other), "rb_Add_to_Comment");
    rb_NoAdd = Named(new QRadioButton(lbl_Add_Other), "rb_NoAdd");
    rb_Add_to_Previous = Named(new QRadioButton(lbl_Add_Other), "rb_Add_to_Previous");
    // Hidden but still placed in the row, so the user can never pick it and it stays unchecked as
    // set here.
    rb_Add_to_Previous->setVisible(false);
    rb_NoAdd->setChecked(true);
    AL->addWidget(lbl_Add_Other_Caption);
    AL->addWidget(rb_Add_to_Comment);
    AL->addWidget(rb_NoAdd);
    AL->addWidget(rb_Add_to_Previous);
    AL->addStretch(1);
    // The two rows of radio buttons are separate choices.
    auto *Which = new QButtonGroup(this);
    // Only the two "when different" buttons join this group, so picking one of them never clears a
    // choice in the "add the other translation to" row.
    Which->addButton(rb_Keep_Updated);
    Which->addButton(rb_Keep_Original);
    GL->addWidget(rb_Keep_Updated);
    GL->addWidget(rb_Keep_Original);
    GL->addWidget(chk_Mark_Fuzzy);
    GL->addWidget(lbl_Add_Other);
    L->addWidget(grp_Translation);

    grp_Absoloute = Named(new QGroupBox(this), "grp_Absoloute");
    auto *OL = new QVBoxLayout(grp_Absoloute);
    rb_Keep = Named(new QRadioButton(grp_Absoloute), "rb_Keep");
    rb_Ignore = Named(new QRadioButton(grp_Absoloute), "rb_Ignore");
    rb_Delete = Named(new QRadioButton(grp_Absoloute), "rb_Delete");
    // Keep, Ignore and Delete share one parent, so they exclude one another, and Ignore starts
    // checked so one of the three is always on.
    rb_Ignore->setChecked(true);
    OL->addWidget(rb_Keep);
    OL->addWidget(rb_Ignore);
    OL->addWidget(rb_Delete);
    L->addWidget(grp_Absoloute);

    chk_Merge_New_Message_Translation = Named(new QCheckBox(this), "chk_Merge_New_Message_Translation");
    chk_Merge_New_Message_Translation->setChecked(true);
    // It is in no layout and is hidden, so the user can't change it. It keeps the checked state
    // from the line above, and bt_UpdateClick reports that state.
    chk_Merge_New_Message_Translation->setVisible(false);

    auto *Buttons = new QHBoxLayout();
    bt_Update = Named(new QPushButton(this), "bt_Update");
    // Enter in the file name field presses Update.
    bt_Update->setDefault(true);
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Update);
    Buttons->addWidget(bt_Cancel);
    L->addLayout(Buttons);
    resize(420, 420);

    // toggled fires only on a change of state, which is why FormShow calls the handler itself as
    // well.
    connect(chk_Update_Translation, &QCheckBox::toggled, this, [this] { chk_Update_TranslationClick(); });
    connect(bt_Update, &QPushButton::clicked, this, [this] { bt_UpdateClick(); });
    // Called here so the texts exist before the first showing; FormShow calls it again so a
    // language chosen since then is shown.
    Localize();
}

int Tfrm_Update::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Update::Set_File_Name(const QString &Name) { txt_FileName->setText(Name); }

void Tfrm_Update::FormShow()
{
    TZelDialog::FormShow();
    // A showing that ends in Cancel leaves Accepted false, even after an earlier Update. Options
    // still holds that earlier Update's values.
    Accepted = false;
    Localize();
    // Brings the group's enabled state into line with the checkbox as it was left, since no toggle
    // happens on showing.
    chk_Update_TranslationClick();
}

void Tfrm_Update::Localize()
{
    // Only the orientation "rtl" flips the whole dialog; any other value, empty included, gives
    // left to right.
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Update Options")));
    // The label carries a colon, while the field's accessible name below is the same text without
    // it.
    lbl_New_Updated->setText(Local_Text(QStringLiteral("New updated catalog will be saved as")) + u':');
    txt_FileName->setAccessibleName(Local_Text(QStringLiteral("New updated catalog will be saved as")));
    chk_Update_Translation->setText(Local_Text(QStringLiteral("Update translation")));
    grp_Translation->setTitle(Local_Text(QStringLiteral("When translation is different")) + u':');
    rb_Keep_Updated->setText(Local_Text(QStringLiteral("Update translation")));
    rb_Keep_Original->setText(Local_Text(QStringLiteral("Keep original")));
    chk_Mark_Fuzzy->setText(Local_Text(QStringLiteral("Mark as Not Ready (Fuzzy)")));
    lbl_Add_Other_Caption->setText(Local_Text(QStringLiteral("Add the other translation to")) + u':');
    rb_Add_to_Comment->setText(Local_Text(QStringLiteral("Comments")));
    rb_NoAdd->setText(Local_Text(QStringLiteral("None")));
    rb_Add_to_Previous->setText(Local_Text(QStringLiteral("Previous")));
    grp_Absoloute->setTitle(Local_Text(QStringLiteral("Obsolete messages")) + u':');
    rb_Keep->setText(Local_Text(QStringLiteral("Keep (At the end of catalog)")));
    rb_Ignore->setText(Local_Text(QStringLiteral("Add to Ignore section")));
    rb_Delete->setText(Local_Text(QStringLiteral("Remove")));
    chk_Merge_New_Message_Translation->setText(Local_Text(QStringLiteral("Merge new messages translation")));
    bt_Update->setText(Local_Text(QStringLiteral("&Update")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    lbl_Close_Icon->setToolTip(Local_Text(QStringLiteral("Close")));
}

void Tfrm_Update::chk_Update_TranslationClick()
{
    const bool On = chk_Update_Translation->isChecked();
    // Disabling the group greys its caption and everything in it; the choices keep their states.
    grp_Translation->setEnabled(On);
    // The hidden merge checkbox is greyed together with the group, though it never shows.
    chk_Merge_New_Message_Translation->setEnabled(On);
}

void Tfrm_Update::bt_UpdateClick()
{
    Options.File_Name = txt_FileName->text();
    // Keep maps to 0, Ignore to 1 and anything else to 2; for example, rb_Delete checked gives 2.
    Options.Obsolete_Mode = rb_Keep->isChecked() ? 0 : rb_Ignore->isChecked() ? 1 : 2;
    Options.Update_Translation = chk_Update_Translation->isChecked();
    Options.Merge_New_Translation = chk_Merge_New_Message_Translation->isChecked();
    // These values are filled whether or not Update translation is on; when it is off they hold
    // the states the greyed widgets kept.
    Options.Keep_Updated = rb_Keep_Updated->isChecked();
    Options.Mark_Fuzzy = chk_Mark_Fuzzy->isChecked();
    Options.Add_To_Previous = rb_Add_to_Previous->isChecked();
    Options.Add_To_Comment = rb_Add_to_Comment->isChecked();
    // Set before accept() so the flag is true by the time the modal run returns to the caller.
    Accepted = true;
    accept();
}

// The page width dialog.
#include "dialogs/frm_line_wrapping.h"

#include "dialogs/line_wrapping.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/catalog_events.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The width box, the choices and the Translation-only box get their defaults here. FormShow does
// not reset them, so they keep what was last chosen.
Tfrm_Line_Wrapping::Tfrm_Line_Wrapping(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Line_Wrapping"));
    lbl_Help = Named(new QLabel(this), "lbl_Help");
    lbl_Help->setWordWrap(true);
    rb_One_Line = Named(new QRadioButton(this), "rb_One_Line");
    rb_Multi_Line = Named(new QRadioButton(this), "rb_Multi_Line");
    rb_Multi_Line->setChecked(true);
    lbl_Line_Width = Named(new QLabel(this), "lbl_Line_Width");
    txt_Line_Width = Named(new QSpinBox(this), "txt_Line_Width");
    // Widths run from 40 to 320 characters, starting at 80.
    txt_Line_Width->setRange(40, 320);
    txt_Line_Width->setValue(80);
    // A typed width outside the bounds is brought into them, not thrown away.
    txt_Line_Width->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Digits stay left to right even when the window is mirrored.
    txt_Line_Width->setLayoutDirection(Qt::LeftToRight);
    lbl_Line_Width->setBuddy(txt_Line_Width);
    chk_Translation_Only = Named(new QCheckBox(this), "chk_Translation_Only");
    chk_Translation_Only->setChecked(true);
    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    bt_Ok->setDefault(true);

    // Laid out, so a right-to-left interface mirrors every control.
    auto *L = new QVBoxLayout(this);
    // The top margin leaves room below lbl_Title, which is placed by the base dialog and not by
    // this layout.
    L->setContentsMargins(16, lbl_Title->height() + 14, 16, 14);
    L->addWidget(lbl_Help);
    L->addSpacing(6);
    L->addWidget(rb_One_Line);
    L->addWidget(rb_Multi_Line);
    auto *Width = new QHBoxLayout;
    // The width belongs to the choice above it.
    Width->addSpacing(20);
    Width->addWidget(lbl_Line_Width);
    Width->addWidget(txt_Line_Width);
    Width->addStretch(1);
    L->addLayout(Width);
    L->addSpacing(6);
    L->addWidget(chk_Translation_Only);
    L->addSpacing(12);
    L->addLayout(uCommon::End_Buttons({bt_Ok, bt_Cancel}));

    // toggled fires on both check and uncheck. Picking rb_Multi_Line unchecks rb_One_Line, so this
    // one connection covers both choices.
    connect(rb_One_Line, &QRadioButton::toggled, this, [this] { rb_One_LineClick(); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    Localize();
}

void Tfrm_Line_Wrapping::Show() { Main_Window().Show_Line_Wrapping_Dialog(); }

int Tfrm_Line_Wrapping::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Line_Wrapping::FormShow()
{
    TZelDialog::FormShow();
    Localize();
    // Brings the width controls' enabled state in line with the choice each time the dialog is
    // shown.
    rb_One_LineClick();
}

void Tfrm_Line_Wrapping::Localize()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Set page width")));
    lbl_Help->setText(Local_Text(QStringLiteral("This will reformat the lines in the catalog file")) + u'.');
    rb_One_Line->setText(Local_Text(QStringLiteral("Each message has one line string")));
    rb_Multi_Line->setText(Local_Text(QStringLiteral("Split long strings across multiple lines")));
    lbl_Line_Width->setText(Local_Text(QStringLiteral("Line width")) + u':');
    chk_Translation_Only->setText(Local_Text(QStringLiteral("Do not apply on source strings (msgid)")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Save")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    // Called after every text is set, since the text lengths change with the interface language.
    uCommon::Fit_To_Layout(this, 345);
}

void Tfrm_Line_Wrapping::rb_One_LineClick()
{
    // The width matters only when long strings are split.
    const bool Width_Counts = !rb_One_Line->isChecked();
    lbl_Line_Width->setEnabled(Width_Counts);
    txt_Line_Width->setEnabled(Width_Counts);
}

void Tfrm_Line_Wrapping::bt_OkClick()
{
    // The width is taken from the box's text and written back, so the box shows the value that was
    // used.
    const qint64 Width = Line_Width_Value(txt_Line_Width->cleanText());
    txt_Line_Width->setValue(int(Width));
    // With no catalog open there is nothing to rewrap.
    if (!Po_List) {
        reject();
        return;
    }
    QString Error;
    bool Done = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Done = Rewrap_Catalog(*Po_List, rb_One_Line->isChecked(), Width, chk_Translation_Only->isChecked(), &Error);
        QApplication::restoreOverrideCursor();
    }
    // On failure the dialog stays open with the same settings. The reason follows the "|"
    // separator in the message.
    if (!Done) {
        Show_Error(Local_Text(QStringLiteral("The lines of the catalog could not be reformatted.")) + u'|' + Error);
        return;
    }
    // The file changes at the next save, though no message does.
    Po_List->Set_Modified(true);
    // Listeners recheck their entries. The message editor, for one, drops an entry whose source
    // text no longer matches.
    emit Catalog_Events().Entries_Changed();
    accept();
}

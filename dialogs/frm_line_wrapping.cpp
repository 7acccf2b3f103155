// The page width dialog.
#include "dialogs/frm_line_wrapping.h"

#include "dialogs/line_wrapping.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/catalog_events.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

Tfrm_Line_Wrapping::Tfrm_Line_Wrapping(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Line_Wrapping"));
    lbl_Help = new QLabel(this);
    lbl_Help->setObjectName(QStringLiteral("lbl_Help"));
    lbl_Help->setGeometry(16, 44, 313, 36);
    lbl_Help->setWordWrap(true);
    rb_One_Line = new QRadioButton(this);
    rb_One_Line->setObjectName(QStringLiteral("rb_One_Line"));
    rb_One_Line->setGeometry(16, 88, 313, 20);
    rb_Multi_Line = new QRadioButton(this);
    rb_Multi_Line->setObjectName(QStringLiteral("rb_Multi_Line"));
    rb_Multi_Line->setGeometry(16, 112, 313, 20);
    rb_Multi_Line->setChecked(true);
    lbl_Line_Width = new QLabel(this);
    lbl_Line_Width->setObjectName(QStringLiteral("lbl_Line_Width"));
    lbl_Line_Width->setGeometry(36, 142, 150, 20);
    txt_Line_Width = new QSpinBox(this);
    txt_Line_Width->setObjectName(QStringLiteral("txt_Line_Width"));
    txt_Line_Width->setGeometry(190, 140, 70, 24);
    txt_Line_Width->setRange(40, 320);
    txt_Line_Width->setValue(80);
    // A typed width outside the bounds is brought into them, not thrown away.
    txt_Line_Width->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    txt_Line_Width->setLayoutDirection(Qt::LeftToRight);
    lbl_Line_Width->setBuddy(txt_Line_Width);
    chk_Translation_Only = new QCheckBox(this);
    chk_Translation_Only->setObjectName(QStringLiteral("chk_Translation_Only"));
    chk_Translation_Only->setGeometry(16, 180, 313, 20);
    chk_Translation_Only->setChecked(true);
    bt_Ok = new QPushButton(this);
    bt_Ok->setObjectName(QStringLiteral("bt_Ok"));
    bt_Ok->setGeometry(175, 257, 75, 25);
    bt_Ok->setDefault(true);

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
}

void Tfrm_Line_Wrapping::rb_One_LineClick()
{
    const bool Width_Counts = !rb_One_Line->isChecked();
    lbl_Line_Width->setEnabled(Width_Counts);
    txt_Line_Width->setEnabled(Width_Counts);
}

void Tfrm_Line_Wrapping::bt_OkClick()
{
    const qint64 Width = Line_Width_Value(txt_Line_Width->cleanText());
    txt_Line_Width->setValue(int(Width));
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
    if (!Done) {
        Show_Error(Local_Text(QStringLiteral("The lines of the catalog could not be reformatted.")) + u'|' + Error);
        return;
    }
    // The file changes at the next save, though no message does.
    Po_List->Set_Modified(true);
    emit Catalog_Events().Entries_Changed();
    accept();
}

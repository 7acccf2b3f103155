// The new-memory dialog.
#include "memory/ui/frm_tm_new.h"

#include "catalog/po_list.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"
#include "memory/tm_files.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The dialog uses fixed geometry. bt_Cancel, lbl_Title and lbl_Close_Icon are used here but are
// not created here.
Tfrm_TM_New::Tfrm_TM_New(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_TM_New"));
    resize(298, 184);
    lbl_Name = new QLabel(this);
    lbl_Name->setGeometry(16, 48, 80, 18);
    txt_TM_Name = new QLineEdit(this);
    txt_TM_Name->setObjectName(QStringLiteral("txt_TM_Name"));
    txt_TM_Name->setGeometry(100, 46, 180, 22);
    lbl_Language = new QLabel(this);
    lbl_Language->setGeometry(16, 84, 80, 18);
    txt_Lang_Code = new QLineEdit(this);
    txt_Lang_Code->setObjectName(QStringLiteral("txt_Lang_Code"));
    txt_Lang_Code->setGeometry(100, 82, 146, 22);
    lbl_Name->setBuddy(txt_TM_Name);
    lbl_Language->setBuddy(txt_Lang_Code);
    // A language code reads left to right in any interface.
    txt_Lang_Code->setLayoutDirection(Qt::LeftToRight);
    bt_Brows_Langs = new QPushButton(QStringLiteral("..."), this);
    bt_Brows_Langs->setObjectName(QStringLiteral("bt_Brows_Langs"));
    bt_Brows_Langs->setGeometry(250, 81, 30, 24);
    bt_Ok = new QPushButton(this);
    bt_Ok->setObjectName(QStringLiteral("bt_Ok"));
    bt_Ok->setGeometry(124, 144, 75, 25);
    bt_Ok->setDefault(true);
    bt_Ok->setEnabled(false);
    bt_Cancel->setGeometry(207, 144, 75, 25);
    // Both fields feed the same check, so Ok turns on only when both hold text.
    connect(txt_TM_Name, &QLineEdit::textChanged, this, [this] { txt_TM_NameChange(); });
    connect(txt_Lang_Code, &QLineEdit::textChanged, this, [this] { txt_TM_NameChange(); });
    connect(bt_Brows_Langs, &QPushButton::clicked, this, [this] { bt_Brows_LangsClick(); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    Localize();
}

int Tfrm_TM_New::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_TM_New::FormShow()
{
    // Turned first: mirroring the hand-placed controls moves the title strip too, which the base
    // then puts back in its place.
    Localize();
    TZelDialog::FormShow();
    // Confirmed and Language are reset at each showing, so a choice from an earlier showing does
    // not carry into this one.
    Confirmed = false;
    Language = TLanguag_Iso();
    txt_TM_Name->clear();
    // When a catalog is loaded, its header's Language value is offered as the code.
    if (Po_List)
        txt_Lang_Code->setText(Po_List->Header.Items[Hdr_Language].Value);
    bt_Ok->setEnabled(false);
    txt_TM_NameChange();
}

void Tfrm_TM_New::Localize()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // FMirrored records whether the anchors are mirrored now. Mirroring happens only on a change
    // of direction, so localizing twice in the same direction never mirrors back.
    if (Rtl != FMirrored) {
        QelUtil::Mirror_Anchors(this);
        FMirrored = Rtl;
    }
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Create New TM")));
    lbl_Name->setText(Local_Text(QStringLiteral("Name")));
    lbl_Language->setText(Local_Text(QStringLiteral("Language")));
    // Named as their labels read: a screen reader does not link this dialog's labels to its fields.
    txt_TM_Name->setAccessibleName(lbl_Name->text());
    txt_Lang_Code->setAccessibleName(lbl_Language->text());
    bt_Ok->setText(Local_Text(QStringLiteral("Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("Cancel")));
    bt_Brows_Langs->setToolTip(Local_Text(QStringLiteral("Select language")));
    lbl_Close_Icon->setToolTip(Local_Text(QStringLiteral("Close")));
}

QString Tfrm_TM_New::TM_File() const
{
    // This is the same path New_TM builds, the memory folder plus the name plus ".po". It is used
    // for the check of whether the file already exists.
    return Foundation::Get_App_Path() + QStringLiteral("tm/") + txt_TM_Name->text() + QStringLiteral(".po");
}

QString Tfrm_TM_New::TM_Name() const { return txt_TM_Name->text(); }

QString Tfrm_TM_New::Lang_Code() const { return txt_Lang_Code->text(); }

void Tfrm_TM_New::txt_TM_NameChange()
{
    // The name is trimmed but the code is not: a name of only spaces keeps Ok off, while a code of
    // only spaces does not.
    bt_Ok->setEnabled(!uCommon::Trim_Text(txt_TM_Name->text()).isEmpty() && !txt_Lang_Code->text().isEmpty());
}

void Tfrm_TM_New::bt_Brows_LangsClick()
{
    if (!frm_Language_List)
        return;
    frm_Language_List->Load_Languages();
    frm_Language_List->Set_Language(txt_Lang_Code->text());
    // Selected is cleared first, so closing the list without a choice changes nothing here.
    frm_Language_List->Selected = false;
    uDialogs::Exec_Modal(frm_Language_List);
    if (!frm_Language_List->Selected)
        return;
    // Language is assigned before the name check, so an entry with no name still replaces the
    // earlier pick while leaving the code field as it was.
    Language = frm_Language_List->Selection;
    if (Language.Name.isEmpty())
        return;
    // Code1 is used only when older codes are asked for and the language has one; otherwise Code2
    // is used.
    const bool Older = frm_Language_List->Use_Older_Code && !Language.Code1.isEmpty();
    txt_Lang_Code->setText(Older ? Language.Code1 : Language.Code2);
}

void Tfrm_TM_New::bt_OkClick()
{
    // This refuses calls made while the fields are incomplete.
    if (!bt_Ok->isEnabled())
        return;
    // The name becomes a file in the memory folder and must stay there.
    if (!Valid_TM_Name(txt_TM_Name->text())) {
        Show_Error(Local_Text(QStringLiteral("A translation memory name can not hold \"/\", \"\\\" or \"..\".")));
        return;
    }
    // An existing memory of that name goes on only after Yes. New_TM then opens it and gives it
    // the new header.
    if (QFileInfo::exists(TM_File())) {
        const int Answer = Ask_Yes_No_Bidi(
            Local_Text_Fmt(
                QStringLiteral("A translation memory named \"%*\" exists already.|Its messages are kept and it takes "
                               "the new header. Do you want to go on?"),
                {txt_TM_Name->text()}),
            Local_Text(QStringLiteral("Create New TM")), Localization.Is_Rtl);
        if (Answer != uMsgBox::IDYES)
            return;
    }
    // Confirmed is set before accept, because New_TM reads it once ShowModal returns.
    Confirmed = true;
    accept();
}

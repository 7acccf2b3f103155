// The update-and-merge dialog.
#include "production/frm_merg_select_file.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/write_door.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using uWrite_Door::Same_File;

// Builds the dialog inside the TZelDialog frame. bt_Cancel, lbl_Title and lbl_Close_Icon are used
// here but not created here, so they come from that base. OK starts disabled and turns on only
// when both names are filled.
Tfrm_Merg_Select_File::Tfrm_Merg_Select_File(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Merg_Select_File"));
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(16, 40, 16, 12);
    lbl_Desc = Named(new QLabel(this), "lbl_Desc");
    lbl_Desc->setWordWrap(true);
    L->addWidget(lbl_Desc);
    auto *G = new QGridLayout();
    lbl_Base = Named(new QLabel(this), "lbl_Base");
    txt_Base_File = Named(new QLineEdit(this), "txt_Base_File");
    bt_Browes_Base_File = Named(new QPushButton(QStringLiteral("..."), this), "bt_Browes_Base_File");
    lbl_Ref = Named(new QLabel(this), "lbl_Ref");
    txt_Ref_File = Named(new QLineEdit(this), "txt_Ref_File");
    bt_Browes_Ref_File = Named(new QPushButton(QStringLiteral("..."), this), "bt_Browes_Ref_File");
    lbl_Base->setBuddy(txt_Base_File);
    lbl_Ref->setBuddy(txt_Ref_File);
    for (QLineEdit *E : {txt_Base_File, txt_Ref_File})
        E->setLayoutDirection(Qt::LeftToRight);  // paths
    G->addWidget(lbl_Base, 0, 0, 1, 2);
    G->addWidget(txt_Base_File, 1, 0);
    G->addWidget(bt_Browes_Base_File, 1, 1);
    G->addWidget(lbl_Ref, 2, 0, 1, 2);
    G->addWidget(txt_Ref_File, 3, 0);
    G->addWidget(bt_Browes_Ref_File, 3, 1);
    L->addLayout(G);
    auto *Buttons = new QHBoxLayout();
    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    bt_Ok->setDefault(true);
    bt_Ok->setEnabled(false);
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Ok);
    Buttons->addWidget(bt_Cancel);
    L->addLayout(Buttons);
    resize(480, 250);

    // Both edits feed the same check, so a change in either field can turn OK on or off.
    connect(txt_Base_File, &QLineEdit::textChanged, this, [this] { txt_Base_FileChange(); });
    connect(txt_Ref_File, &QLineEdit::textChanged, this, [this] { txt_Base_FileChange(); });
    connect(bt_Browes_Base_File, &QPushButton::clicked, this,
            [this] { Browse(txt_Base_File, Local_Text(QStringLiteral("Select base file"))); });
    connect(bt_Browes_Ref_File, &QPushButton::clicked, this,
            [this] { Browse(txt_Ref_File, Local_Text(QStringLiteral("Select reference file"))); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    Localize();
}

// The return value is whatever Exec_Modal gives back. Accepted is what tells whether OK passed all
// of bt_OkClick's checks.
int Tfrm_Merg_Select_File::ShowModal() { return uDialogs::Exec_Modal(this); }

// The text is trimmed here, as bt_OkClick trims it, so "  a.po " reads as "a.po" both when it is
// checked and when it is used.
QString Tfrm_Merg_Select_File::Base_File() const { return txt_Base_File->text().trimmed(); }

QString Tfrm_Merg_Select_File::Ref_File() const { return txt_Ref_File->text().trimmed(); }

// Each showing starts as not accepted, so an OK from an earlier showing does not count again. The
// texts are set anew, and OK is worked out again from the names the edits kept.
void Tfrm_Merg_Select_File::FormShow()
{
    TZelDialog::FormShow();
    Accepted = false;
    Localize();
    txt_Base_FileChange();
}

void Tfrm_Merg_Select_File::Localize()
{
    // The whole dialog mirrors only when the target language's orientation is the exact text
    // "rtl".
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("  ") + Local_Text(QStringLiteral("Update and Merge")));
    lbl_Desc->setText(
        Local_Text(QStringLiteral("Choose a base file and a reference file to see the difference, and then "
                                  "set the options for the merge")) +
        u'.');
    lbl_Base->setText(Local_Text(QStringLiteral("Base file")) + u':');
    lbl_Ref->setText(Local_Text(QStringLiteral("Reference file")) + u':');
    // Named as their labels read: a screen reader does not link this dialog's labels to its fields.
    txt_Base_File->setAccessibleName(Local_Text(QStringLiteral("Base file")));
    txt_Ref_File->setAccessibleName(Local_Text(QStringLiteral("Reference file")));
    for (QPushButton *B : {bt_Browes_Base_File, bt_Browes_Ref_File})
        B->setToolTip(Local_Text(QStringLiteral("Browse to select file")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    lbl_Close_Icon->setToolTip(Local_Text(QStringLiteral("Close")));
}

void Tfrm_Merg_Select_File::txt_Base_FileChange()
{
    // OK needs both raw texts to be non-blank. The trimming in bt_OkClick then decides what is
    // actually used.
    bt_Ok->setEnabled(QelUtil::Not_Blank(txt_Base_File->text()) && QelUtil::Not_Blank(txt_Ref_File->text()));
}

void Tfrm_Merg_Select_File::Browse(QLineEdit *Edit, const QString &Title)
{
    // The picker starts in the folder of the name already typed. A chosen file replaces the edit's
    // text, which fires textChanged and so updates OK.
    TFile_Dialog D(TFile_Dialog::Open, QStringLiteral(".po"),
                   QStringLiteral("GNU GetText Catalog Files (*.po; *.pot)|*.po; *.pot|All Files (*.*)|*.*"));
    D.Title = Title;
    D.InitialDir = QFileInfo(Edit->text().trimmed()).absolutePath();
    if (D.Execute(this))
        Edit->setText(D.FileName);
}

void Tfrm_Merg_Select_File::bt_OkClick()
{
    // The checks run in this order: a blank name returns without a word; the same file named twice
    // gives a warning; then each name must be a regular file. Accepted is set, and the dialog
    // closed, only after all of them pass.
    const QString Base = txt_Base_File->text().trimmed(), Ref = txt_Ref_File->text().trimmed();
    if (Base.isEmpty() || Ref.isEmpty())
        return;
    if (Same_File(Base, Ref)) {
        Show_Warning(Local_Text(QStringLiteral("The two files are identical")) + u'.');
        return;
    }
    // The base is checked before the reference, so the warning names the first of the two that is
    // missing.
    for (const QString &Name : {Base, Ref})
        if (!QFileInfo(Name).isFile()) {
            Show_Warning(Local_Text(QStringLiteral("The file not exists")) + QStringLiteral(" :|") + Name);
            return;
        }
    Accepted = true;
    accept();
}

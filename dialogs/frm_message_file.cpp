// The target file of the message-copying dialogs.
#include "dialogs/frm_message_file.h"

#include "dialogs/message_files.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/workspace_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The save dialog offers only .po files; FSuffix is kept for the default name that FormShow
// proposes.
TMessage_File_Form::TMessage_File_Form(QWidget *Owner, const char *Name, const QString &Suffix)
    : TZelDialog(Owner),
      dlgSave(TFile_Dialog::Save, QStringLiteral(".po"), QStringLiteral("GNU Gettext Catalogs (*.po)|*.po")),
      FSuffix(Suffix)
{
    setObjectName(QLatin1String(Name));
    lbl_File_Name = Named(new QLabel(this), "lbl_File_Name");
    txt_FileName = Named(new QLineEdit(this), "txt_FileName");
    // A path reads left to right whatever the interface language.
    txt_FileName->setLayoutDirection(Qt::LeftToRight);
    lbl_File_Name->setBuddy(txt_FileName);
    bt_Brows = Named(new QPushButton(this), "bt_Brows");
    chk_Merg = Named(new QCheckBox(this), "chk_Merg");
    // Merging with an existing file is preselected.
    chk_Merg->setChecked(true);
    bt_Save = Named(new QPushButton(this), "bt_Save");
    bt_Save->setDefault(true);
    Body = new QVBoxLayout(this);
    // The top margin leaves room for lbl_Title, which the base dialog provides, so the body starts
    // below the title.
    Body->setContentsMargins(16, lbl_Title->height() + 14, 16, 14);
    dlgSave.FileName = QStringLiteral(".po");

    // The edit fires this for typed text and also for text set by Set_File_Name, so File_Name
    // always follows the edit's trimmed text.
    connect(txt_FileName, &QLineEdit::textChanged, this, [this] { txt_FileNameChange(); });
    connect(bt_Brows, &QPushButton::clicked, this, [this] { bt_BrowsClick(); });
}

// Descendants call this to place the file controls in their own layout: the label, then a row
// where the name edit takes the spare width beside Browse, then the merge check box.
void TMessage_File_Form::Add_File_Block(QBoxLayout *Into)
{
    Into->addWidget(lbl_File_Name);
    auto *Name = new QHBoxLayout;
    Name->addWidget(txt_FileName, 1);
    Name->addWidget(bt_Brows);
    Into->addLayout(Name);
    Into->addWidget(chk_Merg);
}

// Call this after a descendant has added its own controls, because the buttons are appended at the
// end of Body.
void TMessage_File_Form::Add_Buttons()
{
    Body->addSpacing(12);
    Body->addLayout(uCommon::End_Buttons({bt_Save, bt_Cancel}));
    // Tab reaches a descendant's own choices, above the file, before the file and the buttons that
    // act on them, as they read; they were made after the file's controls.
    uCommon::Tab_Last(this, {txt_FileName, bt_Brows, chk_Merg, bt_Save, bt_Cancel});
}

void TMessage_File_Form::Fit() { uCommon::Fit_To_Layout(this, 345); }

int TMessage_File_Form::ShowModal() { return uDialogs::Exec_Modal(this); }

// FSuffix only affects the proposed name. For example, reopening the dialog on another catalog
// clears the old name, finds the edit empty and proposes the default name beside the new catalog's
// file.
void TMessage_File_Form::FormShow()
{
    TZelDialog::FormShow();
    // A name chosen beside another catalog is no target for this one: its messages would land in
    // the other catalog's file.
    const QString Catalog = Po_List ? Po_List->FileName : QString();
    if (Catalog != FFor_Catalog) {
        FFor_Catalog = Catalog;
        Set_File_Name(QString());
    }
    // If only the edit holds a name, that name is kept; otherwise a default is proposed.
    if (File_Name.trimmed().isEmpty()) {
        if (!txt_FileName->text().trimmed().isEmpty()) {
            File_Name = txt_FileName->text().trimmed();
        } else {
            Set_File_Name(Default_Message_File(Po_List ? Po_List->FileName : QString(), FSuffix));
            // A proposed name was not confirmed by the browse dialog.
            Name_From_Browse = false;
        }
    }
    // The name is what the dialog asks for: typing replaces the one proposed.
    txt_FileName->setFocus();
    txt_FileName->selectAll();
}

void TMessage_File_Form::Localize_Common()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    lbl_File_Name->setText(Local_Text(QStringLiteral("File Name")) + u':');
    bt_Brows->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    bt_Brows->setToolTip(Local_Text(QStringLiteral("Browse files")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
}

// The flag is set around setText because textChanged runs txt_FileNameChange synchronously, and
// the flag tells it the change is not typed. That handler still overwrites File_Name with the
// trimmed text.
void TMessage_File_Form::Set_File_Name(const QString &Name)
{
    FSetting_Name = true;
    File_Name = Name;
    txt_FileName->setText(Name);
    FSetting_Name = false;
}

void TMessage_File_Form::txt_FileNameChange()
{
    File_Name = txt_FileName->text().trimmed();
    // A name typed over a browsed one was not confirmed by the browse dialog.
    if (!FSetting_Name)
        Name_From_Browse = false;
}

// The browse dialog starts in the folder of the current name. An empty name gives no initial
// folder. Cancelling changes nothing.
void TMessage_File_Form::bt_BrowsClick()
{
    const QFileInfo Current(File_Name);
    dlgSave.InitialDir = File_Name.isEmpty() ? QString() : Current.absolutePath();
    dlgSave.FileName = Current.fileName();
    if (!dlgSave.Execute(this))
        return;
    // The catalog's own file is no target: the name stays as it was.
    if (Po_List && Is_Same_File(dlgSave.FileName, Po_List->FileName)) {
        Show_Warning(Local_Text_Fmt(QStringLiteral("%* is the same as catalog file name."),
                                    {QFileInfo(dlgSave.FileName).fileName()}));
        return;
    }
    Set_File_Name(dlgSave.FileName);
    // This is set after Set_File_Name, so the programmatic text change cannot clear it.
    Name_From_Browse = true;
}

// File_Name is resolved through Message_File_Path against the catalog's file and stored back
// before the checks run. The target is refused when the name is empty, when it is the catalog
// itself, or when the file exists and the user does not answer Yes; passing true skips that last
// question.
bool TMessage_File_Form::Target_Accepted(bool Skip_Replace_Question)
{
    if (Po_List)
        File_Name = Message_File_Path(Po_List->FileName, File_Name);
    const QString Name = File_Name;
    const QString Short = QFileInfo(Name).fileName();
    if (Name.isEmpty()) {
        Show_Warning(Local_Text(QStringLiteral("Please enter a file name.")));
        txt_FileName->setFocus();
        return false;
    }
    if (Po_List && Is_Same_File(Name, Po_List->FileName)) {
        Show_Warning(Local_Text_Fmt(QStringLiteral("%* is the same as catalog file name."), {Short}));
        return false;
    }
    if (QFileInfo::exists(Name) && !Skip_Replace_Question) {
        const int Answer =
            Warn_Yes_No(Local_Text_Fmt(QStringLiteral("%* already exists.|Do you want to replace it?"), {Short}),
                        Local_Text(QStringLiteral("Confirm Save As")));
        if (Answer != uMsgBox::IDYES)
            return false;
    }
    return true;
}

// Only Yes replaces. Any other answer, including closing the box, keeps the file's translations.
bool TMessage_File_Form::Ask_Replace_Different(qint64 Count)
{
    return Warn_Yes_No_Bidi(Local_Text_Fmt(QStringLiteral("Messages of the existing file with a different "
                                                          "translation: %*|Replace their translations with the "
                                                          "copies? No keeps the file's translations."),
                                           {QString::number(Count)}),
                            Local_Text(QStringLiteral("Merge with existing file")), Localization.Is_Rtl) ==
           uMsgBox::IDYES;
}

// The counts are reported only when something was kept or replaced. For example, Kept 0, Replaced
// 0, Added 5 with a plural rule known shows nothing. The same counts without a plural rule show
// only the note, as a warning.
void TMessage_File_Form::Report_Merge(const TMerge_Counts &Counts)
{
    QString Text;
    if (Counts.Kept > 0 || Counts.Replaced > 0)
        Text = Local_Text_Fmt(QStringLiteral("Messages kept as the existing file had them: %*|Messages "
                                             "added: %*||Messages of the file that took a copy's "
                                             "translation: %*||A copy fills only what a message there "
                                             "lacks; a different translation is replaced only when you say "
                                             "so."),
                              {QString::number(Counts.Kept), QString::number(Counts.Added),
                               QString::number(Counts.Replaced)});
    if (!Counts.No_Plural_Rule) {
        if (!Text.isEmpty())
            Show_Info_Bidi(Text, Localization.Is_Rtl);
        return;
    }
    // msgfmt refuses plural messages in a file without a rule: the translator learns it now.
    const QString Note = Local_Text(QStringLiteral("Plural messages were added, but the file names no plural rule "
                                                   "and none is known for its language: add a Plural-Forms line to "
                                                   "its header before it is compiled."));
    // "||" separates the counts from the note the same way the counts' own paragraphs are
    // separated.
    Show_Warning_Bidi(Text.isEmpty() ? Note : Text + QStringLiteral("||") + Note, Localization.Is_Rtl);
}

// Present bodies of the entry display, translation storing, saving, bookmarks and translation memory
// routines that the opening, filling and lifecycle code calls: enough for a catalog to be opened,
// looked at, saved under its name or a new one, and reloaded.
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QFileInfo>

void Show_Entry(qint64 Index)
{
    if (!Po_List || !frm_main || Index < 0 || Index >= Po_List->Count())
        return;
    Updating_Editors = true;
    const TPoEntry &Entry = Po_List->Entry(Index);
    frm_main->txtMsgId->SetText(MsgId_Text(Entry));
    frm_main->txtMsgStr->SetText(Entry.Plural && Entry.Msgstr_Forms.size() > 0 ? Plural_Text(Entry, 0)
                                                                                : MsgStr_Text(Entry));
    frm_main->txtComments->SetText(Comments_Text(Entry));
    frm_main->txt_Comments_Auto->SetText(Extracted_Comments_Text(Entry));
    frm_main->txtFlag->SetText(Flags_Text(Entry));
    frm_main->txtReference->SetText(Entry.References.join(QStringLiteral("\r\n")));
}

void Clear_Editors()
{
    Updating_Editors = true;
    if (!frm_main)
        return;
    for (TZelRichEdit *Edit : {frm_main->txtMsgId, frm_main->txtMsgId_Plural, frm_main->txtMsgStr,
                               frm_main->txtComments, frm_main->txt_Comments_Auto, frm_main->txtFlag,
                               frm_main->txtReference})
        Edit->SetText(QString());
    frm_main->txtItemError->SetText(QString());
}

void Set_Editors_BiDi(bool Rtl)
{
    if (!frm_main)
        return;
    frm_main->txtMsgStr->SetRightToLeft(Rtl);
    frm_main->txtComments->SetRightToLeft(Rtl);
}

void Store_Editor_Translation()
{
    // Editing arrives with the translation editing of the main window.
}

bool Save_As(const QString &Kind)
{
    if (!Po_List || !frm_main)
        return false;
    if (Kind.compare(QLatin1String("PO"), Qt::CaseInsensitive) != 0) {
        Tfrm_main::Not_Yet_Available(Local_Text(QStringLiteral("Export")));
        return false;
    }
    TFile_Dialog &Dialog = frm_main->dlgSave;
    Dialog.FilterIndex = 0;
    Dialog.FileName = Po_List->FileName.isEmpty() ? QFileInfo(Po_List->Source_Text_File).completeBaseName() + QStringLiteral(".po")
                                                  : Po_List->FileName;
    if (!Dialog.Execute(frm_main))
        return false;
    const QString Old_Name = Po_List->FileName;
    Po_List->Set_FileName(Dialog.FileName);
    QString Error;
    if (!Po_List->Save(nullptr, true, &Error)) {
        Po_List->Set_FileName(Old_Name);
        Show_Error(Error);
        return false;
    }
    Po_List->Converted = false;
    Current_File = Dialog.FileName;
    Update_Caption();
    Add_Recent_File(Current_File);
    if (frm_main->File_Monitor)
        frm_main->File_Monitor->SetFileName(Current_File);
    return true;
}

bool Save_Catalog()
{
    if (!Po_List)
        return false;
    if (Po_List->FileName.trimmed().isEmpty() || Po_List->Converted) {
        const bool Saved = Save_As(QStringLiteral("po"));
        if (frm_main && frm_main->File_Monitor)
            frm_main->File_Monitor->Reset();
        return Saved;
    }
    QString Error;
    if (!Po_List->Save(nullptr, true, &Error)) {
        Show_Error(Error);
        return false;
    }
    if (frm_main && frm_main->File_Monitor)
        frm_main->File_Monitor->Reset();
    return true;
}

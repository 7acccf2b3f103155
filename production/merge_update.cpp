// The "Start update" command.
#include "production/merge_update.h"

#include "catalog/po_header.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/write_door.h"
#include "production/catalog_compare.h"
#include "production/catalog_update.h"
#include "production/frm_update.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

bool Start_Update(QWidget *Window)
{
    if (!Merge_Reference || !Po_List || !frm_Update)
        return false;
    // An unnamed base (a converted document) has no folder for the result: it is named first.
    if (Po_List->FileName.isEmpty() && !Main_Window().Save_As(QStringLiteral("PO")))
        return false;
    if (!Po_List || !Merge_Reference)
        return false;
    const QString Base_File = Po_List->FileName;
    frm_Update->Set_File_Name(Merge_Result_Name(Base_File));
    if (Window)
        frm_Update->move(Window->pos() + QPoint(100, 100));
    frm_Update->ShowModal();
    if (!frm_Update->Accepted)
        return false;
    const TPoUpdat_Option Options = frm_Update->Options;
    const QString Result = Merge_Result_Path(Base_File, Options.File_Name);
    if (Result.isEmpty())
        return false;
    // The update writes a new file; it never replaces either catalog it was made from.
    if (uWrite_Door::Same_File(Result, Base_File) || uWrite_Door::Same_File(Result, Merge_Reference->FileName)) {
        Show_Warning(
            Local_Text(QStringLiteral("The updated catalog can not replace the base or the reference catalog.")) +
            u'|' + Result);
        return false;
    }

    // The update turns the reference into the result before the result is written: a name the
    // writer's door would refuse is refused by that door now, before anything changes.
    if (const QString Refused = uWrite_Door::Refusal(Result, Merge_Reference->Write_Kind()); !Refused.isEmpty()) {
        Show_Warning(Refused);
        return false;
    }

    // A result of an earlier update may hold edits made since: it is replaced only on Yes.
    if (QFileInfo::exists(Result) &&
        Warn_Yes_No_Bidi(Local_Text(QStringLiteral("The file already exists. Replace it?")) + u'|' + Result,
                         Local_Text(QStringLiteral("Update from file")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return false;

    // The result replaces the base in the main window. The base's unsaved changes (and the text
    // typed in the message editor) are settled first, so the update is built from the catalog as
    // the user left it; Cancel keeps the base open and writes nothing.
    return Main_Window().Replace_Catalog([&] {
        if (!Po_List || !Merge_Reference)
            return;
        Apply_Update(*Po_List, *Merge_Reference, Options);
        Merge_Reference->Set_FileName(Result);
        Set_Creation_Date(*Merge_Reference);
        QString Error;
        if (!Merge_Reference->Save(nullptr, true, &Error)) {
            Show_Error(Error);
            return;
        }
        Write_Door_Written(Result, Merge_Reference->File_Hash);
        Current_File = Result;
        Main_Window().Load_Current_File();
    });
}

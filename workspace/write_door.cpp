// The files held open come from the workspace (the catalog) and the main window (the memories).
#include "workspace/write_door.h"

#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

using uWrite_Door::TKind;

namespace {

QString Refusal_Text(TKind Writes, TKind Holds)
{
    if (Holds == TKind::Catalog)
        return Writes == TKind::Memory
                   ? Local_Text(QStringLiteral("A translation memory can not replace the open catalog's file."))
                   : Local_Text(QStringLiteral("An export can not replace the open catalog's file."));
    return Writes == TKind::Catalog
               ? Local_Text(QStringLiteral("A catalog can not replace the open translation memory's file."))
               : Local_Text(QStringLiteral("An export can not replace the open translation memory's file."));
}

}  // namespace

bool Write_Door_Allows(const QString &Target, TKind Kind)
{
    QList<uWrite_Door::TGuarded> Guarded;
    if (Po_List && !Po_List->FileName.trimmed().isEmpty())
        Guarded.append({Po_List->FileName, TKind::Catalog});
    for (const QString &Memory : Main_Window().Open_Memory_Files())
        Guarded.append({Memory, TKind::Memory});
    const uWrite_Door::TGuarded *Refused = uWrite_Door::Refused_By(Target, Kind, Guarded);
    if (!Refused)
        return true;
    uMsgBox::Show_Warning_Bidi(Refusal_Text(Kind, Refused->Holds) + u'|' + Ltr_Isolate(Target), Localization.Is_Rtl);
    return false;
}

void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash)
{
    Main_Window().Own_File_Written(Target, Written_Hash);
}

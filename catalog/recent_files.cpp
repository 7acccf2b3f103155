// Recent files, search history and bookmarks: loaded at start-up, written back at shut-down.
#include "catalog/recent_files.h"

#include "catalog/temp_files.h"
#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/state_file.h"

#include <QFileInfo>

QStringList Recent_Files;
QStringList Search_History;
QList<TBookMark> Bookmarks;

namespace {

QString User_File(const QString &Name) { return Foundation::Get_App_Path() + QStringLiteral("user/") + Name; }

const QString Recent_Name = QStringLiteral("recent_files.txt");
const QString History_Name = QStringLiteral("search_history.txt");

// Reads the first Max_Items lines. Damage in the lines past them is of no account: the list is
// trimmed to its length and they are never written back.
void Load_List(QStringList &List, const QString &FileName, qsizetype Max_Items)
{
    Foundation::TState_Text Text;
    if (!QFileInfo(FileName).isFile() || !Foundation::Read_State_File(FileName, Max_List_File_Bytes, Text))
        return;
    TLine_Views Lines(Text.Text);
    for (qsizetype I = 0; I < Max_Items && Lines.Has(I); ++I)
        List.append(Lines[I].toString());
    if (Text.Damage.Kind == Foundation::TDamage_Kind::Too_Large || Text.Damage.Line <= Max_Items)
        Foundation::Report_Damaged_File(FileName, Text.Damage);
}

}  // namespace

void Load_Recent_Lists()
{
    Recent_Files.clear();
    Search_History.clear();
    Load_List(Search_History, User_File(History_Name), Max_Search_History);
    Load_List(Recent_Files, User_File(Recent_Name), Max_Recent_Files);
    Bookmarks.clear();
    for (qint64 Slot = 0; Slot < 10; ++Slot)
        Bookmarks.append(TBookMark{-1, Slot, QString::number(Slot)});
}

void Trim_Recent_Files()
{
    if (Recent_Files.size() > Max_Recent_Files)
        Recent_Files.resize(Max_Recent_Files);
}

void Trim_Search_History()
{
    if (Search_History.size() > Max_Search_History)
        Search_History.resize(Max_Search_History);
}

qsizetype Recent_File_Index(const QString &Name)
{
    for (qsizetype i = 0; i < Recent_Files.size(); ++i)
        if (Recent_Files.at(i).section(u'\t', 0, 0).compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Save_List_File(const QStringList &List, const QString &FileName, QString *Error)
{
    QByteArray Data("\xEF\xBB\xBF");
    // The reader leaves control characters out, so they are not written either.
    for (const QString &Line : List)
        Data += Foundation::Without_Controls(Line).toUtf8() + "\r\n";
    QString Reason;
    // The program's own history, written whole as it closes: the window closed last keeps its list.
    if (uCommon::Write_File(FileName, uWrite_Door::TKind::Other, uCommon::TBase::Unread(), Data, &Reason))
        return true;
    if (Error)
        *Error = uCommon::Write_Failure_Text(FileName, Reason);
    return false;
}

QStringList Close_Recent_Lists()
{
    QStringList Errors;
    QString Error;
    Trim_Recent_Files();
    if (!Save_List_File(Recent_Files, User_File(Recent_Name), &Error))
        Errors += Error;
    Recent_Files.clear();
    Trim_Search_History();
    if (!Save_List_File(Search_History, User_File(History_Name), &Error))
        Errors += Error;
    Search_History.clear();
    Bookmarks.clear();
    Delete_Temp_Files();
    return Errors;
}

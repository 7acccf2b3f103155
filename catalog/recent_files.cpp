// Recent files, search history and bookmarks: loaded at start-up, written back at shut-down.
#include "catalog/recent_files.h"

#include "catalog/temp_files.h"
#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/state_file.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

QStringList Recent_Files;
QStringList Search_History;
QList<TBookMark> Bookmarks;

namespace {

QString User_File(const QString &Name) { return Foundation::Get_App_Path() + QStringLiteral("user/") + Name; }

const QString Recent_Name = QStringLiteral("recent_files.txt");
const QString History_Name = QStringLiteral("search_history.txt");

// The lists as read at start-up: a save writes what changed since over the file as it is now.
QStringList Recent_Files_Read;
QStringList Search_History_Read;

QString Line_Key(const QString &Line) { return Line.section(u'\t', 0, 0); }

QStringList Lines_Of(const QString &Text, qsizetype Max_Items)
{
    QStringList List;
    TLine_Views Lines(Text);
    for (qsizetype I = 0; I < Max_Items && Lines.Has(I); ++I)
        List.append(Lines[I].toString());
    return List;
}

// One reading of a list file, as its load and its save's merge both take it: the first Max_Items
// lines and what of them could not be read. Damage in the lines past them is of no account: the
// list is trimmed to its length and they are never written back.
struct TList_Reading {
    QStringList Lines;
    Foundation::TFile_Damage Damage;
};

TList_Reading Read_List(const Foundation::TState_Bytes &Bytes, qsizetype Max_Items)
{
    const Foundation::TState_Text Text = Foundation::Decode_State_Bytes(Bytes.Bytes, Bytes.Over, Max_List_File_Bytes);
    TList_Reading Reading{Lines_Of(Text.Text, Max_Items), {}};
    if (Text.Damage.Kind == Foundation::TDamage_Kind::Too_Large || Text.Damage.Line <= Max_Items)
        Reading.Damage = Text.Damage;
    return Reading;
}

// A file that cannot be read (a pipe or a folder in its place) leaves the list empty; the save at
// the end says why.
void Load_List(QStringList &List, QStringList &Read, const QString &FileName, qsizetype Max_Items)
{
    Foundation::TState_Bytes Bytes;
    if (!Foundation::Read_State_Bytes(FileName, Max_List_File_Bytes, Bytes) || !Bytes.Exists)
        return;
    const TList_Reading Reading = Read_List(Bytes, Max_Items);
    List = Reading.Lines;
    Read = List;
    Foundation::Report_Damaged_File(FileName, Reading.Damage);
}

}  // namespace

void Load_Recent_Lists()
{
    Recent_Files.clear();
    Search_History.clear();
    Recent_Files_Read.clear();
    Search_History_Read.clear();
    Load_List(Search_History, Search_History_Read, User_File(History_Name), Max_Search_History);
    Load_List(Recent_Files, Recent_Files_Read, User_File(Recent_Name), Max_Recent_Files);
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

QStringList Merge_Lists(const QStringList &Theirs, const QStringList &List, const QStringList &Read)
{
    // A line is known by its file name and how many lines of that name stand before it.
    const auto Keys_Of = [](const QStringList &Lines) {
        QStringList Keys;
        Keys.reserve(Lines.size());
        QHash<QString, int> Seen;
        for (const QString &Line : Lines) {
            const QString Name = Line_Key(Line);
            Keys.append(Name + QChar(0) + QString::number(Seen[Name]++));
        }
        return Keys;
    };
    const QStringList Their_Keys = Keys_Of(Theirs), List_Keys = Keys_Of(List), Read_Keys = Keys_Of(Read);
    QHash<QString, qsizetype> Read_At;
    for (qsizetype I = 0; I < Read_Keys.size(); ++I)
        Read_At.insert(Read_Keys[I], I);
    // The top List brought: the fewest first lines after which List's lines stand in Read's order.
    qsizetype Top = List.size();
    for (qsizetype I = List.size() - 1, Before = Read.size(); I >= 0; --I) {
        const qsizetype At = Read_At.value(List_Keys[I], -1);
        if (At < 0 || At >= Before)
            break;
        Before = At;
        Top = I;
    }
    const QSet<QString> Kept(List_Keys.cbegin(), List_Keys.cend());
    QSet<QString> Taken_Out;
    for (const QString &Key : Read_Keys)
        if (!Kept.contains(Key))
            Taken_Out.insert(Key);
    QStringList Merged;
    QSet<QString> Placed;
    for (qsizetype I = 0; I < Top; ++I) {
        Placed.insert(List_Keys[I]);
        Merged.append(List[I]);
    }
    for (qsizetype I = 0; I < Theirs.size(); ++I)
        if (!Taken_Out.contains(Their_Keys[I]) && !Placed.contains(Their_Keys[I]))
            Merged.append(Theirs[I]);
    return Merged;
}

bool Save_List_File(const QStringList &List, const QStringList &Read, const QString &FileName, qsizetype Max_Items,
                    QString *Error)
{
    const auto Merge = [&](const Foundation::TState_Bytes &Now) -> Foundation::TSettings_Merged {
        TList_Reading Theirs;
        if (Now.Exists)
            Theirs = Read_List(Now, Max_Items);
        QByteArray Data("\xEF\xBB\xBF");
        // The reader leaves control characters out, so they are not written either.
        for (const QString &Line : Merge_Lists(Theirs.Lines, List, Read).mid(0, Max_Items))
            Data += Foundation::Without_Controls(Line).toUtf8() + "\r\n";
        return {Data, {}, Theirs.Damage};
    };
    return Foundation::Merge_Into_File(FileName, Max_List_File_Bytes, Merge, Error);
}

QStringList Close_Recent_Lists()
{
    QStringList Errors;
    QString Error;
    Trim_Recent_Files();
    if (!Save_List_File(Recent_Files, Recent_Files_Read, User_File(Recent_Name), Max_Recent_Files, &Error))
        Errors += Error;
    Recent_Files.clear();
    Recent_Files_Read.clear();
    Trim_Search_History();
    if (!Save_List_File(Search_History, Search_History_Read, User_File(History_Name), Max_Search_History, &Error))
        Errors += Error;
    Search_History.clear();
    Search_History_Read.clear();
    Bookmarks.clear();
    Delete_Temp_Files();
    return Errors;
}

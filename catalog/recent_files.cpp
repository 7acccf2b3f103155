// Recent files, search history and bookmarks: loaded at start-up, written back at shut-down.
#include "catalog/recent_files.h"

#include "catalog/po_writer.h"
#include "catalog/temp_files.h"
#include "catalog/text_decoding.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"

#include <QFile>

QStringList Recent_Files;
QStringList Search_History;
QList<TBookMark> Bookmarks;

namespace {

QString User_File(const QString &Name) { return Foundation::Get_App_Path() + QStringLiteral("user/") + Name; }

const QString Recent_Name = QStringLiteral("recent_files.txt");
const QString History_Name = QStringLiteral("search_history.txt");

void Load_List(QStringList &List, const QString &FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return;
    const TDecoded_Text Text = Decode_Text_Bytes(File.readAll(), false);
    if (Text.Ok)
        List = Split_Text_Lines(Text.Text);
}

}  // namespace

void Load_Recent_Lists()
{
    Recent_Files.clear();
    Search_History.clear();
    Load_List(Search_History, User_File(History_Name));
    Load_List(Recent_Files, User_File(Recent_Name));
    Bookmarks.clear();
    for (qint64 Slot = 0; Slot < 10; ++Slot)
        Bookmarks.append(TBookMark{-1, Slot, QString::number(Slot)});
}

void Trim_Recent_Files()
{
    if (Recent_Files.size() > Max_Recent_Files)
        Recent_Files.resize(Max_Recent_Files);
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
    for (const QString &Line : List)
        Data += Line.toUtf8() + "\r\n";
    if (Save_Text_File(FileName, Data))
        return true;
    if (Error)
        *Error = Local_Text(QStringLiteral("Access Denied. Can not save file")) + QStringLiteral(" : \r") + FileName;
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
    if (!Save_List_File(Search_History, User_File(History_Name), &Error))
        Errors += Error;
    Search_History.clear();
    Bookmarks.clear();
    Delete_Temp_Files();
    return Errors;
}

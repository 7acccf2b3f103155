// The process-wide lists loaded at start-up and written at shut-down: recently opened files and the
// find box's search history (user/recent_files.txt, user/search_history.txt), and the ten bookmarks.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>
#include <QStringList>

inline constexpr qsizetype Max_Recent_Files = 250;
inline constexpr qsizetype Max_Search_History = 100;
// Each list holds at most its length of lines; this much is read of a larger file.
inline constexpr qint64 Max_List_File_Bytes = qint64(1) << 20;

// Full file names, most recent first; a line may carry a TAB and more text after the name.
extern QStringList Recent_Files;
extern QStringList Search_History;
// Ten slots, 0 to 9, each free (Index -1) at start-up.
extern QList<TBookMark> Bookmarks;

// The unit's start-up: both lists read from the user folder, each up to its length (missing files
// leave them empty; a damaged or too large one is copied aside and reported), and the ten free
// bookmarks.
void Load_Recent_Lists();
// Keeps the first 250 recent files.
void Trim_Recent_Files();
// Keeps the first 100 search texts.
void Trim_Search_History();
// The position of the recent-files line whose file name (the text before any TAB) is Name, letter
// case ignored; -1 when there is none.
qsizetype Recent_File_Index(const QString &Name);
// The list List would be with the changes it has from Read (the list as read from the file) made
// over Theirs (the file's list now), as settings are shared between programs: the lines List
// brought to its top, in List's order, then Theirs' lines but those List took out. A line is known
// by its file name, the text before any TAB.
QStringList Merge_Lists(const QStringList &Theirs, const QStringList &List, const QStringList &Read);
// Writes one list as UTF-8 with a byte-order mark and CR LF after every line, merged with the file
// as it is now (Merge_Lists, Read being the list as this program read it; Max_Items kept): a
// second copy of the program that wrote its list meanwhile keeps its lines. False with the message
// "Access Denied. Can not save file : " + CR + the path when it cannot be written.
bool Save_List_File(const QStringList &List, const QStringList &Read, const QString &FileName, qsizetype Max_Items,
                    QString *Error = nullptr);
// The unit's shut-down: trims and writes both lists, clears them and the bookmarks, and deletes the
// temporary files. Returns the messages of the lists that could not be written, for the program to
// show in its own message box; shut-down goes on after a failure.
QStringList Close_Recent_Lists();

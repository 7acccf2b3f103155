// The main grid: its columns, filling it from the open catalog under the view filter, and the
// mapping between its rows and the catalog's entries (each row carries its entry's index and shows
// that entry's texts as they are when painted; row numbers last only until the next fill or sort).
#pragma once
#include "catalog/po_list.h"
#include "mainwindow/main_procs.h"

#include <QString>

// The first column whose title equals Caption, both upper-cased; -1 when none.
qint64 Grid_Col_By_Caption(const QString &Caption);
// The columns by what they show, whatever the interface language calls them; -1 when not shown.
qint64 Grid_Col_Index();
qint64 Grid_Col_Source();
qint64 Grid_Col_Translation();
qint64 Grid_Col_Reference();
qint64 Grid_Col_Context();
qint64 Grid_Col_Line();
qint64 Grid_Col_Length();

// The beginning of a message's text as its grid cell shows it: its first Chars + 1 characters (all
// of a shorter one), read from as much of the stored text as they need.
QString Message_Cell_Part(const TPoMessage &Msg, qsizetype Chars);

// The text of the current row's cell in column Col as the grid shows it: whole (Chars below 0), or
// at most its first Chars + 1 characters, of which a long message converts no more.
QString Current_Cell_Text(qint64 Col, qsizetype Chars = -1);
// What of a long cell a window takes to fill a one-line edit: 32 K characters, and a \n escape
// shows with its line break twice as long as it fills.
inline constexpr qsizetype Cell_Taken_Size = 64 * 1024 + 8;

// One cell of the entry's row.
void Set_Grid_Source_Cell(const TPoEntry &Entry, qint64 Row);
void Set_Grid_Translation_Cell(const TPoEntry &Entry, qint64 Row);
void Set_Grid_Context_Cell(const TPoEntry &Entry, qint64 Row);
// Rewrites the translation cell of entry Index's row (not while the in-place editor is open).
void Refresh_Grid_Translation_Cell(qint64 Index);

// Sets the filter and applies it (the reference, domain and keyword list windows call these).
void Filter_By_Reference(const QString &Text);
void Filter_By_Domain(const QString &Text);
// An empty text clears the filter.
void Filter_By_Keyword(const QString &Text);

// The first row on screen that shows Index; -1 when none.
qint64 Visible_Grid_Row_Of_Entry(qint64 Index);
// The entry index in the row under a grid client point.
qint64 Entry_Index_At_Mouse(int X, int Y);
// Goto_Entry (N) when ByIndex, else the entry at line N of the file.
void Goto_Line_Or_Index(qint64 N, bool ByIndex);
void Select_Bookmark_Row(const TBookMark &Bookmark);
// True when a catalog is open, an entry is current, and entry Index is live and has no plural source.
bool Entry_Has_No_Plural(qint64 Index);

// Moving through the catalog by the state of its messages, the repeat of the last such move, the
// go-to commands, and the ten numbered bookmarks. The row search and the bookmark slots are plain
// functions so that they work the same without a window.
#pragma once
#include "catalog/po_list.h"
#include "mainwindow/main_procs.h"

#include <QList>
#include <QString>

#include <functional>

enum class TGoto_Kind {
    Fuzzy,
    Approved,
    Rejected,
    Plural,
    Modified,
    Selected,
    Commented,
    Accelerator,
    UnTranslated,
    Translated,
    Error,
    Warning,
    Obsolete
};

// The kind of the last go-to-next command ("Fuzzy", "UnTranslated", ...); empty until the first one.
extern QString Goto_Key;

QString Goto_Kind_Name(TGoto_Kind Kind);
// Accelerator: the catalog's marker character ("&" when it has none).
bool Entry_Is_Of_Kind(const TPoEntry &Entry, TGoto_Kind Kind, QChar Accelerator);
// The catalog's accelerator marker.
QChar Catalog_Accelerator(const TPoList &Catalog);

// The next data row (1 .. Row_Count - 1) after Current_Row that passes, starting over at row 1 when
// none does (and from row 1 at once from the last row); -1 when no row passes.
qint64 Next_Row_Passing(qint64 Current_Row, qint64 Row_Count, const std::function<bool(qint64 Row)> &Passes);

// Selects the next grid row of that kind (nothing without a catalog) and remembers the kind.
void Goto_Next(TGoto_Kind Kind);
void Goto_Next_Translated();
void Goto_Next_Untranslated();
void Goto_Next_Fuzzy();
void Goto_Next_Approved();
void Goto_Next_Rejected();
void Goto_Next_Plural();
void Goto_Next_Commented();
void Goto_Next_Accelerator();
void Goto_Next_Modified();
void Goto_Next_Selected();
void Goto_Next_Error();
void Goto_Next_Warning();
void Goto_Next_Obsolete();
// Repeats the last go-to-next kind; approved, rejected and obsolete are not repeated.
void Goto_Next_Of_Kind();

// Shows the go-to dialog, by line number when ByLine, else by entry index; it does not wait
// (frm_goto.cpp).
void Show_GoTo_Dialog(bool ByLine);

// ---- Bookmarks (the slots are Bookmarks of catalog/recent_files.h) ----
// The first slot that holds entry Index; -2 when none.
qint64 Bookmark_Slot_Of(qint64 Index);
qint64 Bookmark_Slot_Of(const QList<TBookMark> &Slots, qint64 Index);
// The first free slot; -1 when all ten are used.
qint64 Free_Bookmark_Slot();
qint64 Free_Bookmark_Slot(const QList<TBookMark> &Slots);
// The slot number, a blank and the text, cut to its first 40 characters followed by "...".
QString Bookmark_Caption(qint64 Slot, const QString &Text);
// Sets, moves or clears entry EntryIndex's bookmark: the same slot again clears it, another slot
// moves it there, and an entry that held Slot loses it. Text is the bookmark's text.
void Toggle_Bookmark(QList<TBookMark> &Slots, qint64 Slot, qint64 EntryIndex, const QString &Text);
// The same on Bookmarks for the open catalog, with the translation as text when the grid's current
// column is the translation column, else the source; repaints the entry's row.
void Toggle_Bookmark(qint64 Slot, qint64 EntryIndex);
// Selects the row of the slot's entry, showing every message first when the view filter hides it.
void Goto_Bookmark(qint64 Slot);

// The main window's procedures that other units of the window call: opening and loading catalogs,
// filling the grid and mapping its rows, and the entry display, saving, bookmarks and translation
// memory routines they rely on.
#pragma once
#include "catalog/po_list.h"

#include <QString>

// ---- Opening and loading (open_catalog.cpp) ----
// True when the caller may go on (no catalog, not modified, saved, or "Don't save"); False for Cancel,
// and also when the save was cancelled or failed (the catalog then stays open and modified).
bool Confirm_Save_Changes();
// The save question before the open catalog is replaced, asked once for everything done while it
// is in scope: the loads inside it ask nothing more. False (Cancel, the close box, or a save that
// failed or was cancelled) means the catalog stays open as it was and nothing may replace it.
class TReplace_Question {
public:
    TReplace_Question();
    ~TReplace_Question();
    TReplace_Question(const TReplace_Question &) = delete;
    TReplace_Question &operator=(const TReplace_Question &) = delete;
    explicit operator bool() const { return FAgreed; }

private:
    bool FAgreed = false;
    bool FRecorded = false;
    const TPoList *FPrevious = nullptr;
    quint64 FPrevious_Changes = 0;
};

// Save question, open dialog, Open_File; True when a file was chosen.
bool Open_File_Dialog();
// Opens any supported file by its extension.
void Open_File(const QString &FileName);
// Asks to save the open catalog, loads Current_File and shows it. False when nothing was loaded
// because the file does not exist or the user kept the open catalog; Current_File then names that
// catalog again.
bool Load_Current_File();
// Loads Current_File into a new Po_List without the save question: the reload asks its own. Entry
// Shown (when the catalog has it) is selected before the catalog's check runs.
void Load_Catalog(qint64 Shown = 0);
void Free_Catalog();
void Update_Caption();
void Add_Recent_File(const QString &Name);
void Remove_Recent_File(const QString &Name);
// The close question; False for Cancel (the window stays open), True when the close goes ahead.
// Without Ask a modified catalog is left unsaved and nothing is asked.
bool Confirm_Save_On_Close(bool Ask = true);

// ---- Grid filling and row mapping (grid_fill.cpp) ----
void Setup_Main_Grid();
void Resize_Grid_Columns();
void Fill_Grid();
void Apply_View_Filter();
void Clear_View_Filter();
void Select_Grid_Row(qint64 Row);
void Goto_Entry(qint64 Index);
qint64 Grid_Row_Of_Entry(qint64 Index);
qint64 Entry_Index_Of_Row(qint64 Row);
qint64 Current_Row_Entry_Index();

// ---- Entry display and editing (entry_display.cpp, translation_edit.cpp), saving (save_export.cpp),
// bookmarks and go-to (navigation.cpp), translation memory (suggestions.cpp) ----
// Fills the editors from entry Index; leaves Updating_Editors set.
void Show_Entry(qint64 Index);
// Updating_Editors := True and the editors emptied.
void Clear_Editors();
void Set_Editors_BiDi(bool Rtl);
// Stores the translation editor's text into the current entry. False when refused: the editor
// shows only the beginning of a message too long to edit there (the user is told why).
bool Store_Editor_Translation();
// Saves in place, or asks for a name; False when nothing was written (cancelled or failed).
bool Save_Catalog();
// Kind "PO", "POT", "CSV", "TXT" or "MO"; False when nothing was written. Kind "POT" (the export)
// writes a template beside the open catalog; a template name chosen under another kind becomes the
// open catalog, after a warning that its translations go. A name with none of the five extensions
// is written as Kind.
bool Save_As(const QString &Kind);
void Clear_Bookmarks();
// Selects the entry that stands at that line of the catalog file.
void Goto_File_Line(qint64 Line);
// Loads the translation memory FileName.
void Activate_TM(const QString &FileName);

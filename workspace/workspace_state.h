// The state the windows share with the main window: the open catalog, its file, the current entry
// and the busy guard that long operations hold.
#pragma once
#include "catalog/po_list.h"

#include <QString>

#include <functional>
#include <memory>

// The catalog open in the main window; null while none is. The program owns it: Load_Catalog
// replaces it and Free_Catalog frees it; every dialog works on this one object (Po_List.get()).
extern std::unique_ptr<TPoList> Po_List;
// File of the catalog to load or being edited; empty for a converted document without a name yet.
extern QString Current_File;
// Entry shown in the editors; -1 when none.
extern qint64 Current_Index;
// Translation form shown: -1 for a non-plural entry, else n of msgstr[n].
extern qint64 Plural_Tab;
// Set while code fills the editors; their change handlers ignore changes meanwhile.
extern bool Updating_Editors;

// The direction of the open catalog's translations in every grid and list, as in the editors:
// right to left for a right-to-left catalog, else (or without a catalog) left to right.
Qt::LayoutDirection Translation_Direction();
// The direction of the catalog's source language, whatever the interface's: source texts, their
// contexts and previous texts, the extracted comments written for them and the references read in
// it. Gettext's sources are English, left to right.
Qt::LayoutDirection Source_Direction();

// Held by every load, fill and verification: busy cursor, and opening, closing and reloading wait.
// Nested guards count; the last one to end runs the work postponed meanwhile.
class TBusy_Guard {
public:
    TBusy_Guard();
    ~TBusy_Guard();
    TBusy_Guard(const TBusy_Guard &) = delete;
    TBusy_Guard &operator=(const TBusy_Guard &) = delete;
};
// True while a TBusy_Guard lives.
bool App_Busy();
// Runs Work now when not busy, else once the last guard has ended (posted to the event loop).
void Run_When_Idle(std::function<void()> Work);

// The main grid's pop-up menu: which items are enabled, ticked and visible for the entry under the
// pop-up, worked out from the catalog alone, and the "Go to next" captions with their keys.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>

// One menu item's state.
struct TPopup_Item_State {
    bool Enabled = false;
    bool Checked = false;
};

// The states Build_Grid_Popup gives the items of pop_g. The three "Go to next" items Commented,
// Accelerator and Selected keep whatever state they had; the others are set only when Goto_Items_Set.
struct TGrid_Popup_State {
    TPopup_Item_State BookMarks, Goto_Next, Show_Pretty_Text, View_Item_In_Po_Source, Locate_In_Editor;
    TPopup_Item_State Copy_To_Translation, Edit_Message, Bu_Segment, Add_To_TM;
    TPopup_Item_State Fuzzy, Approved, Rejected;
    bool Font_Enabled = true;
    bool Join_Visible = false;
    bool Goto_Items_Set = false;
    TPopup_Item_State Next_Translated, Next_Untranslated, Next_Fuzzy, Next_Approved, Next_Rejected, Next_Plural,
        Next_Error, Next_Warning, Next_Modified;
};

// Catalog null: no catalog open. EntryIndex is the entry under the pop-up, CurrentIndex the entry shown
// in the editors; an index outside the catalog's messages counts as no entry.
TGrid_Popup_State Grid_Popup_State(const TPoList *Catalog, qint64 EntryIndex, qint64 CurrentIndex);

// The document a catalog was made from is a file other than a PO file (its "X-Original" header value,
// else its source text file).
bool Catalog_From_Document(const TPoList &Catalog);

// Applies Grid_Popup_State (Po_List, EntryIndex, Current_Index) to the main window's pop_g, with the
// "Go to next" captions: the localized kind, a TAB and its Ctrl+Alt key.
void Build_Grid_Popup(qint64 EntryIndex);

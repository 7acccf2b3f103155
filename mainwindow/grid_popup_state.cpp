// The grid pop-up's item states from the catalog, and their application to the main window's menu.
#include "mainwindow/grid_popup_state.h"

#include "catalog/entry_operations.h"
#include "catalog/validate.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"

#include <QAction>
#include <QMenu>

namespace {
// The entry at Index, or null when Index is below 1 or past the last entry; index 0 never counts
// as an entry here.
const TPoEntry *Message_At(const TPoList &Catalog, qint64 Index)
{
    return Index >= 1 && Index < Catalog.Count() ? &Catalog.Entry(Index) : nullptr;
}

// The check state is written only for checkable items, so a plain item's tick is never touched; a
// null action is skipped.
void Apply(QAction *Item, const TPopup_Item_State &State, bool Checkable = false)
{
    if (!Item)
        return;
    Item->setEnabled(State.Enabled);
    if (Checkable) {
        Item->setCheckable(true);
        Item->setChecked(State.Checked);
    }
}

// A submenu takes only the enabled flag.
void Apply(QMenu *Menu, const TPopup_Item_State &State)
{
    if (Menu)
        Menu->setEnabled(State.Enabled);
}
}

// True when the catalog names a source that is not a PO file: the X-Original header value first,
// else Source_Text_File; a blank name in both gives false. This decides whether the join items
// show.
bool Catalog_From_Document(const TPoList &Catalog)
{
    QString Name = Catalog.Header_Extra_Value(QStringLiteral("X-Original"));
    if (uCommon::Is_Blank(Name))
        Name = Catalog.Source_Text_File;
    return !uCommon::Is_Blank(Name) && Is_Not_Po_File(Name);
}

// Works out the pop-up without touching the window: EntryIndex is the row the pop-up is for,
// CurrentIndex the entry in the editors. When EntryIndex names no entry, the per-entry items keep
// their disabled defaults.
TGrid_Popup_State Grid_Popup_State(const TPoList *Catalog, qint64 EntryIndex, qint64 CurrentIndex)
{
    TGrid_Popup_State S;
    if (!Catalog)
        return S;  // everything disabled and unticked, the join items hidden, the font item enabled

    // Enabled and unticked, for the items that need only an open catalog.
    const TPopup_Item_State On{true, false};
    S.BookMarks = S.Goto_Next = S.Show_Pretty_Text = S.View_Item_In_Po_Source = S.Locate_In_Editor = On;

    // Tells Build_Grid_Popup to apply the next-item states below; without a catalog it stays unset
    // and those items keep whatever state they had.
    S.Goto_Items_Set = true;
    const TPoStat &Stat = Catalog->Stat;
    // Each go-to-next item is enabled only when the catalog counts at least one entry of that
    // kind; Next_Modified follows the catalog's modified flag instead.
    S.Next_Translated.Enabled = Stat.Translated >= 1;
    S.Next_Untranslated.Enabled = Stat.Untranslated >= 1;
    S.Next_Fuzzy.Enabled = Stat.Fuzzy >= 1;
    S.Next_Approved.Enabled = Stat.Approved >= 1;
    S.Next_Rejected.Enabled = Stat.Rejected >= 1;
    S.Next_Plural.Enabled = Stat.Plural >= 1;
    S.Next_Error.Enabled = Msgfmt_Error_Count(Catalog->Loaded_Errors) > 0;
    S.Next_Warning.Enabled = !Catalog->Check_Warnings.isEmpty();
    S.Next_Modified.Enabled = Catalog->Modified;

    if (const TPoEntry *E = Message_At(*Catalog, EntryIndex)) {
        const bool Translated = Is_Translated(*E);
        const bool Live_Translated = Translated && !E->Obsolete;
        // Fuzzy is enabled only for a translated live entry, while Approved and Rejected are
        // enabled for any translated entry but ticked only when it is live: an obsolete,
        // translated, approved entry gives Approved = {true, false}.
        S.Fuzzy = {Live_Translated, Live_Translated && E->Fuzzy};
        S.Approved = {Translated, Live_Translated && E->Approved};
        S.Rejected = {Translated, Live_Translated && E->Rejected};
        S.Copy_To_Translation.Enabled = S.Edit_Message.Enabled = S.Bu_Segment.Enabled = !E->Obsolete;
    }
    // Follows the current entry, not the one under the pop-up.
    if (const TPoEntry *C = Message_At(*Catalog, CurrentIndex))
        S.Add_To_TM.Enabled = Is_Translated(*C);
    S.Join_Visible = Catalog_From_Document(*Catalog);
    return S;
}

// Sets the captions first and then the states, each time the pop-up is built, so localized names
// and enabled flags follow the catalog as it is now.
void Build_Grid_Popup(qint64 EntryIndex)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    // Each caption is its localized name, a tab and its shortcut text; an action the form lacks is
    // skipped.
    const std::pair<QAction *, QString> Captions[] = {
        {F->mnu_Goto_Next_Translated, Local_Text(QStringLiteral("Translated")) + u'\t' + QStringLiteral("Ctrl+Alt+T")},
        {F->mnu_Goto_Next_Untranslated,
         Local_Text(QStringLiteral("Untranslated")) + u'\t' + QStringLiteral("Ctrl+Alt+N")},
        {F->mnu_Goto_Next_Fuzzy, Local_Text(QStringLiteral("Fuzzy")) + u'\t' + QStringLiteral("Ctrl+Alt+Z")},
        {F->mnu_Goto_Next_Approved, Local_Text(QStringLiteral("Approved")) + u'\t' + QStringLiteral("Ctrl+Alt+A")},
        {F->mnu_Goto_Next_Rejected, Local_Text(QStringLiteral("Rejected")) + u'\t' + QStringLiteral("Ctrl+Alt+R")},
        {F->mnu_Next_Plural, Local_Text(QStringLiteral("Plural")) + u'\t' + QStringLiteral("Ctrl+Alt+J")},
        {F->mnu_Next_Commented, Local_Text(QStringLiteral("Comment")) + u'\t' + QStringLiteral("Ctrl+Alt+C")},
        {F->mnu_Next_Accelerator, Local_Text(QStringLiteral("Accelerator")) + u'\t' + QStringLiteral("Ctrl+Alt+L")},
        {F->mnu_Next_Modified, Local_Text(QStringLiteral("Modified")) + u'\t' + QStringLiteral("Ctrl+Alt+M")},
        {F->mnu_Next_Selected, Local_Text(QStringLiteral("Selected")) + u'\t' + QStringLiteral("Ctrl+Alt+S")},
        {F->mnu_Next_Error, Local_Text(QStringLiteral("Error")) + u'\t' + QStringLiteral("Ctrl+Alt+E")},
        {F->mnu_Next_Warning, Local_Text(QStringLiteral("Warning")) + u'\t' + QStringLiteral("Ctrl+Alt+W")},
    };
    for (const auto &[Item, Caption] : Captions)
        if (Item)
            Item->setText(Caption);

    const TGrid_Popup_State S = Grid_Popup_State(Po_List.get(), EntryIndex, Current_Index);
    Apply(F->mnu_BookMarks, S.BookMarks);
    Apply(F->mnu_Goto_Next, S.Goto_Next);
    Apply(F->mnu_Show_Pretty_Text_G, S.Show_Pretty_Text);
    Apply(F->mnu_View_Item_in_Po_Source, S.View_Item_In_Po_Source);
    Apply(F->mnu_Locat_In_Editor, S.Locate_In_Editor);
    Apply(F->mnu_Copy_to_Translation, S.Copy_To_Translation);
    Apply(F->mnu_Edit_Message, S.Edit_Message);
    Apply(F->mnu_Bu_Segment, S.Bu_Segment);
    Apply(F->mnu_Add_to_TM, S.Add_To_TM);
    Apply(F->mnu_Fuzzy_G, S.Fuzzy, true);
    Apply(F->mnu_Approved_G, S.Approved, true);
    Apply(F->mnu_Rejected_G, S.Rejected, true);
    if (F->mnu_G_Font)
        F->mnu_G_Font->setEnabled(S.Font_Enabled);
    // Both join items show or hide together, by where the catalog came from.
    for (QAction *Join : {F->mnu_Join_With_Previous, F->mnu_Join_With_Next})
        if (Join)
            Join->setVisible(S.Join_Visible);
    // Without a catalog this is skipped, so the next items keep their last states rather than
    // being disabled.
    if (S.Goto_Items_Set) {
        Apply(F->mnu_Goto_Next_Translated, S.Next_Translated);
        Apply(F->mnu_Goto_Next_Untranslated, S.Next_Untranslated);
        Apply(F->mnu_Goto_Next_Fuzzy, S.Next_Fuzzy);
        Apply(F->mnu_Goto_Next_Approved, S.Next_Approved);
        Apply(F->mnu_Goto_Next_Rejected, S.Next_Rejected);
        Apply(F->mnu_Next_Plural, S.Next_Plural);
        Apply(F->mnu_Next_Error, S.Next_Error);
        Apply(F->mnu_Next_Warning, S.Next_Warning);
        Apply(F->mnu_Next_Modified, S.Next_Modified);
    }
}

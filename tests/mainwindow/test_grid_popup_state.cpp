// The grid pop-up's item states: every row of the state table from a small in-memory catalog, and
// their application to the real menu.
#include "catalog/entry_operations.h"
#include "catalog/po_list.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_popup_state.h"
#include "mainwindow/main_state.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Seven kinds of message, one per entry of the test catalog; the cases below name entries by the
// place of their kind in All.
enum Kind { Untranslated, Translated, Fuzzy, Approved, Rejected, Obsolete_Translated, Obsolete_Fuzzy };

// Builds one message of the kind. Its source is always "Source". Its translation is empty only for
// Untranslated, so every other kind, the obsolete ones too, counts as translated. Fuzzy and
// Obsolete_Fuzzy carry the fuzzy flag, and Approved and Rejected carry their review flag.
TPoEntry Make(Kind K)
{
    TPoEntry E;
    E.Msgid.Value = QStringLiteral("\"Source\"");
    // Values keep their PO quotes, so an untranslated message holds the quoted empty string rather
    // than an empty QString.
    E.Msgstr.Value = K == Untranslated ? QStringLiteral("\"\"") : QStringLiteral("\"Target\"");
    E.Obsolete = K == Obsolete_Translated || K == Obsolete_Fuzzy;
    if (K == Fuzzy || K == Obsolete_Fuzzy)
        Set_Fuzzy(E, true);
    if (K == Approved)
        Set_Approved(E, true);
    if (K == Rejected)
        Set_Rejected(E, true);
    return E;
}

// Entry k (from 1) has kind Kinds[k - 1].
std::unique_ptr<TPoList> Catalog(std::initializer_list<Kind> Kinds)
{
    auto L = std::make_unique<TPoList>();
    // The header goes in first, so it is entry 0 and the messages start at 1; the case for entry 0
    // checks that the header is treated as no message.
    TPoEntry Header;
    Header.Msgstr.Value = QStringLiteral("\"Language: fr\\n\"");
    L->Append_Raw(Header);
    for (Kind K : Kinds)
        L->Append_Raw(Make(K));
    return L;
}

// In this order Untranslated is entry 1 and Obsolete_Fuzzy is entry 7, matching the Entry numbers
// of the cases below.
const std::initializer_list<Kind> All = {Untranslated, Translated,          Fuzzy,         Approved,
                                         Rejected,     Obsolete_Translated, Obsolete_Fuzzy};

}  // namespace

TEST(Grid_Popup_State, the_entry_under_the_popup_decides_the_review_items_and_the_editing_items)
{
    const auto L = Catalog(All);
    struct Case {
        const char *Name;
        qint64 Entry;
        TPopup_Item_State Fuzzy, Approved, Rejected;
        bool Editable;
    };
    const Case Cases[] = {
        {"untranslated: all three disabled, none ticked", 1, {false, false}, {false, false}, {false, false}, true},
        {"translated", 2, {true, false}, {true, false}, {true, false}, true},
        {"fuzzy is ticked", 3, {true, true}, {true, false}, {true, false}, true},
        {"approved is ticked", 4, {true, false}, {true, true}, {true, false}, true},
        {"rejected is ticked", 5, {true, false}, {true, false}, {true, true}, true},
        {"obsolete: fuzzy disabled, nothing ticked, no editing",
         6,
         {false, false},
         {true, false},
         {true, false},
         false},
        {"obsolete fuzzy is not ticked", 7, {false, false}, {true, false}, {true, false}, false},
        {"no entry under the pop-up", -1, {false, false}, {false, false}, {false, false}, false},
        {"the header is no message", 0, {false, false}, {false, false}, {false, false}, false},
    };
    for (const Case &C : Cases) {
        // The second argument is the entry under the pop-up. The third, fixed at 1 here, is the
        // current entry, which these items do not follow.
        const TGrid_Popup_State S = Grid_Popup_State(L.get(), C.Entry, 1);
        EXPECT_EQ(S.Fuzzy.Enabled, C.Fuzzy.Enabled) << C.Name;
        EXPECT_EQ(S.Fuzzy.Checked, C.Fuzzy.Checked) << C.Name;
        EXPECT_EQ(S.Approved.Enabled, C.Approved.Enabled) << C.Name;
        EXPECT_EQ(S.Approved.Checked, C.Approved.Checked) << C.Name;
        EXPECT_EQ(S.Rejected.Enabled, C.Rejected.Enabled) << C.Name;
        EXPECT_EQ(S.Rejected.Checked, C.Rejected.Checked) << C.Name;
        EXPECT_EQ(S.Copy_To_Translation.Enabled, C.Editable) << C.Name;
        EXPECT_EQ(S.Edit_Message.Enabled, C.Editable) << C.Name;
        EXPECT_EQ(S.Bu_Segment.Enabled, C.Editable) << C.Name;
        // These items stay enabled for every case, even with no entry (-1) or the header (0) under
        // the pop-up.
        EXPECT_TRUE(S.BookMarks.Enabled && S.Goto_Next.Enabled && S.Show_Pretty_Text.Enabled &&
                    S.View_Item_In_Po_Source.Enabled && S.Locate_In_Editor.Enabled && S.Font_Enabled)
            << C.Name;
    }
}

TEST(Grid_Popup_State, go_to_next_items_follow_the_statistics_the_check_lists_and_the_modified_flag)
{
    auto L = Catalog(All);
    // A fresh catalog counts nothing, so each go-to item starts disabled even though the state
    // does set them.
    TGrid_Popup_State S = Grid_Popup_State(L.get(), 1, 1);
    EXPECT_TRUE(S.Goto_Items_Set);
    for (const TPopup_Item_State *I :
         {&S.Next_Translated, &S.Next_Untranslated, &S.Next_Fuzzy, &S.Next_Approved, &S.Next_Rejected, &S.Next_Plural,
          &S.Next_Error, &S.Next_Warning, &S.Next_Modified})
        EXPECT_FALSE(I->Enabled) << "nothing counted yet";

    // One of each count, one loaded error, one warning and the modified flag: each feeds exactly
    // one go-to item.
    L->Stat.Translated = L->Stat.Untranslated = L->Stat.Fuzzy = 1;
    L->Stat.Approved = L->Stat.Rejected = L->Stat.Plural = 1;
    L->Loaded_Errors.append(TPoItemError());
    L->Check_Warnings.append(TPoItemError());
    L->Modified = true;
    S = Grid_Popup_State(L.get(), 1, 1);
    for (const TPopup_Item_State *I :
         {&S.Next_Translated, &S.Next_Untranslated, &S.Next_Fuzzy, &S.Next_Approved, &S.Next_Rejected, &S.Next_Plural,
          &S.Next_Error, &S.Next_Warning, &S.Next_Modified})
        EXPECT_TRUE(I->Enabled);

    // Own-check results and source-file results do not count as errors of the loaded catalog.
    L->Loaded_Errors.clear();
    // With only a source-file result left, Next_Error must turn off again.
    L->Source_Errors.append(TPoItemError());
    EXPECT_FALSE(Grid_Popup_State(L.get(), 1, 1).Next_Error.Enabled);
}

TEST(Grid_Popup_State, add_to_memory_follows_the_current_entry_not_the_one_under_the_popup)
{
    const auto L = Catalog(All);
    // Entry 1 is untranslated and entry 2 translated, so only a translated current entry enables
    // the item. With entries (1, 2) it is on whatever lies under the pop-up; with current entry 1
    // or -1 it is off.
    EXPECT_TRUE(Grid_Popup_State(L.get(), 1, 2).Add_To_TM.Enabled);
    EXPECT_FALSE(Grid_Popup_State(L.get(), 2, 1).Add_To_TM.Enabled);
    EXPECT_FALSE(Grid_Popup_State(L.get(), 2, -1).Add_To_TM.Enabled);
}

TEST(Grid_Popup_State, join_items_show_only_for_a_catalog_made_from_a_document)
{
    struct Case {
        const char *Name;
        QString Original, Source_File;
        bool Visible;
    };
    // A non-blank X-Original decides alone: a document shows the join items and a PO file hides
    // them, even with a source file set. A missing or blank X-Original falls back to whether a
    // source text file is set.
    const Case Cases[] = {
        {"PO file without X-Original", {}, {}, false},
        {"made from a text file", {}, QStringLiteral("/tmp/letter.txt"), true},
        {"X-Original names a document", QStringLiteral("book.docx"), {}, true},
        {"X-Original names a PO file", QStringLiteral("old.po"), QStringLiteral("/tmp/letter.txt"), false},
        {"blank X-Original falls back to the source file", QStringLiteral("  "), QStringLiteral("a.rtf"), true},
    };
    for (const Case &C : Cases) {
        auto L = Catalog({Translated});
        // A null Original means no X-Original header item at all, unlike the blank string of the
        // last case.
        if (!C.Original.isNull())
            L->Header.Extra.append(THeaderItem{QStringLiteral("X-Original"), C.Original, 2});
        L->Source_Text_File = C.Source_File;
        EXPECT_EQ(Grid_Popup_State(L.get(), 1, 1).Join_Visible, C.Visible) << C.Name;
    }
}

TEST(Grid_Popup_State, without_a_catalog_the_entry_items_are_disabled_and_the_go_to_items_kept)
{
    // With no catalog only the font item stays on, and the go-to items are not set.
    const TGrid_Popup_State S = Grid_Popup_State(nullptr, 1, 1);
    for (const TPopup_Item_State *I :
         {&S.BookMarks, &S.Goto_Next, &S.Copy_To_Translation, &S.Fuzzy, &S.Approved, &S.Rejected, &S.Edit_Message,
          &S.Show_Pretty_Text, &S.View_Item_In_Po_Source, &S.Locate_In_Editor, &S.Add_To_TM, &S.Bu_Segment}) {
        EXPECT_FALSE(I->Enabled);
        EXPECT_FALSE(I->Checked);
    }
    EXPECT_FALSE(S.Join_Visible);
    EXPECT_TRUE(S.Font_Enabled);
    // Since the go-to items are not set, Build_Grid_Popup leaves them as they were; the end of the
    // menu test shows this.
    EXPECT_FALSE(S.Goto_Items_Set);
}

TEST(Grid_Popup_State, building_the_menu_sets_the_items_and_the_captions_with_their_keys)
{
    // Build_Grid_Popup reads the shared Po_List and Current_Index and writes to the form's menu,
    // so the shared state is reset before and after the test.
    Reset_Main_State();
    auto Form = std::make_unique<Tfrm_main>();
    Po_List = Catalog(All);
    Po_List->Stat.Fuzzy = 1;
    Current_Index = 2;
    // Disabled by hand first, so that it still being disabled afterwards proves the build leaves
    // it alone.
    Form->mnu_Next_Selected->setEnabled(false);
    // Entry 3 is Fuzzy, which ticks mnu_Fuzzy_G. Current entry 2 is translated, which enables Add
    // to TM. Only the fuzzy count is 1, so only Next Fuzzy is enabled.
    Build_Grid_Popup(3);
    EXPECT_EQ(Form->mnu_Goto_Next_Fuzzy->text(), QStringLiteral("Fuzzy\tCtrl+Alt+Z"));
    EXPECT_EQ(Form->mnu_Next_Commented->text(), QStringLiteral("Comment\tCtrl+Alt+C"));
    EXPECT_TRUE(Form->mnu_Goto_Next_Fuzzy->isEnabled());
    EXPECT_FALSE(Form->mnu_Goto_Next_Translated->isEnabled());
    EXPECT_FALSE(Form->mnu_Next_Selected->isEnabled()) << "left as it was";
    EXPECT_TRUE(Form->mnu_Fuzzy_G->isChecked());
    EXPECT_TRUE(Form->mnu_Add_to_TM->isEnabled());
    // The catalog has no X-Original and no source file, so the join items stay hidden.
    EXPECT_FALSE(Form->mnu_Join_With_Next->isVisible());
    // The captions show the keys only; they bind nothing.
    EXPECT_TRUE(Form->mnu_Goto_Next_Fuzzy->shortcut().isEmpty());

    // Without a catalog the entry items clear, but the go-to items keep the states from the first
    // build.
    Po_List.reset();
    Build_Grid_Popup(3);
    EXPECT_FALSE(Form->mnu_Goto_Next->isEnabled());
    EXPECT_FALSE(Form->mnu_Fuzzy_G->isChecked());
    EXPECT_TRUE(Form->mnu_Goto_Next_Fuzzy->isEnabled()) << "go-to items keep their state without a catalog";
    // The form goes before the final reset, so no menu state carries into the next test.
    Form.reset();
    Reset_Main_State();
}

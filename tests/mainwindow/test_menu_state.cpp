// The menus' enable and tick rules as functions of the catalog's facts, read from the main menu's
// table, and the recent-file items.
#include "mainwindow/menu_state.h"
#include "mainwindow/menu_table.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// Checks the menu rules as pure functions of hand-built facts. Each test fills a TMenu_Facts or
// TEditor_Popup_Facts, or passes plain values, to Menu_Table_States, Editor_Popup_States,
// Remove_Translation_Visible or Recent_Menu_Items, then compares the name-to-state maps or item
// lists they return. Rich_Catalog gives a fact set with every count nonzero and every flag set. A
// test can then clear one fact and see which item turns off. Enabled reduces a state map to the
// names it enables, so cases compare sets instead of walking maps.
TMenu_Facts Rich_Catalog()
{
    TMenu_Facts F;
    F.Has_Catalog = true;
    F.Translated = 3;
    F.Untranslated = 2;
    F.Fuzzy = 1;
    F.Plural = 1;
    F.Obsolete = 1;
    F.Has_Loaded_Errors = true;
    F.Has_Warnings = true;
    F.Modified = true;
    F.Has_References = true;
    F.Has_Domains = true;
    return F;
}

// The File, Edit and Catalog wrappers pass a default TView_Option, and only the View wrapper lets
// a test vary the filter.
TMenu_States File_Menu_States(const TMenu_Facts &F)
{
    return Menu_Table_States(F, TView_Option(), QStringLiteral("mnu_File"));
}
TMenu_States Edit_Menu_States(const TMenu_Facts &F)
{
    return Menu_Table_States(F, TView_Option(), QStringLiteral("mnu_Edit"));
}
TMenu_States View_Menu_States(const TMenu_Facts &F, const TView_Option &V)
{
    return Menu_Table_States(F, V, QStringLiteral("mnu_View"));
}
TMenu_States Catalog_Menu_States(const TMenu_Facts &F)
{
    return Menu_Table_States(F, TView_Option(), QStringLiteral("mnu_Catalog"));
}

// The names of the items a state map enables.
QSet<QString> Enabled(const TMenu_States &S)
{
    QSet<QString> Names;
    // Disabled keys are left out, so an empty result means every ruled item is off, not that the
    // map itself is empty.
    for (auto It = S.cbegin(); It != S.cend(); ++It)
        if (It->Enabled)
            Names.insert(It.key());
    return Names;
}
}

TEST(Menu_State, catalog_commands_follow_the_open_catalog)
{
    // A default TMenu_Facts has no catalog, and the test sets it against the rich set menu by
    // menu.
    const TMenu_Facts None;
    const TMenu_Facts Some = Rich_Catalog();
    struct Case {
        const char *Menu;
        TMenu_States Without, With;
    };
    const Case Cases[] = {
        {"File", File_Menu_States(None), File_Menu_States(Some)},
        {"Edit", Edit_Menu_States(None), Edit_Menu_States(Some)},
        {"View", View_Menu_States(None, TView_Option()), View_Menu_States(Some, TView_Option())},
        {"Catalog", Catalog_Menu_States(None), Catalog_Menu_States(Some)},
    };
    // Two checks per menu: with no catalog nothing is enabled, and the rich catalog yields exactly
    // the same key set, so the facts change the states but never which items have a rule.
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Menu);
        EXPECT_TRUE(Enabled(C.Without).isEmpty()) << "without a catalog every ruled item is off";
        EXPECT_EQ(QSet<QString>(C.With.keyBegin(), C.With.keyEnd()),
                  QSet<QString>(C.Without.keyBegin(), C.Without.keyEnd()));
    }
    // A rich catalog enables everything the rules touch, except the template-only removal.
    QSet<QString> Off;
    // Gathers every item the rich catalog still leaves off across all four menus; Rich_Catalog
    // does not set Is_Pot, so the template-only Remove Message is expected to be the single one.
    for (const TMenu_States &S : {File_Menu_States(Some), Edit_Menu_States(Some), Catalog_Menu_States(Some),
                                  View_Menu_States(Some, TView_Option())})
        for (auto It = S.cbegin(); It != S.cend(); ++It)
            if (!It->Enabled)
                Off.insert(It.key());
    EXPECT_EQ(Off, QSet<QString>{QStringLiteral("mnu_Remove_Message")});
    // These presence checks catch a table that drops the items entirely, which the set comparisons
    // above would not notice.
    EXPECT_TRUE(File_Menu_States(Some).contains(QStringLiteral("mnu_Save")));
    EXPECT_TRUE(Edit_Menu_States(Some).contains(QStringLiteral("mnu_Clear_Selected")));
}

TEST(Menu_State, view_items_need_messages_of_their_kind)
{
    struct Case {
        const char *Item;
        std::function<void(TMenu_Facts &)> Take_Away;
    };
    // Each case clears one fact of the rich catalog, and only the matching View item must turn
    // off.
    const Case Cases[] = {
        {"mnu_View_Translated", [](TMenu_Facts &F) { F.Translated = 0; }},
        {"mnu_View_Untranslated", [](TMenu_Facts &F) { F.Untranslated = 0; }},
        {"mnu_View_Plural", [](TMenu_Facts &F) { F.Plural = 0; }},
        {"mnu_View_Fuzzy", [](TMenu_Facts &F) { F.Fuzzy = 0; }},
        {"mnu_View_Error", [](TMenu_Facts &F) { F.Has_Loaded_Errors = false; }},
        {"mnu_View_Warning", [](TMenu_Facts &F) { F.Has_Warnings = false; }},
        {"mnu_View_Modified", [](TMenu_Facts &F) { F.Modified = false; }},
        {"mnu_View_Reference", [](TMenu_Facts &F) { F.Has_References = false; }},
        {"mnu_View_Domain", [](TMenu_Facts &F) { F.Has_Domains = false; }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Item);
        // A fresh rich catalog per case keeps one case's removal from leaking into the next.
        TMenu_Facts F = Rich_Catalog();
        C.Take_Away(F);
        const TMenu_States S = View_Menu_States(F, TView_Option());
        EXPECT_FALSE(S.value(QString::fromLatin1(C.Item)).Enabled);
        // Taking away one kind disables nothing else.
        EXPECT_EQ(Enabled(S).size(), S.size() - 1);
    }
}

TEST(Menu_State, view_ticks_follow_the_filter)
{
    // Only the keyword filter and the fuzzy view are switched on; every other option stays at its
    // default.
    TView_Option V;
    V.Keyword.Active = true;
    V.Fuzzy = true;
    const TMenu_States S = View_Menu_States(Rich_Catalog(), V);
    QSet<QString> Ticked, Unticked;
    // Checked is optional: items without a tick state are skipped and the rest are split by value,
    // so 2 ticked plus 11 unticked means 13 tickable View items in all.
    for (auto It = S.cbegin(); It != S.cend(); ++It)
        if (It->Checked)
            (*It->Checked ? Ticked : Unticked).insert(It.key());
    EXPECT_EQ(Ticked, (QSet<QString>{QStringLiteral("mnu_View_Fuzzy"), QStringLiteral("mnu_View_Keyword")}));
    EXPECT_EQ(Unticked.size(), 11);
    // The defaults come from Reset_View_Option, not a bare TView_Option, and under them the Hide
    // Obsolete item is expected ticked.
    TView_Option Default;
    Reset_View_Option(Default);
    EXPECT_EQ(View_Menu_States(Rich_Catalog(), Default).value(QStringLiteral("mnu_view_Hide_Obsolete")).Checked, true);
}

TEST(Menu_State, catalog_menu_special_rules)
{
    struct Case {
        const char *Name;
        bool Is_Pot;
        qint64 Translated, Fuzzy, Obsolete;
        bool Remove_Message, Edit_Fuzzy, Edit_Obsolete;
    };
    // Columns are Is_Pot, the translated, fuzzy and obsolete counts, then the expected Remove
    // Message, Edit Fuzzy and Edit Obsolete. Remove Message is on only for a template with both
    // counts zero, Edit Fuzzy needs a fuzzy count above zero, and Edit Obsolete needs an obsolete
    // count above zero.
    const Case Cases[] = {
        {"untouched template", true, 0, 0, 0, true, false, false},
        {"template with a translation", true, 1, 0, 0, false, false, false},
        // Fuzzy entries count as translated in the statistics; either count blocks the removal.
        {"template with a fuzzy entry", true, 0, 1, 0, false, true, false},
        {"catalog, not a template", false, 0, 0, 2, false, false, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Starting from default facts means only the four fields set below vary between cases.
        TMenu_Facts F;
        F.Has_Catalog = true;
        F.Is_Pot = C.Is_Pot;
        F.Translated = C.Translated;
        F.Fuzzy = C.Fuzzy;
        F.Obsolete = C.Obsolete;
        const TMenu_States S = Catalog_Menu_States(F);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Remove_Message")).Enabled, C.Remove_Message);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Edit_Fuzzy")).Enabled, C.Edit_Fuzzy);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Edit_Obsolete")).Enabled, C.Edit_Obsolete);
    }
}

TEST(Menu_State, facts_of_a_catalog)
{
    // A null catalog pointer yields facts with no catalog instead of failing.
    EXPECT_FALSE(Menu_Facts(nullptr).Has_Catalog);
    TPoList L;
    // The upper-case .POT name is compared against the list's own Is_Pot answer instead of
    // assuming how the extension is read.
    L.Set_FileName(QStringLiteral("/tmp/x.POT"));
    L.Stat.Fuzzy = 2;
    // One default warning appended is enough to set Has_Warnings, while Has_Loaded_Errors stays
    // off.
    L.Check_Warnings.append(TPoItemError());
    const TMenu_Facts F = Menu_Facts(&L);
    EXPECT_TRUE(F.Has_Catalog);
    EXPECT_EQ(F.Fuzzy, 2);
    EXPECT_TRUE(F.Has_Warnings);
    EXPECT_FALSE(F.Has_Loaded_Errors);
    EXPECT_EQ(F.Is_Pot, L.Is_Pot());
}

TEST(Menu_State, editor_popup_rules)
{
    struct Case {
        const char *Name;
        TEditor_Popup_Facts F;
        // Expected: fuzzy enabled/ticked, pretty text, message editor, paste, insert tag enabled/visible.
        bool Fuzzy_On, Fuzzy_Ticked, Pretty, Message_Editor, Paste;
        bool Tag_On;
        std::optional<bool> Tag_Visible;
    };
    // Fuzzy and On_Rich_Edit are true in every case; the other six flags vary.
    auto Facts = [](bool Catalog, bool Entry, bool Translated, bool Obsolete, bool Translation_Editor, bool Tokens) {
        TEditor_Popup_Facts F;
        F.Has_Catalog = Catalog;
        F.Has_Entry = Entry;
        F.Translated = Translated;
        F.Fuzzy = true;
        F.Obsolete = Obsolete;
        F.On_Rich_Edit = true;
        F.On_Translation = Translation_Editor;
        F.Has_Tokens = Tokens;
        return F;
    };
    // After the facts come fuzzy enabled, fuzzy ticked, pretty text, message editor, paste, insert
    // tag enabled and insert tag visible. The translated case has no tokens, so insert tag is off
    // yet visible. The source-editor case has On_Translation false, so paste is off and insert tag
    // hidden. The obsolete case turns the message editor off.
    const Case Cases[] = {
        {"no catalog", Facts(false, false, false, false, true, true), false, false, false, false, true, false, true},
        {"catalog, no entry", Facts(true, false, false, false, true, true), false, false, false, true, true, true,
         true},
        {"untranslated fuzzy entry", Facts(true, true, false, false, true, true), false, true, true, true, true, true,
         true},
        {"translated entry", Facts(true, true, true, false, true, false), true, true, true, true, true, false, true},
        {"obsolete entry", Facts(true, true, true, true, true, true), true, true, true, false, true, true, true},
        {"source editor", Facts(true, true, true, false, false, true), true, true, true, true, false, true, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const TMenu_States S = Editor_Popup_States(C.F);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Fuzzy")).Enabled, C.Fuzzy_On);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Fuzzy")).Checked, C.Fuzzy_Ticked);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Show_Pretty_Text")).Enabled, C.Pretty);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Message_Editor_Str")).Enabled, C.Message_Editor);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Paste")).Enabled, C.Paste);
        EXPECT_EQ(S.value(QStringLiteral("mnu_Insert_Tag")).Enabled, C.Tag_On);
        // Visible is an optional, and comparing it with an engaged bool also requires the item to
        // report a visibility at all.
        EXPECT_EQ(S.value(QStringLiteral("mnu_Insert_Tag")).Visible, C.Tag_Visible);
    }
}

TEST(Menu_State, remove_translation_shows_beyond_the_plural_count)
{
    const struct {
        qint64 NPlurals, Tab;
        bool Visible;
    } Cases[] = {{2, 3, true}, {2, 2, false}, {1, 2, false}, {0, 5, false}, {3, 4, true}};
    for (const auto &C : Cases)
        EXPECT_EQ(Remove_Translation_Visible(C.NPlurals, C.Tab), C.Visible) << C.NPlurals << " " << C.Tab;
}

TEST(Menu_State, recent_items_are_the_first_five_with_missing_ones_disabled)
{
    // Seven entries, where the third carries a tab and a number after its name, which the expected
    // item drops. Only the first five become items, each with its list index. An entry the Exists
    // predicate rejects stays listed but disabled.
    const QStringList Recent = {QStringLiteral("/a.po"),     QStringLiteral("/gone1.po"), QStringLiteral("/c.po\t12"),
                                QStringLiteral("/gone2.po"), QStringLiteral("/e.po"),     QStringLiteral("/f.po"),
                                QStringLiteral("/g.po")};
    const auto Exists = [](const QString &Name) { return !Name.contains(QLatin1String("gone")); };
    const QList<TRecent_Item> Expected = {{0, QStringLiteral("/a.po"), true},
                                          {1, QStringLiteral("/gone1.po"), false},
                                          {2, QStringLiteral("/c.po"), true},
                                          {3, QStringLiteral("/gone2.po"), false},
                                          {4, QStringLiteral("/e.po"), true}};
    EXPECT_EQ(Recent_Menu_Items(Recent, Exists), Expected);
    // A list shorter than five gives one item per entry, and an empty list gives none.
    EXPECT_EQ(Recent_Menu_Items(Recent.mid(0, 2), Exists).size(), 2);
    EXPECT_TRUE(Recent_Menu_Items({}, Exists).isEmpty());
}

// Keyboard layout component over the fake service: selection by name, listing, cycling, the
// 21-slot limit and changes made outside the program; plus the names table and XKB name parsing.
#include "controls/keyboard_layout.h"
#include "controls/keyboard_service.h"
#include "controls/layout_names.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Use builds a fake service over the given locales and installs it through a
// TKeyboard_Service_Scope. The test keeps the returned pointer to drive the fake and read its
// state.
class KeyboardLayoutTest : public ::testing::Test {
protected:
    TFake_Keyboard_Service *Use(const QStringList &locales)
    {
        auto *fake = new TFake_Keyboard_Service(locales);
        // emplace destroys any scope already held before making the new one. A second Use, as in
        // the loop of EachNameKindSelectsItsLayout, therefore replaces the earlier fake's scope.
        Installed.emplace(fake);
        return fake;
    }
    std::optional<TKeyboard_Service_Scope> Installed;
};

// List_Layouts_By appends to the list it is given, so starting from an empty list returns only the
// listed names.
QStringList Listed(const TKeyboardLayout &kb, const QString &prop)
{
    QStringList list;
    kb.List_Layouts_By(list, prop);
    return list;
}

// "  arabic " matches the second locale despite its blanks and case. The setter fires OnChange
// exactly once with the component as sender, and every other name kind then reads the Arabic
// layout's names.
TEST_F(KeyboardLayoutTest, EnglishNameSelectsIgnoringCaseAndBlanksAndRewritesAllNames)
{
    TFake_Keyboard_Service *fake = Use({"en_US", "ar_SA"});
    TKeyboardLayout kb;
    EXPECT_EQ(kb.EnglishName(), "English");
    int changes = 0;
    kb.OnChange = [&](TKeyboardLayout *sender) {
        EXPECT_EQ(sender, &kb);
        ++changes;
    };

    kb.SetEnglishName("  arabic ");

    EXPECT_EQ(fake->Active_Index(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kb.EnglishName(), "Arabic");
    EXPECT_EQ(kb.LayoutName(), "0401");
    EXPECT_EQ(kb.LocalizedName(), "Arabic (Saudi Arabia)");
    EXPECT_EQ(kb.AbbreviatedName(), "ARA");
    EXPECT_EQ(kb.NativeName(), QString::fromUtf8("العربية"));
}

// Each setter is called through a member pointer with a name of its own kind, some in a different
// case. Every one must activate index 1, the ar_SA layout.
TEST_F(KeyboardLayoutTest, EachNameKindSelectsItsLayout)
{
    struct Case {
        void (TKeyboardLayout::*Setter)(const QString &);
        QString Name;
    };
    const Case cases[] = {
        {&TKeyboardLayout::SetLayoutName, "0401"},
        {&TKeyboardLayout::SetLocalizedName, "arabic (saudi arabia)"},
        {&TKeyboardLayout::SetAbbreviatedName, "ara"},
        {&TKeyboardLayout::SetNativeName, QString::fromUtf8("العربية")},
    };
    for (const Case &c : cases) {
        TFake_Keyboard_Service *fake = Use({"en_US", "ar_SA"});
        TKeyboardLayout kb;
        (kb.*c.Setter)(c.Name);
        EXPECT_EQ(fake->Active_Index(), 1) << c.Name.toStdString();
        EXPECT_EQ(kb.EnglishName(), "Arabic") << c.Name.toStdString();
    }
}

// An unmatched name leaves the Activations count unchanged, so no activation is requested, and the
// names still describe the French layout.
TEST_F(KeyboardLayoutTest, UnknownNameKeepsTheActiveLayoutAndItsNames)
{
    TFake_Keyboard_Service *fake = Use({"en_US", "ar_SA", "fr_FR"});
    TKeyboardLayout kb;
    kb.SetEnglishName("French");
    const int activations = fake->Activations;

    kb.SetEnglishName("Klingon");

    EXPECT_EQ(fake->Activations, activations);
    EXPECT_EQ(fake->Active_Index(), 2);
    EXPECT_EQ(kb.EnglishName(), "French");
    EXPECT_EQ(kb.LayoutName(), "040C");
}

// Property names are matched ignoring case and surrounding blanks. "Colour" names no kind and
// falls back to layout names.
TEST_F(KeyboardLayoutTest, ListsNamesOfTheKindAPropertyNames)
{
    // A locale no table or QLocale knows has blank names and is left out of every list.
    Use({"en_US", "zz_ZZ", "ar_SA"});
    TKeyboardLayout kb;
    const struct {
        QString Prop;
        QStringList Expected;
    } cases[] = {
        {" englishname ", {"English", "Arabic"}},
        {"AbbreviatedName", {"ENU", "ARA"}},
        {"NATIVENAME", {"English", QString::fromUtf8("العربية")}},
        {"LocalizedName", {"English (United States)", "Arabic (Saudi Arabia)"}},
        {"LayoutName", {"0409", "0401"}},
        {"Colour", {"0409", "0401"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Listed(kb, c.Prop), c.Expected) << c.Prop.toStdString();

    // The unknown kind 77 lists layout names, the same fallback as an unknown property name.
    QStringList english{"first"};
    kb.List_Layouts(english, Layout_Name_Kind::English);
    EXPECT_EQ(english, QStringList({"first", "English", "Arabic"})) << "appends, never clears";
    QStringList unknown_kind;
    kb.List_Layouts(unknown_kind, 77);
    EXPECT_EQ(unknown_kind, QStringList({"0409", "0401"}));
}

// en_US and en_GB are one language. From index 0, Next_Layout skips index 1 and goes to 2, then
// wraps to 0, giving 2, 0, 2, 0.
TEST_F(KeyboardLayoutTest, NextLayoutWrapsAndCountsOneLanguageOnce)
{
    TFake_Keyboard_Service *fake = Use({"en_US", "en_GB", "ar_SA"});
    TKeyboardLayout kb;
    QList<int> visited;
    for (int i = 0; i < 4; ++i) {
        kb.Next_Layout();
        visited.append(fake->Active_Index());
    }
    EXPECT_EQ(visited, QList<int>({2, 0, 2, 0}));
    EXPECT_EQ(kb.EnglishName(), "English");
}

// Only the first 21 of the 22 layouts are slots. The list ends with Korean at index 20, and Hindi,
// the 22nd, is neither listed, reached by cycling, nor selectable.
TEST_F(KeyboardLayoutTest, TwentyTwoLayoutsGiveTwentyOneSlots)
{
    const QStringList locales = {"en_US", "ar_SA", "fa_IR", "ur_PK", "he_IL", "fr_FR", "de_DE", "es_ES",
                                 "it_IT", "pt_BR", "nl_NL", "ru_RU", "uk_UA", "el_GR", "tr_TR", "pl_PL",
                                 "cs_CZ", "sv_SE", "zh_CN", "ja_JP", "ko_KR", "hi_IN"};
    ASSERT_EQ(locales.size(), 22);
    TFake_Keyboard_Service *fake = Use(locales);
    TKeyboardLayout kb;

    const QStringList english = Listed(kb, "EnglishName");
    ASSERT_EQ(english.size(), 21);
    EXPECT_EQ(english.last(), "Korean");
    EXPECT_FALSE(english.contains("Hindi"));

    kb.SetEnglishName("Korean");
    EXPECT_EQ(kb.CurrentIndex(), 20);
    kb.Next_Layout();
    EXPECT_EQ(fake->Active_Index(), 0) << "the cycle never reaches the 22nd layout";

    kb.SetEnglishName("Hindi");
    EXPECT_EQ(fake->Active_Index(), 0) << "a layout beyond the slots cannot be selected";
}

// Switch_Outside changes the active layout without going through the component. The component must
// still fire OnChange once and reread its names. After Set_Layouts its list reflects the new set.
TEST_F(KeyboardLayoutTest, ChangeElsewhereFiresOnChangeOnceAndRereads)
{
    TFake_Keyboard_Service *fake = Use({"en_US", "ar_SA"});
    TKeyboardLayout kb;
    int changes = 0;
    kb.OnChange = [&](TKeyboardLayout *) { ++changes; };

    fake->Switch_Outside(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kb.EnglishName(), "Arabic");
    EXPECT_EQ(Active_Layout_Names().English, "Arabic");

    fake->Set_Layouts({"fr_FR", "ar_SA", "de_DE"});
    fake->Switch_Outside(2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(kb.EnglishName(), "German");
    EXPECT_EQ(Listed(kb, "EnglishName"), QStringList({"French", "Arabic", "German"}));
}

// Counts the events an object receives, and sees the program-wide ones as an application filter.
class Event_Counter : public QObject {
public:
    // Counts QEvent::User events sent straight to this object.
    int Received = 0;
    // Counts layout-change events seen while this object filters for the whole application.
    int Filtered_Changes = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            ++Received;
        return QObject::event(e);
    }
    // Returning the base result, which does not stop the event, lets every change event go on to
    // its receiver.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == Keyboard_Layout_Change_Event())
            ++Filtered_Changes;
        return QObject::eventFilter(watched, e);
    }
};

// gone exists only for the first switch, so it counts one change. kept hears both switches, and
// the application filter sees both change events.
TEST_F(KeyboardLayoutTest, HookLivesWithItsComponentAndLetsEventsThrough)
{
    TFake_Keyboard_Service *fake = Use({"en_US", "ar_SA"});
    Event_Counter counter;
    qApp->installEventFilter(&counter);

    TKeyboardLayout kept;
    int kept_changes = 0;
    kept.OnChange = [&](TKeyboardLayout *) { ++kept_changes; };
    int gone_changes = 0;
    {
        TKeyboardLayout gone;
        gone.OnChange = [&](TKeyboardLayout *) { ++gone_changes; };
        fake->Switch_Outside(1);
    }
    fake->Switch_Outside(0);

    EXPECT_EQ(gone_changes, 1);
    EXPECT_EQ(kept_changes, 2) << "each component hears each change once, with no chain";
    EXPECT_EQ(counter.Filtered_Changes, 2) << "the change event is not swallowed";
    // A User event sent directly checks that event() still hands events to QObject::event.
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&counter, &user);
    EXPECT_EQ(counter.Received, 1) << "unrelated events pass through";
    qApp->removeEventFilter(&counter);
}

// A variant in parentheses is dropped and the code is trimmed and matched ignoring case. "ca"
// gives fr_CA, and an empty or unknown code gives an empty locale.
TEST(LayoutNames, XkbLayoutsGiveTheirLanguage)
{
    const struct {
        QString Code;
        QString Locale;
    } cases[] = {
        {"us", "en_US"},   {"ar", "ar_SA"}, {"ara", "ar_SA"}, {"de(nodeadkeys)", "de_DE"},
        {" GB ", "en_GB"}, {"ca", "fr_CA"}, {"mn", "mn_MN"},  {"", ""},
        {"zz", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Xkb_Layout_Locale(c.Code), c.Locale) << c.Code.toStdString();
}

// sw_KE is named through QLocale. An empty locale gives default-constructed names.
TEST(LayoutNames, LanguageOutsideTheTableIsNamedByQLocale)
{
    const TLayout_Names names = Layout_Names_For("sw_KE");
    EXPECT_EQ(names.English, "Swahili");
    EXPECT_EQ(names.Localized, "Swahili (Kenya)");
    EXPECT_EQ(names.Abbreviated, "SWA");
    EXPECT_FALSE(names.Layout.isEmpty());
    EXPECT_FALSE(names.Native.isEmpty());
    EXPECT_EQ(Layout_Names_For(""), TLayout_Names());
    EXPECT_EQ(Layout_Names_For("en_GB").English, "English");
}

// Entries such as pc, inet, group and ctrl add no group. A ":N" suffix puts a layout in group N,
// and an unfilled group stays an empty string, as in "us", "", "fr".
TEST(LayoutNames, SymbolsNameGivesTheLayoutOfEachGroup)
{
    const struct {
        QString Symbols;
        QStringList Groups;
    } cases[] = {
        {"pc+us+ara:2+inet(evdev)", {"us", "ara"}},
        {"pc+de(nodeadkeys)+us:2+ru:3+inet(evdev)+group(alt_shift_toggle)", {"de(nodeadkeys)", "us", "ru"}},
        {"pc+us+inet(evdev)+ctrl(nocaps)", {"us"}},
        {"pc+us+fr:3", {"us", "", "fr"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Xkb_Symbols_Groups(c.Symbols), c.Groups) << c.Symbols.toStdString();
}

// The variable is restored before any check runs, so a failing check cannot leave the process with
// the test's value.
TEST(KeptKeyboardService, ConfiguredLayoutsComeFromTheXkbVariable)
{
    const QByteArray old = qgetenv("XKB_DEFAULT_LAYOUT");
    qputenv("XKB_DEFAULT_LAYOUT", "us,ara");
    const TKeyboard_Layout_List list = TKept_Keyboard_Service::Configured_Layouts();
    // An old value that was empty is restored by unsetting the variable.
    if (old.isEmpty())
        qunsetenv("XKB_DEFAULT_LAYOUT");
    else
        qputenv("XKB_DEFAULT_LAYOUT", old);
    EXPECT_EQ(list, TKeyboard_Layout_List({{"us", "en_US"}, {"ara", "ar_SA"}}));

    TKept_Keyboard_Service kept(list);
    EXPECT_TRUE(kept.Activate(1));
    EXPECT_EQ(kept.Active_Index(), 1) << "the choice is kept";
    // Index 2 is past the two configured layouts. Activate refuses it and the kept choice stays 1.
    EXPECT_FALSE(kept.Activate(2));
    EXPECT_EQ(kept.Active_Index(), 1);
}
}

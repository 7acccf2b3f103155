// The own translation checks: each check over its cases, the warning record of an entry, the
// catalog-wide run and the format tokens of the editors.
#include "catalog/checks.h"

#include "entry_builder.h"
#include "foundation/local_text.h"
#include "foundation/options.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace EntryBuilder;

namespace {

// Sets the check switches for one test and restores them afterwards.
class Checks : public ::testing::Test {
protected:
    // Options is shared by every test, so it is saved here and restored in TearDown. Each test
    // starts with all five checks switched on.
    void SetUp() override
    {
        Saved = Options;
        Switch(true, true, true, true, true);
    }
    void TearDown() override { Options = Saved; }

    // Switch leaves Text_Formatting_Check and the other options as they are. TearDown still
    // restores whatever a test changes.
    static void Switch(bool Tags, bool Punctuation, bool Double_Space, bool Length, bool Numbers)
    {
        Options.Tags_Check = Tags;
        Options.Punctuations_Check = Punctuation;
        Options.Double_Space_Check = Double_Space;
        Options.Translation_Length_Check = Length;
        Options.Numbers_Check = Numbers;
    }

    TOptions Saved;
};

// Each string holds a single Arabic punctuation code point, used as translation marks in the
// punctuation cases.
const QString Arabic_Comma(QChar(0x060C));
const QString Arabic_Semicolon(QChar(0x061B));
const QString Arabic_Question(QChar(0x061F));

TEST_F(Checks, EachCheckOverItsCases)
{
    using TCheck = bool (*)(const TPoEntry &);
    struct Case {
        const char *Name;
        TCheck Check;
        QString Src;  // stored texts, unquoted
        QString Trn;
        bool Fires;
    };
    // Src and Trn are stored texts without outer quotes, so "\\\"" is the stored escaped quote and
    // "_:menu\\n" is a context prefix. For length, "abcde fghi" has 10 characters. Four characters
    // (0.6) pass and three fail. The two CJK characters count as 6 and pass.
    const Case cases[] = {
        {"tags: same format and markup", Check_Tags, "<b>%d files</b>", "<b>%d fichiers</b>", false},
        {"tags: %s twice against once", Check_Tags, "Open %s", "Ouvrir %s %s", true},
        {"tags: small s against capital S", Check_Tags, "Open %s", "Ouvrir %S", true},
        {"tags: a slash more", Check_Tags, "and or", "and/or", true},
        {"tags: order counts", Check_Tags, "%s of %d", "%d de %s", true},
        {"tags: percent before a blank is no token", Check_Tags, "100% sure", "sur a 100 %", false},
        {"tags: context prefix cut from the source", Check_Tags, "_:menu\\n<b>Open</b>", "<b>Ouvrir</b>", false},
        {"tags: blank translation passes", Check_Tags, "<b>x</b>", "  ", false},

        {"punctuation: typographic quotes", Check_Punctuation, "Say \\\"hi\\\".",
         QString::fromUtf8("Dis \u201Chi\u201D."), false},
        {"punctuation: guillemets", Check_Punctuation, "Say \\\"hi\\\"", QString::fromUtf8("Dis \u00ABhi\u00BB"),
         false},
        {"punctuation: Arabic comma", Check_Punctuation, "a, b", QString::fromUtf8("أ") + Arabic_Comma + " ب", false},
        {"punctuation: Arabic semicolon and question mark", Check_Punctuation, "a; b?",
         QString::fromUtf8("أ") + Arabic_Semicolon + " ب" + Arabic_Question, false},
        {"punctuation: marks in another order", Check_Punctuation, "a, b.", "a. b,", true},
        {"punctuation: a mark missing", Check_Punctuation, "Hello!", "Bonjour", true},
        {"punctuation: the apostrophe is no mark", Check_Punctuation, "it's", "cest", false},

        {"double space: inside the source only", Check_Double_Space, "a  b", "a b", true},
        {"double space: trailing runs are ignored", Check_Double_Space, "a b  ", "a b", false},
        {"double space: a leading run counts", Check_Double_Space, "  a", "a", true},
        {"double space: long and short runs count alike", Check_Double_Space, "a   b", "a  b", false},
        {"double space: the context prefix stays", Check_Double_Space, "_:x  y\\nab", "ab", true},

        {"length: 10 against 3 characters", Check_Length, "abcde fghi", "xyz", true},
        {"length: 10 against 4 is exactly 0.6", Check_Length, "abcde fghi", "wxyz", false},
        {"length: CJK counts three times", Check_Length, "abcde fghi", QString::fromUtf8("日本"), false},
        {"length: the same two Latin characters fail", Check_Length, "abcde fghi", "ab", true},
        {"length: equal term counts never fail", Check_Length, "a", "abcdefghijklmnopqrstuvwxyz", false},

        {"numbers: digits missing", Check_Numbers, "1 and 2", "un et deux", true},
        {"numbers: no digits anywhere", Check_Numbers, "none", "aucun", false},
        {"numbers: grouping does not matter", Check_Numbers, "1,000 items", "1000 articles", false},
        {"numbers: digit order matters", Check_Numbers, "12", "21", true},
        {"numbers: a digit only in the translation", Check_Numbers, "x", "5", true},
        {"numbers: blank translation passes", Check_Numbers, "7", " ", false},
    };
    // The trace names the failing case, because every case runs inside one test.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Check(Entry(c.Src, c.Trn)), c.Fires);
    }
}

// Validate_Entry returns true when a check fires. The warnings are numbered into Warning_Text as
// "(n) text." in check order, and the trailing blank of a warning stays in both fields. Index is
// taken from the entry, and Other_Definition is reset to 0.
TEST_F(Checks, ValidateEntryFillsTheWarningRecord)
{
    // Two blanks in a row and a much shorter translation: the double space and length checks fire.
    TPoEntry e = Entry("abcde  fghij", "xyz");
    e.Index = 7;
    e.Error.Edit().Other_Definition = 3;
    ASSERT_TRUE(Validate_Entry(e));
    EXPECT_EQ(e.Error->Warnings, QStringList({"Double space", "Different text length "}));
    EXPECT_EQ(e.Error->Warning_Text, "(1) Double space. (2) Different text length .");
    EXPECT_TRUE(e.Error->Has_Warning);
    EXPECT_TRUE(e.Error->Own_Check);
    EXPECT_EQ(e.Error->Index, 7);
    EXPECT_EQ(e.Error->Other_Definition, 0);

    // Only the switched-on checks run.
    Switch(false, false, false, true, false);
    // Only the length check is on now, so the record is rebuilt with that single warning.
    ASSERT_TRUE(Validate_Entry(e));
    EXPECT_EQ(e.Error->Warning_Text, "(1) Different text length .");

    // All switches off: the record is cleared, nothing fires.
    Switch(false, false, false, false, false);
    EXPECT_FALSE(Validate_Entry(e));
    EXPECT_TRUE(e.Error->Warnings.isEmpty());
    EXPECT_TRUE(e.Error->Warning_Text.isEmpty());
    EXPECT_FALSE(e.Error->Has_Warning);
}

// Unlike the all-switches-off case, an untranslated entry returns false and leaves its earlier
// record untouched.
TEST_F(Checks, UntranslatedEntryKeepsItsWarnings)
{
    TPoEntry e = Entry("a  b", "");
    e.Error.Edit().Warnings = QStringList{"old"};
    e.Error.Edit().Warning_Text = "(1) old.";
    e.Error.Edit().Has_Warning = true;
    EXPECT_FALSE(Validate_Entry(e));
    EXPECT_EQ(e.Error->Warnings, QStringList{"old"});
    EXPECT_EQ(e.Error->Warning_Text, "(1) old.");
    EXPECT_TRUE(e.Error->Has_Warning);
}

// Check_All_Translations empties Check_Warnings first, so the stale item goes. It passes over
// obsolete entries, untranslated entries and entries that msgfmt rejected in Loaded_Errors. Only
// entry 1 is listed, and Warning_Count is set to 1.
TEST_F(Checks, CheckAllTranslationsListsOnlyCheckedEntries)
{
    TPoList list;
    TPoEntry obsolete = Entry("1 obsolete", "obsolete");
    obsolete.Obsolete = true;
    Fill(list, {Entry("1 file", "un fichier"),      // 1: numbers differ, listed
                Entry("2 files", "deux fichiers"),  // 2: numbers differ, but msgfmt rejected it
                obsolete,                           // 3: never checked
                Entry("3 files", ""),               // 4: untranslated
                Entry("Open", "Ouvrir"),            // 5: passes
                Entry("Close", "Fermer")});         // 6: passes, first of a duplicate
    TPoItemError rejected;
    rejected.Index = 2;
    rejected.Has_Error = true;
    list.Loaded_Errors.append(rejected);
    TPoItemError &first = list.Entry(6).Error.Edit();
    first.Has_Error = true;
    first.Error_Text = "First duplicate message definition. The other definition is in message:9";
    // This default item has no findings. If it survived the run, the size check below would fail.
    list.Check_Warnings.append(TPoItemError());  // a stale item from an earlier run

    Check_All_Translations(&list);
    ASSERT_EQ(list.Check_Warnings.size(), 1);
    EXPECT_EQ(list.Check_Warnings[0].Index, 1);
    EXPECT_EQ(list.Check_Warnings[0].Warnings, QStringList{"Different number sets "});
    EXPECT_FALSE(list.Entry(2).Error->Has_Warning);
    EXPECT_FALSE(list.Entry(3).Error->Has_Warning);
    EXPECT_EQ(list.Stat.Warning_Count, 1);
    // The error text already in an entry's record is copied into Messages_Text during the run.
    EXPECT_EQ(first.Messages_Text, first.Error_Text);

    // A null catalog must be accepted without effect.
    Check_All_Translations(nullptr);
}

// A translated plural message with an empty form is one msgfmt rejects in a format message: it is
// warned about whatever the check switches say; an untranslated one is not.
TEST_F(Checks, AnEmptyFormOfATranslatedPluralMessageIsWarnedAbout)
{
    // Builds a plural entry with a "%d file"/"%d files" msgid pair and the two given forms.
    const auto Plural = [](const char *One, const char *More) {
        TPoEntry e = Entry("%d file");
        e.Msgid_Plural = Quoted("%d files");
        e.Msgstr_Forms = {Quoted(One), Quoted(More)};
        return e;
    };
    const struct {
        const char *Name;
        TPoEntry E;
        bool Switches;
        QStringList Warnings;
    } cases[] = {
        {"the second form empty", Plural("%d fichier", ""), true, {"Empty plural form"}},
        {"with every switch off", Plural("%d fichier", ""), false, {"Empty plural form"}},
        {"every form filled", Plural("%d fichier", "%d fichiers"), true, {}},
        {"untranslated", Plural("", ""), true, {}},
        {"a plain message", Entry("File", "Fichier"), true, {}},
    };
    // Each case is copied, because Validate_Entry writes into the entry and the array is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.Name);
        Switch(c.Switches, c.Switches, c.Switches, c.Switches, c.Switches);
        EXPECT_EQ(Validate_Entry(c.E), !c.Warnings.isEmpty());
        EXPECT_EQ(c.E.Error->Warnings, c.Warnings);
    }
}

// A translation changed outside the editor is checked again, and the catalog's own-check list follows.
TEST_F(Checks, RecheckEntryKeepsTheOwnCheckListInStep)
{
    // Entries 1 and 3 differ in their digits, while entry 2 ("2 fichiers") passes, so the first
    // run lists two warnings.
    Options.Text_Formatting_Check = true;
    TPoList list;
    Fill(list, {Entry("1 file", "un fichier"), Entry("2 files", "2 fichiers"), Entry("3 files", "trois")});
    Check_All_Translations(&list);
    ASSERT_EQ(list.Check_Warnings.size(), 2);
    list.Entry(1).Msgstr = Quoted("1 fichier");
    // Entry 1 now matches its digits, so it leaves the list and entry 3 remains.
    Recheck_Entry(list, 1);
    EXPECT_TRUE(list.Entry(1).Error->Warnings.isEmpty());
    ASSERT_EQ(list.Check_Warnings.size(), 1);
    EXPECT_EQ(list.Check_Warnings[0].Index, 3);
    list.Entry(2).Msgstr = Quoted("deux fichiers");
    // Entry 2 now lacks its digit. It is inserted ahead of entry 3, not appended, and
    // Warning_Count follows the list.
    Recheck_Entry(list, 2);
    ASSERT_EQ(list.Check_Warnings.size(), 2);
    EXPECT_EQ(list.Check_Warnings[0].Index, 2) << "in entry order";
    EXPECT_EQ(list.Stat.Warning_Count, 2);
}

// Another interface language: the findings read in it, and nothing is found that was not found.
TEST_F(Checks, RelocalizeWarningsRetellsTheFindingsInTheLanguageLoaded)
{
    // The punctuation check is off for the run and on again before relocalizing, so the missing
    // "." of entry 2 would show only if the checks ran again.
    Options.Punctuations_Check = false;
    TPoList list;
    Fill(list, {Entry("1 file", "un fichier"), Entry("Open.", "Ouvrir")});
    Check_All_Translations(&list);
    ASSERT_EQ(list.Check_Warnings.size(), 1);
    Options.Punctuations_Check = true;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("de.local"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The localization file maps "Different number sets" to "Andere Zahlen". The warning's
    // trailing blank is kept outside the translated text, giving "Andere Zahlen ".
    out.write("sml\n  localization\n    translations\n      unit\n        source = Different number sets\n"
              "        target = Andere Zahlen\n");
    out.close();
    ASSERT_TRUE(Apply_Localization(file));
    Relocalize_Warnings(list);
    // The default interface text is restored before the checks, so later tests see untranslated
    // warnings.
    uLocal::Reset_Local();

    EXPECT_EQ(list.Entry(1).Error->Warnings, QStringList{"Andere Zahlen "});
    EXPECT_EQ(list.Entry(1).Error->Warning_Text, QStringLiteral("(1) Andere Zahlen ."));
    ASSERT_EQ(list.Check_Warnings.size(), 1);
    EXPECT_EQ(list.Check_Warnings[0].Warnings, list.Entry(1).Error->Warnings);
    EXPECT_TRUE(list.Entry(2).Error->Warnings.isEmpty()) << "a message without findings was checked";
    EXPECT_EQ(list.Stat.Warning_Count, 1);
}

// Each token is listed once. Tokens found from the first position come first. Entities then follow
// in table order, so "&amp;" comes before "&copy;". Positional forms add their bare number
// afterwards, as in "%1$s" followed by "%1".
TEST(FormatTokens, DistinctTokensInEditorOrder)
{
    struct Case {
        const char *Name;
        QString Text;
        QStringList Tokens;
    };
    const Case cases[] = {
        {"tags around a placeholder, second %s adds nothing", "<b>%s</b> and %s", {"<b>", "%s", "</b>"}},
        {"entities in table order after the first position",
         "&copy; <i>x</i> &amp;",
         {"&amp;", "&copy;", "<i>", "</i>"}},
        {"a placeholder at the first position comes first", "%d &amp;", {"%d", "&amp;"}},
        {"positional forms and their numbers", "%1$s and %2$S", {"%1$s", "%2$S", "%1", "%2"}},
        {"quoted placeholder and escapes", "Say \\\"%s\\\"\\n\\t", {"%s", "\\\"%s\\\"", "\\\"", "\\t", "\\n"}},
        {"colon form", "%1:s", {"%1:s", "%1"}},
        {"a placeholder inside a tag belongs to the tag", "<a %s>", {"<a %s>"}},
        {"a lone > is no tag", "a > b", {}},
        {"other letters are no tokens", "%x %u 100%", {}},
        {"empty text", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList tokens;
        Format_Tokens(c.Text, tokens);
        EXPECT_EQ(tokens, c.Tokens);
    }
    // A token already in the list counts as found, so "%s" is not added a second time and only
    // "%d" follows.
    QStringList held{"%s"};
    Format_Tokens("x %s %d", held);
    EXPECT_EQ(held, QStringList({"%s", "%d"}));
}

TEST(CheckHelpers, TokenListsAndCounts)
{
    QStringList tags{"kept"};
    // Six tokens are appended after "kept": the "<", "/" and ">" pieces of the tags and "%s". "%%"
    // and "50%" add nothing, and the returned 7 here equals the list length.
    EXPECT_EQ(Tag_Tokens("<b>%s</b> %% 50%", tags), 7);
    EXPECT_EQ(tags, QStringList({"kept", "<", ">", "%s", "<", "/", ">"}));

    QStringList marks;
    // The comma, the parentheses and the Arabic question mark count as marks. The apostrophe in
    // "it's" does not.
    EXPECT_EQ(Punctuation_Marks(QString::fromUtf8("a, (b)؟ it's"), marks), 4);
    EXPECT_EQ(marks, QStringList({",", "(", ")", Arabic_Question}));

    // Typographic quotes become the stored escaped quote. The angle brackets around "b" are
    // replaced as well.
    EXPECT_EQ(Normalize_Quotes(QString::fromUtf8("\u201Ea\u201C <b> \u2018c\u2019")), "\\\"a\\\" \\\"b\\\" \\\"c\\\"");
    // Only the digits are kept, in their original order: "v1.2, 30%" gives "1230".
    EXPECT_EQ(Digits_Of("v1.2, 30%"), "1230");

    struct Count_Case {
        QString Text;
        qint64 Count;
    };
    // Runs of two or more blanks are counted, including a leading run but not a trailing one. "a
    // b   c" has two runs, so it counts 2.
    for (const Count_Case &c : {Count_Case{"", 0}, Count_Case{"a  b   c", 2}, Count_Case{"  a", 1},
                                Count_Case{"a  ", 0}, Count_Case{"a b", 0}})
        EXPECT_EQ(Count_Double_Spaces(c.Text), c.Count) << c.Text.toStdString();

    // These values lie inside the accepted ranges. Each value in the next list must be rejected,
    // including 0x327C just below the accepted 0x327F.
    for (const int u : {0x3040, 0x309F, 0x3131, 0x327F, 0x4E00, 0xAC00, 0xD7A3, 0xF900})
        EXPECT_TRUE(Is_CJK_Char(QChar(u))) << int(u);
    for (const int u : {0x303F, 0x30A0, 0x3130, 0x327C, 0xD7A4, 0xFB00, 0x61})
        EXPECT_FALSE(Is_CJK_Char(QChar(u))) << int(u);
}

}  // namespace

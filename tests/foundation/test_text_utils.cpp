// Text utilities: wrapping, escaping, quoting, splitting, search, numbers, dates and direction.
#include "foundation/text_utils.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace {
// Builds a QString from a null-terminated UTF-16 literal, so cases can hold non-ASCII text as u""
// literals.
QString S(const char16_t *text) { return QString::fromUtf16(text); }

struct Wrap_Case {
    const char *name;
    const char16_t *text;
    int width;
    QStringList expected;
};

// Every case goes through both uCommon::Wrap_Text and QelUtil::Wrap_Text, which must give the same
// lines. For example, "abcd\\nefgh" at width 5 ends its first line after the two-character escape,
// making it 6 long. "ab,cdefgh" at width 5 has no space, so the comma found looking back from the
// width ends the line. "abcdefg-hi" at width 3 has nothing before the width, so the search goes
// forward to the hyphen.
TEST(TextUtils, WrapTextCutsCatalogLines)
{
    const Wrap_Case cases[] = {
        {"escape at the width makes a line one longer", u"abcd\\nefgh", 5, {"abcd\\n", "efgh"}},
        {"two bare escapes share a line, a third starts one", u"\\n\\n\\n", 10, {"\\n\\n", "\\n"}},
        {"bare escape after text is its own line", u"ab\\n\\n", 10, {"ab\\n", "\\n"}},
        {"space at the width ends the line", u"hello world foo", 6, {"hello ", "world ", "foo"}},
        {"break character searched backwards", u"ab,cdefgh", 5, {"ab,", "cdefgh"}},
        {"break character searched forwards", u"abcdefg-hi", 3, {"abcdefg-", "hi"}},
        {"no break character: one line however long", u"abcdefghij", 3, {"abcdefghij"}},
        {"ampersand and semicolon are no break characters", u"ab&c;d", 3, {"ab&c;d"}},
        {"text as long as the width is still cut", u"ab cd", 5, {"ab ", "cd"}},
        {"short text stays whole", u"abc", 10, {"abc"}},
        {"empty text gives no line", u"", 10, {}},
        {"width below one cuts nothing", u"a b c", 0, {"a b c"}},
    };
    for (const Wrap_Case &c : cases) {
        EXPECT_EQ(uCommon::Wrap_Text(S(c.text), c.width), c.expected) << c.name;
        EXPECT_EQ(QelUtil::Wrap_Text(S(c.text), c.width), c.expected) << c.name;
    }
}

// Wrapping only cuts: for every width from 1 to 39 the joined lines give back the text, escapes
// and the unbreakable word included.
TEST(TextUtils, WrapTextLosesNothing)
{
    const QString text = QStringLiteral("Un texte assez long, avec des \\\"guillemets\\\", des\\n"
                                        "sauts de ligne\\n\\n et des mots_sans_coupure_possible ici.");
    for (int width = 1; width < 40; ++width)
        EXPECT_EQ(uCommon::Wrap_Text(text, width).join(QString()), text) << width;
}

struct Text_Pair {
    const char *name;
    const char16_t *input;
    const char16_t *expected;
};

// Backslash, double quote and tab become escapes; both CR LF and a lone LF become \n, while a lone
// CR becomes \r.
TEST(TextUtils, EscapeTextGivesAValidPoStringBody)
{
    const Text_Pair cases[] = {
        {"tab", u"a\tb", u"a\\tb"},
        {"quotes", u"say \"hi\"", u"say \\\"hi\\\""},
        {"backslash", u"C:\\dir", u"C:\\\\dir"},
        {"quote after a backslash is escaped too", u"\\\"", u"\\\\\\\""},
        {"line breaks", u"l1\r\nl2\nl3\rx", u"l1\\nl2\\nl3\\rx"},
        {"other characters stay", u"é'&", u"é'&"},
    };
    for (const Text_Pair &c : cases)
        EXPECT_EQ(uCommon::Escape_Text(S(c.input)), S(c.expected)) << c.name;
}

// Each backslash pair is read once, left to right, so "\\\\n" gives a backslash and an n, not a
// break. \n gives CR LF, and a real CR LF right after it is swallowed, so the break is not
// doubled. \0 gives '?', and an unknown escape or a final backslash is kept as it is.
TEST(TextUtils, UnescapeTextInOnePass)
{
    const Text_Pair cases[] = {
        {"line break escape", u"a\\nb", u"a\r\nb"},
        {"escape followed by a real line break", u"a\\n\r\nb", u"a\r\nb"},
        {"escaped backslash before n stays a backslash and n", u"\\\\n", u"\\n"},
        {"apostrophe", u"\\'", u"'"},
        {"double quote", u"\\\"", u"\""},
        {"nul becomes a question mark", u"\\0", u"?"},
        {"carriage return and tab", u"\\r\\t", u"\r\t"},
        {"unknown escape and a final backslash stay", u"\\x\\", u"\\x\\"},
    };
    for (const Text_Pair &c : cases)
        EXPECT_EQ(QelUtil::Unescape_Text(S(c.input)), S(c.expected)) << c.name;
}

// The texts hold line breaks only as CR LF, because escaping turns a lone LF into \n, which
// unescapes to CR LF.
TEST(TextUtils, EscapeAndUnescapeRoundTrip)
{
    const char16_t *texts[] = {u"plain",
                               u"tab\there",
                               u"\"quoted\" and \\\"odd\\\"",
                               u"C:\\new\\table",
                               u"two\r\nlines\r\n",
                               u"it's \\n not a break",
                               u"\\"};
    for (const char16_t *text : texts)
        EXPECT_EQ(uCommon::Unescape_Text(uCommon::Escape_Text(S(text))), S(text))
            << QString::fromUtf16(text).toStdString();
}

// Remove_Quotes trims blanks and drops one pair of enclosing quotes; without both quotes the text
// comes back untouched, blanks and all. Add_Quotes wraps the text without escaping inner quotes,
// so "a" in quotes gains a second pair.
TEST(TextUtils, QuotesAndTrimming)
{
    EXPECT_EQ(uCommon::Remove_Quotes(S(u"  \"ab\"\t")), "ab");
    EXPECT_EQ(uCommon::Remove_Quotes(S(u" ab ")), " ab ");
    EXPECT_EQ(uCommon::Remove_Quotes(S(u"\"")), "\"");
    EXPECT_EQ(QelUtil::Dequote(S(u"\"\"")), "");
    EXPECT_EQ(uCommon::Add_Quotes(S(u"\"a\"")), "\"\"a\"\"");
    EXPECT_TRUE(QelUtil::Is_Quoted(S(u" \" ")));
    EXPECT_TRUE(QelUtil::Is_Quoted(S(u"\"a\"")));
    EXPECT_FALSE(QelUtil::Is_Quoted(S(u"a\"")));
    EXPECT_FALSE(QelUtil::Is_Quoted(S(u"  ")));
    // Only characters of code 32 or less are trimmed; a no-break space is text.
    EXPECT_EQ(uCommon::Trim_Text(S(u"\t a b\r\n")), "a b");
    EXPECT_EQ(uCommon::Trim_Text(S(u"\u00A0a")), S(u"\u00A0a"));
    EXPECT_TRUE(uCommon::Is_Blank(S(u" \t\r\n")));
    EXPECT_TRUE(QelUtil::Not_Blank(S(u"\u00A0")));
}

// "ß" stays one character rather than becoming "SS", and a letter outside the basic plane, a
// surrogate pair, is raised too; Ascii_Upper leaves non-ASCII letters alone.
TEST(TextUtils, UpperTextKeepsLength)
{
    EXPECT_EQ(uCommon::Upper_Text(S(u"straße ábc")), S(u"STRAßE ÁBC"));
    EXPECT_EQ(uCommon::Upper_Text(S(u"\U00010428x")), S(u"\U00010400X"));
    EXPECT_EQ(uCommon::Ascii_Upper(u'é'), u'é');
}

struct Split_Case {
    const char *name;
    const char16_t *text;
    const char16_t *chars;
    QStringList expected;
    // The return value; in every case here it is the number of pieces minus one.
    int count;
};

// The list starts as {"old"} to show it is replaced, not added to. "\r\n" gives an empty piece,
// since CR and LF are each a delimiter.
TEST(TextUtils, SplitByChars)
{
    const Split_Case cases[] = {
        {"empty text gives one empty piece", u"", u";", {""}, 0},
        {"delimiter at the end gives an empty last piece", u"a;b;", u";", {"a", "b", ""}, 2},
        {"neighbouring delimiters give an empty piece", u"a;;b", u";", {"a", "", "b"}, 2},
        {"pieces are trimmed", u" a ; b ", u";", {"a", "b"}, 1},
        {"any of several delimiters", u"x;y z\r\nw", u"; \r\n'", {"x", "y", "z", "", "w"}, 4},
    };
    for (const Split_Case &c : cases) {
        QStringList list{"old"};
        EXPECT_EQ(uCommon::Split_By_Chars(list, S(c.text), S(c.chars)), c.count) << c.name;
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

// A pair of delimiters cuts once and a third leaves an empty piece; '|' cuts even when not among
// the delimiters, and letters match without case.
TEST(TextUtils, SplitCollapsed)
{
    const Split_Case cases[] = {
        {"two delimiters count as one", u"a,,b", u",", {"a", "b"}, 1},
        {"three leave one empty piece", u"a,,,b", u",", {"a", "", "b"}, 2},
        {"bars in the text cut too", u"a|b", u",", {"a", "b"}, 1},
        {"letters match without case", u"aXb", u"x", {"a", "b"}, 1},
        {"line breaks as one", u"one\r\ntwo", u"\r\n", {"one", "two"}, 1},
    };
    for (const Split_Case &c : cases) {
        QStringList list;
        EXPECT_EQ(QelUtil::Split_Collapsed(list, S(c.text), S(c.chars)), c.count) << c.name;
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST(TextUtils, WordsAndTerms)
{
    uCommon::TStringArray words{"kept"};
    // Split_Words appends, so "kept" stays first.
    uCommon::Split_Words(S(u" a bc de "), words);
    EXPECT_EQ(words, (QStringList{"kept", "a bc", "de"}));
    words.clear();
    uCommon::Split_Words(S(u"ab\rcd x"), words);
    EXPECT_EQ(words, (QStringList{"ab", "cd"}));

    const struct {
        const char16_t *text;
        int terms;
    } terms[] = {{u"ab, cd", 2}, {u"ab,", 2}, {u"a b", 1}, {u"ab\u061Bcd\u060Cef", 3}, {u"  ", 0}};
    for (const auto &c : terms)
        EXPECT_EQ(QelUtil::Count_Terms(S(c.text)), c.terms) << QString::fromUtf16(c.text).toStdString();
    QStringList list;
    QelUtil::Split_Terms(S(u"ab,"), list);
    EXPECT_EQ(list, (QStringList{"ab", ""}));

    // Counting gives the number of terms Split_Terms makes, for texts of every mix of letters,
    // blanks, separators and line breaks.
    const QString Pieces[] = {S(u"a"),  S(u"ab"),     S(u" "),  S(u","),  S(u"\r"),
                              S(u"\n"), S(u"\u060C"), S(u"\t"), S(u"xyz")};
    for (int Seed = 0; Seed < 3000; ++Seed) {
        QString Text;
        // Seed s gives a text of 2 + s % 11 pieces, chosen by N % 9 as N runs s, 7s+3 and so on.
        // Seed 1, for example, gives N = 1, 10, 73, all pieces 1, "ababab". The texts are the same
        // each run, so a failure repeats.
        for (unsigned N = unsigned(Seed), Length = 0; Length < 2u + unsigned(Seed) % 11; ++Length, N = N * 7 + 3)
            Text += Pieces[N % 9];
        QStringList Terms;
        QelUtil::Split_Terms(Text, Terms);
        // ASSERT stops at the first mismatch, so one bad text does not flood the output.
        ASSERT_EQ(QelUtil::Count_Terms(Text), Terms.size()) << Text.toStdString();
    }
}

// The two functions take their texts in opposite orders for the same result. Case and punctuation
// are ignored. For example, "one two" against "one two three" is 2 of 3 words, 67, and an empty
// text gives 0.
TEST(TextUtils, WordsMatchPercent)
{
    const struct {
        const char16_t *a, *b;
        int percent;
    } cases[] = {
        {u"one two", u"one two three", 67},
        {u"", u"", 0},
        {u" ", u"word", 0},
        {u"Hello, world", u"hello-WORLD", 100},
        {u"a", u"a a b", 67},            // a repeated word counts each time
        {u"a", u"a b c d e f g h", 12},  // 12.5 rounds to the even neighbour
        {u"x y", u"z", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(uCommon::Words_Match_Percent(S(c.a), S(c.b)), c.percent);
        EXPECT_EQ(QelUtil::Words_Match_Percent(S(c.b), S(c.a)), c.percent);
    }
}

// Start and result are 1-based; -1 means no match.
struct Search_Case {
    const char *name;
    const char16_t *text, *sub;
    int start;
    bool match_case, forward;
    int expected;
};

// Search_Text matches without case and gives 1-based positions: "Ab" in "xaB" is at 2, and an
// empty pattern gives -1. Backward, a match must end at or before the start: in "abcabc" from 5,
// the match at 4 ends at 6, so the one at 1 is found.
TEST(TextUtils, SearchFindsTheFirstOccurrence)
{
    EXPECT_EQ(uCommon::Search_Text(S(u"xaB"), S(u"Ab")), 2);
    EXPECT_EQ(QelUtil::Search_Text(S(u"abc"), S(u"")), -1);
    const Search_Case cases[] = {
        {"restart inside a partial match", u"aaab", u"aab", 1, false, true, 2},
        {"restart after one letter", u"aab", u"ab", 1, true, true, 2},
        {"only ASCII letters fold", u"\u00C4B", u"\u00E4b", 1, false, true, -1},
        {"from a start position", u"abcabc", u"abc", 2, true, true, 4},
        {"match case", u"abcabc", u"ABC", 1, true, true, -1},
        {"start beyond the text", u"abc", u"c", 4, false, true, -1},
        {"start before the text counts from 1", u"abc", u"a", 0, false, true, 1},
        {"backward: last match ending at start", u"abcabc", u"ABC", 6, false, false, 4},
        {"backward: a match must end by start", u"abcabc", u"abc", 5, false, false, 1},
        {"backward restart inside a partial match", u"aaab", u"aab", 4, false, false, 2},
        {"backward start below 1", u"abc", u"a", 0, false, false, -1},
        {"backward start beyond the text", u"abc", u"c", 9, false, false, 3},
        {"sub longer than text", u"ab", u"abc", 1, false, true, -1},
    };
    for (const Search_Case &c : cases) {
        EXPECT_EQ(uCommon::Search_Text_Ex(S(c.text), S(c.sub), c.start, c.match_case, c.forward), c.expected) << c.name;
        EXPECT_EQ(QelUtil::Search_Str(S(c.text), S(c.sub), c.start, c.match_case, c.forward), c.expected) << c.name;
    }
    // Pos_From is 1-based and gives 0 when nothing is found: from 3 the next "bc" is at 5, from 6
    // there is none.
    EXPECT_EQ(QelUtil::Pos_From(3, S(u"abcabc"), S(u"bc")), 5);
    EXPECT_EQ(QelUtil::Pos_From(6, S(u"abcabc"), S(u"bc")), 0);
    EXPECT_EQ(QelUtil::Pos_From(1, S(u"abc"), S(u"")), 0);
}

TEST(TextUtils, FindTextWholeWordsAndAllHits)
{
    QelUtil::TIntegerArray positions;
    const unsigned char words = QelUtil::Find_Whole_Words;
    // With all hits not asked, positions is left as it is, empty here. For whole words "cat" is
    // not found in "concat", but it is in "cat1", since a digit counts as a word delimiter.
    EXPECT_FALSE(QelUtil::Find_Text(S(u"cat"), S(u"concat"), words, positions, false));
    EXPECT_TRUE(QelUtil::Find_Text(S(u"cat"), S(u"a cat."), words, positions, false));
    EXPECT_TRUE(QelUtil::Find_Text(S(u"cat"), S(u"cat1"), words, positions, false));
    EXPECT_FALSE(QelUtil::Find_Text(S(u"Cat"), S(u"cat"), QelUtil::Find_Match_Case, positions, false));
    EXPECT_TRUE(QelUtil::Find_Text(S(u"Cat"), S(u"cat"), 0, positions, false));
    EXPECT_TRUE(positions.isEmpty());

    positions = {99};
    EXPECT_FALSE(QelUtil::Find_Text(S(u"cat"), S(u"Cat concat (cat)"), words, positions, true));
    // Hits go after the 99 already held, 1-based: "Cat" at 1, since case is not matched, and "cat"
    // inside the brackets at 13, while "concat" is skipped.
    EXPECT_EQ(positions, (QelUtil::TIntegerArray{99, 1, 13}));

    EXPECT_TRUE(QelUtil::Is_Word_Delimiter(u'1'));
    EXPECT_TRUE(QelUtil::Is_Word_Delimiter(u'_'));
    EXPECT_TRUE(QelUtil::Is_Word_Delimiter(QChar(0x00C9)));
    EXPECT_FALSE(QelUtil::Is_Word_Delimiter(QChar(0x00E9)));
}

TEST(TextUtils, RightToLeftDetection)
{
    const QString arabic = S(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645");
    EXPECT_TRUE(uCommon::Is_Rtl_Text(arabic));
    EXPECT_TRUE(uCommon::Is_Rtl_Text(S(u"\u05E9\u05DC\u05D5\u05DD!")));
    EXPECT_FALSE(uCommon::Is_Rtl_Text(S(u"Hello world")));
    // Text of punctuation only counts as right-to-left; blanks alone do not, and text that opens
    // with Latin letters does not.
    EXPECT_TRUE(uCommon::Is_Rtl_Text(S(u"!!!")));
    EXPECT_FALSE(uCommon::Is_Rtl_Text(S(u" \t")));
    EXPECT_FALSE(uCommon::Is_Rtl_Text(S(u"abc \u0645\u0631")));
    // Only the first 100 characters decide.
    EXPECT_TRUE(QelUtil::Is_Rtl_Text(QString(100, QChar(0x0645)) + QString(300, u'a')));
    // The first 100 characters here are 51 Latin letters and 49 Arabic ones, so the result is
    // false despite the 300 Arabic letters after them.
    EXPECT_FALSE(QelUtil::Is_Rtl_Text(QString(51, u'a') + QString(300, QChar(0x0645))));
}

TEST(TextUtils, WordsAroundACaret)
{
    const QString text = QStringLiteral("hello world");
    const struct {
        int pos;
        const char *word;
    } cases[] = {{0, "hello"}, {2, "hello"}, {5, "hello"}, {6, "world"}, {11, "world"}, {40, "world"}};
    // A caret right after a word, 5, still picks that word, and a caret past the end gives the
    // last word.
    for (const auto &c : cases)
        EXPECT_EQ(uCommon::Word_At(text, c.pos), c.word) << c.pos;
    EXPECT_EQ(uCommon::Word_At(S(u"re-do"), 4), "do");
    // Spaces, a hyphen, a tab and U+0096 each part words, giving 5. Has_Special_Chars flags a
    // backslash or a period but not & ; [ ].
    EXPECT_EQ(QelUtil::Word_Count(S(u" a  b-c\td\u0096e ")), 5);
    EXPECT_EQ(QelUtil::Word_Count(S(u"")), 0);
    EXPECT_FALSE(QelUtil::Has_Special_Chars(S(u"abc&;[]")));
    EXPECT_TRUE(QelUtil::Has_Special_Chars(S(u"a\\b")));
    EXPECT_TRUE(QelUtil::Has_Special_Chars(S(u"a.b")));
}

TEST(TextUtils, ReadingNumbers)
{
    const struct {
        const char16_t *text;
        qint64 whole;  // uCommon::Str_To_Int
        int inside;    // QelUtil::Str_To_Int_Def
    } cases[] = {
        {u"12", 12, 12},
        {u"12 ", 0, 12},
        {u"Line 12", 0, 12},
        {u"a-3b", 0, -3},
        {u"1-2", 0, 0},
        {u"a.b 12", 0, 12},
        {u"-7", -7, -7},
        {u"+7", 7, 7},
        {u"2147483647", 2147483647, 2147483647},
        {u"-2147483648", -2147483648LL, int(-2147483648LL)},
        {u"2147483648", 0, 0},
        {u"1.5", 0, 1},
        {u"", 0, 0},
        {u"-", 0, 0},
    };
    // Str_To_Int takes the whole text as a number or gives 0, while Str_To_Int_Def takes a number
    // found inside it. Both give 0 for 2147483648, one past the int range.
    for (const auto &c : cases) {
        const std::string name = QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(uCommon::Str_To_Int(S(c.text)), c.whole) << name;
        EXPECT_EQ(QelUtil::Str_To_Int_Def(S(c.text)), c.inside) << name;
    }
}

TEST(TextUtils, RoundingAndNumberText)
{
    const struct {
        double x;
        qint64 rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {-0.6, -1}, {std::nan(""), 0}, {1e300, INT64_MAX}};
    for (const auto &c : cases)
        EXPECT_EQ(uCommon::Round_Int(c.x), c.rounded) << c.x;
    EXPECT_EQ(QelUtil::Round_Int(1e12), INT32_MAX);
    EXPECT_EQ(uCommon::Int_To_Str(-5), "-5");
    EXPECT_EQ(QelUtil::Int_To_Str(2147483647), "2147483647");
}

TEST(TextUtils, NumbersFollowTheUserLocale)
{
    // The default locale is saved and set back at the end; only EXPECTs come in between, so the
    // restore runs even when a check fails.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(uCommon::Format_Thousands(1234567), "1,234,567");
    EXPECT_EQ(QelUtil::Format_Thousands(-12345), "-12,345");
    EXPECT_EQ(uCommon::Float_To_Str_Digits(45.6, 1), "45.6");
    EXPECT_EQ(uCommon::Float_To_Str_Digits(12345.678, 2), "12345.68");
    EXPECT_EQ(QelUtil::Float_To_Str(3.0), "3");
    EXPECT_EQ(QelUtil::Float_To_Str(0.1), "0.1");
    EXPECT_EQ(QelUtil::Float_To_Str(12345.5), "12345.5");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(uCommon::Format_Thousands(1234567), "1.234.567");
    // Float_To_Str_Digits keeps the digits asked, "45,60", while Float_To_Str drops trailing
    // zeros.
    EXPECT_EQ(QelUtil::Float_To_Str_Digits(45.6, 2), "45,60");
    EXPECT_EQ(QelUtil::Float_To_Str(2.25), "2,25");
    QLocale::setDefault(saved);
}

TEST(TextUtils, Booleans)
{
    const struct {
        const char16_t *text;
        bool value;
    } cases[] = {{u"", false},   {u"  ", false}, {u"True", true},  {u"false", true}, {u"False", false},
                 {u"No", false}, {u"0", false},  {u" yes", false}, {u"1", true},     {u"\u00E1", false}};
    // Case matters: "False" is false but "false" is true, and empty, blank, " yes" and "á" are
    // false.
    for (const auto &c : cases)
        EXPECT_EQ(uCommon::Str_To_Bool(S(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(uCommon::Bool_To_Str(true), "True");
    EXPECT_EQ(uCommon::Bool_To_Str(false), "False");
}

TEST(TextUtils, Dates)
{
    // Dates count days from 30 December 1899 as day 0, so 1 January 1970 is 25569, and noon adds
    // 0.5.
    auto day = [](int y, int m, int d) { return uCommon::To_Date_Time(QDateTime(QDate(y, m, d), QTime(0, 0))); };
    EXPECT_EQ(day(1899, 12, 30), 0.0);
    EXPECT_EQ(day(1970, 1, 1), 25569.0);
    const struct {
        const char16_t *text;
        double expected;
    } cases[] = {
        {u"13.12.2026", day(2026, 12, 13)},
        {u"13/12/2026", day(2026, 12, 13)},
        {u"13\\12\\2026", day(2026, 12, 13)},
        {u" 13 - 12 - 2026 ", day(2026, 12, 13)},
        {u"2026", day(2026, 1, 1)},
        {u"5-2026", 0},  // one hyphen: month and year are both 2026
        {u"31-02-2026", 0},
        {u"13-12-2026-99", day(2026, 12, 13)},
        {u"29.2.2024", day(2024, 2, 29)},
        {u"1.1.65537", day(1, 1, 1)},  // parts are taken modulo 65536
        {u"32.1.2026", 0},
    };
    // Day, month and year may be parted by '.', '/', '\' or '-', with blanks around them. A year
    // alone means 1 January, parts past the third are ignored, and an impossible date gives 0.
    for (const auto &c : cases)
        EXPECT_EQ(uCommon::Str_To_Date(S(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
    const QDateTime noon(QDate(2026, 3, 4), QTime(12, 0));
    EXPECT_EQ(uCommon::To_Date_Time(noon), day(2026, 3, 4) + 0.5);
    // Turning noon into a day number and back gives the same QDateTime.
    EXPECT_EQ(uCommon::From_Date_Time(uCommon::To_Date_Time(noon)), noon);
}
}

// Message text: the display/store pair, storing edited text, the accessors and the reader's helpers.
#include "catalog/message_text.h"
#include "catalog/text_decoding.h"
#include "foundation/text_utils.h"

#include "entry_builder.h"
#include "common/test_support.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace EntryBuilder;

namespace {

const QString Nbsp = QString(QChar(0x00A0));

struct Round_Trip_Case {
    const char *Name;
    QString Stored;
    QString Display;
};

// Stored text, what the translator sees, and back again without a change.
TEST(MessageText, DisplayAndStoreConvertBothWaysWithoutLoss)
{
    const Round_Trip_Case Cases[] = {
        {"escaped quote shows bare", R"(Say \"hi\")", R"(Say "hi")"},
        {"escaped backslash stays", R"(C:\\new)", R"(C:\\new)"},
        {"tab escape stays", R"(a\tb)", R"(a\tb)"},
        {"line break after a newline escape", R"(one\ntwo)", "one\\n\r\ntwo"},
        {"escaped backslash before n is no newline", R"(x\\ny)", R"(x\\ny)"},
        {"escaped backslash then newline escape", R"(x\\\ny)", "x\\\\\\n\r\ny"},
        {"backslash before a quote", R"(\\\")", R"(\\")"},
        {"no-break space", "a" + Nbsp + "b", "a" + Nbsp + "b"},
        {"two newline escapes", R"(a\n\nb)", "a\\n\r\n\\n\r\nb"},
        {"octal and hex escapes", R"(\101\x41)", R"(\101\x41)"},
        {"empty", "", ""},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Stored_To_Display(C.Stored), C.Display);
        EXPECT_EQ(Display_To_Stored(C.Display), C.Stored);
    }
}

struct Store_Case {
    const char *Name;
    QString Typed;
    QString Stored;
};

TEST(MessageText, TypedTextIsStoredAsValidEscapedText)
{
    const Store_Case Cases[] = {
        {"bare quotes escaped", R"(He said "yes")", R"(He said \"yes\")"},
        {"stray backslash doubled", R"(C:\path)", R"(C:\\path)"},
        {"backslash at the end doubled", R"(end\)", R"(end\\)"},
        {"typed tab escape kept", R"(a\tb)", R"(a\tb)"},
        {"hex escape needs a digit", R"(\xZZ)", R"(\\xZZ)"},
        {"typed tab stored as its escape", "a\tb", R"(a\tb)"},
        {"typed line break becomes blank", "one\r\ntwo", "one two"},
        {"blank before a line break kept once", "one \r\ntwo", "one two"},
        {"lone LF and CR become blanks", "a\nb\rc", "a b c"},
        {"line break after newline escape dropped", "a\\n\r\nb", R"(a\nb)"},
        {"LF after newline escape dropped", "a\\n\nb", R"(a\nb)"},
        {"final line break cut", "end\r\n", "end"},
        {"escaped quote typed as is", R"(a\"b)", R"(a\"b)"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Display_To_Stored(C.Typed), C.Stored);
    }
}

// Texts with "|" for the caret; line breaks are LF, as an editor hands them over.
QString Settled(const QString &Before, const QString &After_With_Caret)
{
    QString After = After_With_Caret;
    qsizetype Caret = After.indexOf(u'|');
    After.remove(Caret, 1);
    QString R = Settle_Edited_Display(Before, After, Caret);
    return R.insert(Caret, u'|');
}

// An edit in an editor that shows what it stores: the text becomes what storing makes of it at
// once, and the caret stays where the typing goes on.
TEST(MessageText, AnEditSettlesIntoWhatStoringMakesOfIt)
{
    const struct {
        const char *Name;
        QString Before, After, Settled;
    } Cases[] = {
        {"typed where a line ends in \\n: before the \\n", "a\\n\nb", "a\\nX|\nb", "aX|\\n\nb"},
        {"typed at the start of the next line", "a\\n\nb", "a\\n\nX|b", "a\\n\nX|b"},
        {"a backslash typed waits for its letter", "a\\n\nb", "a\\n\\|\nb", "a\\n\\|\nb"},
        {"its letter then goes on the line", "a\\n\\\nb", "a\\n\\t|\nb", "a\\t|\\n\nb"},
        {"Return inside a line: a blank", "abcd", "ab\n|cd", "ab |cd"},
        {"Return after a blank: nothing", "ab cd", "ab \n|cd", "ab |cd"},
        {"Return at the very end: a line break that storing cuts", "ab", "ab\n|", "ab\n|"},
        {"then a word: the blank it is stored as", "ab\n", "ab\nc|", "ab c|"},
        {"Return after a blank at the end", "ab ", "ab \n|", "ab \n|"},
        {"a second Return at the end: nothing more", "ab\n", "ab\n\n|", "ab\n|"},
        {"Return where a line ends in \\n", "a\\n\nb", "a\\n\n\n|b", "a\\n\n |b"},
        {"the break of a \\n deleted takes the \\n", "a\\n\nb", "a\\n|b", "a|b"},
        {"a \\n typed inside a line breaks it", "a\\b", "a\\n|b", "a\\n\n|b"},
        {"a \\n typed at the end opens the line after it", "ab", "ab\\n|", "ab\\n\n|"},
        {"its backslash first, then its letter", "ab\\", "ab\\n|", "ab\\n\n|"},
        {"typing goes on on that line", "ab\\n\n", "ab\\n\nc|", "ab\\n\nc|"},
        {"typed at the end of a text ending in \\n: before the \\n", "ab\\n", "ab\\nX|", "abX|\\n"},
        {"a word there too", "a\\n\nb\\n", "a\\n\nb\\nXY|", "a\\n\nbXY|\\n"},
        {"a backslash typed before n makes a \\n", "anb", "a\\|nb", "a\\|n\nb"},
        {"a tab shows as its escape", "ab", "a\t|b", "a\\t|b"},
        {"an escaped quote shows as the quote", "a", "a\\\"|", "a\"|"},
        {"a text of blanks stays", "", "  |", "  |"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Settled(C.Before, C.After), C.Settled);
    }
}

// A deletion never leaves half an escape: BackSpace or Delete over any part of an escape the
// editors show takes the whole escape (with the line break a \n shows), so no lone backslash is
// left for storing to double, and the next deletion goes on.
TEST(MessageText, ADeletionTakesAWholeEscape)
{
    // As shown, between "ab" and "cd"; a \n with the line break it shows.
    const char *const Escapes[] = {"\\t", "\\\\", "\\n\n", "\\r", "\\a", "\\101", "\\x4", "\\'", "\\?"};
    for (const char *E : Escapes) {
        const QString Escape = QString::fromLatin1(E);
        const QString Before = QStringLiteral("ab") + Escape + QStringLiteral("cd");
        // Where the escape's own characters end (an octal escape's later digits are plain ones).
        const qsizetype Length = Escape.startsWith(QLatin1String("\\x")) || Escape.endsWith(u'\n') ? 3 : 2;
        const QString Without = QStringLiteral("ab") + Escape.mid(Length) + QStringLiteral("cd");
        for (qsizetype Cut = 2; Cut < 2 + Length; ++Cut) {
            SCOPED_TRACE(QStringLiteral("%1, character %2").arg(Escape).arg(Cut - 2).toStdString());
            // BackSpace after the character and Delete before it leave the same text and caret;
            // the caret then stands where the escape was.
            QString After = Before;
            After.remove(Cut, 1);
            qsizetype Caret = Cut;
            EXPECT_EQ(Settle_Edited_Display(Before, After, Caret), Without);
            EXPECT_EQ(Caret, 2);
        }
    }
    // A selection that ends or starts inside an escape takes it whole.
    qsizetype Caret = 1;
    EXPECT_EQ(Settle_Edited_Display(QStringLiteral("ab\\tc"), QStringLiteral("atc"), Caret), QStringLiteral("ac"));
    EXPECT_EQ(Caret, 1);
    Caret = 3;
    EXPECT_EQ(Settle_Edited_Display(QStringLiteral("ab\\tc"), QStringLiteral("ab\\"), Caret), QStringLiteral("ab"));
    EXPECT_EQ(Caret, 2);
    // "ab", Tab, then BackSpace: the tab's escape goes at once, and every BackSpace after it takes a letter.
    QString Shown = QStringLiteral("ab");
    Caret = 3;
    Shown = Settle_Edited_Display(Shown, QStringLiteral("ab\t"), Caret);
    ASSERT_EQ(Shown, QStringLiteral("ab\\t"));
    for (const char *Left : {"ab", "a", ""}) {
        QString After = Shown;
        After.remove(Caret - 1, 1);
        --Caret;
        Shown = Settle_Edited_Display(Shown, After, Caret);
        EXPECT_EQ(Shown, QString::fromLatin1(Left));
    }
}

// Every short text settles into the display form of what storing makes of it, and storing it
// gives what storing the typed text gives (line breaks at the very end show as one break that
// storing cuts; any other typed line break shows as the blank it is stored as).
TEST(MessageText, ASettledTextIsTheDisplayOfItsStoredText)
{
    const QString Alphabet = QStringLiteral("a \\n\"\t\n");
    const auto Crlf = [](QString S) { return S.replace(u'\n', QLatin1String("\r\n")); };
    QStringList Texts{QString()};
    for (int Length = 1; Length <= 6; ++Length) {
        QStringList Longer;
        for (const QString &T : Texts)
            if (T.size() == Length - 1)
                for (const QChar C : Alphabet)
                    Longer.append(T + C);
        Texts += Longer;
    }
    for (const QString &D : Texts) {
        qsizetype Caret = D.size();
        const QString R = Settle_Edited_Display(D, D, Caret);
        // Line breaks at the very end are one: a second Return there stores no blank.
        QString Typed = D;
        while (Typed.endsWith(QLatin1String("\n\n")))
            Typed.chop(1);
        const QString Stored = Display_To_Stored(Crlf(Typed));
        QString Shown = Stored_To_Display(Stored);
        if (Shown.endsWith(QLatin1String("\r\n")))
            Shown.chop(2);
        QString Settled_Shown = Crlf(R);
        if (Settled_Shown.endsWith(QLatin1String("\r\n")))
            Settled_Shown.chop(2);
        ASSERT_EQ(Settled_Shown, Shown) << qPrintable(D);
        ASSERT_EQ(Display_To_Stored(Crlf(R)), Stored) << qPrintable(D);
        // A word typed after a line break kept at the end: the blank storing makes of that break.
        if (R.endsWith(u'\n') && !R.endsWith(QLatin1String("\\n\n"))) {
            qsizetype At_End = R.size() + 1;
            const QString With_Word = Settle_Edited_Display(R, R + u'z', At_End);
            ASSERT_EQ(Display_To_Stored(Crlf(With_Word)), Display_To_Stored(Crlf(Typed) + u'z')) << qPrintable(D);
        }
        ASSERT_LE(Caret, R.size());
        qsizetype Again = R.size();
        ASSERT_EQ(Settle_Edited_Display(R, R, Again), R) << qPrintable(D);
    }
}

// An edited message shown and stored again keeps its text, whatever its split.
TEST(MessageText, MultiLineMessageAndPluralFormSurviveAnEditCycle)
{
    TPoMessage Multi = Msg(R"("")", {R"("First line\n")", R"("path/to/file, \"quoted\" ")", R"("C:\\new\t")",
                                     R"("last)" + Nbsp + R"(word")"});
    TPoMessage Stored;
    Text_To_Message(Message_Display_Text(Multi), Stored, false, 30, "msgstr");
    EXPECT_EQ(Message_Text(Stored), Message_Text(Multi));

    TPoEntry Plural = Entry("file");
    Plural.Msgstr_Forms = {Quoted("one \\\"file\\\""), Msg(R"("")", {R"("many\n")", R"("files \\ here")"})};
    for (int Form = 0; Form < 2; ++Form) {
        SCOPED_TRACE(Form);
        TPoMessage Back;
        Text_To_Message(Plural_Text(Plural, Form), Back, false, 80, "msgstr[0]");
        EXPECT_EQ(Message_Text(Back), Message_Text(Plural.Msgstr_Forms[Form]));
    }
    EXPECT_EQ(Plural_Text(Plural, 1), "many\\n\r\nfiles \\\\ here");
}

struct Wrap_Case {
    const char *Name;
    QString Text;
    bool NoWrap;
    qint64 Width;
    QString Value;    // expected Value
    qsizetype Lines;  // expected number of continuation lines
};

TEST(MessageText, TextToMessageChoosesKeywordLineOrContinuationLines)
{
    const QString Fits70 = QString(69, 'a') + ' ';
    const QString Words71 = QString("word ").repeated(14) + 'x';  // 71 characters with blanks
    const QString Long = QString("word ").repeated(40);
    const Wrap_Case Cases[] = {
        {"blank text is the empty message", " \t\r\n ", false, 80, R"("")", 0},
        {"70 characters fit on the msgstr line", Fits70, false, 80, '"' + Fits70 + '"', 0},
        {"71 characters leave the keyword line", Words71, false, 80, R"("")", 1},
        {"a long text is wrapped at blanks", Long, false, 80, R"("")", 3},
        {"width under 20 is 80", Fits70, false, 5, '"' + Fits70 + '"', 0},
        {"no-wrap keeps a long text on one line", Long, true, 80, '"' + Long + '"', 0},
        {"newline escape forces lines", "ab\\ncd", false, 80, R"("")", 2},
        {"newline escape overrides no-wrap", "ab\\ncd", true, 80, R"("")", 2},
        {"text ending in a newline escape that fits", "abc\\n", false, 80, R"("abc\n")", 0},
        {"escaped backslash before n forces nothing", R"(C:\\new)", false, 80, R"("C:\\new")", 0},
        {"long text without break characters", QString(100, 'x'), false, 80, '"' + QString(100, 'x') + '"', 0},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoMessage M = Msg("stale", {"\"stale\""});
        Text_To_Message(C.Text, M, C.NoWrap, C.Width, "msgstr");
        EXPECT_EQ(M.Value, C.Value);
        EXPECT_EQ(M.Lines.size(), C.Lines) << M.Lines.join('|').toStdString();
    }
}

TEST(MessageText, StoredTextIsSplitWithoutTrimmingOrEscaping)
{
    TPoMessage M;
    Split_Stored_Text(R"(  keep \"this\" \\ as is  )", M, true, 0, "msgid");
    EXPECT_EQ(M.Value, R"("  keep \"this\" \\ as is  ")");
    EXPECT_TRUE(M.Lines.isEmpty());

    Split_Stored_Text(R"(Header-One: x\nHeader-Two: y\n)", M, false, 820, "msgstr");
    EXPECT_EQ(M.Value, R"("")");
    EXPECT_EQ(M.Lines, QStringList({R"("Header-One: x\n")", R"("Header-Two: y\n")"}));
}

TEST(MessageText, QuotingHelpers)
{
    const struct {
        QString In, Unquoted, Quoted;
    } Cases[] = {
        {R"("abc")", "abc", R"("abc")"}, {R"("abc)", "abc", R"(""abc")"}, {R"(abc")", "abc", R"("abc"")"},
        {R"(")", "", R"("")"},           {"   ", "   ", R"("   ")"},      {"abc", "abc", R"("abc")"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.In.toStdString());
        EXPECT_EQ(Unquote_Po_String(C.In), C.Unquoted);
        EXPECT_EQ(Quote_Po_String(C.In), C.Quoted);
    }
}

TEST(MessageText, EntryAccessors)
{
    TPoEntry E = Entry("unused");
    E.Msgid = Msg(R"("Hello ")", {R"("big ")", R"("world \"x\"\n")"});
    E.Msgid_Plural = Msg(R"("")", {R"("a")", R"("b")", R"("c")"});
    E.Msgstr_Forms = {Msg(R"("")", {R"("form ")", R"("zero")"}), Quoted("one")};
    E.Msgctxt = Msg(R"("")", {R"("ctx1")", R"("ctx2")"});
    E.Comments = {"first", "second"};
    E.Flags = {"fuzzy", "c-format"};

    EXPECT_EQ(MsgId_Text(E), "Hello big \r\nworld \\\"x\\\"\\n");
    EXPECT_EQ(MsgId_Plain_Text(E), "big world \"x\"\r\n");
    EXPECT_EQ(MsgId_Raw_Text(E), R"("big ""world \"x\"\n""a""b""c")");
    EXPECT_EQ(MsgStr_Text(E), "form zero");
    EXPECT_EQ(MsgCtxt_Text(E), "ctx1\r\nctx2");
    EXPECT_EQ(All_Plural_Text(E), "form zero\r\n\r\none");
    EXPECT_EQ(Plural_Text(E, 2), "");
    EXPECT_EQ(Plural_Text(E, -1), "");
    EXPECT_EQ(Comments_Text(E), "first\r\nsecond\r\n");
    EXPECT_EQ(Flags_Text(E), "fuzzy, c-format");
    EXPECT_EQ(Flags_Text(Entry("x")), "");

    E.Msgstr = Msg(R"("ab\n")", {R"("cd")"});
    EXPECT_EQ(Update_Lengths(E), 6);
    EXPECT_EQ(E.Source_Length, 6 + 4 + 13);
    EXPECT_EQ(E.Translation_Length, 6);
}

// The beginning of a message's display text, cut anywhere (inside an escape, between continuation
// lines), is exactly the beginning of the whole display text, and a message that fits is all of it.
TEST(MessageText, TheBeginningOfADisplayTextIsCutFromTheWholeWhereverTheStoredTextEnds)
{
    const QString Escapes = QStringLiteral("a \\\"quoted\\\" \\\\ path\\n\\tTab \\\\n not a break\\n");
    const auto Lines = [](const QString &Value, qsizetype Count, const QString &Line) {
        TPoMessage M = Msg(Value);
        M.Lines = QStringList(Count, Line);
        return M;
    };
    const struct {
        const char *Name;
        TPoMessage Message;
    } Cases[] = {
        {"one line of escapes", Quoted(Escapes.repeated(40))},
        {"continuation lines", Lines(QStringLiteral("\"\""), 60, u'"' + Escapes + u'"')},
        {"first line and continuations", Lines(u'"' + Escapes + u'"', 60, QStringLiteral("\"x\\n\""))},
        {"quotes only", Quoted(QStringLiteral("\\\"").repeated(300))},
        {"ends with a line break", Quoted(QStringLiteral("line\\n"))},
        {"empty", Quoted(QString())},
    };
    for (const auto &C : Cases) {
        const QString Whole = Message_Display_Text(C.Message);
        for (qsizetype Chars = 0; Chars <= Whole.size() + 2; ++Chars)
            ASSERT_EQ(Message_Display_Beginning(C.Message, Chars), Whole.size() <= Chars ? Whole : Whole.left(Chars + 1))
                << C.Name << ", " << Chars << " characters";
    }
}

// The trimmed beginning of a message is that of its whole text trimmed, wherever the blanks are: in
// front, at the end, between lines, or between the cut and more words.
TEST(MessageText, TheTrimmedBeginningIsCutFromTheWholeTextTrimmed)
{
    const auto Lines = [](const QString &Value, const QStringList &More) {
        TPoMessage M = Msg(Value);
        M.Lines = More;
        return M;
    };
    const struct {
        const char *Name;
        TPoMessage Message;
    } Cases[] = {
        {"words", Quoted(QStringLiteral("  ab cd\t ").repeated(20))},
        {"blank lines first", Lines(QStringLiteral("\"\""), {QStringLiteral("\"  \""), QStringLiteral("\"\t\""), QStringLiteral("\" x  y \"")})},
        {"blanks then a word far on", Lines(QStringLiteral("\"a\""), {QStringLiteral("\"      \""), QStringLiteral("\"  z\"")})},
        {"blanks to the end", Quoted(u'a' + QString(40, u' '))},
        {"only blanks", Quoted(QStringLiteral("    "))},
        {"empty", Quoted(QString())},
    };
    for (const auto &C : Cases) {
        const QString Whole = QelUtil::Trim_Text(Message_Text(C.Message));
        for (qsizetype Chars = 0; Chars <= Whole.size() + 2; ++Chars)
            ASSERT_EQ(Message_Trimmed_Beginning(C.Message, Chars), Whole.size() <= Chars ? Whole : Whole.left(Chars + 1))
                << C.Name << ", " << Chars << " characters";
    }
}

TEST(MessageText, ContinuationLinesOfAnObsoleteEntryStopAtABareMarker)
{
    QStringList Lines = {R"(#~ msgid "")", R"(#~ "text")", "#~", R"(#~ msgstr "")"};
    QStringList Dest;
    TPoEntry E;
    Collect_Continuation_Lines(Lines, 0, Dest, E);
    EXPECT_EQ(Dest, QStringList({R"("text")"}));
    EXPECT_TRUE(E.Obsolete);
    EXPECT_EQ(Lines[1], R"( "text")");
    EXPECT_EQ(Lines[2], "");

    QStringList Plain = {R"(msgid "")", R"(  "quoted"  )", "unquoted part", "#| msgid \"old\"", R"("after")"};
    Dest.clear();
    TPoEntry Live;
    Collect_Continuation_Lines(Plain, 0, Dest, Live);
    EXPECT_EQ(Dest, QStringList({R"("quoted")"})) << "words that are no string end the strings";
    EXPECT_FALSE(Live.Obsolete);

    QStringList Previous = {R"(msgstr "")", R"("a")", R"(#~| msgid "x")"};
    Dest.clear();
    Collect_Continuation_Lines(Previous, 0, Dest, Live);
    EXPECT_EQ(Dest.size(), 1);
}

TEST(MessageText, KeywordLines)
{
    const struct {
        QString Line;
        bool Keyword;
    } Cases[] = {
        {R"(msgid "x")", true},        {R"(MsgStr[2] "x")", true},
        {R"(msgid_plural "x")", true}, {R"(msgctxt "x")", true},
        {R"(domain "d")", true},       {"# comment", true},
        {"| previous", true},          {R"("continued")", false},
        {"plain text", false},         {"", false},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Is_Keyword_Line(C.Line), C.Keyword) << C.Line.toStdString();
}

TEST(MessageText, LineBreakStyleComesFromTheFirstBreakInTheFile)
{
    const struct {
        QByteArray Bytes;
        QString Expected;
    } Cases[] = {
        {"\nmsgid", "\n"},      {"msgid \"\"\r\nmsgstr", "\r\n"}, {"msgid \"\"\rmsgstr", "\r"},
        {"ends in CR\r", "\r"}, {"0123456789", "unchanged"},      {QByteArray(250, 'x') + "\r\n", "unchanged"},
    };
    const QString Path = TestSupport::App_Folder() + "line_break.po";
    // A file marked as UTF-16 is looked at as text: a CR there is followed by a zero byte or its LF's.
    const auto Utf16 = [](QStringConverter::Encoding Encoding, const QString &Text) {
        return QByteArray(QStringEncoder(Encoding, QStringEncoder::Flag::WriteBom)(Text));
    };
    const struct {
        QByteArray Bytes;
        QString Expected;
    } Utf16_Cases[] = {
        {Utf16(QStringConverter::Utf16LE, "msgid \"\"\r\nmsgstr"), "\r\n"},
        {Utf16(QStringConverter::Utf16BE, "msgid \"\"\r\nmsgstr"), "\r\n"},
        {Utf16(QStringConverter::Utf16LE, "msgid \"\"\rmsgstr"), "\r"},
        {Utf16(QStringConverter::Utf16BE, "msgid \"\"\nmsgstr"), "\n"},
    };
    for (const auto &C : Utf16_Cases) {
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, C.Bytes));
        QString Result = "unchanged";
        EXPECT_TRUE(Detect_Line_Break(Path, Result));
        EXPECT_EQ(Result, C.Expected) << C.Bytes.toHex().toStdString();
    }
    for (const auto &C : Cases) {
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, C.Bytes));
        QString Result = "unchanged";
        EXPECT_TRUE(Detect_Line_Break(Path, Result));
        EXPECT_EQ(Result, C.Expected) << C.Bytes.left(20).toStdString();
    }
    QString Result = "kept";
    EXPECT_FALSE(Detect_Line_Break(TestSupport::App_Folder() + "missing.po", Result));
    EXPECT_EQ(Result, "kept");
}

TEST(MessageText, PunctuationStripping)
{
    const QString Arabic_Question = QString(QChar(0x061F));
    EXPECT_EQ(Strip_Punctuation("Save: now? a;b [x] `y`" + Arabic_Question), "Save now a;b [x] `y`");
    EXPECT_EQ(Strip_Punctuation("tab\tline\r\n_\\^{|}~"), "tabline");
    EXPECT_EQ(Strip_Punctuation_And_Spaces("Open %S file"), "Openfile");
    EXPECT_EQ(Strip_Punctuation_And_Spaces("a %s-b; c"), "ab;c");
}

}  // namespace

// UTF-8 bytes are cut into lines a part at a time; every line must come out as decoding the whole
// text at once gives it, whatever part it falls in and whether the part is plain ASCII.
TEST(MessageText, LinesCutPartByPartEqualTheWholeTextDecoded)
{
    QByteArray bytes;
    // A first line that fills one part exactly, so the next part begins with a byte-order mark.
    bytes += QByteArray(32767 - 4, 'a') + "\xC3\xA4\xC3\xA4\n";
    bytes += "\xEF\xBB\xBF# a mark that begins a part stays a character\n";
    for (int i = 0; i < 20000; ++i) {
        bytes += i % 3 ? "msgid \"plain " + QByteArray::number(i) + "\"\r\n"
                       : "msgstr \"f\xC3\xA4hrt \xE2\x80\x9C" + QByteArray::number(i) + "\xE2\x80\x9D\"\n";
        if (i == 9000)
            bytes += QByteArray(70000, 'x') + "\n";  // longer than a part
    }
    const QStringList whole = Split_Text_Lines(QString::fromUtf8(bytes));
    TLine_Views views = TLine_Views::From_Utf8(bytes);
    qsizetype i = 0;
    for (; views.Has(i); ++i) {
        ASSERT_LT(i, whole.size());
        ASSERT_EQ(views[i], whole.at(i)) << "line " << i;
        views.Forget_Before(i);
    }
    EXPECT_EQ(i, whole.size());
    EXPECT_EQ(whole.at(1).front(), QChar(0xFEFF));
}

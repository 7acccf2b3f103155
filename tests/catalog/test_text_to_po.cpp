// Plain text to catalog (sentences, paragraphs, duplicates, blank lines) and the imported-text writer.
#include "build_info.h"
#include "catalog/document_text.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "catalog/references.h"
#include "catalog/text_to_po.h"
#include "catalog/po_dump_support.h"
#include "common/heap_counter.h"
#include "common/test_support.h"
#include "foundation/termination_watch.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// One entry as "stored msgid | lines | flags | context"; the lines are the numbers after the last colon
// of each reference.
QString Describe(const TPoEntry &E)
{
    QStringList Refs;
    Split_References(E, Refs);
    QStringList Numbers;
    for (const QString &Ref : Refs)
        Numbers += Ref.mid(Ref.lastIndexOf(u':') + 1);
    return Message_Text(E.Msgid) + QStringLiteral(" | ") + Numbers.join(u',') + QStringLiteral(" | ") +
           E.Flags.join(u',') + QStringLiteral(" | ") + MsgCtxt_Text(E);
}

// Entries one to a line, so that a failure shows readable text.
std::string Describe_All(const TPoList &List)
{
    QStringList Result;
    for (qint64 i = 1; i < List.Count(); ++i)
        Result += Describe(List.Entry(i));
    return Result.join(u'\n').toStdString();
}

std::string As_Text(const QStringList &List) { return List.join(u'\n').toStdString(); }

std::string Convert(QStringList Lines, bool DetectParagraphs = true, bool SplitSegments = true)
{
    TPoList List;
    List.Source_Text_File = QStringLiteral("/docs/text.txt");
    EXPECT_EQ(List.Convert_Text(Lines, DetectParagraphs, SplitSegments), TStep::Go_On);
    return Describe_All(List);
}

TBasicTransRecord Row(const QString &Source, const QString &Translation = QString(), const QStringList &Context = {})
{
    TBasicTransRecord R;
    R.Source = Source;
    R.Translation = Translation;
    R.Context = Context;
    return R;
}

}  // namespace

TEST(TextToPo, SentenceEnds)
{
    const std::pair<const char *, bool> Cases[] = {
        {"Done.", true}, {"Why?  ", true}, {"List:", true},  {"\xD9\x84\xD9\x85\xD8\xA7\xD8\xB0\xD8\xA7\xD8\x9F", true},
        {"   ", true},   {"Stop!", false}, {"and so", false}};
    for (const auto &[Text, Expected] : Cases)
        EXPECT_EQ(Is_Sentence_End(QString::fromUtf8(Text)), Expected) << Text;
}

TEST(TextToPo, JoinTextLinesBreaksBeforeShortLinesAndAfterSentences)
{
    const QString Sixty(60, u'x'), Fifty_Nine(59, u'y');
    EXPECT_EQ(Join_Text_Lines({"first", Sixty}), "first " + Sixty);
    EXPECT_EQ(Join_Text_Lines({"first", Fifty_Nine}), "first\r\n" + Fifty_Nine);
    EXPECT_EQ(Join_Text_Lines({"One.", Sixty, "", "Two"}), "One.\r\n " + Sixty + "\r\n\r\n\r\nTwo");
}

TEST(TextToPo, SplitSentences)
{
    struct TCase {
        const char *Name, *Text;
        QStringList Expected;
    } Cases[] = {
        {"short texts are one segment", "Short. Text? Yes: fine.", {"Short. Text? Yes: fine."}},
        {"a title is no sentence end",
         "We met Mr. Brown at the station yesterday. He was waiting for the train to the city centre.",
         {"We met Mr. Brown at the station yesterday.", " He was waiting for the train to the city centre."}},
        {"digits and double stops do not end",
         "Version 2. is out and it brings many fixes.. And more text here to make this long enough. End",
         {"Version 2. is out and it brings many fixes.. And more text here to make this long enough.", " End"}},
        {"a quotation is not cut near its end",
         "\"The first sentence of the quotation is here. The second one closes it very soon. Bye now.\"",
         {"\"The first sentence of the quotation is here.", " The second one closes it very soon. Bye now.\""}},
        {"spaced dots stay together",
         "Wait . . . and then go on with the text until it is long enough to be cut at all! Yes it is.",
         {"Wait . . . and then go on with the text until it is long enough to be cut at all!", " Yes it is."}},
    };
    for (const TCase &C : Cases)
        EXPECT_EQ(Split_Sentences(QString::fromUtf8(C.Text)), C.Expected) << C.Name;
}

TEST(TextToPo, LoadTextFileBuildsEntriesWithLinesSegmentsAndDuplicates)
{
    TPoList List;
    List.FileName = TestSupport::Data_Path(QStringLiteral("text_import/document.txt"));
    QString Error;
    ASSERT_TRUE(List.Load_Text_File(true, &Error)) << Error.toStdString();
    EXPECT_EQ(List.Source_Text_File, List.FileName);
    EXPECT_EQ(List.LineBreak, QStringLiteral("\r\n"));
    EXPECT_TRUE(List.Segmented);
    EXPECT_EQ(Get_Extended_Value(List, QStringLiteral("X-Original")), QStringLiteral("document.txt"));
    EXPECT_EQ(List.Entry(1).References, QStringList{List.FileName + QStringLiteral(":1")});
    EXPECT_EQ(
        Describe_All(List),
        As_Text({"Introduction | 1 |  | ", "The program opens catalogs and saves them again. | 5 | Lines_Before:3 | ",
                 "Mr. Smith wrote it in 2024. It works well. | 5 | Segment | ",
                 "Introduction | 6 |  | duplicate :6:2:4",
                 "A long paragraph that is written over two lines of the text file without any full stop until "
                 "here. | 9 | Lines_Before:1 | "}));
    // The catalog is valid as it stands: each repeated text has its own context.
    Set_Content_Defaults(List);
    List.FileName = PoTest::Temp_Folder() + QStringLiteral("document.po");
    ASSERT_TRUE(List.Save(nullptr, true, &Error)) << Error.toStdString();
    TestSupport::Expect_Msgfmt_Accepts(List.FileName);
}

TEST(TextToPo, LoadTextFileReportsUnreadableFilesAndIgnoresMissingOnes)
{
    TPoList List;
    List.FileName = PoTest::Temp_File(QStringLiteral("binary.txt"), QByteArray("text\0with\0zeros", 15));
    QString Error;
    EXPECT_FALSE(List.Load_Text_File(true, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(List.Count(), 0);
    List.FileName = PoTest::Temp_Folder() + QStringLiteral("missing.txt");
    EXPECT_TRUE(List.Load_Text_File(true, &Error));
    EXPECT_EQ(List.Count(), 0);
}

// A document's lines are read where they stand in its text: blank lines cost no record each, so a
// document of them costs about what a reader of any file may take, 20 times its size above a fixed
// 256 KB.
TEST(TextToPo, LoadTextFileHoldsNoRecordForEveryLine)
{
    const int lines = 32768;
    const struct {
        const char *Name;
        QByteArray Bytes;
    } cases[] = {
        {"blank lines", "Title\n" + QByteArray("\n").repeated(lines) + "End\n"},
        {"blank lines of another system", "Title\r\n" + QByteArray("\r\n").repeated(lines / 2) + "End\r\n"},
        {"lines of blanks", "Title\n" + QByteArray(" \n").repeated(lines / 2) + "End\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TPoList List;
        List.FileName = PoTest::Temp_File(QStringLiteral("t.txt"), c.Bytes);
        const TestHeap::TScope heap;
        ASSERT_TRUE(List.Load_Text_File(true));
        EXPECT_LT(heap.Peak_Bytes(), 20 * c.Bytes.size() + 256 * 1024);
        EXPECT_EQ(List.Count(), 3);
    }
}

// A document of one long paragraph, as a catalog and saved, costs about what a reader of any file may
// take, 20 times its size above a fixed 256 KB, even when every character of it doubles in the
// stored text (tabs, quotes) or the text is cut into many lines.
TEST(TextToPo, ALongParagraphCostsAboutWhatAnyFileMayTake)
{
    const int size = 65536;
    const struct {
        const char *Name;
        QByteArray Bytes;
    } cases[] = {
        {"tabs around a word", QByteArray(size / 2, '\t') + "mid" + QByteArray(size / 2 - 3, '\t')},
        {"quotes", QByteArray(size, '"')},
        {"quoted words", QByteArray("\" ").repeated(size / 2)},
        {"short words", QByteArray("a ").repeated(size / 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TPoList List;
        List.FileName = PoTest::Temp_File(QStringLiteral("t.txt"), c.Bytes);
        const TestHeap::TScope heap;
        ASSERT_TRUE(List.Load_Text_File(true));
        ASSERT_EQ(List.Count(), 2);
        List.FileName = PoTest::Temp_Folder() + QStringLiteral("t.po");
        ASSERT_TRUE(List.Save(nullptr, true));
        EXPECT_LT(heap.Peak_Bytes(), 20 * c.Bytes.size() + 256 * 1024);
    }
}

// A document can hold an entry for every two of its bytes, each repeat an entry of its own: an entry
// costs what it needs, its record, its reference (the document's path and line) and the context of a
// repeat, whatever the lines are; saving the catalog, as a document opened in the window is, adds
// nothing for each entry.
TEST(TextToPo, AnEntryCostsItsRecordAndLittleMore)
{
    const int lines = 16384;
    QByteArray pairs;
    for (int i = 0; i < lines; ++i)
        pairs += QByteArray(1, char(33 + i % 90)) + char(33 + i / 90 % 90) + '\n';
    const struct {
        const char *Name;
        QByteArray Bytes;
        qint64 Entries;
    } cases[] = {
        {"one letter on every line", QByteArray("a\n").repeated(lines), lines},
        {"two letters on every line, some repeated", pairs, lines},
        {"a word at every tenth line", ("w\n" + QByteArray("\n").repeated(9)).repeated(lines / 10), lines / 10},
        {"short sentences in long lines",
         QByteArray("Ab. Cd. Ef. Ab. Cd. Ef. Ab. Cd. Ef. Ab. Cd. Ef. Ab. Cd. Ef. "
                    "Ab. Cd. Ef. Ab. Cd. Ef. Ab.\n")
             .repeated(lines / 22),
         lines / 22 * 22},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TPoList List;
        List.FileName = PoTest::Temp_File(QStringLiteral("t.txt"), c.Bytes);
        const TestHeap::TScope heap;
        ASSERT_TRUE(List.Load_Text_File(true));
        ASSERT_EQ(List.Count(), c.Entries + 1);
        List.FileName = PoTest::Temp_Folder() + QStringLiteral("t.po");
        ASSERT_TRUE(List.Save(nullptr, true));
        const qint64 per_entry = (heap.Peak_Bytes() - 20 * c.Bytes.size() - 256 * 1024) / c.Entries;
        // What an entry of a short line needs: its record and its place in the list, its reference
        // (a list of one, and the document's path and a line number), and a repeat's context (a
        // string record and "duplicate :" with three numbers); each allocation with its header.
        const qint64 needs = qint64(sizeof(TPoEntry)) + 16 + 8 + (16 + qint64(sizeof(QString)) + 8) +
                             2 * (List.Source_Text_File.size() + 8) + (qint64(sizeof(TPoMessage)) + 8) + 2 * 36;
        EXPECT_LT(per_entry, needs);
    }
}

TEST(TextToPo, ParagraphDetectionStartsAtSixtyOneCharacters)
{
    const QString Sixty = QString(59, u'a') + u'b';
    const QString Sixty_One = QString(60, u'c') + u'd';
    EXPECT_EQ(Convert({Sixty, "next line"}), As_Text({Sixty + " | 1 |  | ", "next line | 2 |  | "}));
    EXPECT_EQ(Convert({Sixty_One, "goes on", "Ends here?", "after"}),
              As_Text({Sixty_One + " goes on Ends here? | 3 |  | ", "after | 4 |  | "}));
    // Without detection every line is its own entry, kept as it is.
    EXPECT_EQ(Convert({Sixty_One, "  goes on"}, false, false),
              As_Text({Sixty_One + " | 1 |  | ", "  goes on | 2 |  | "}));
}

TEST(TextToPo, ImportTextMarksRepeatsBlankLinesAndTheByteOrderMark)
{
    const QString Long = QStringLiteral("A sentence long enough to be wrapped over several lines of the catalog file, "
                                        "without any full stop in it");
    TPoList List;
    List.Source_Text_File = QStringLiteral("/docs/text.txt");
    QStringList Lines{QString(QChar(0xFEFF)) + "Same", "Same", Long, "", "", "", Long, "Same", "  Same "};
    EXPECT_EQ(List.Convert_Text(Lines, false, true), TStep::Go_On);
    // A repeat is told by its trimmed text and keeps its own blanks.
    EXPECT_EQ(Describe_All(List), As_Text({"Same | 1 |  | ", "Same | 2 |  | duplicate :2:2:2", Long + " | 3 |  | ",
                                           Long + " | 7 | Lines_Before:3 | duplicate :7:4:4",
                                           "Same | 8 |  | duplicate :8:2:5", "  Same  | 9 |  | duplicate :9:2:6"}));
    EXPECT_FALSE(List.Entry(3).Msgid.Lines.isEmpty());  // the repeated text was wrapped and still recognised
    EXPECT_FALSE(List.Segmented);
    // A sentence repeated inside a paragraph is an entry of its own as well, at its place among the others.
    const QString Two =
        QStringLiteral("The first sentence of this paragraph is here. The second one ends the paragraph right now.");
    QStringList Paragraphs{Two, QStringLiteral("Other text."),
                           Two + QStringLiteral(" The first sentence of this paragraph is here.")};
    TPoList Sentences;
    Sentences.Source_Text_File = QStringLiteral("/docs/text.txt");
    EXPECT_EQ(Sentences.Convert_Text(Paragraphs, false, true), TStep::Go_On);
    EXPECT_EQ(Describe_All(Sentences),
              As_Text({"The first sentence of this paragraph is here. | 1 |  | ",
                       "The second one ends the paragraph right now. | 1 | Segment | ", "Other text. | 2 |  | ",
                       "The first sentence of this paragraph is here. | 3 |  | duplicate :3:2:4",
                       "The second one ends the paragraph right now. | 3 | Segment | duplicate :3:3:5",
                       "The first sentence of this paragraph is here. | 3 | Segment | duplicate :3:2:6"}));
}

// Each repeat of a line is a message of its own, translated as it needs, and the export gives the
// document back with every repeat at its place: from the catalog as made, as saved and read again,
// and as msgcat and msgmerge write it. Those drop the program's own flags, and with them the blank
// lines between paragraphs; every paragraph stays.
TEST(TextToPo, RepeatedLinesAreMessagesOfTheirOwnAndComeBackThroughTheGnuTools)
{
    const QStringList Document{"Chorus", "", "Verse one.", "Chorus", "", "", "Verse two.", "Chorus", "Chorus"};
    TPoList List;
    List.Source_Text_File = PoTest::Temp_Folder() + QStringLiteral("song.txt");
    QStringList Lines = Document;
    EXPECT_EQ(List.Convert_Text(Lines, true, true), TStep::Go_On);
    ASSERT_EQ(List.Count(), 7);
    QStringList Translations;
    for (qint64 i = 1; i < List.Count(); ++i) {
        Translations += Message_Text(List.Entry(i).Msgid).toUpper() + u' ' + QString::number(i);
        List.Entry(i).Msgstr.Value = u'"' + Translations.last() + u'"';
    }
    const auto exported = [](TPoList &Catalog, quint8 Content) {
        const QString File = PoTest::Temp_Folder() + QStringLiteral("out.txt");
        TSave_Text_Option Options;
        Options.Content = Content;
        EXPECT_TRUE(Catalog.Export_To_Text(File, Options));
        return QString::fromUtf8(TestSupport::Read_Bytes(File).mid(3)).split(QStringLiteral("\r\n"));
    };
    const auto text_lines = [](QStringList Lines) {
        Lines.removeAll(QString());
        return Lines;
    };
    EXPECT_EQ(exported(List, 0), Document + QStringList{QString()});
    EXPECT_EQ(exported(List, 1).join(u'|'),
              QStringLiteral("CHORUS 1|||VERSE ONE. 2||CHORUS 3||||VERSE TWO. 4||CHORUS 5||CHORUS 6||"))
        << "each translation is followed by an empty line";
    Set_Content_Defaults(List);
    List.FileName = PoTest::Temp_Folder() + QStringLiteral("song.po");
    ASSERT_TRUE(List.Save(nullptr, true));
    TestSupport::Expect_Msgfmt_Accepts(List.FileName);
    TPoList Again;
    PoTest::Load(Again, List.FileName);
    EXPECT_EQ(exported(Again, 0), Document + QStringList{QString()});

    TARNELO_NEED_TOOL("msgcat");
    TARNELO_NEED_TOOL("msgmerge");
    const QString Rewritten = PoTest::Temp_Folder() + QStringLiteral("rewritten.po");
    const struct {
        const char *Tool;
        QStringList Arguments;
    } Tools[] = {
        {"msgcat", {List.FileName, QStringLiteral("-o"), Rewritten}},
        {"msgmerge", {QStringLiteral("-q"), List.FileName, List.FileName, QStringLiteral("-o"), Rewritten}},
    };
    for (const auto &T : Tools) {
        SCOPED_TRACE(T.Tool);
        const PoTest::TTool_Result Run = PoTest::Run_Tool(QLatin1String(T.Tool), T.Arguments);
        ASSERT_EQ(Run.Exit_Code, 0) << Run.Output.toStdString();
        TPoList Tool_Catalog;
        PoTest::Load(Tool_Catalog, Rewritten);
        EXPECT_EQ(text_lines(exported(Tool_Catalog, 0)), text_lines(Document));
        EXPECT_EQ(text_lines(exported(Tool_Catalog, 1)), Translations);
    }
}

// Each imported line is stored exactly as the general conversion stores a typed text: plain lines
// around the length that still fits one line, and lines with quotes, escapes, tabs and blanks.
TEST(TextToPo, ImportedLinesAreStoredAsTypedTexts)
{
    const QString Seventy(70, u'x');
    const QStringList Lines{
        "plain",
        " blanks around ",
        Seventy,
        Seventy + "y",
        "say \"hi\"",
        "back\\slash",
        "a\\nb",
        "tab\there",
        "\"quoted\"",
        QString::fromUtf8("caf\u00e9 \u0627\u0644\u0639\u0631\u0628\u064a\u0629"),
        "ctrl\x01"
        "char",
        "x",
    };
    TPoList List;
    List.Source_Text_File = QStringLiteral("/docs/text.txt");
    QStringList Input = Lines;
    EXPECT_EQ(List.Convert_Text(Input, false, false), TStep::Go_On);
    ASSERT_EQ(List.Count(), Lines.size() + 1);
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        SCOPED_TRACE(Lines[i].toStdString());
        TPoMessage Expected;
        Split_Po_Text(Lines[i], Expected, false);
        EXPECT_EQ(List.Entry(i + 1).Msgid.Value, Expected.Value);
        EXPECT_EQ(List.Entry(i + 1).Msgid.Lines, Expected.Lines);
        EXPECT_EQ(List.Entry(i + 1).Index, i + 1);
    }
}

TEST(TextToPo, ConvertTextAnnouncesLargeTexts)
{
    QStringList Shown;
    Set_Progress_Text_Handler([&Shown](const QString &Text) { Shown += Text; });
    // Lines all different, so each is a message.
    QStringList Small;
    for (qint64 i = 0; i < Large_File_Lines; ++i)
        Small += QString::number(i);
    QStringList Large = Small + QStringList{QStringLiteral("x")};
    TPoList List;
    EXPECT_EQ(List.Convert_Text(Small, false, false), TStep::Go_On);
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(List.Convert_Text(Large, false, false), TStep::Go_On);
    EXPECT_EQ(Shown, QStringList({QStringLiteral("Loading large file. Please wait."), QString()}));
    EXPECT_EQ(List.Count(), Large_File_Lines + 2);
    Set_Progress_Text_Handler({});
}

TEST(TextToPo, ConvertTextReplacesTheEntries)
{
    TPoList List;
    QStringList First{"one", "two"}, Second{"three"};
    EXPECT_EQ(List.Convert_Text(First, true, true), TStep::Go_On);
    EXPECT_EQ(List.Convert_Text(Second, true, true), TStep::Go_On);
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(MsgId_Text(List.Entry(1)), QStringLiteral("three"));
}

TEST(TextToPo, EmptyTransRecords)
{
    TBasicTransRecord Blank;
    Blank.Reference = {"   "};
    Blank.Context = {""};
    EXPECT_TRUE(Is_Empty_Trans_Record(Blank));
    for (QStringList TBasicTransRecord::*List :
         {&TBasicTransRecord::Context, &TBasicTransRecord::Reference, &TBasicTransRecord::Source_Comment,
          &TBasicTransRecord::Translation_Comment}) {
        TBasicTransRecord R;
        (R.*List) = {"", "x"};
        EXPECT_FALSE(Is_Empty_Trans_Record(R));
    }
    EXPECT_FALSE(Is_Empty_Trans_Record(Row("", " t")));
    TBasicTransRecord Full = Row("s", "t", {"c"});
    Clear_Trans_Record(Full);
    EXPECT_TRUE(Is_Empty_Trans_Record(Full));
    EXPECT_TRUE(Full.Context.isEmpty());
}

TEST(TextToPo, TextToPoWritesHeaderAndEntries)
{
    TTransArray Rows(10);
    Rows[0] = Row("Hello", "Bonjour");
    Rows[0].Translation_Comment = {"say \"hi\"", "two\r\nlines"};
    Rows[0].Source_Comment = {"from the menu"};
    Rows[0].Reference = {"menu.c:12", "a.c:1\nb.c:2"};
    Rows[1] = Row("Two contexts", "", {"first", "second"});
    Rows[2] = Row("  ", "translation of nothing");  // a blank source is no message
    Rows[4] = Row("Repeat", "", {"own"});
    Rows[9] = Row("Repeat", "", {"own"});
    Rows[7] = Row("Long source text that is wrapped over more than one line because it is longer than the width");
    const QString File = PoTest::Temp_Folder() + QStringLiteral("rows.po");
    QString Error;
    ASSERT_TRUE(Text_To_Po(Rows, QStringLiteral("/in/rows.csv"), File, &Error)) << Error.toStdString();
    const QByteArray Bytes = TestSupport::Read_Bytes(File);
    ASSERT_TRUE(Bytes.startsWith("msgid \"\"\r\n"));  // no byte-order mark
    QString Text = QString::fromUtf8(Bytes);
    static const QRegularExpression Date(
        QStringLiteral("POT-Creation-Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d[+-]\\d{4}\\\\n"));
    EXPECT_TRUE(Text.contains(Date)) << Text.toStdString();
    Text.replace(Date, QStringLiteral("POT-Creation-Date: DATE\\n"));
    const QString Expected = QStringLiteral(
        "msgid \"\"\r\nmsgstr \"\"\r\n"
        "\"Project-Id-Version: \\n\"\r\n\"Report-Msgid-Bugs-To: \\n\"\r\n\"POT-Creation-Date: DATE\\n\"\r\n"
        "\"PO-Revision-Date: \\n\"\r\n\"Last-Translator: \\n\"\r\n\"Language-Team: \\n\"\r\n\"Language: \\n\"\r\n"
        "\"MIME-Version: \\n\"\r\n\"Content-Type: text/plain; charset=UTF-8\\n\"\r\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\r\n\"X-Generator: Tarnelo " TARNELO_VERSION "\\n\"\r\n"
        "\"X-Original:rows.csv\\n\"\r\n\"\"\r\n"
        "# say \\\"hi\\\"\r\n# two\r\n# lines\r\n#. from the menu\r\n#: menu.c:12\r\n#: a.c:1\r\n#: b.c:2\r\n"
        "msgid \"Hello\"\r\nmsgstr \"Bonjour\"\r\n\r\n"
        "msgctxt \"\"\r\n\"first\"\r\n\"second\"\r\nmsgid \"Two contexts\"\r\nmsgstr \"\"\r\n\r\n"
        "msgctxt \"own\"\r\nmsgid \"Repeat\"\r\nmsgstr \"\"\r\n\r\n"
        "msgid \"\"\r\n\"Long source text that is wrapped over more than one line because it is \"\r\n"
        "\"longer than the width\"\r\nmsgstr \"\"\r\n\r\n"
        "msgctxt \"own\"\r\n\"duplicate :5-10\"\r\nmsgid \"Repeat\"\r\nmsgstr \"\"\r\n\r\n");
    EXPECT_EQ(Text.toStdString(), Expected.toStdString());
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(TextToPo, TextToPoDuplicatesGetTheirContext)
{
    TTransArray Rows{Row("A"), Row("B"), Row("A"), Row("A"), Row("A\r\n")};
    const QString File = PoTest::Temp_Folder() + QStringLiteral("dups.po");
    ASSERT_TRUE(Text_To_Po(Rows, QStringLiteral("d.txt"), File));
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(File));
    EXPECT_TRUE(Text.contains(QStringLiteral("msgctxt \"duplicate :1-3\"\r\nmsgid \"A\"")));
    EXPECT_TRUE(Text.contains(QStringLiteral("msgctxt \"duplicate :1-4\"\r\nmsgid \"A\"")));
    // A source that is stored as the same msgid counts as a repeat too.
    EXPECT_TRUE(Text.contains(QStringLiteral("msgctxt \"duplicate :1-5\"\r\nmsgid \"A\"")));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(TextToPo, TextToPoOfEmptyRowsWritesTheHeaderOnly)
{
    TTransArray Rows(3);
    Rows[1].Reference = {"  "};
    const QString File = PoTest::Temp_Folder() + QStringLiteral("empty.po");
    ASSERT_TRUE(Text_To_Po(Rows, QStringLiteral("e.txt"), File));
    const QStringList Lines = QString::fromUtf8(TestSupport::Read_Bytes(File)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(Lines.size(), 16);  // 15 header lines, each ended by CR LF
    EXPECT_EQ(Lines.at(14), QStringLiteral("\"\""));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(TextToPo, TextToPoFailureLeavesTheOldFile)
{
    const QString Folder = PoTest::Temp_Folder() + QStringLiteral("locked/");
    const QString File = Folder + QStringLiteral("old.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(File, QFile::ReadOwner);
    QString Error;
    EXPECT_FALSE(Text_To_Po({Row("x")}, QStringLiteral("s.txt"), File, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A document imported while the program is asked to end stops there: nothing half-made is kept or
// written, and there is nothing to tell. Each step of the import, a plain text, an RTF document and
// imported rows, looks at the end mark itself.
TEST(TextToPo, EveryImportStepStopsOnceTheProgramIsToEnd)
{
    QByteArray Plain, Rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 20000; ++i) {
        Plain += "A line of the document.\n";
        Rtf += "A line of the document.\\par\n";
    }
    Rtf += "}";
    const QString Plain_File = PoTest::Temp_File(QStringLiteral("stopped.txt"), Plain);
    const QString Rtf_File = PoTest::Temp_File(QStringLiteral("stopped.rtf"), Rtf);
    const QString Po_File = PoTest::Temp_Folder() + QStringLiteral("stopped.po");
    struct TCase {
        const char *Name;
        // False when the step stopped; Error is what it tells.
        std::function<bool(QString &Error)> Run;
    };
    const TCase Cases[] = {
        {"a plain text document",
         [&](QString &Error) {
             TPoList List;
             List.FileName = Plain_File;
             const bool Read = List.Load_Text_File(true, &Error);
             if (!Read) {
                 EXPECT_EQ(List.Count(), 0) << "no entry kept";
             }
             return Read;
         }},
        {"an RTF document", [&](QString &Error) { QString Text; return Rtf_File_To_Text(Text, Rtf_File, &Error); }},
        {"the lines of a document",
         [&](QString &Error) {
             Error.clear();
             TPoList List;
             QStringList Lines = QString::fromUtf8(Plain).split(u'\n');
             return List.Convert_Text(Lines, true, true) == TStep::Go_On;
         }},
        {"imported rows",
         [&](QString &Error) {
             const bool Written = Text_To_Po(TTransArray(20000, Row("x")), QStringLiteral("s.txt"), Po_File, &Error);
             if (!Written) {
                 EXPECT_FALSE(QFile::exists(Po_File)) << "no file written";
             }
             return Written;
         }},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QString Error;
        ASSERT_TRUE(Case.Run(Error)) << Error.toStdString();
        QFile::remove(Po_File);
        const TTermination_Watch Watch;
        std::raise(SIGTERM);
        Error = QStringLiteral("not cleared");
        EXPECT_FALSE(Case.Run(Error));
        EXPECT_TRUE(Error.isEmpty()) << Error.toStdString();
    }
}

// Export templates: reading and writing .tml files, escape pairs, placeholders, and the files a C
// array, a JSON object and a tab-separated template make of a catalog, checked by the tools that read them.
#include "common/pipe_watch.h"
#include "common/test_support.h"

#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "production/array_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace {

// Reads a template fixture into text. A failed read only records a non-fatal failure, and the
// function then returns the empty string it began with, because a failed read leaves the text as
// it was.
QString Lines_Of(const QString &Fixture)
{
    QString Text;
    EXPECT_TRUE(Read_Template_Text(TestSupport::Data_Path(Fixture), Text));
    return Text;
}

// Parse_Template writes into the shared Current_Template, so the result is copied out at once.
// Each call overwrites that global, which is why the save test assigns it after parsing.
TExpressTemplate Parsed(const QString &Text)
{
    Parse_Template(Text);
    return Current_Template;
}

// Result of one process run. Code stays -1 unless the program ran to a normal exit within the time
// limit, and the two output channels are kept apart.
struct TRun {
    int Code = -1;
    QByteArray Out, Err;
};
// A program that cannot start, or that runs past 60 seconds, makes waitForFinished return false.
// It then yields Code -1 with empty output.
TRun Run_Tool(const QString &Program, const QStringList &Args)
{
    QProcess P;
    P.start(Program, Args);
    TRun R;
    if (!P.waitForFinished(60000))
        return R;
    R.Code = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    R.Out = P.readAllStandardOutput();
    R.Err = P.readAllStandardError();
    return R;
}

// The catalog texts of the live messages, as the generator takes them.
QStringList Texts(const TPoList &Catalog, bool Translation)
{
    QStringList Result;
    for (qint64 I = 1; I < Catalog.Count(); ++I)
        if (!Catalog.Entry(I).Obsolete)
            Result << Message_Text(Translation ? Catalog.Entry(I).Msgstr : Catalog.Entry(I).Msgid);
    return Result;
}

}  // namespace

// Round trip: each fixture is parsed, written back with Template_Text and parsed again. All six
// fields must match. The C fixture's values are then pinned, with block lines joined by CR LF and
// the backslash pair ahead of the quote pair.
TEST(Template_File, every_fixture_reads_back_the_same_after_writing)
{
    for (const char *Name : {"templates/c_array.tml", "templates/json.tml", "templates/tabs.tml"}) {
        SCOPED_TRACE(Name);
        const TExpressTemplate First = Parsed(Lines_Of(QLatin1String(Name)));
        EXPECT_FALSE(First.Name.isEmpty());
        EXPECT_FALSE(First.Loop_Block.isEmpty());
        const TExpressTemplate Again = Parsed(Template_Text(First));
        EXPECT_EQ(Again.Name, First.Name);
        EXPECT_EQ(Again.Extension, First.Extension);
        EXPECT_EQ(Again.Escapes, First.Escapes);
        EXPECT_EQ(Again.Start_Block, First.Start_Block);
        EXPECT_EQ(Again.Loop_Block, First.Loop_Block);
        EXPECT_EQ(Again.End_Block, First.End_Block);
    }
    const TExpressTemplate C = Parsed(Lines_Of(QStringLiteral("templates/c_array.tml")));
    EXPECT_EQ(C.Name, QStringLiteral("C strings"));
    EXPECT_EQ(C.Extension, QStringLiteral("c"));
    EXPECT_EQ(C.Escapes, (TEscape_Characters{{"\\", "\\\\", true}, {"\"", "\\\"", true}}));
    EXPECT_EQ(C.Start_Block, QStringLiteral("#include <stdio.h>\r\nstatic const char *texts[][2] = {"));
    EXPECT_TRUE(C.End_Block.endsWith(QStringLiteral("return 0;\r\n}")));
}

// Each case lists its lines and the blocks, extension and escape-pair count expected from them.
TEST(Template_File, parsing_follows_the_keys_wherever_they_stand)
{
    struct TCase {
        const char *Name;
        QStringList Lines;
        QString Start, Loop, End, Extension;
        int Pairs;
    };
    // A key word anywhere in a line switches blocks, so "// Loop_Block follows" ends the start
    // block. An indented key has its value cut at a fixed offset from the line start, giving "n:
    // po". Without a Start_Block, every line after Escape_Characters counts as a pair: "a: b" and
    // the three key lines make 4, and no block is filled.
    const TCase Cases[] = {
        {"a key word inside a block ends it",
         {"Name: x", "Extension: c", "Escape_Characters", "Start_Block", "a", "// Loop_Block follows", "b", "End_Block",
          "}", ""},
         "a",
         "b",
         "}",
         "c",
         0},
        {"a key off the line start",
         {"Name: x", "  Extension: po", "Loop_Block", "L", "End_Block"},
         "",
         "L",
         "",
         "n: po",
         0},
        {"no escape key",
         {"Name: x", "Extension: c", "Start_Block", "S", "Loop_Block", "L", "End_Block", "E"},
         "S",
         "L",
         "E",
         "c",
         0},
        {"escape key without a start block",
         {"Name: x", "Extension: c", "Escape_Characters", "a: b", "Loop_Block", "L", "End_Block"},
         "",
         "",
         "",
         "c",
         4},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        const TExpressTemplate T = Parsed(C.Lines.join(u'\n'));
        EXPECT_EQ(T.Start_Block, C.Start);
        EXPECT_EQ(T.Loop_Block, C.Loop);
        EXPECT_EQ(T.End_Block, C.End);
        EXPECT_EQ(T.Extension, C.Extension);
        EXPECT_EQ(T.Escapes.size(), C.Pairs);
    }
    // The first character is the escaped one, and the separator and one space are skipped. For "=:
    // \=", the expected split is at the final '=', so the characters are "=: \" and the escape is
    // empty. A line with no separator gives two empty strings.
    const std::tuple<const char *, const char *, const char *> Pairs[] = {{"<: &lt;", "<", "&lt;"},
                                                                          {"== \\=", "=", "\\="},
                                                                          {"a", "", ""},
                                                                          {":: \\:", ":", "\\:"},
                                                                          {"=: \\=", "=: \\", ""}};
    for (const auto &[Line, Characters, Escape] : Pairs) {
        QString Ch, Es;
        Split_Escape_Pair(QLatin1String(Line), Ch, Es);
        EXPECT_EQ(Ch, QLatin1String(Characters)) << Line;
        EXPECT_EQ(Es, QLatin1String(Escape)) << Line;
    }
}

// Removing the templates folder forces Save_Template to create it again. A successful save clears
// Modified. The file starts with a UTF-8 byte order mark and uses CR LF line ends, and afterwards
// List_Templates finds only that one file.
TEST(Template_File, saving_makes_the_folder_and_a_failed_write_keeps_the_file)
{
    Current_Template = Parsed(Lines_Of(QStringLiteral("templates/json.tml")));
    QDir(Templates_Folder()).removeRecursively();
    Current_Template.FileName = Templates_Folder() + QStringLiteral("json.tml");
    Current_Template.Modified = true;
    ASSERT_TRUE(Save_Template());
    EXPECT_FALSE(Current_Template.Modified);
    const QByteArray Written = TestSupport::Read_Bytes(Current_Template.FileName);
    EXPECT_TRUE(Written.startsWith("\xEF\xBB\xBFName: JSON object\r\nExtension: json\r\n"));
    EXPECT_TRUE(Written.endsWith("}\r\n"));
    QStringList Listed;
    List_Templates(Listed);
    EXPECT_EQ(Listed, QStringList{Current_Template.FileName});

    // A folder standing where the file should be: the write fails and says so.
    Current_Template.FileName = Templates_Folder() + QStringLiteral("blocked.tml");
    // A directory made at the file's own path makes the write fail. Error must then be filled in
    // and Modified must stay true, so the unsaved change is not lost.
    QDir().mkpath(Current_Template.FileName);
    Current_Template.Modified = true;
    QString Error;
    EXPECT_FALSE(Save_Template(&Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_TRUE(Current_Template.Modified);

    // Names with either kind of path separator, with "..", or with an embedded NUL are refused, as
    // is the empty name. A plain name with a space passes.
    for (const char *Bad : {"a/b", "a\\b", "..", "x..y", ""})
        EXPECT_FALSE(Valid_Template_Name(QLatin1String(Bad))) << Bad;
    EXPECT_FALSE(Valid_Template_Name(QStringLiteral("a") + QChar(0)));
    EXPECT_TRUE(Valid_Template_Name(QStringLiteral("Key list")));
}

// A named pipe or a folder where a template is read is refused with its reason, never opened (a pipe
// would wait for a writer); the template shown stays as it was.
TEST(Template_File, a_pipe_or_a_folder_is_no_template_and_waits_for_nothing)
{
    QTemporaryDir Dir;
    const TestSupport::TPipe_In_Place Pipe(Dir.filePath(QStringLiteral("pipe.tml")));
    ASSERT_TRUE(Pipe.Made());
    QDir().mkpath(Dir.filePath(QStringLiteral("folder.tml")));
    // The reason for the folder is the system's own text for EISDIR in the local encoding. The
    // error must name the path and end with the reason.
    const struct {
        const char *Name;
        QString Reason;
    } Cases[] = {
        {"pipe.tml", QStringLiteral("It is a pipe, a socket or a device, not a file.")},
        {"folder.tml", QString::fromLocal8Bit(std::generic_category().message(EISDIR))},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        QString Text = QStringLiteral("kept"), Error;
        EXPECT_FALSE(Read_Template_Text(Dir.filePath(QLatin1String(C.Name)), Text, &Error));
        EXPECT_EQ(Text, QStringLiteral("kept"));
        EXPECT_TRUE(Error.contains(Dir.filePath(QLatin1String(C.Name))) && Error.endsWith(C.Reason))
            << Error.toStdString();
    }
    EXPECT_FALSE(Pipe.Freed_A_Reader());
}

// Each pair replaces all its matches across the whole text before the next pair runs. Ampersand
// first gives "a&lt;b&amp;c", while "<" first has its "&lt;" escaped again into "&amp;lt;".
// "#13#10" and "#9" become CR LF and a tab, but "#34" is expected to stay as written. A pair with
// a false flag, or with empty characters, changes nothing.
TEST(Template_Generator, escape_pairs_apply_in_order_and_placeholders_in_one_pass)
{
    const TEscape_Characters Amp_First{{"&", "&amp;", true}, {"<", "&lt;", true}};
    const TEscape_Characters Lt_First{{"<", "&lt;", true}, {"&", "&amp;", true}};
    EXPECT_EQ(Apply_Escapes(Amp_First, QStringLiteral("a<b&c")), QStringLiteral("a&lt;b&amp;c"));
    EXPECT_EQ(Apply_Escapes(Lt_First, QStringLiteral("a<b&c")), QStringLiteral("a&amp;lt;b&amp;c"));
    EXPECT_EQ(Apply_Escapes({{"|", "#13#10", true}, {"-", "#34", true}, {"a", "b", false}}, QStringLiteral("a|-")),
              QStringLiteral("a\r\n#34"));
    EXPECT_EQ(Apply_Escapes({{"", "x", true}, {"|", "#9", true}}, QStringLiteral("a|b")), QStringLiteral("a\tb"));

    // V[0] fills %file%, V[3] fills %source% and V[5] fills %translation%. Replacement is one
    // pass: the text put in for %source% keeps its own placeholders, %FILE% is left alone because
    // case matters, "%%file%%" becomes "%f.po%", and a lone "%" stays.
    TPlaceholder_Values V;
    V[0] = QStringLiteral("f.po");
    V[3] = QStringLiteral("Use %translation% and %file%");
    V[5] = QStringLiteral("T");
    EXPECT_EQ(Replace_Placeholders(QStringLiteral("%source%|%translation%|%FILE%|%%file%%|50%"), V),
              QStringLiteral("Use %translation% and %file%|T|%FILE%|%f.po%|50%"));
}

// Every value, the file name and comments as much as the texts, reaches the template's table as a
// PO string would hold it: quotes and backslashes escaped, control characters as escapes, and the
// catalog's own escapes written one way.
TEST(Template_Generator, every_value_reaches_the_table_in_the_escaped_form)
{
    QTemporaryDir Dir;
    TPoList Catalog;
    Catalog.FileName = Dir.filePath(QStringLiteral("quote\"s.po"));
    // The message holds a raw 0x01 byte, a hex and an octal escape for 'A', an unknown "\q" and an
    // ANSI colour escape. The file name holds a quote.
    ASSERT_TRUE(TestSupport::Write_Bytes(Catalog.FileName, "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                                                           "# say \"hi\"\n# second\n#: dir\\sub/a.c:7\n"
                                                           "msgid \"Raw\x01 \\x41\\101 \\q \\033[0m\"\n"
                                                           "msgstr \"x\"\n"));
    ASSERT_TRUE(Catalog.Load());
    TExpressTemplate T;
    T.Loop_Block = QStringLiteral("%file%|%source%|%comment%|%location%|%line%|%approved%");
    T.Escapes = {{"7", "seven", true}, {"yes", "YES", true}};
    QStringList Out;
    Generate_Array_File(&Catalog, Out, T, -1);
    ASSERT_EQ(Out.size(), 3);
    EXPECT_EQ(Out[1].toStdString(),
              "quote\\\"s.po|Raw\\001 AA \\\\q \\033[0m|say \\\"hi\\\"\\r\\nsecond\\r\\n|dir\\\\sub/a.c|seven|YES");
}

namespace {
// The catalog is copied into a temporary folder under the name export.po, because that base name
// appears in the generated files. The JSON test reads it back.
struct Generated : ::testing::Test {
    TPoList Catalog;
    QTemporaryDir Dir;
    void SetUp() override
    {
        Catalog.FileName = Dir.filePath(QStringLiteral("export.po"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/export.po")), Catalog.FileName));
        ASSERT_TRUE(Catalog.Load());
    }
    // Generates with the fixture template and checks the file against the expected one.
    QString Generate(const QString &Template, const QString &Expected)
    {
        const TExpressTemplate T = Parsed(Lines_Of(QStringLiteral("templates/") + Template));
        QStringList Out;
        Generate_Array_File(&Catalog, Out, T, -1);
        const QString Name = Dir.filePath(Expected);
        EXPECT_TRUE(Write_Generated_File(Name, Out, T));
        const QByteArray Got = TestSupport::Read_Bytes(Name);
        EXPECT_EQ(Got, TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("templates/") + Expected)));
        EXPECT_FALSE(Got.contains("\r\r")) << "a lone CR";
        return Name;
    }
};
}  // namespace

// The generated C source is compiled as C++ and run. Its output has one line per message, with
// source and translation separated by a tab, and these must match the catalog's live texts in
// order.
TEST_F(Generated, a_c_array_compiles_and_gives_back_the_texts)
{
    const QString Source = Generate(QStringLiteral("c_array.tml"), QStringLiteral("expected_c_array.c"));
    const QString Program = Dir.filePath(QStringLiteral("texts"));
    const TRun Compile = Run_Tool(QStringLiteral("g++"),
                                  {QStringLiteral("-x"), QStringLiteral("c++"), Source, QStringLiteral("-o"), Program});
    ASSERT_EQ(Compile.Code, 0) << Compile.Err.constData();
    const TRun Texts_Run = Run_Tool(Program, {});
    ASSERT_EQ(Texts_Run.Code, 0);
    QStringList Sources, Translations;
    for (const QString &Line : QString::fromUtf8(Texts_Run.Out).split(u'\n', Qt::SkipEmptyParts)) {
        Sources << Line.section(u'\t', 0, 0);
        Translations << Line.section(u'\t', 1);
    }
    EXPECT_EQ(Sources, Texts(Catalog, false));
    EXPECT_EQ(Translations, Texts(Catalog, true));
}

// json.tool exits with a non-zero code on invalid JSON. The object holds numbered entries with
// source and translation keys, and an escaped tab must read back as a real tab.
TEST_F(Generated, a_json_object_parses_and_holds_the_texts)
{
    const QString Name = Generate(QStringLiteral("json.tml"), QStringLiteral("expected_json.json"));
    const TRun Tool = Run_Tool(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), Name});
    EXPECT_EQ(Tool.Code, 0) << Tool.Err.constData();
    const QJsonObject Object = QJsonDocument::fromJson(TestSupport::Read_Bytes(Name)).object();
    EXPECT_EQ(Object.value(QStringLiteral("1")).toObject().value(QStringLiteral("translation")).toString(),
              QString::fromUtf8("\xd9\x82\xd9\x84 \"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\""));
    EXPECT_EQ(Object.value(QStringLiteral("3")).toObject().value(QStringLiteral("source")).toString(),
              QStringLiteral("Name\tValue"));
    EXPECT_EQ(Object.value(QStringLiteral("file")).toString(), QStringLiteral("export.po"));
}

TEST_F(Generated, a_tab_separated_file_reads_back_with_the_csv_module)
{
    const QString Name = Generate(QStringLiteral("tabs.tml"), QStringLiteral("expected_tabs.txt"));
    // QUOTE_NONE makes csv split only on tabs, so no quoting can hide a separator. Empty rows are
    // dropped.
    const TRun Reader =
        Run_Tool(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "rows = [r for r in csv.reader(open(sys.argv[1], newline='', encoding='utf-8'),"
                                 " delimiter='\\t', quoting=csv.QUOTE_NONE) if r]\n"
                                 "print(json.dumps(rows))"),
                  Name});
    ASSERT_EQ(Reader.Code, 0) << Reader.Err.constData();
    const QJsonArray Rows = QJsonDocument::fromJson(Reader.Out).array();
    QStringList Sources, Translations;
    for (const QJsonValue &Row : Rows) {
        const QJsonArray Fields = Row.toArray();
        // Each row must be a running number from 1, then the source, then the translation.
        ASSERT_EQ(Fields.size(), 3);
        EXPECT_EQ(Fields[0].toString(), QString::number(Sources.size() + 1));
        Sources << Fields[1].toString();
        Translations << Fields[2].toString();
    }
    EXPECT_EQ(Sources, Texts(Catalog, false));
    EXPECT_EQ(Translations, Texts(Catalog, true));
}

// The shipped templates are found two folders above the test data, and there must be exactly 3. A
// C output only needs to pass a syntax check. A JSON output must parse. Any other output is
// checked by counting its line ends.
TEST_F(Generated, the_templates_shipped_with_the_program_give_files_their_readers_accept)
{
    const QDir Shipped(TestSupport::Data_Path(QStringLiteral("../../templates")));
    const QStringList Names = Shipped.entryList({QStringLiteral("*.tml")}, QDir::Files);
    ASSERT_EQ(Names.size(), 3);
    for (const QString &Name : Names) {
        SCOPED_TRACE(Name.toStdString());
        const TExpressTemplate T = Parsed(Lines_Of(QStringLiteral("../../templates/") + Name));
        EXPECT_FALSE(T.Name.isEmpty());
        QStringList Out;
        Generate_Array_File(&Catalog, Out, T, -1);
        const QString File = Dir.filePath(QStringLiteral("shipped.") + T.Extension);
        ASSERT_TRUE(Write_Generated_File(File, Out, T));
        TRun Check;
        if (T.Extension == QLatin1String("c"))
            Check = Run_Tool(QStringLiteral("g++"),
                             {QStringLiteral("-fsyntax-only"), QStringLiteral("-x"), QStringLiteral("c++"), File});
        else if (T.Extension == QLatin1String("json"))
            Check = Run_Tool(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), File});
        else
            Check.Code = TestSupport::Read_Bytes(File).count('\n') == 9 ? 0 : 1;  // start, 7 messages, end
        EXPECT_EQ(Check.Code, 0) << Check.Err.constData();
    }
}

// xgettext's settings turned into arguments and command text, the checks before a run, and real
// runs of xgettext over small source trees, with an earlier output kept whole whenever a run fails.
#include "common/small_disk.h"
#include "common/test_support.h"
#include "common/waiting_program.h"
#include "catalog/temp_files.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/local_text.h"
#include "production/gettext_command.h"
#include "production/parser_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QObject>
#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Settings as the program starts them: Init_GetText_Defaults fills a fresh TGetText, and a
// default-built one then names the program plain xgettext.
TGetText Defaults()
{
    TGetText G;
    Init_GetText_Defaults(G);
    return G;
}

// One table row holds a name that failure messages print, a change made to fresh defaults, and the
// exact argument list those changed settings must give, in order.
struct TArgs_Case {
    const char *Name;
    std::function<void(TGetText &)> Change;
    QStringList Expected;
};

// What xgettext is given for settings; the first three arguments come from the defaults.
const QStringList Head{"--from-code=UTF-8", "--add-comments=TRANSLATORS:", "--keyword=_", "--keyword=gettext"};
}

// Each row is checked twice. GetText_Arguments must give the list, and the command text split back
// into words must give the same list once the program word is dropped, so quoting in the text
// never alters a word.
TEST(GetText_Arguments, each_setting_gives_exactly_its_arguments_and_the_command_text_splits_back)
{
    const TArgs_Case Cases[] = {
        {"sources and output",
         [](TGetText &G) {
             G.Directories.Files = {"/src"};
             // The empty entry gives no argument: the expected list has only a.c and sub/b.c, with
             // the directory before the files and the output after them.
             G.InputFiles.Files = {"a.c", "", "sub/b.c"};
             G.Output.FileName = "/out/x.pot";
         },
         Head + QStringList{"--directory=/src", "a.c", "sub/b.c", "--output=/out/x.pot"}},
        {"language, keywords and flags in order",
         [](TGetText &G) {
             // The language argument comes before every default argument, and the keywords set
             // here replace the two default ones.
             G.Language.Value = "C";
             // Blanks around a keyword are cut: " pgettext:1c,2 " becomes --keyword=pgettext:1c,2.
             G.Keywords.Values = {"N_", " pgettext:1c,2 "};
             G.Flags.Values = {"printf:1:c-format"};
         },
         {"--language=C", "--from-code=UTF-8", "--add-comments=TRANSLATORS:", "--keyword=N_", "--keyword=pgettext:1c,2",
          "--flag=printf:1:c-format"}},
        {"a quoted comment tag is read without its quotes",
         [](TGetText &G) {
             // Clearing the keywords leaves only the encoding and the tag, so this row checks the
             // tag alone.
             G.Add_Comments.Value = "\"I18N:\"";
             G.Keywords.Values.clear();
         },
         {"--from-code=UTF-8", "--add-comments=I18N:"}},
        {"a blank comment tag takes every comment",
         [](TGetText &G) {
             // A tag of blanks only gives the bare --add-comments with no '=', and --from-code
             // follows the changed encoding.
             G.Add_Comments.Value = "  ";
             G.Keywords.Values.clear();
             G.Encoding.Value = "ISO-8859-1";
         },
         {"--from-code=ISO-8859-1", "--add-comments"}},
        {"an output type drops force-po",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             // With the encoding cleared no --from-code is given, and Force_Po, though on, is left
             // out because Properties_Output is on, so --properties-output is the one argument.
             G.Encoding.Value.clear();
             G.Force_Po.On = true;
             G.Properties_Output.On = true;
         },
         {"--properties-output"}},
        {"layout and sorting options",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             G.Force_Po.On = true;
             G.No_Wrap.On = true;
             // The width is cut to 79. The order of the expected arguments is set by the code, not
             // by the order the settings are changed here.
             G.Width.Value = " 79 ";
             G.Indent.On = true;
             G.Sort_By_File.On = true;
             G.No_Location.On = true;
             G.Join_Existing.On = true;
         },
         {"--from-code=UTF-8", "--force-po", "--no-wrap", "--width=79", "--indent", "--sort-by-file", "--no-location",
          "--join-existing"}},
        {"msgstr prefix and suffix keep blanks and quotes",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             G.Encoding.Value.clear();
             // The prefix keeps its blanks and inner quotes as they are, an empty suffix that is
             // on gives the bare --msgstr-suffix, and --qt comes first.
             G.Msgstr_Prefix = {G.Msgstr_Prefix.Key, true, "[ \"x\" "};
             G.Msgstr_Suffix = {G.Msgstr_Suffix.Key, true, ""};
             G.Qt.On = true;
         },
         {"--qt", "--msgstr-prefix=[ \"x\" ", "--msgstr-suffix"}},
        {"header values, a quoted one unquoted",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             G.Encoding.Value.clear();
             G.Package_Name.Value = "My App";
             G.Copyright_Holder.Value = "\"Me & Co\"";
             G.Msgid_Bugs_Address.Value = "bugs@example.org";
         },
         {"--copyright-holder=Me & Co", "--package-name=My App", "--msgid-bugs-address=bugs@example.org"}},
        {"omit-header drops the header values",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             G.Encoding.Value.clear();
             G.Package_Name.Value = "My App";
             // The package name is set, yet only --omit-header comes out.
             G.Omit_Header.On = true;
         },
         {"--omit-header"}},
        {"file list, a file named like an option, an output folder",
         [](TGetText &G) {
             G.Add_Comments.On = false;
             G.Keywords.Values.clear();
             G.Encoding.Value.clear();
             // Blanks in the argument list stay unquoted, because quoting belongs only to the
             // command text.
             G.FilesFrom.FileName = "/tmp/my list.txt";
             // A file name starting with '-' is given as ./-rf.c, so xgettext reads it as a file
             // and not as an option.
             G.InputFiles.Files = {"-rf.c"};
             G.OutputDir.FileName = "/out dir";
         },
         {"--files-from=/tmp/my list.txt", "./-rf.c", "--output-dir=/out dir"}},
    };
    for (const TArgs_Case &Case : Cases) {
        TGetText G = Defaults();
        Case.Change(G);
        EXPECT_EQ(GetText_Arguments(G), Case.Expected) << Case.Name;
        // Split_Command reads the whole command text with the program name first, so that word is
        // removed before comparing.
        QStringList Words = Split_Command(Build_GetText_Command(G));
        ASSERT_FALSE(Words.isEmpty()) << Case.Name;
        Words.removeFirst();
        EXPECT_EQ(Words, Case.Expected) << Case.Name << " read back from the command text";
    }
}

TEST(GetText_Arguments, the_command_text_groups_options_on_lines_and_keeps_the_program_name)
{
    TGetText G = Defaults();
    G.Directories.Files = {"/home/me/my src"};
    G.InputFiles.Files = {"a.c", "sub/b.c"};
    G.Output.FileName = "/out/x.pot";
    // The text has seven lines: the program, the encoding with the comment tag, the keywords, the
    // directory and, last, the output. The two lines between are not checked here.
    const QStringList Lines = Build_GetText_Command(G).split(u'\n');
    ASSERT_EQ(Lines.size(), 7);
    // The first line only has to end with the name, so a path before it still passes.
    EXPECT_TRUE(Lines[0].endsWith(QStringLiteral("xgettext")));
    EXPECT_EQ(Lines[1], QStringLiteral("--from-code=UTF-8 --add-comments=TRANSLATORS:"));
    EXPECT_EQ(Lines[2], QStringLiteral("--keyword=_ --keyword=gettext"));
    // The quotes go around the value after '=', not around the whole word.
    EXPECT_EQ(Lines[3], QStringLiteral("--directory=\"/home/me/my src\""));
    EXPECT_EQ(Lines[6], QStringLiteral("--output=/out/x.pot"));
    // Building never rewrites the settings: documents keep the plain program name.
    EXPECT_EQ(G.AppName, QStringLiteral("xgettext"));
    // CR LF, LF and CR each become one space and the outer blanks are dropped: " a\r\nb\nc\rd "
    // gives "a b c d", not "a  b c d".
    EXPECT_EQ(Flatten_Command(QStringLiteral(" a\r\nb\nc\rd ")), QStringLiteral("a b c d"));
}

TEST(GetText_Arguments, quoting_gives_back_every_word_exactly)
{
    // These words are hard to read back: a blank inside, inner and lone double quotes, a value
    // ending in a blank, a backslash, an empty value after '=' and an apostrophe.
    const QStringList Words{"plain",       "two words",       "say \"hi\"", "\"", "--msgstr-prefix= a ",
                            "back\\slash", "--add-comments=", "it's"};
    QStringList Written;
    for (const QString &W : Words)
        Written.append(Quote_If_Needed(W));
    // Joined with single spaces and split again, every word must come back unchanged and in its
    // place.
    EXPECT_EQ(Split_Command(Written.join(u' ')), Words);
    EXPECT_EQ(Quote_If_Needed(QStringLiteral("--directory=/a b")), QStringLiteral("--directory=\"/a b\""));
    EXPECT_EQ(Quote_If_Needed(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(GetText_Settings, defaults_and_typed_extensions)
{
    TGetText G;
    G.AppName = QStringLiteral("/opt/bin/xgettext");
    // A program name set before the defaults are applied is kept, while a fresh TGetText gets
    // xgettext.
    Init_GetText_Defaults(G);
    EXPECT_EQ(G.AppName, QStringLiteral("/opt/bin/xgettext"));
    EXPECT_EQ(Defaults().AppName, QStringLiteral("xgettext"));
    EXPECT_EQ(G.Keywords.Values, (QStringList{"_", "gettext"}));
    EXPECT_TRUE(G.Add_Comments.On);
    EXPECT_EQ(G.Add_Comments.Value, QStringLiteral("TRANSLATORS:"));
    // Each of these options starts off.
    EXPECT_FALSE(G.Force_Po.On || G.Omit_Header.On || G.Join_Existing.On || G.Msgstr_Prefix.On);

    // Set_Extensions splits at ';' and at blanks, gives each part a leading dot and keeps empty
    // parts. "" gives one empty entry, ".c;" gives a trailing empty one, and a comma does not
    // split.
    const struct {
        const char *Text;
        QStringList Expected;
    } Cases[] = {{"c;.h po", {".c", ".h", ".po"}},
                 {".c;;.h", {".c", "", ".h"}},
                 {".c;", {".c", ""}},
                 {"", {""}},
                 {".c,.h", {".c,.h"}}};
    for (const auto &Case : Cases) {
        // The same G is reused, and each call replaces the whole list instead of adding to it, as
        // the exact comparisons show.
        Set_Extensions(G, QString::fromUtf8(Case.Text));
        EXPECT_EQ(G.Extensions, Case.Expected) << Case.Text;
    }
}

TEST(GetText_Validate, the_first_problem_is_named_and_a_blank_package_name_stays_blank)
{
    // The temporary folder holds an output that exists, so each row fails only on the one problem
    // its change brings in.
    QTemporaryDir Dir;
    const QString Existing = Dir.filePath("old.pot");
    ASSERT_TRUE(TestSupport::Write_Bytes(Existing, "x"));
    const struct {
        const char *Expect;
        std::function<void(TGetText &)> Change;
    } Cases[] = {
        {"Parser application not specified.", [](TGetText &G) { G.AppName.clear(); }},
        {"File List: '/no/list.txt'", [](TGetText &G) { G.FilesFrom.FileName = "/no/list.txt"; }},
        {"There are no input files", [](TGetText &G) { G.InputFiles.Files.clear(); }},
        {"No output file or output directory", [](TGetText &G) { G.Output.FileName.clear(); }},
        {"but the output file dose not specified",
         [](TGetText &G) {
             G.Join_Existing.On = true;
             G.OutputDir.FileName = "/tmp";
             G.Output.FileName.clear();
         }},
        {"the file: \"/no/out.pot\" dose not exists",
         [](TGetText &G) {
             G.Join_Existing.On = true;
             G.Output.FileName = "/no/out.pot";
         }},
    };
    for (const auto &Case : Cases) {
        TGetText G = Defaults();
        // The lone empty entry satisfies the input check in every row except the one that clears
        // the list.
        G.InputFiles.Files = {""};  // an excluded file still counts as an input
        G.Output.FileName = Existing;
        Case.Change(G);
        // Rows are matched as parts of the returned text, and the table order follows the order of
        // the checks, the first problem found being the one named.
        EXPECT_TRUE(Validate_Command(G).contains(QString::fromUtf8(Case.Expect))) << Case.Expect;
        // Validation never fills in a package name, whichever problem it finds.
        EXPECT_TRUE(G.Package_Name.Value.isEmpty());
    }
    TGetText G = Defaults();
    G.InputFiles.Files = {"a.c"};
    G.Output.FileName = Existing;
    G.Join_Existing.On = true;
    // With nothing wrong, join-existing on an output that exists included, the result is an empty
    // string.
    EXPECT_EQ(Validate_Command(G), QString());
    EXPECT_TRUE(G.Package_Name.Value.isEmpty());  // nobody typed one
}

TEST(GetText_Run, the_output_file_is_the_one_xgettext_really_writes)
{
    const struct {
        QStringList Arguments;
        const char *Expected;
    } Cases[] = {{{"--output=x.pot"}, "/w/x.pot"},          {{"--output-dir=/o/"}, "/o/messages.po"},
                 {{"-p", "/o", "-o", "x.pot"}, "/o/x.pot"}, {{"--output-dir=/o", "--output=/abs/y.pot"}, "/abs/y.pot"},
                 {{"-dapp", "a.c"}, "/w/app.po"},           {{"-o", "-"}, ""}};
    // With /w as the working folder, a relative --output goes under it and --output-dir alone
    // gives messages.po there. -p and -o combine, an absolute --output wins over the folder, -dapp
    // gives app.po in /w, and "-o -" (standard output) gives no file.
    for (const auto &Case : Cases)
        EXPECT_EQ(Expected_Output_File(Case.Arguments, QStringLiteral("/w")), QString::fromUtf8(Case.Expected))
            << Case.Arguments.join(u' ').toStdString();
}

namespace {
// A source tree copied from the fixtures, a folder for the output, and the shipped parser list.
struct Real_Run : ::testing::Test {
    QTemporaryDir Dir;
    // Source is the fixture folder that Use copies into; Out is the folder every output goes to.
    QString Source, Out;
    TGetText G = Defaults();
    // The runner under test. Tests that need another owner make their own runner.
    TGetText_Runner Runner;
    // Everything the runner emits through its Output signal is gathered here, so failures can
    // print it and tests can look for the command and the exit line.
    QString Shown;

    void SetUp() override
    {
        TDataTree Tree;
        // The parser list comes from the shipped list folder, found relative to the test data
        // folder.
        ASSERT_TRUE(Tree.Load_From_File(QStringLiteral(TARNELO_TEST_DATA "/../../list/parsers.sml")));
        Load_Parsers(Tree, Parsers);
        Out = Dir.filePath(QStringLiteral("out"));
        QDir().mkpath(Out);
        // The lambda captures this and lives as long as the member runner, which is destroyed with
        // the fixture.
        QObject::connect(&Runner, &TGetText_Runner::Output, [this](const QString &T) { Shown += T; });
    }

    // The fixture folder copied; the settings name its files and the language's keywords.
    void Use(const QString &Fixture, const QString &Language, const QStringList &Files)
    {
        // Use can be called again in one test. It points the settings at the new fixture and
        // resets the output to result.pot each time.
        Source = Dir.filePath(Fixture);
        for (const QString &File : Files) {
            // Subfolders such as sub/ are made first, since QFile::copy does not create them.
            QDir().mkpath(QFileInfo(Source + u'/' + File).absolutePath());
            ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gettext/") + Fixture + u'/' + File),
                                    Source + u'/' + File));
        }
        G.Directories.Files = {Source};
        G.InputFiles.Files = Files;
        G.Output.FileName = Out + QStringLiteral("/result.pot");
        G.Keywords.Values.clear();
        // Keywords come from the first loaded parser's language of that name. With no match they
        // stay cleared.
        for (const TLanguage &L : Parsers.value(0).Languages)
            if (L.Name == Language)
                G.Keywords.Values = L.Keywords;
        // A named language must have given keywords, while an empty name may run with none.
        ASSERT_FALSE(G.Keywords.Values.isEmpty() && !Language.isEmpty());
    }

    // The text built from the settings is the command actually run, and the runner also gets the
    // settings and the input list.
    TGetText_Runner::TReport Run() { return Runner.Run(G, Build_GetText_Command(G), G.InputFiles.Files); }
    // Reads whatever file the settings name as output, so it follows any later change to that
    // name.
    QString Result() { return QString::fromUtf8(TestSupport::Read_Bytes(G.Output.FileName)); }
};

bool Msgfmt_Accepts(const QString &File)
{
    QProcess P;
    // msgfmt checks the formats and the domain of the template and writes to /dev/null, since only
    // its exit matters.
    P.start(QStringLiteral("msgfmt"), {"--check-format", "--check-domain", "-o", "/dev/null", File});
    // True only when msgfmt finished within the wait, was not killed and exited with 0.
    return P.waitForFinished() && P.exitStatus() == QProcess::NormalExit && P.exitCode() == 0;
}
}

TEST_F(Real_Run, c_sources_give_a_template_with_comments_plurals_contexts_and_references)
{
    Use("c", "C", {"main.c", "sub/util.c"});
    const auto Report = Run();
    // Shown is printed on failure so xgettext's own words appear.
    ASSERT_EQ(Report.Status, TGetText_Runner::Done) << Shown.toStdString();
    EXPECT_EQ(Report.Output_File, G.Output.FileName);
    const QString Pot = Result();
    // Each text ties comment, reference and msgid together as xgettext lays them out. A match
    // proves that the comment tag, the plural and context keywords and the subfolder reference all
    // reached xgettext.
    for (const char *Expected : {"#. TRANSLATORS: greeting shown at start\n#: main.c:8\nmsgid \"Hello, world\"",
                                 "msgid \"%d file\"\nmsgid_plural \"%d files\"", "msgctxt \"menu\"\nmsgid \"Open\"",
                                 "#: sub/util.c:5\nmsgid \"Utility\""})
        EXPECT_TRUE(Pot.contains(QString::fromUtf8(Expected))) << Expected;
    EXPECT_TRUE(Msgfmt_Accepts(G.Output.FileName));
    // The runner shows the command it ran and the exit code in its output.
    EXPECT_TRUE(Shown.contains(QStringLiteral("--directory=")));
    EXPECT_TRUE(Shown.contains(QStringLiteral("Exit code: 0")));
}

TEST_F(Real_Run, python_and_shell_sources_with_their_own_keywords)
{
    Use("python", "Python", {"app.py"});
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    QString Pot = Result();
    EXPECT_TRUE(Pot.contains(QStringLiteral("#. TRANSLATORS: window title\n#: app.py:4\nmsgid \"Python window\"")));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"one apple\"\nmsgid_plural \"%d apples\"")));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgctxt \"verb\"\nmsgid \"Save\"")));
    EXPECT_TRUE(Msgfmt_Accepts(G.Output.FileName));

    // The second Use replaces source, files and keywords, and the new output name keeps the Python
    // template from being read back.
    Use("shell", "Shell", {"run.sh"});
    G.Output.FileName = Out + QStringLiteral("/shell.pot");
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    Pot = Result();
    EXPECT_TRUE(Pot.contains(QStringLiteral("#: run.sh:3\nmsgid \"Shell says hi\"")));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Copying $file\"")));
    EXPECT_TRUE(Msgfmt_Accepts(G.Output.FileName));
}

TEST_F(Real_Run, python_lazy_and_deferred_keywords_of_web_frameworks)
{
    TARNELO_NEED_TOOL("xgettext");
    Use("python", "Python", {"views.py"});
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    // The run must show no warning at all, not only end with Done.
    EXPECT_FALSE(Shown.contains(QStringLiteral("warning"))) << Shown.toStdString();
    const QString Pot = Result();
    for (const char *Expected :
         {"#: views.py:4\nmsgid \"Lazy title\"", "msgid \"%d lazy item\"\nmsgid_plural \"%d lazy items\"",
          "msgctxt \"verb\"\nmsgid \"Archive\"", "msgctxt \"calendar\"\nmsgid \"%d month\"\nmsgid_plural \"%d months\"",
          "msgid \"Draft\"", "msgid \"Published\""})
        EXPECT_TRUE(Pot.contains(QString::fromUtf8(Expected))) << Expected;
    EXPECT_TRUE(Msgfmt_Accepts(G.Output.FileName));
}

TEST_F(Real_Run, a_file_list_and_an_output_folder)
{
    Use("c", "C", {"main.c", "sub/util.c"});
    // Write_File_List moves the names into a file list. The input list is then empty, and the file
    // holds the names joined by line breaks with none after the last.
    ASSERT_TRUE(Write_File_List(G, {"main.c", "sub/util.c"}));
    EXPECT_TRUE(G.InputFiles.Files.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(G.FilesFrom.FileName), QByteArray("main.c\nsub/util.c"));
    G.Output.FileName.clear();
    // With no output file and only a folder, xgettext writes messages.po there, and the trailing
    // slash must not spoil that name.
    G.OutputDir.FileName = Out + u'/';
    const auto Report = Run();
    ASSERT_EQ(Report.Status, TGetText_Runner::Done) << Shown.toStdString();
    // The report names the file xgettext wrote, not the cleared setting.
    EXPECT_EQ(Report.Output_File, Out + QStringLiteral("/messages.po"));
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Report.Output_File)).contains(QStringLiteral("Utility")));
}

TEST_F(Real_Run, join_existing_keeps_the_earlier_entries)
{
    Use("python", "Python", {"app.py"});
    ASSERT_EQ(Run().Status, TGetText_Runner::Done);
    // Use resets the output to result.pot, so the C run joins the file the Python run wrote.
    Use("c", "C", {"main.c"});
    G.Output.FileName = Out + QStringLiteral("/result.pot");
    G.Join_Existing.On = true;
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    const QString Pot = Result();
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Python window\"")));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Hello, world\"")));
}

TEST_F(Real_Run, runs_that_write_nothing_leave_the_earlier_output_as_it_was)
{
    Use("empty", "C", {"none.c"});
    const QByteArray Earlier("# an earlier template\nmsgid \"\"\nmsgstr \"\"\n");
    const auto Reset = [&] { ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier)); };
    // Kept checks the bytes and also that no other file is left beside the output.
    const auto Kept = [&] {
        return TestSupport::Read_Bytes(G.Output.FileName) == Earlier &&
               QDir(Out).entryList(QDir::Files) == QStringList{"result.pot"};
    };

    // An empty source gives No_Strings, and the earlier template is not replaced.
    Reset();
    auto Report = Run();
    EXPECT_EQ(Report.Status, TGetText_Runner::No_Strings);
    EXPECT_TRUE(Report.Message.contains(QStringLiteral("No translatable strings")));
    EXPECT_TRUE(Kept());

    // A source file that is not there: xgettext fails.
    G.InputFiles.Files = {"missing.c"};
    // xgettext fails on the missing file. The nonzero exit and the file's name show up in the
    // report and output, and the earlier template stays as it was.
    Report = Run();
    EXPECT_EQ(Report.Status, TGetText_Runner::Failed);
    EXPECT_NE(Report.Exit_Code, 0);
    EXPECT_TRUE(Shown.contains(QStringLiteral("missing.c")));
    EXPECT_TRUE(Kept());

    // A problem, and the user says no.
    G.InputFiles.Files = {"none.c"};
    G.Package_Name.Value.clear();
    G.Join_Existing.On = true;
    G.Output.FileName = Out + QStringLiteral("/not-there.pot");
    QString Asked;
    // Join_Existing on an output that does not exist is a problem the runner asks about.
    // Ask_Run_Anyway gets its text, and returning false ends the run as Declined.
    Runner.Ask_Run_Anyway = [&](const QString &Problem) {
        Asked = Problem;
        return false;
    };
    EXPECT_EQ(Run().Status, TGetText_Runner::Declined);
    EXPECT_TRUE(Asked.contains(QStringLiteral("Join Existing")));
    G.Join_Existing.On = false;
    // The settings are put back so that Kept looks at result.pot again.
    G.Output.FileName = Out + QStringLiteral("/result.pot");
    EXPECT_TRUE(Kept());

    // No xgettext anywhere.
    {
        const QByteArray Path = qgetenv("PATH");
        // With PATH empty the bare name xgettext cannot be found. PATH is restored right after the
        // run and before any check, so a failing check cannot leave it empty for later tests.
        qputenv("PATH", "");
        Report = Run();
        qputenv("PATH", Path);
    }
    EXPECT_EQ(Report.Status, TGetText_Runner::Not_Found);
    EXPECT_TRUE(Report.Message.startsWith(QStringLiteral("xgettext not found.|")));
    // The message points to a gettext folder under the application's path.
    EXPECT_TRUE(Report.Message.contains(Foundation::Get_App_Path() + QStringLiteral("gettext/")));
    EXPECT_TRUE(Kept());

    // A read-only output folder.
    QFile::setPermissions(Out, QFile::ReadOwner | QFile::ExeOwner);
    G.InputFiles.Files = {"none.c"};
    Report = Run();
    // Write permission comes back before the checks, so the temporary folder can still be removed
    // if a check fails.
    QFile::setPermissions(Out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Report.Status, TGetText_Runner::Read_Only);
    EXPECT_TRUE(Report.Message.contains(G.Output.FileName));
    EXPECT_TRUE(Kept());
}

TEST_F(Real_Run, cancel_ends_the_running_program_and_a_second_run_waits_its_turn)
{
    Use("c", "C", {"main.c"});
    const QByteArray Earlier("earlier");
    ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
    TGetText_Runner::TStatus Second = TGetText_Runner::Done;
    // Running_Changed(true) comes once the first run has started. A Run called from there finds
    // the runner busy and returns at once.
    QObject::connect(&Runner, &TGetText_Runner::Running_Changed, [&](bool Running) {
        if (!Running)
            return;
        Second = Runner.Run(G, Build_GetText_Command(G), {}).Status;
        // Cancelled from the event loop the first run keeps alive while it waits.
        QMetaObject::invokeMethod(&Runner, &TGetText_Runner::Cancel, Qt::QueuedConnection);
    });
    // A program that would wait long, named by an edited command.
    const auto Report = Runner.Run(G, QStringLiteral("sleep 60 --output=") + G.Output.FileName, {});
    // The second run was refused as Busy. After Cancel the first run ends as Cancelled, the runner
    // is idle and the earlier bytes are untouched.
    EXPECT_EQ(Second, TGetText_Runner::Busy);
    EXPECT_EQ(Report.Status, TGetText_Runner::Cancelled);
    EXPECT_FALSE(Runner.Running());
    EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), Earlier);
}

// xgettext is one more child of the program's one runner: the close of the window that owns the
// runner and the program's end end it with what it started, like every other run.
TEST_F(Real_Run, the_close_of_the_runners_window_and_the_programs_end_end_the_run)
{
    Use("c", "C", {"main.c"});
    const QByteArray Earlier("earlier");
    ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
    const QString Pids = Dir.filePath(QStringLiteral("pids"));
    const QString Waiting = Dir.filePath(QStringLiteral("waiting-xgettext"));
    // The waiting program records its process id in Pids once started and then waits; Started_Ids
    // reads the ids back.
    ASSERT_TRUE(TestSupport::Write_Waiting_Program(Waiting, Pids));
    const struct {
        const char *Name;
        std::function<void(QWidget &Window)> End;
    } Ways[] = {
        {"the window's close", [](QWidget &Window) { TestSupport::Close_From_Window_System(Window.windowHandle()); }},
        {"the program's end", [](QWidget &) { uConsole::End_Runs_For_Exit(); }},
    };
    for (const auto &W : Ways) {
        SCOPED_TRACE(W.Name);
        QFile::remove(Pids);
        // The window is shown so it has a window handle for Close_From_Window_System to act on.
        QWidget Window;
        Window.show();
        // The runner is a child of the window, so closing the window reaches it.
        TGetText_Runner Owned(&Window);
        QTimer Watch;
        // Every 20 ms the timer looks whether the program has written its id. Only then is the run
        // ended, so the end never comes before the program has started.
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            if (QFileInfo(Pids).size() == 0)
                return;
            Watch.stop();
            W.End(Window);
        });
        Watch.start(20);
        QElapsedTimer Clock;
        Clock.start();
        // Run blocks here, while the event loop it keeps alive drives the timer, until the run
        // ends.
        const auto Report = Owned.Run(G, Waiting + QStringLiteral(" --output=") + G.Output.FileName, {});
        // After End_Runs_For_Exit no run may start, so runs are allowed again for the next way and
        // for later tests.
        uConsole::Allow_Runs();
        // The run must end well within 20 seconds instead of waiting for the program.
        EXPECT_LT(Clock.elapsed(), 20000);
        EXPECT_EQ(Report.Status, TGetText_Runner::Cancelled) << Report.Message.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), Earlier);
        const QList<QByteArray> Started = TestSupport::Started_Ids(Pids);
        ASSERT_FALSE(Started.isEmpty());
        // The first recorded process must be gone within 5 seconds, so ending the run ended the
        // program too.
        EXPECT_TRUE(TestSupport::Ends_Within(Started.first(), 5000));
    }
}

TEST_F(Real_Run, a_run_leaves_no_file_beside_the_output_nor_in_the_temporary_folder)
{
    Use("c", "C", {"main.c"});
    const QByteArray Earlier("# an earlier template\n"), Users("the user's own notes\n");
    // A user's file named like the output but with another extension must survive every run
    // untouched.
    const QString Users_File = Out + QStringLiteral("/result.temp");
    ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
    ASSERT_TRUE(TestSupport::Write_Bytes(Users_File, Users));

    // A run that writes a new template.
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    EXPECT_TRUE(Result().contains(QStringLiteral("Hello, world")));
    EXPECT_EQ(TestSupport::Read_Bytes(Users_File), Users);
    // Only these two files remain, so nothing the run made is left beside them.
    EXPECT_EQ(QDir(Out).entryList(QDir::Files), (QStringList{"result.pot", "result.temp"}));

    // A failing run puts the earlier output back, even when the temporary folder is cleaned (the
    // main window opening another file) while xgettext runs.
    ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
    G.InputFiles.Files = {"missing.c"};
    // Delete_Temp_Files runs the moment the run starts, and the earlier output must still come
    // back after the failure.
    const auto Clean = QObject::connect(&Runner, &TGetText_Runner::Running_Changed, [](bool Running) {
        if (Running)
            Delete_Temp_Files();
    });
    EXPECT_EQ(Run().Status, TGetText_Runner::Failed);
    // Disconnected so the cleaning touches no later run.
    QObject::disconnect(Clean);
    EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), Earlier);
    EXPECT_EQ(TestSupport::Read_Bytes(Users_File), Users);
    EXPECT_EQ(QDir(Out).entryList(QDir::Files), (QStringList{"result.pot", "result.temp"}));
    // Nothing from the run is left in the temporary folder either.
    EXPECT_TRUE(QDir(Temp_Folder()).entryList(QDir::Files).isEmpty());
}

// The template a run replaces stays the file every name of it reaches: a hard link to it sees the
// new template (the file is written through, never split into two), a symbolic link stays a link.
TEST_F(Real_Run, a_link_to_the_output_keeps_reaching_the_new_template)
{
    Use("c", "C", {"main.c"});
    const QString Shared = Out + QStringLiteral("/shared.pot");
    const QByteArray Earlier("# an earlier template\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Shared, Earlier));
    // The inode of a file, following symbolic links, or 0 when stat fails.
    const auto Inode = [](const QString &Name) {
        struct stat S {};
        return ::stat(QFile::encodeName(Name).constData(), &S) == 0 ? S.st_ino : 0;
    };

    // Output and shared become two names of one file before the run.
    ASSERT_EQ(::link(QFile::encodeName(Shared).constData(), QFile::encodeName(G.Output.FileName).constData()), 0);
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    EXPECT_TRUE(Result().contains(QStringLiteral("Hello, world")));
    // The same inode after the run means the template was written into the existing file, not put
    // in its place as a new one.
    EXPECT_EQ(Inode(G.Output.FileName), Inode(Shared)) << "the hard link was split";
    EXPECT_EQ(TestSupport::Read_Bytes(Shared), TestSupport::Read_Bytes(G.Output.FileName));

    ASSERT_TRUE(QFile::remove(G.Output.FileName));
    ASSERT_TRUE(TestSupport::Write_Bytes(Shared, Earlier));
    // Now the output is a symbolic link to shared instead.
    ASSERT_TRUE(QFile::link(Shared, G.Output.FileName));
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    EXPECT_TRUE(QFileInfo(G.Output.FileName).isSymLink());
    EXPECT_TRUE(TestSupport::Read_Bytes(Shared).contains("Hello, world"));
    // Hidden names are listed so that a leftover dot file would show. The link counts among the
    // files.
    EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden), (QStringList{"result.pot", "shared.pot"}));
}

// A run cut short by the system (the disk fills while xgettext writes, a file-size limit ends it)
// leaves the earlier output byte for byte, also when xgettext joins with it, and says why in
// xgettext's or the system's words; nothing is left beside the output.
TEST_F(Real_Run, a_run_cut_short_keeps_the_earlier_output_whole_and_says_why)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    // A source of 600 messages: its template is some 25 KB.
    Source = Dir.filePath(QStringLiteral("big"));
    QDir().mkpath(Source);
    // The source is built here, one gettext call per line, 600 in all.
    QByteArray Code("#include <libintl.h>\nvoid f(void) {\n");
    for (int i = 1; i <= 600; ++i)
        Code += "  gettext(\"Message number " + QByteArray::number(i) + " of the program\");\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(Source + QStringLiteral("/big.c"), Code + "}\n"));
    G.Directories.Files = {Source};
    G.InputFiles.Files = {QStringLiteral("big.c")};
    // The earlier template is a whole catalog with a "Kept" message, so a joined run has something
    // to merge with.
    const QByteArray Earlier("# an earlier template\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; "
                             "charset=UTF-8\\n\"\n\nmsgid \"Kept\"\nmsgstr \"\"\n");

    const struct {
        const char *What;
        bool Join;
        bool Size_Limit;  // else the disk fills while xgettext runs
    } Cases[] = {{"full disk", false, false},
                 {"full disk, joined", true, false},
                 {"size limit", false, true},
                 {"size limit, joined", true, true}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        // The full-disk cases need a disk of the test's own, while the size-limit cases run either
        // way.
        if (!C.Size_Limit && !Disk.Mounted())
            continue;  // without a disk of its own the limit stands in for the room: the cases below
        const QString Output = (C.Size_Limit ? Out : Disk.Folder()) + QStringLiteral("/result.pot");
        // Room is freed first, so writing the earlier output cannot fail from a previous case's
        // fill.
        Disk.Make_Room();
        ASSERT_TRUE(TestSupport::Write_Bytes(Output, Earlier));
        G.Output.FileName = QDir::cleanPath(Output);
        G.Join_Existing.On = C.Join;
        Shown.clear();
        // The current file-size limit is saved so it can be put back right after the run.
        rlimit Kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Kept), 0);
        // Room for a copy of the earlier output, not for the new one.
        if (!C.Size_Limit) {
            // 4096 bytes are left: enough for a copy of the small earlier template, far too little
            // for the new one of some 25 KB.
            ASSERT_TRUE(Disk.Leave_Room(4096));
        }
        if (C.Size_Limit) {
            // Started under the limit, as from a shell with "ulimit -f 8"; this process survives it.
            rlimit Limit = Kept;
            // The limit of 8192 bytes lies well below the template's size, so xgettext is stopped
            // while it writes.
            Limit.rlim_cur = 8192;
            uCommon::Survive_File_Size_Limit();
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Limit), 0);
        }
        const auto Report = Run();
        ::setrlimit(RLIMIT_FSIZE, &Kept);
        Disk.Make_Room();

        EXPECT_EQ(Report.Status, TGetText_Runner::Failed) << Shown.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), Earlier);
        // Every file with "result" in its name, hidden ones too, is listed, and only the output
        // may be among them.
        EXPECT_EQ(QDir(QFileInfo(G.Output.FileName).absolutePath())
                      .entryList(QDir::Files | QDir::Hidden)
                      .filter(QStringLiteral("result")),
                  QStringList{"result.pot"});
        const QString Said = Report.Message + u'\n' + Report.Details;
        if (C.Size_Limit) {
            // SIGXFSZ is the signal a process gets on writing past its file-size limit, and the
            // report carries it.
            EXPECT_EQ(Report.Signal, SIGXFSZ);
            EXPECT_TRUE(Said.startsWith(QStringLiteral("xgettext was stopped: ") +
                                        QString::fromLocal8Bit(::strsignal(SIGXFSZ)) +
                                        QStringLiteral(".|No output file was written.")))
                << Said.toStdString();
        } else {
            // Some xgettext versions say so, others end well with a cut file: either way the
            // message names the output, never the run's own file beside it, and the full disk.
            EXPECT_TRUE(Said.contains(Disk.Full_Reason())) << Said.toStdString();
            EXPECT_TRUE(Said.contains(G.Output.FileName)) << Said.toStdString();
            // Names containing ".result.pot." are the run's own hidden files beside the output,
            // which the message must never name to the user.
            EXPECT_FALSE(Said.contains(QStringLiteral("/.result.pot."))) << Said.toStdString();
            EXPECT_FALSE(Shown.contains(QStringLiteral("/.result.pot."))) << Shown.toStdString();
        }
    }

    // The same run with room: the new template takes the earlier one's place, its permissions kept.
    G.Output.FileName = Out + QStringLiteral("/result.pot");
    G.Join_Existing.On = false;
    // Owner read/write and group read are set before the run and must carry over to the new
    // template.
    QFile::setPermissions(G.Output.FileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    EXPECT_EQ(Result().count(QStringLiteral("msgid \"Message number ")), 600);
    // The mask keeps the owner, group and other bits and leaves out Qt's bits for the current
    // user.
    EXPECT_EQ(QFile::permissions(G.Output.FileName) & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // After a whole run nothing else, hidden or not, is left in Out.
    EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden), QStringList{"result.pot"});
}

namespace {
// A stand-in for xgettext, named by an edited command: it writes Bytes to the file its --output
// option names, Said to its error output, and ends with Exit.
QString Fake_Xgettext(const QString &Folder, const QByteArray &Bytes, int Exit, const QByteArray &Said = {})
{
    // The bytes go in a file of their own that the script copies, so they need no quoting inside
    // the script.
    const QString Data = Folder + QStringLiteral("/fake.data");
    const QString Script = Folder + QStringLiteral("/fake-xgettext");
    EXPECT_TRUE(TestSupport::Write_Bytes(Data, Bytes));
    // The script keeps the last --output= value among its arguments, copies the data there, writes
    // Said to its error output when given, and exits with Exit.
    EXPECT_TRUE(TestSupport::Write_Bytes(
        Script, "#!/bin/sh\nfor a; do case $a in --output=*) out=${a#--output=};; esac; done\ncat '" +
                    QFile::encodeName(Data) + "' >\"$out\"\n" +
                    (Said.isEmpty() ? QByteArray() : "echo '" + Said + "' >&2\n") + "exit " +
                    QByteArray::number(Exit) + "\n"));
    // The owner may run it, so the edited command can start it directly.
    QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Script;
}

// A header entry naming UTF-8, which starts each whole catalog below.
const QByteArray Catalog_Head = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
}  // namespace

// xgettext's output is judged by itself: taken when xgettext ended well and the file reads as a
// whole catalog (also without its last line break, also when it fills the disk's last block),
// refused when it stops inside a string, a comment or before a translation line.
TEST_F(Real_Run, the_output_is_taken_when_it_reads_as_a_whole_catalog)
{
    Use("c", "C", {"main.c"});
    const QByteArray Earlier = Catalog_Head + "msgid \"Kept\"\nmsgstr \"\"\n";
    const QByteArray Whole = Catalog_Head + "#: main.c:3\nmsgid \"a\"\nmsgstr \"\"\n";
    const struct {
        const char *Name;
        QByteArray Written;
        int Exit;
        TGetText_Runner::TStatus Status;
        // Said defaults to empty, as most cases tell nothing on the error output.
        QByteArray Said = {};
    } Cases[] = {
        {"whole", Whole, 0, TGetText_Runner::Done},
        {"whole, without its last line break", Whole.chopped(1), 0, TGetText_Runner::Done},
        {"cut inside a string", Whole + "\nmsgid \"Mess", 0, TGetText_Runner::Failed},
        {"cut before a translation line", Whole + "\nmsgid \"b\"\n", 0, TGetText_Runner::Failed},
        {"cut inside a comment", Whole + "\n#: main.c:", 0, TGetText_Runner::Failed},
        {"whole, but xgettext failed", Whole, 1, TGetText_Runner::Failed},
        // xgettext may end well after a failed write: the disk took the file up to a message's end.
        {"cut at a message's end, and xgettext told of a failed write", Whole, 0, TGetText_Runner::Failed,
         "xgettext: error while writing \"result.pot\" file: No space left on device"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
        // The script and its data are rewritten in the same place for each case.
        const QString Fake = Fake_Xgettext(Dir.path(), C.Written, C.Exit, C.Said);
        Shown.clear();
        const auto Report = Runner.Run(G, Fake + QStringLiteral(" --output=") + G.Output.FileName, {});
        EXPECT_EQ(Report.Status, C.Status) << Report.Message.toStdString() << "\n" << Shown.toStdString();
        // A taken output replaces the earlier bytes exactly, and a refused one leaves them.
        EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), C.Status == TGetText_Runner::Done ? C.Written : Earlier);
        EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden), QStringList{"result.pot"});
        // When xgettext ended well and said nothing, the refusal rests on the file alone, and the
        // message must name it.
        if (C.Status == TGetText_Runner::Failed && C.Exit == 0 && C.Said.isEmpty()) {
            EXPECT_TRUE(Report.Message.contains(G.Output.FileName)) << Report.Message.toStdString();
        }
    }

    // A whole template that takes the disk's last block.
    TestSupport::TSmall_Disk Disk;
    if (!Disk.Mounted())
        return;
    QByteArray Full = Whole;
    // The comment line is "# ", then 4096 − size − 3 x's, then "\n", so 2 + (4096 − size − 3) + 1
    // + size gives 4096 bytes in all.
    Full.prepend("# " + QByteArray(4096 - Full.size() - 3, 'x') + "\n");
    ASSERT_EQ(Full.size(), 4096);
    G.Output.FileName = Disk.Folder() + QStringLiteral("result.pot");
    ASSERT_TRUE(TestSupport::Write_Bytes(G.Output.FileName, Earlier));
    const QString Fake = Fake_Xgettext(Dir.path(), Full, 0);
    // Exactly one 4096-byte block is free, and the template fills it to the last byte.
    ASSERT_TRUE(Disk.Leave_Room(4096));
    const auto Report = Runner.Run(G, Fake + QStringLiteral(" --output=") + G.Output.FileName, {});
    Disk.Make_Room();
    EXPECT_EQ(Report.Status, TGetText_Runner::Done) << Report.Message.toStdString();
    // A catalog that fills the disk exactly is still taken whole.
    EXPECT_EQ(TestSupport::Read_Bytes(G.Output.FileName), Full);
}

// A run removes the files that runs of a program ended by force left beside the output, and nothing
// else: not those of a program still running, nor names of another making or of another output.
TEST_F(Real_Run, a_run_removes_the_files_a_program_ended_by_force_left_beside_the_output)
{
    Use("c", "C", {"main.c"});
    // The child exits at once and is reaped, so its id names a program that has ended.
    const pid_t Gone = ::fork();
    if (Gone == 0)
        ::_exit(0);
    ASSERT_GT(Gone, 0);
    ::waitpid(Gone, nullptr, 0);
    const QString Dead = QString::number(Gone), Own = QString::number(QCoreApplication::applicationPid());
    // These are the names the run removes: a dot, the output name, "tarnelo-", the ended program's
    // id, '-' and six characters.
    const QStringList Stale = {".result.pot.tarnelo-" + Dead + "-Ab12Cd", ".result.pot.tarnelo-" + Dead + "-zzzzzz"};
    // Each is kept for its own reason: the id of this running test process, id 1 (a process that
    // is always running), no tag, another output, an extra suffix, or no leading dot.
    const QStringList Others = {".result.pot.tarnelo-" + Own + "-Ab12Cd", ".result.pot.tarnelo-1-Ab12Cd",
                                ".result.pot.Ab12Cd", ".other.pot.tarnelo-" + Dead + "-Ab12Cd",
                                ".result.pot.tarnelo-" + Dead + "-Ab12Cd.bak", "result.pot.tarnelo-" + Dead + "-Ab12Cd"};
    for (const QString &Name : Stale + Others)
        ASSERT_TRUE(TestSupport::Write_Bytes(Out + u'/' + Name, "left"));
    ASSERT_EQ(Run().Status, TGetText_Runner::Done) << Shown.toStdString();
    QStringList Expected = Others;
    Expected.append(QStringLiteral("result.pot"));
    // Both lists are sorted, so the order entryList returns does not matter.
    Expected.sort();
    QStringList Left = QDir(Out).entryList(QDir::Files | QDir::Hidden);
    Left.sort();
    EXPECT_EQ(Left, Expected);
}

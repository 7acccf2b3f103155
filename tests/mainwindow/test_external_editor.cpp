// The external editor: the configured template split into arguments before the file name and line
// go in, no shell between, the PATH and desktop fall-backs; and the windows handed an entry.
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/launcher.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// The relative path is added straight onto the application path, with no separator put in between.
QString App(const QString &Relative) { return Foundation::Get_App_Path() + Relative; }

// A fake editor that appends each of its arguments, NUL-terminated, to Log, then a line "END".
QString Write_Fake_Editor(const QString &Folder, const QString &Log)
{
    QDir().mkpath(Folder);
    const QString Script = Folder + QStringLiteral("/fake-editor");
    // Ending each argument with a NUL keeps arguments that contain spaces, quotes or newlines
    // apart in the log. The log path sits inside single quotes in the script.
    TestSupport::Write_Bytes(Script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '" + Log.toUtf8() +
                                         "'; done\nprintf 'END\\n' >> '" + Log.toUtf8() + "'\n");
    // Owner-only read, write and execute, so the script can be run directly as the editor program.
    QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Script;
}

// The editor runs detached: the log is complete once it ends with the editor's last line.
QByteArray Wait_For_Log(const QString &Log)
{
    // This waits up to 60 seconds. On a timeout it records a failure but still returns whatever
    // the log holds.
    EXPECT_TRUE(QTest::qWaitFor([&Log] { return TestSupport::Read_Bytes(Log).endsWith("END\n"); }, 60000))
        << "the editor never wrote its last line";
    return TestSupport::Read_Bytes(Log);
}
}

// The file name itself contains "%line", a space and quotes, yet it always arrives as one
// argument. Placeholders are filled only after the template is split, so the file name is never
// read as template text.
TEST(Editor_Launch, placeholders_are_filled_inside_each_argument_after_splitting)
{
    const QString Editor = Write_Fake_Editor(App(QStringLiteral("bin")), App(QStringLiteral("unused.log")));
    const QString File = QStringLiteral("/tmp/a b/%line \"x\".po");
    struct Case {
        const char *Parameters;
        QStringList Expected;
    } Cases[] = {
        {"%file -n%line", {File, QStringLiteral("-n12")}},
        {"+%line \"%file\"", {QStringLiteral("+12"), File}},
        {"--goto=%file:%line", {QStringLiteral("--goto=") + File + QStringLiteral(":12")}},
        // Placeholders are case-sensitive; other text passes unchanged.
        {"-w %FILE --new", {QStringLiteral("-w"), QStringLiteral("%FILE"), QStringLiteral("--new")}},
        {"", {File, QStringLiteral("-n12")}},
    };
    for (const Case &C : Cases) {
        const TEditor_Launch L = Editor_Launch(Editor, QString::fromLatin1(C.Parameters), File, 12);
        EXPECT_FALSE(L.Use_Desktop) << C.Parameters;
        EXPECT_EQ(L.Program, Editor);
        EXPECT_EQ(L.Arguments, C.Expected) << C.Parameters;
    }
}

// PATH is changed only around the call, so the program's name is looked up while Editor_Launch
// runs.
TEST(Editor_Launch, a_missing_editor_falls_back_to_path_then_to_the_desktop_without_a_line)
{
    const QString Folder = App(QStringLiteral("path_bin"));
    const QString Editor = Write_Fake_Editor(Folder, App(QStringLiteral("unused.log")));
    const QByteArray Old_Path = qgetenv("PATH");
    qputenv("PATH", Folder.toUtf8() + ':' + Old_Path);
    const TEditor_Launch On_Path =
        Editor_Launch(QStringLiteral("fake-editor"), QStringLiteral("%file"), QStringLiteral("/tmp/c.po"), 3);
    qputenv("PATH", Old_Path);
    EXPECT_FALSE(On_Path.Use_Desktop);
    // The paths are compared in canonical form, so a different spelling of the same file still
    // matches.
    EXPECT_EQ(QFileInfo(On_Path.Program).canonicalFilePath(), QFileInfo(Editor).canonicalFilePath());

    // An absolute path that does not exist, a name not on PATH, and an empty name all fall back to
    // opening the file itself, with no arguments, so the line number is lost.
    for (const QString &Missing :
         {App(QStringLiteral("no/such/editor")), QStringLiteral("no-such-editor-xyz"), QString()}) {
        const TEditor_Launch L =
            Editor_Launch(Missing, QStringLiteral("%file -n%line"), QStringLiteral("/tmp/c.po"), 3);
        EXPECT_TRUE(L.Use_Desktop) << Missing.toStdString();
        EXPECT_EQ(L.Program, QStringLiteral("/tmp/c.po"));
        EXPECT_TRUE(L.Arguments.isEmpty());
    }

    Options.Editor = {App(QStringLiteral("no/such/editor")), QStringLiteral("%file -n%line")};
    QList<Foundation::TLaunch_Request> Launched;
    {
        // The hook records each request and returns true while the scope lives, so nothing is
        // really launched here.
        Foundation::TLaunch_Hook_Scope Hook([&](const Foundation::TLaunch_Request &R) {
            Launched << R;
            return true;
        });
        Open_In_External_Editor(QStringLiteral("/tmp/c d.po"), 7);
    }
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Kind_Of, Foundation::TLaunch_Request::Open_Url);
    // The desktop request carries a URL whose local path is the file name, space included.
    EXPECT_EQ(QUrl(Launched[0].Program).toLocalFile(), QStringLiteral("/tmp/c d.po"));
}

TEST(Open_In_External_Editor, a_hostile_file_name_arrives_as_exactly_two_arguments_and_nothing_else_runs)
{
    const QString Log = App(QStringLiteral("editor.log"));
    // An old log would already end with "END" and would end the wait too early.
    QFile::remove(Log);
    const QString Editor = Write_Fake_Editor(App(QStringLiteral("bin2")), Log);
    const QString Folder = App(QStringLiteral("work"));
    QDir().mkpath(Folder);
    // The name holds quotes, a command substitution and a semicolon. A shell would split this name
    // and run the touch commands in it.
    const QString File = Folder + QStringLiteral("/my \"file\" $(touch x); touch y.po");
    TestSupport::Write_Bytes(File, "msgid \"\"\nmsgstr \"\"\n");
    Options.Editor = {Editor, QStringLiteral("%file -n%line")};

    const QString Old_Dir = QDir::currentPath();
    // The working folder is switched to the work folder, so any touch run by a shell would leave
    // its files here or in the old folder, and both are checked.
    QDir::setCurrent(Folder);
    Open_In_External_Editor(File, 12);
    const QByteArray Bytes = Wait_For_Log(Log);
    QDir::setCurrent(Old_Dir);

    // Exactly two arguments arrive, each ending in a NUL, followed by the script's last line.
    EXPECT_EQ(Bytes, File.toUtf8() + '\0' + "-n12" + '\0' + "END\n");
    for (const char *Name : {"x", "y.po"}) {
        EXPECT_FALSE(QFile::exists(Folder + u'/' + QLatin1String(Name))) << Name;
        EXPECT_FALSE(QFile::exists(Old_Dir + u'/' + QLatin1String(Name))) << Name;
    }
}

namespace {
// Each box is recorded in Shown and answered with Answer.
struct Windows_Fixture : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    QStringList Shown;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Answers;
    int Answer = uMsgBox::IDCANCEL;
    void SetUp() override
    {
        Reset_Main_State();
        Options = TOptions();
        Set_Default_Options(Options);
        Window = std::make_unique<Tfrm_main>();
        // These global windows are built before each test and deleted after it.
        frm_Pretty_Text = new Tfrm_Pretty_Text();
        frm_New_Catalog = new Tfrm_New_Catalog();
        Answers = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Shown << R.Text;
            return Answer;
        });
    }
    // The hook goes first, and the global pointers are set to null after deletion, so no later
    // test sees a deleted window.
    void TearDown() override
    {
        Answers.reset();
        delete frm_Pretty_Text;
        frm_Pretty_Text = nullptr;
        delete frm_New_Catalog;
        frm_New_Catalog = nullptr;
        Po_List.reset();
        Window.reset();
    }
};
}

TEST_F(Windows_Fixture, pretty_text_gets_the_display_texts_and_never_the_header)
{
    Po_List = std::make_unique<TPoList>();
    TPoEntry Header;
    // Entry 0 is a header, with an empty msgid and msgstr.
    Header.Msgid.Value = Header.Msgstr.Value = QStringLiteral("\"\"");
    Po_List->Append_Raw(Header);
    TPoEntry E;
    E.Msgid.Value = QStringLiteral("\"Say \\\"hi\\\"\\n\"");
    E.Msgid.Lines = {QStringLiteral("\"to all\"")};
    E.Msgstr.Value = QStringLiteral("\"\"");
    E.Plural = true;
    E.Msgstr_Forms = {TPoMessage{QStringLiteral("\"Dis \\\"salut\\\"\""), {}, false}};
    Po_List->Append_Raw(E);

    // For the header nothing is shown and no message box comes up.
    Show_Pretty_Text(0);
    EXPECT_TRUE(frm_Pretty_Text->Source_Text.isEmpty());
    EXPECT_TRUE(Shown.isEmpty());
    Show_Pretty_Text(1);
    // Escaped quotes are unescaped, "\n" stays as the two characters backslash and n, and the
    // continuation line follows after "\r\n".
    EXPECT_EQ(frm_Pretty_Text->Source_Text, QStringLiteral("Say \"hi\"\\n\r\nto all"));
    // The entry is plural, so the translation comes from its first form and not from Msgstr.
    EXPECT_EQ(frm_Pretty_Text->Translation_Text, QStringLiteral("Dis \"salut\""));
}

TEST_F(Windows_Fixture, cancelling_the_save_question_keeps_the_wizard_closed_and_returns_false)
{
    Po_List = std::make_unique<TPoList>();
    Po_List->Set_FileName(App(QStringLiteral("open.po")));
    Po_List->Modified = true;
    // A Created flag left set from earlier must not let the wizard report success.
    frm_New_Catalog->Created = true;  // left over from a catalog made earlier
    Answer = uMsgBox::IDCANCEL;
    // Cancelling the save question ends the call before the wizard opens: it returns false, and
    // only one box was shown.
    EXPECT_FALSE(New_Catalog_Wizard());
    ASSERT_EQ(Shown.size(), 1);  // the save question, and no wizard
    EXPECT_TRUE(Po_List->Modified);
}

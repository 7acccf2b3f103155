// The built program as its own process: it opens its catalog argument without ever being
// activated (an X server without a window manager), a SIGTERM ends it cleanly, and damaged or
// huge state files cost it no settings and no memory.
#include "common/test_support.h"
#include "foundation/options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// An X server of the test's own, and xdotool on it.
struct TX_Server {
    QProcess Server;
    QString Display;

    bool Start()
    {
        // -noreset: left alone, the server starts over each time its last client leaves (a program
        // ended, an xdotool call done), and a client that connects meanwhile is turned away.
        Server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24")});
        if (!Server.waitForStarted(30000) ||
            !QTest::qWaitFor([&] { return Server.canReadLine() || Server.state() == QProcess::NotRunning; }, 60000))
            return false;
        Display = u':' + QString::fromLatin1(Server.readLine()).trimmed();
        return Display.size() > 1;
    }
    ~TX_Server()
    {
        Server.terminate();
        Server.waitForFinished(10000);
    }
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        Env.insert(QStringLiteral("DISPLAY"), Display);
        return Env;
    }
    QString Xdotool(const QStringList &Args) const
    {
        QProcess Tool;
        Tool.setProcessEnvironment(Environment());
        Tool.start(QStringLiteral("xdotool"), Args);
        if (!Tool.waitForFinished(30000))
            Tool.kill();
        return QString::fromLatin1(Tool.readAllStandardOutput()).trimmed();
    }
    // The program's shown windows captioned Name whose size passes Fits.
    QStringList Windows(const QString &Name, const std::function<bool(QSize)> &Fits) const
    {
        QStringList Shown;
        const QString Found =
            Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), Name});
        for (const QString &Id : Found.split(u'\n', Qt::SkipEmptyParts)) {
            const QString Shape = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), Id});
            const auto Value = [&Shape](const QString &Key) {
                const qsizetype At = Shape.indexOf(Key + u'=');
                return At < 0 ? -1 : Shape.mid(At + Key.size() + 1).section(u'\n', 0, 0).toInt();
            };
            if (Fits(QSize(Value(QStringLiteral("WIDTH")), Value(QStringLiteral("HEIGHT")))))
                Shown << Id;
        }
        return Shown;
    }
    // The program's message boxes on the screen: windows captioned with its name alone, too low
    // for the main window.
    QStringList Message_Boxes() const
    {
        return Windows(QStringLiteral("^Tarnelo$"),
                       [](QSize Size) { return Size.height() >= 0 && Size.height() < 400; });
    }
    // The start window: captioned like the boxes, of its own fixed size.
    QStringList Start_Windows() const
    {
        return Windows(QStringLiteral("^Tarnelo$"), [](QSize Size) { return Size == QSize(692, 534); });
    }
    // Answers the one message box on the screen with Enter, as a user does.
    bool Answer_Message_Box() const
    {
        QStringList Boxes;
        if (!QTest::qWaitFor([&] { return !(Boxes = Message_Boxes()).isEmpty(); }, 60000) || Boxes.size() != 1)
            return false;
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Boxes.first()});
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        return QTest::qWaitFor([&] { return Message_Boxes().isEmpty(); }, 60000);
    }
};

struct Program_Process : ::testing::Test {
    QTemporaryDir Folder;  // the program folder of the copy under test
    QProcess Program;

    QString Path(const QString &Relative) const { return Folder.filePath(Relative); }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARNELO_PROGRAM), Path(QStringLiteral("tarnelo"))));
        ASSERT_TRUE(TestSupport::Write_Bytes(
            Path(QStringLiteral("catalog.po")),
            "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"One\"\nmsgstr \"Un\"\n"));
    }
    void TearDown() override
    {
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(5000);
        }
    }

    void Start(const QStringList &Args, const QProcessEnvironment &Env)
    {
        Program.setProcessEnvironment(Env);
        Program.setProcessChannelMode(QProcess::ForwardedChannels);
        Program.start(Path(QStringLiteral("tarnelo")), Args);
        ASSERT_TRUE(Program.waitForStarted(30000));
    }
    QString Options_Text() const
    {
        return QString::fromUtf8(TestSupport::Read_Bytes(Path(QStringLiteral("user/options.sml"))));
    }
    void Terminate(int Within_Ms = 60000)
    {
        ::kill(pid_t(Program.processId()), SIGTERM);
        ASSERT_TRUE(Program.waitForFinished(Within_Ms)) << "still running " << Within_Ms << " ms after SIGTERM";
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    }
    // Opening the catalog argument saves the options: the start-up is over.
    bool Started() const
    {
        return QTest::qWaitFor([&] { return Options_Text().contains(Path(QStringLiteral("catalog.po"))); }, 60000);
    }
    // The most memory the running program has held, in kB.
    qint64 Peak_Memory() const
    {
        QFile Status(QStringLiteral("/proc/%1/status").arg(Program.processId()));
        if (!Status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &Line : Status.readAll().split('\n'))
            if (Line.startsWith("VmHWM:"))
                return Line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }
};

TEST_F(Program_Process, sigterm_removes_the_temporary_folder_and_writes_the_recent_list)
{
    const QString Catalog = Path(QStringLiteral("catalog.po"));
    const QByteArray Source = TestSupport::Read_Bytes(Catalog);
    // A folder left by a copy that no longer runs goes at start-up.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("~temp/999999999"))));

    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Start({Catalog}, Env);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Options_Text().contains(Catalog); }, 60000));
    EXPECT_FALSE(QDir(Path(QStringLiteral("~temp/999999999"))).exists());
    // What the running copy keeps in its own temporary folder.
    const QString Own_Temp = Path(QStringLiteral("~temp/%1").arg(Program.processId()));
    ASSERT_TRUE(TestSupport::Write_Bytes(Own_Temp + QStringLiteral("/converted.po"), "msgid \"\"\n"));

    Terminate();
    EXPECT_FALSE(QDir(Own_Temp).exists());
    EXPECT_TRUE(
        QString::fromUtf8(TestSupport::Read_Bytes(Path(QStringLiteral("user/recent_files.txt")))).contains(Catalog));
    EXPECT_EQ(TestSupport::Read_Bytes(Catalog), Source);
}

TEST_F(Program_Process, a_catalog_argument_opens_on_an_x_server_that_never_activates_the_window)
{
    TARNELO_NEED_TOOL("Xvfb");
    TX_Server X;
    ASSERT_TRUE(X.Start());
    Start({Path(QStringLiteral("catalog.po"))}, X.Environment());
    // No window manager: nothing activates the window, yet the argument is opened at once (not
    // when something happens to activate the window much later).
    ASSERT_TRUE(QTest::qWaitFor([&] { return Options_Text().contains(Path(QStringLiteral("catalog.po"))); }, 60000));
    Terminate();
}

TEST_F(Program_Process, a_settings_file_with_a_damaged_line_keeps_every_other_setting_and_is_told_about_once)
{
    TARNELO_NEED_TOOL("Xvfb");
    TARNELO_NEED_TOOL("xdotool");
    TOptions Saved;
    Set_Default_Options(Saved);
    Saved.FileName = Path(QStringLiteral("user/options.sml"));
    Saved.Show_Intro = false;
    Saved.Translator.Name = QStringLiteral("Ann Smith");
    Saved.Translator.Email = QStringLiteral("ann@example.org");
    Saved.Translator.Language_Team = QStringLiteral("Arabic Team");
    Saved.Translation_Font = {QStringLiteral("Noto Sans"), QStringLiteral("Arabic"), 14};
    Saved.TM.Active_TM = {QStringLiteral("tm/ar.po"), false};
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("user"))));
    ASSERT_TRUE(Save_Options(Saved));
    const QByteArray Damaged = TestSupport::Read_Bytes(Saved.FileName).replace("Arabic Team", "Arabic\xFF Team");
    ASSERT_TRUE(TestSupport::Write_Bytes(Saved.FileName, Damaged));

    TX_Server X;
    ASSERT_TRUE(X.Start());
    Start({Path(QStringLiteral("catalog.po"))}, X.Environment());
    ASSERT_TRUE(X.Answer_Message_Box()) << "one message box about the settings file";
    // A second box would hold the start-up before the catalog opens.
    ASSERT_TRUE(Started());
    EXPECT_TRUE(X.Message_Boxes().isEmpty());
    Terminate();

    EXPECT_EQ(TestSupport::Read_Bytes(Saved.FileName + QStringLiteral(".bad")), Damaged);
    const QString Text = Options_Text();
    for (const QString &Line :
         {QStringLiteral("\n  Translator = Ann Smith\n"), QStringLiteral("\n    Email = ann@example.org\n"),
          QStringLiteral("\n  Translation text font\n    Face = Noto Sans\n    Script = Arabic\n    Size = 14\n"),
          QStringLiteral("\n      Path = tm/ar.po\n"), QStringLiteral("\n  Show introductory window = false\n")})
        EXPECT_TRUE(Text.contains(Line)) << Line.toStdString() << " is not in\n" << Text.toStdString();
}

// A logout or a kill must not wait for a question that nobody answers: whatever the program shows
// at the moment, a message box, the start window or a file dialog, SIGTERM ends it within seconds.
TEST_F(Program_Process, sigterm_ends_the_program_from_every_start_up_state_within_seconds)
{
    TARNELO_NEED_TOOL("Xvfb");
    TARNELO_NEED_TOOL("xdotool");
    TX_Server X;
    ASSERT_TRUE(X.Start());
    const auto Any_Size = [](QSize) { return true; };
    struct Case {
        const char *State;
        bool Damaged_Options;
        bool Catalog;
        // Brings the program into the state; false when it does not get there.
        std::function<bool()> Reach;
    };
    const Case Cases[] = {
        {"the box about a damaged settings file, no catalog", true, false,
         [&] { return QTest::qWaitFor([&] { return !X.Message_Boxes().isEmpty(); }, 60000); }},
        // The start window comes after the box is answered, never under it.
        {"the start window after the box is answered", true, false,
         [&] {
             if (!X.Answer_Message_Box() || !QTest::qWaitFor([&] { return !X.Start_Windows().isEmpty(); }, 60000))
                 return false;
             return X.Message_Boxes().isEmpty();
         }},
        {"the open dialog over a catalog", false, true,
         [&] {
             QStringList Main;
             if (!QTest::qWaitFor(
                     [&] { return !(Main = X.Windows(QStringLiteral("^Tarnelo - "), Any_Size)).isEmpty(); }, 60000))
                 return false;
             const QStringList Before = X.Windows(QStringLiteral("."), Any_Size);
             X.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Main.first()});
             X.Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+o")});
             return QTest::qWaitFor([&] { return X.Windows(QStringLiteral("."), Any_Size).size() > Before.size(); },
                                    60000);
         }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.State);
        TOptions Saved;
        Set_Default_Options(Saved);
        Saved.FileName = Path(QStringLiteral("user/options.sml"));
        Saved.Show_Intro = true;
        Saved.Translator.Name = QStringLiteral("Ann Smith");
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("user"))));
        ASSERT_TRUE(Save_Options(Saved));
        if (C.Damaged_Options) {
            const QByteArray Damaged = TestSupport::Read_Bytes(Saved.FileName).replace("Ann Smith", "Ann\xFF Smith");
            ASSERT_TRUE(TestSupport::Write_Bytes(Saved.FileName, Damaged));
        }
        Start(C.Catalog ? QStringList{Path(QStringLiteral("catalog.po"))} : QStringList{}, X.Environment());
        ASSERT_TRUE(C.Reach());
        Terminate(60000);
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(5000);
        }
    }
}

TEST_F(Program_Process, a_huge_search_history_costs_no_more_than_a_small_one_at_start_and_is_trimmed_at_exit)
{
    TARNELO_NEED_TOOL("Xvfb");
    TARNELO_NEED_TOOL("xdotool");
    TOptions Quiet;
    Set_Default_Options(Quiet);
    Quiet.FileName = Path(QStringLiteral("user/options.sml"));
    Quiet.Show_Intro = false;
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("user"))));
    ASSERT_TRUE(Save_Options(Quiet));
    const QString History = Path(QStringLiteral("user/search_history.txt"));
    const QByteArray Line("a text searched for once\r\n");
    const int Huge = (20 << 20) / int(Line.size());  // 20 MB
    TX_Server X;
    ASSERT_TRUE(X.Start());

    qint64 Peak[2] = {};
    for (const int Lines : {50, Huge}) {
        SCOPED_TRACE(Lines);
        ASSERT_TRUE(TestSupport::Write_Bytes(History, Line.repeated(Lines)));
        // Without the catalog, which Started() waits for; written over what the last run saved, as
        // a file this test makes anew.
        Quiet.Synced = {};
        ASSERT_TRUE(Save_Options(Quiet));
        Start({Path(QStringLiteral("catalog.po"))}, X.Environment());
        if (Lines > 50) {
            ASSERT_TRUE(X.Answer_Message_Box()) << "one message box about the history past its bound";
        }
        ASSERT_TRUE(Started());
        Peak[Lines > 50] = Peak_Memory();
        Terminate();
        EXPECT_EQ(TestSupport::Read_Bytes(History).count('\n'), std::min(Lines, 100));
    }
    EXPECT_GT(Peak[0], 0);
    EXPECT_LT(Peak[1], Peak[0] + 8 * 1024) << "kB at start with a 20 MB history against a small one";
    EXPECT_EQ(QFileInfo(History + QStringLiteral(".bad")).size(), Line.size() * Huge);
}

}  // namespace

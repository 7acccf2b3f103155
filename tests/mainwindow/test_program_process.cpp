// The built program as its own process: it opens its catalog argument without ever being
// activated (an X server without a window manager), and a SIGTERM ends it cleanly.
#include "common/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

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
        ASSERT_TRUE(Program.waitForStarted(10000));
    }
    QString Options_Text() const
    {
        return QString::fromUtf8(TestSupport::Read_Bytes(Path(QStringLiteral("user/options.sml"))));
    }
    void Terminate()
    {
        ::kill(pid_t(Program.processId()), SIGTERM);
        ASSERT_TRUE(Program.waitForFinished(20000));
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return Options_Text().contains(Catalog); }, 30000));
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
    const QString Xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QProcess Server;
    Server.start(Xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")});
    ASSERT_TRUE(Server.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server.canReadLine() || Server.state() == QProcess::NotRunning; }, 20000));
    const QString Display = QString::fromLatin1(Server.readLine()).trimmed();
    ASSERT_FALSE(Display.isEmpty());

    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Env.insert(QStringLiteral("DISPLAY"), u':' + Display);
    Start({Path(QStringLiteral("catalog.po"))}, Env);
    // No window manager: nothing activates the window, yet the argument is opened at once (not
    // when something happens to activate the window much later).
    ASSERT_TRUE(QTest::qWaitFor([&] { return Options_Text().contains(Path(QStringLiteral("catalog.po"))); }, 20000));
    Terminate();
    Server.terminate();
    Server.waitForFinished(10000);
}

}  // namespace

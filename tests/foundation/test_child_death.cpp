// The children the program waits on never outlive it: a termination request ends them with the
// program at once, and the system kills them when the program itself is killed. A program whose
// main loop never answers the request still ends.
#include "foundation/process_tree.h"
#include "foundation/termination_watch.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Alive and not a zombie that nobody has reaped yet.
bool Alive(qint64 Pid)
{
    QFile Stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!Stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Line = Stat.readAll();
    const qsizetype Name_End = Line.lastIndexOf(')');
    return Name_End > 0 && Name_End + 2 < Line.size() && Line[Name_End + 2] != 'Z' && Line[Name_End + 2] != 'X';
}

QByteArray Command_Name(qint64 Pid)
{
    QFile Comm(QStringLiteral("/proc/%1/comm").arg(Pid));
    return Comm.open(QIODevice::ReadOnly) ? Comm.readAll().trimmed() : QByteArray();
}

class Child_Death : public testing::Test {
protected:
    void TearDown() override
    {
        if (Helper.state() != QProcess::NotRunning) {
            Helper.kill();
            Helper.waitForFinished(5000);
        }
        if (Child > 0 && Alive(Child))
            ::kill(pid_t(Child), SIGKILL);
    }

    void Start(const QStringList &Args)
    {
        Helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Helper.start(QStringLiteral(TARNELO_CHILD_HELPER), Args);
        ASSERT_TRUE(Helper.waitForStarted(30000));
    }

    // The helper's child once it runs its own program (past the start's set-up).
    void Wait_For_Child(const QByteArray &Name)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const qint64 Pid : uProcess_Tree::Tree_Usage(Helper.processId()).Descendants)
                    if (Command_Name(Pid) == Name) {
                        Child = Pid;
                        return true;
                    }
                return false;
            },
            30000));
    }

    QProcess Helper;
    qint64 Child = 0;
};

TEST_F(Child_Death, a_child_of_the_runner_ends_with_the_program_whether_it_is_asked_to_end_or_killed)
{
    for (const int Signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(Signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        Start({QStringLiteral("run"), QStringLiteral("sleep"), QStringLiteral("300")});
        Wait_For_Child("sleep");
        ::kill(pid_t(Helper.processId()), Signal);
        EXPECT_TRUE(Helper.waitForFinished(5000)) << "the program is still running 5 s after the signal";
        if (Signal == SIGTERM) {
            EXPECT_EQ(Helper.exitStatus(), QProcess::NormalExit);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Alive(Child); }, 5000))
            << "the child outlived the program by 5 s";
        TearDown();
        Child = 0;
    }
}

TEST_F(Child_Death, a_program_whose_main_loop_never_answers_still_ends_after_the_grace)
{
    Start({QStringLiteral("busy")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Helper.canReadLine(); }, 30000)) << "the watch was never set up";
    ::kill(pid_t(Helper.processId()), SIGTERM);
    EXPECT_TRUE(Helper.waitForFinished(int(TTermination_Watch::Grace_Seconds) * 1000 + 3000));
    EXPECT_EQ(Helper.exitStatus(), QProcess::CrashExit);
}

}  // namespace

// The process runner with real child programs, the gettext tool lookup and the runner's test seam.
#include "foundation/console.h"

#include "common/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {
using uConsole::Run_Console;
using uConsole::TConsole_Options;
using uConsole::TConsole_Result;

// Processes that are children of this test program right now.
QStringList own_children()
{
    QStringList pids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task) + QStringLiteral("/children"));
        if (file.open(QIODevice::ReadOnly))
            pids += QString::fromLatin1(file.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return pids;
}

TConsole_Options with_limit(int time_limit_ms)
{
    TConsole_Options options;
    options.Time_Limit_Ms = time_limit_ms;
    return options;
}

TEST(Console, MissingProgramIsNotStarted)
{
    QStringList output{"kept"};
    TConsole_Result result;
    EXPECT_FALSE(Run_Console(QStringLiteral("/no/such/program"), {}, &output, {}, &result));
    EXPECT_FALSE(Run_Console(QStringLiteral("no-such-program-here --help"), &output));
    EXPECT_FALSE(Run_Console(QStringLiteral("   "), &output));
    EXPECT_FALSE(result.Started);
    EXPECT_EQ(output, QStringList{"kept"});
}

TEST(Console, MergedOutputIsAppendedToExistingLines)
{
    QStringList output{"first", "second"};
    TConsole_Result result;
    ASSERT_TRUE(Run_Console(QStringLiteral("/bin/sh"),
                            {"-c", "echo out; echo err 1>&2; printf 'caf\\303\\251\\r\\nlast'; exit 3"}, &output, {},
                            &result));
    EXPECT_EQ(output, (QStringList{"first", "second", "out", "err", QString::fromUtf8("café"), "last"}));
    EXPECT_EQ(result.Exit_Code, 3);
    EXPECT_FALSE(result.Timed_Out);

    // Without an output list the output is read and dropped.
    EXPECT_TRUE(Run_Console(QStringLiteral("/bin/sh"), {"-c", "echo dropped"}, nullptr));
}

TEST(Console, ChildHasNoStandardInput)
{
    QStringList output;
    ASSERT_TRUE(Run_Console(QStringLiteral("/bin/sh"), {"-c", "cat; echo done"}, &output, with_limit(10000)));
    EXPECT_EQ(output, QStringList{"done"});
}

TEST(Console, ArgumentsArriveWhole)
{
    const QString tricky = QStringLiteral("a b \"c\" 'd'; echo injected $HOME `id`");
    QStringList output;
    ASSERT_TRUE(Run_Console(QStringLiteral("printf"), {"[%s]\\n", tricky}, &output));
    EXPECT_EQ(output, QStringList{"[" + tricky + "]"});

    // A typed command line is split into words, never given to a shell.
    output.clear();
    ASSERT_TRUE(Run_Console(QStringLiteral("printf \"[%s]\" \"x y; echo injected\" 'z'"), &output));
    EXPECT_EQ(output, QStringList{"[x y; echo injected]['z']"});
}

TEST(Console, LargeOutputIsDrainedAndCapped)
{
    QStringList output;
    TConsole_Result result;
    // Undrained, the writer would block until the time limit.
    ASSERT_TRUE(Run_Console(QStringLiteral("/bin/sh"), {"-c", "head -c 600000 /dev/zero | tr '\\0' x"}, &output,
                            with_limit(60000), &result));
    EXPECT_FALSE(result.Timed_Out);
    EXPECT_EQ(result.Exit_Code, 0);
    EXPECT_EQ(result.Bytes_Read, 600000);
    ASSERT_EQ(output.size(), 1);
    EXPECT_EQ(output[0].size(), uConsole::Default_Capture_Limit);
    EXPECT_TRUE(own_children().isEmpty());
}

TEST(Console, CaptureLimitNeverSplitsACharacter)
{
    TConsole_Options options;
    options.Capture_Limit = 4;
    QStringList output;
    ASSERT_TRUE(Run_Console(QStringLiteral("printf"), {"\\342\\202\\254\\342\\202\\254"}, &output, options));
    EXPECT_EQ(output, QStringList{QString::fromUtf8("€")});
}

TEST(Console, TimeLimitEndsOnlyThatChild)
{
    QStringList output;
    TConsole_Result result;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Run_Console(QStringLiteral("/bin/sh"), {"-c", "echo started; exec sleep 120"}, &output, with_limit(300),
                            &result));
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(result.Started);
    EXPECT_TRUE(result.Timed_Out);
    EXPECT_EQ(result.Exit_Code, -1);
    EXPECT_EQ(output, QStringList{"started"});
    EXPECT_TRUE(own_children().isEmpty());
}

// Whether the process is gone: ended, or ended and not yet reaped.
bool gone(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

// Timed by its work: each script prints the id of the process that works or waits, started by a
// shell that waits for it, so the program Run_Console watches does nothing itself.
TEST(Console, WorkLimitCountsWhatTheProgramStartedAndEndsItAll)
{
    const struct {
        const char *fault;
        const char *script;
        int cpu_limit_ms;
        int stall_limit_ms;
        bool timed_out;
    } cases[] = {
        {"a worker busy for longer than the stall limit under an idle launcher is ended as hung",
         "timeout 4 sh -c 'while :; do :; done' & echo $!; wait", 60000, 2000, false},
        {"a worker that waits on nothing is never ended, or ended alone", "sleep 600 & echo $!; wait", 60000, 2000,
         true},
        {"a worker that spins is never ended, or ended alone", "sh -c 'while :; do :; done' & echo $!; wait", 1000,
         60000, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        TConsole_Options options;
        options.Cpu_Limit_Ms = c.cpu_limit_ms;
        options.Stall_Limit_Ms = c.stall_limit_ms;
        // The clock's limit has no say.
        options.Time_Limit_Ms = 1;
        QStringList output;
        TConsole_Result result;
        ASSERT_TRUE(Run_Console(QStringLiteral("/bin/sh"), {"-c", c.script}, &output, options, &result));
        EXPECT_EQ(result.Timed_Out, c.timed_out);
        ASSERT_FALSE(output.isEmpty());
        const QString worker = output.first();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone(worker); }, 60000)) << "left running: " << worker.toStdString();
        EXPECT_TRUE(own_children().isEmpty());
    }
}

TEST(Console, EventsAreProcessedWhileWaiting)
{
    bool fired = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&fired] { fired = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(Run_Console(QStringLiteral("sleep"), {"0.5"}, nullptr));
    EXPECT_TRUE(fired);
}

// A screen reader's questions come from the accessibility bus's own thread as calls posted to the
// interface thread, each awaited before the next: while a run is waited on, each is answered the
// moment it comes. A wait that looked at its events only between sleeps on the program (a tenth of a
// second each) would answer some thirty in three seconds.
TEST(Console, QuestionsFromAnotherThreadAreAnsweredAtOnceWhileWaiting)
{
    QObject answerer;
    std::atomic<bool> running{true};
    std::atomic<int> answered{0};
    std::thread asker([&] {
        while (running) {
            const auto done = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(&answerer, [done] { done->release(); }, Qt::QueuedConnection);
            while (!done->tryAcquire(1, 50))
                if (!running)
                    return;
            ++answered;
        }
    });
    const bool started = Run_Console(QStringLiteral("sleep"), {"3"}, nullptr);
    running = false;
    asker.join();
    ASSERT_TRUE(started);
    EXPECT_GT(answered.load(), 150);
}

TEST(Console, HookReceivesTheSplitCommand)
{
    uConsole::TConsole_Request seen;
    const uConsole::TConsole_Hook_Scope hook(
        [&seen](const uConsole::TConsole_Request &request, QStringList *output, TConsole_Result *result) {
            seen = request;
            output->append(QStringLiteral("from hook"));
            result->Started = true;
            result->Exit_Code = 1;
            return true;
        });
    QStringList output;
    TConsole_Result result;
    EXPECT_TRUE(Run_Console(QStringLiteral("msgfmt -v \"my file.po\""), &output, with_limit(5), &result));
    EXPECT_EQ(seen.Program, "msgfmt");
    EXPECT_EQ(seen.Arguments, (QStringList{"-v", "my file.po"}));
    EXPECT_EQ(seen.Options.Time_Limit_Ms, 5);
    EXPECT_EQ(output, QStringList{"from hook"});
    EXPECT_EQ(result.Exit_Code, 1);
}

TEST(Console, OutputLinesSplitAtEveryLineBreak)
{
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"a\r\nb\rc\n", {"old", "a", "b", "c"}},
        {"x\n\ny", {"old", "x", "", "y"}},
        {"", {"old"}},
    };
    for (const auto &c : cases) {
        QStringList lines{"old"};
        uConsole::Append_Output_Lines(lines, QString::fromLatin1(c.text));
        EXPECT_EQ(lines, c.expected) << c.text;
    }
}

TEST(Console, GettextToolsBesideTheProgramComeFirst)
{
    const QString folder = TestSupport::App_Folder() + QStringLiteral("gettext/");
    const QString tool = folder + QStringLiteral("msgfmt");
    ASSERT_TRUE(TestSupport::Write_Bytes(tool, "#!/bin/sh\necho local msgfmt\n"));

    // Not executable: the one on PATH (if any) is taken instead.
    EXPECT_NE(uConsole::Find_Gettext_Tool(QStringLiteral("msgfmt")), tool);
    QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner | QFile::ReadOwner);
    EXPECT_EQ(uConsole::Find_Gettext_Tool(QStringLiteral("msgfmt")), tool);
    EXPECT_EQ(uConsole::Find_Gettext_Tool(QStringLiteral("no-such-gettext-tool")), QString());
    QDir(folder).removeRecursively();

    const QProcessEnvironment environment = uConsole::Gettext_Environment();
    EXPECT_EQ(environment.value(QStringLiteral("LC_ALL")), "C.UTF-8");
    EXPECT_FALSE(environment.contains(QStringLiteral("LANGUAGE")));
}
}

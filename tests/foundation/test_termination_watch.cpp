// The termination watch: an end asked by SIGTERM or SIGHUP is known at once, on any thread, before
// the main loop hears of it, and only while a watch is there.
#include "foundation/termination_watch.h"

#include "foundation/console.h"
#include "foundation/process_tree.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <future>
#include <unistd.h>

TEST(Termination_Watch, an_end_asked_is_known_from_the_signals_moment_until_the_watch_goes)
{
    for (const int Signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(Signal);
        EXPECT_FALSE(TTermination_Watch::End_Asked());
        {
            TTermination_Watch Watch;
            QSignalSpy Requested(&Watch, &TTermination_Watch::Requested);
            EXPECT_FALSE(TTermination_Watch::End_Asked());
            std::raise(Signal);
            // Known before the main loop runs, and by a worker thread too.
            EXPECT_TRUE(TTermination_Watch::End_Asked());
            EXPECT_TRUE(std::async(std::launch::async, [] { return TTermination_Watch::End_Asked(); }).get());
            EXPECT_EQ(Requested.count(), 0);
            QTRY_COMPARE(Requested.count(), 1);
            EXPECT_EQ(Requested.first().first().toInt(), Signal);
        }
        EXPECT_FALSE(TTermination_Watch::End_Asked());
    }
}

// A program run and waited on by a thread without an event loop (the statistics of many files) ends
// once the end is asked, before the main loop hears of it; no run starts after it.
TEST(Termination_Watch, a_run_waited_on_ends_once_the_end_is_asked_and_none_starts_after)
{
    const TTermination_Watch Watch;
    auto Run = std::async(std::launch::async, [] {
        uConsole::TConsole_Result Result;
        uConsole::Run_Console(QStringLiteral("sleep"), {QStringLiteral("60")}, nullptr, {}, &Result);
        return Result;
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return !uProcess_Tree::Tree_Usage(::getpid()).Descendants.isEmpty(); }, 30000));
    std::raise(SIGTERM);
    ASSERT_EQ(Run.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const uConsole::TConsole_Result Ended = Run.get();
    EXPECT_TRUE(Ended.Started);
    EXPECT_TRUE(Ended.Ended);

    uConsole::TConsole_Result After;
    EXPECT_FALSE(uConsole::Run_Console(QStringLiteral("true"), {}, nullptr, {}, &After));
    EXPECT_TRUE(After.Ended);
    EXPECT_FALSE(After.Started);
}

// Where a long step gives way it learns that the program is to end: a signal, or the main window's
// close given while the step ran; otherwise it goes on, and the windows' pending work ran.
TEST(Termination_Watch, giving_way_stops_a_step_once_an_end_is_asked_and_runs_pending_work_otherwise)
{
    struct TCase {
        const char *Name;
        std::function<void()> Ask;
    };
    const TCase Cases[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"the window's close", [] { TTermination_Watch::Set_Close_Asked(true); }},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TTermination_Watch Watch;
        bool Ran = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&Ran] { Ran = true; }, Qt::QueuedConnection);
        EXPECT_EQ(Give_Way(TPump::Nothing), TStep::Go_On);
        EXPECT_FALSE(Ran);
        EXPECT_EQ(Give_Way(TPump::Paint), TStep::Go_On);
        EXPECT_TRUE(Ran) << "the pump ran the pending work";
        // A step of many pieces asks the mark at every piece, not only when it pumps.
        TLong_Step Step(TPump::Paint, 60 * 60 * 1000);
        EXPECT_EQ(Step.Give_Way(), TStep::Go_On);
        Case.Ask();
        EXPECT_EQ(Step.Give_Way(), TStep::Stop);
        EXPECT_EQ(Give_Way(TPump::Input), TStep::Stop);
        // Asked by a worker too, which pumps nothing.
        EXPECT_EQ(std::async(std::launch::async, [] { return Give_Way(TPump::Paint); }).get(), TStep::Stop);
        TTermination_Watch::Set_Close_Asked(false);
    }
}

// The termination watch: an end asked by SIGTERM or SIGHUP is known at once, on any thread, before
// the main loop hears of it, and only while a watch is there.
#include "foundation/termination_watch.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <future>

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

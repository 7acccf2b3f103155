// The file monitor: one change event per change of the watched file's time, none for its own
// resets, and a time read without opening the file.
#include "common/test_support.h"
#include "mainwindow/file_monitor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
struct Monitor_Fixture : ::testing::Test {
    QTemporaryDir Dir;
    QString Name = Dir.filePath(QStringLiteral("watched.po"));
    TFileMonitor Monitor;
    int Changes = 0;

    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\n"));
        Set_Time(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        Monitor.SetOnChange([this](TFileMonitor *Sender) {
            EXPECT_EQ(Sender, &Monitor);
            ++Changes;
        });
    }

    void Set_Time(const QDateTime &Time)
    {
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::ReadWrite));
        ASSERT_TRUE(File.setFileTime(Time, QFileDevice::FileModificationTime));
    }
};
}

TEST_F(Monitor_Fixture, polls_once_a_second_from_creation)
{
    EXPECT_EQ(Monitor.Timer()->interval(), 1000);
    EXPECT_TRUE(Monitor.Timer()->isActive());
    EXPECT_EQ(Monitor.FileTime(), 0);
}

TEST_F(Monitor_Fixture, ticks_without_a_file_or_without_a_change_report_nothing)
{
    Monitor.TimerTick();
    Monitor.SetFileName(Name);
    EXPECT_NE(Monitor.FileTime(), 0);
    Monitor.TimerTick();
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 0);
}

TEST_F(Monitor_Fixture, set_file_name_and_reset_take_the_new_time_silently)
{
    Monitor.SetFileName(Name);
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0)));
    Monitor.Reset();
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 0);
}

TEST_F(Monitor_Fixture, each_change_is_reported_once)
{
    Monitor.SetFileName(Name);
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0)));
    Monitor.TimerTick();
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    // Two writes within the same second are still two changes.
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0, 400)));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 2);
}

TEST_F(Monitor_Fixture, deleting_and_recreating_the_file_are_two_changes)
{
    Monitor.SetFileName(Name);
    ASSERT_TRUE(QFile::remove(Name));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Monitor.FileTime(), 0);
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\n"));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 2);
}

TEST_F(Monitor_Fixture, a_file_nobody_may_read_still_has_its_time)
{
    // The time comes from the folder entry; the file itself is never opened.
    ASSERT_TRUE(QFile::setPermissions(Name, QFileDevice::Permissions()));
    Monitor.SetFileName(Name);
    EXPECT_NE(Monitor.FileTime(), 0);
    QFile::setPermissions(Name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Monitor_Fixture, the_timer_drives_the_poll)
{
    Monitor.SetFileName(Name);
    Set_Time(QDateTime(QDate(2024, 5, 2), QTime(9, 0, 0)));
    Monitor.Timer()->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Changes > 0; }, 3000));
    EXPECT_EQ(Changes, 1);
}

// What a save compares with: the file as loaded or last saved, whatever the poll saw since.
TEST_F(Monitor_Fixture, a_change_since_the_load_counts_until_the_next_reset)
{
    const QDateTime Loaded(QDate(2024, 5, 1), QTime(10, 0, 0));
    const struct Case {
        const char *What;
        std::function<void(Monitor_Fixture &)> Change;
        bool Changed;
    } Cases[] = {
        {"nothing", [](Monitor_Fixture &) {}, false},
        {"a new time", [](Monitor_Fixture &F) { F.Set_Time(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1))); }, true},
        {"a new size at the old time",
         [Loaded](Monitor_Fixture &F) {
             ASSERT_TRUE(TestSupport::Write_Bytes(F.Name, "msgid \"\"\nmsgstr \"\"\n"));
             F.Set_Time(Loaded);
         },
         true},
        {"the file gone", [](Monitor_Fixture &F) { ASSERT_TRUE(QFile::remove(F.Name)); }, true},
    };
    for (const Case &C : Cases) {
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\n"));
        Set_Time(Loaded);
        Monitor.SetFileName(Name);
        C.Change(*this);
        EXPECT_EQ(Monitor.Changed_Since_Reset(), C.Changed) << C.What;
        // The poll reports the change without taking it as known.
        Monitor.TimerTick();
        EXPECT_EQ(Monitor.Changed_Since_Reset(), C.Changed) << C.What;
        Monitor.Reset();
        EXPECT_FALSE(Monitor.Changed_Since_Reset()) << C.What;
    }
    // A stamp taken before a long read: a write during the read is a change.
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\n"));
    const TFileMonitor::TStamp As_Read = TFileMonitor::Stamp_Of(Name);
    Set_Time(QDateTime(QDate(2024, 5, 3), QTime(8, 0, 0)));
    Monitor.SetFileName(Name, As_Read);
    EXPECT_TRUE(Monitor.Changed_Since_Reset());
}

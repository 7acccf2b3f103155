// The file monitor: one change event per change of the watched file's time, none for its own
// resets, and a time read without opening the file; in the shown main window, what the user is
// asked about another program's change, and when.
#include "common/pipe_watch.h"
#include "common/test_support.h"
#include "mainwindow/file_monitor.h"
#include "menu_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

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
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\nmsgstr \"\"\n"));
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0)));
    Monitor.TimerTick();
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    // Two writes within the same second are still two changes.
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\nmsgstr \"x\"\n"));
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0, 400)));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 2);
}

// A new time over the same bytes (touch, a checkout or sync of the same content) is no change, for
// the poll nor for the save; new bytes after it still are.
TEST_F(Monitor_Fixture, a_new_time_over_the_same_bytes_is_no_change)
{
    Monitor.SetFileName(Name);
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 0)));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Monitor.Changed_Since_Reset());
    // Rewritten with the same bytes, as a checkout does.
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\n"));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Monitor.Changed_Since_Reset());
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\nmsgstr \"\"\n"));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Monitor.Changed_Since_Reset());
    // Once asked about, a touch of the new bytes is no second change.
    Monitor.Mark_Seen();
    Set_Time(QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0)));
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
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

// Another program puts a named pipe in the watched file's place: the poll sees a change and tells
// it once, and neither it nor the question of a change since the load waits for a writer.
TEST_F(Monitor_Fixture, a_pipe_in_the_files_place_is_a_change_and_blocks_nothing)
{
    Monitor.SetFileName(Name);
    const TestSupport::TPipe_In_Place Pipe(Name);
    ASSERT_TRUE(Pipe.Made());
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    Monitor.TimerTick();
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Monitor.Changed_Since_Reset());
    Monitor.Mark_Seen();
    Monitor.Reset();
    EXPECT_FALSE(Pipe.Freed_A_Reader());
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
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\nmsgstr \"\"\n"));
    Set_Time(QDateTime(QDate(2024, 5, 2), QTime(9, 0, 0)));
    Monitor.Timer()->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Changes > 0; }, 60000));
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
        {"a new time over the same bytes",
         [](Monitor_Fixture &F) { F.Set_Time(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1))); }, false},
        {"new bytes of the same size at a new time",
         [](Monitor_Fixture &F) {
             ASSERT_TRUE(TestSupport::Write_Bytes(F.Name, "msgid \"x\"\n"));
             F.Set_Time(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 1)));
         },
         true},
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
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "msgid \"\"\nmsgstr \"\"\n"));
    Monitor.SetFileName(Name, As_Read);
    EXPECT_TRUE(Monitor.Changed_Since_Reset());
}

namespace {
// The shown, active main window with a catalog; every box is answered with Answer and recorded.
struct Watched_Window : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        Answer = uMsgBox::IDCANCEL;
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // The real poll, only quicker.
        Form->File_Monitor->Timer()->setInterval(100);
    }

    QString Load_Bytes(const QString &Name, const QByteArray &Bytes)
    {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Bytes));
        Current_File = Path;
        Load_Catalog();
        EXPECT_TRUE(Po_List);
        return Path;
    }

    void Press_Ctrl_S()
    {
        Form->g->setFocus();
        QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    }

    void Type_Translation(const QString &Text)
    {
        Select(1);
        Form->txtMsgStr->setFocus();
        QTest::keyClicks(Form->txtMsgStr, Text);
        ASSERT_TRUE(Po_List->Modified);
    }

    int Reload_Questions() const
    {
        return int(std::count_if(Asked.begin(), Asked.end(), [](const QString &Text) {
            return Text.contains(QStringLiteral("modified by another program.|Do you want to reload it?"));
        }));
    }

    // Another program writes Bytes over the file and gives it back its size and time, as cp -p does.
    static void Copy_Keeping_Time(const QString &Path, const QByteArray &Bytes)
    {
        struct stat Before;
        ASSERT_EQ(::stat(QFile::encodeName(Path).constData(), &Before), 0);
        ASSERT_EQ(qint64(Bytes.size()), qint64(Before.st_size));
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Bytes));
        const timespec Times[2] = {Before.st_atim, Before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), Times, 0), 0);
    }

    static void Touch(const QString &Path, int Seconds)
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::ReadWrite));
        ASSERT_TRUE(File.setFileTime(QDateTime::currentDateTime().addSecs(Seconds), QFileDevice::FileModificationTime));
    }

    // Another program changes the file's bytes, with a new time.
    static void Change_Elsewhere(const QString &Path)
    {
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(Path) + "\n# changed elsewhere\n"));
        Touch(Path, 60);
    }
};
}  // namespace

// A copy over the catalog that kept its size and time shows only in its bytes: Ctrl+S compares
// them before it writes, whichever way the catalog was read.
TEST_F(Watched_Window, ctrl_s_asks_before_it_writes_over_a_copy_that_kept_size_and_time)
{
    const QByteArray Utf8 = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("mainwindow/edit/basic.po")));
    const struct Case {
        const char *What;
        QByteArray Bytes;
    } Cases[] = {
        {"UTF-8", Utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Utf8},
        {"Latin-1", TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("po/latin1.po")))},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        const QString Path = Load_Bytes(QStringLiteral("copied.po"), C.Bytes);
        // Nothing changed: the save asks nothing, and neither does the next one after it.
        Press_Ctrl_S();
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 0);

        Type_Translation(QStringLiteral("Quitter"));
        QByteArray Theirs = TestSupport::Read_Bytes(Path);
        const qsizetype At = Theirs.indexOf("msgid \"\"");
        ASSERT_GE(At, 0);
        Theirs[At + 2] = 'S';  // "msSid": same size, other bytes
        Copy_Keeping_Time(Path, Theirs);
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 1);
        EXPECT_TRUE(TestSupport::Read_Bytes(Path) == Theirs) << "their copy was written over";
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Modified);

        // Overwrite writes ours; what it wrote is then the known file.
        Answer = uMsgBox::IDNO;
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 2);
        EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("Quitter"));
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 2);
        Answer = uMsgBox::IDCANCEL;
    }
}

// While the window stays active, the poll asks as soon as no menu or dialog is open, and asks once;
// after No the save still asks.
TEST_F(Watched_Window, a_change_is_offered_while_the_window_stays_active_once_no_menu_or_dialog_is_open)
{
    QDialog Dialog(Form.get());
    const struct Case {
        const char *What;
        std::function<void()> Open, Close;
    } Cases[] = {
        {"nothing open", [] {}, [] {}},
        {"a menu open", [this] { Form->mnu_File->popup(Form->mapToGlobal(QPoint(20, 20))); },
         [this] { Form->mnu_File->hide(); }},
        {"a dialog open",
         [&Dialog] {
             Dialog.setModal(true);
             Dialog.show();
         },
         [&Dialog] { Dialog.hide(); }},
    };
    QSignalSpy Polls(Form->File_Monitor->Timer(), &QTimer::timeout);
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
        Type_Translation(QStringLiteral("Quitter"));
        Form->g->setFocus();
        C.Open();
        Change_Elsewhere(Path);
        Polls.clear();
        ASSERT_TRUE(Polls.wait(60000));
        if (QLatin1String(C.What) != QLatin1String("nothing open")) {
            EXPECT_TRUE(Form->File_Changed_Pending);
            EXPECT_EQ(Reload_Questions(), 0) << "asked over the user's menu or dialog";
            C.Close();
            // The window manager gives the main window back the activation.
            Form->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form.get(); }, 60000));
        }
        // No: not now. The poll asks once; the save that follows asks again before it writes over
        // their change, and its Overwrite (the same answer) writes ours.
        Answer = uMsgBox::IDNO;
        EXPECT_TRUE(QTest::qWaitFor([this] { return Reload_Questions() > 0; }, 60000));
        Polls.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Polls.size() >= 3; }, 60000));
        EXPECT_EQ(Reload_Questions(), 1);
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 2) << "the save wrote over their change without a question";
        EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("Quitter"));
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 2);
        Answer = uMsgBox::IDCANCEL;
    }
}

// A change of the catalog that was open, seen while another window was active, is no question
// about the catalog opened after it.
TEST_F(Watched_Window, a_pending_change_goes_with_the_catalog_it_was_about)
{
    const QString A = Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("a.po"));
    const QString B = Dir.filePath(QStringLiteral("b.po"));
    ASSERT_TRUE(QFile::copy(A, B));
    QWidget Other;  // the find-in-files window, say
    Other.show();
    QApplication::setActiveWindow(&Other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Other; }, 60000));
    Change_Elsewhere(A);
    Form->File_Monitor->TimerTick();
    ASSERT_TRUE(Form->File_Changed_Pending);
    Open_File(B);
    ASSERT_EQ(Current_File, B);
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form.get(); }, 60000));
    Form->File_Monitor->TimerTick();
    EXPECT_EQ(Reload_Questions(), 0) << Asked.join(u'\n').toStdString();
}

// A file deleted or moved away has nothing to reload from: the user learns it is gone, the catalog
// stays modified, and Ctrl+S writes the file again without a question.
TEST_F(Watched_Window, a_file_gone_is_reported_and_written_again_by_the_next_save)
{
    const struct Case {
        const char *What;
        std::function<bool(const QString &)> Remove;
    } Cases[] = {
        {"deleted", [](const QString &Path) { return QFile::remove(Path); }},
        {"moved away", [](const QString &Path) { return QFile::rename(Path, Path + QStringLiteral(".bak")); }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
        ASSERT_FALSE(Po_List->Modified);
        ASSERT_TRUE(C.Remove(Path));
        Answer = uMsgBox::IDOK;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Asked.isEmpty(); }, 60000));
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked[0].startsWith(Path + QStringLiteral("\r\n\r\nThe catalog file has been deleted or moved "
                                                              "by another program.|")))
            << Asked[0].toStdString();
        EXPECT_EQ(Reload_Questions(), 0);
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Form->StatusBar1->Panel_Text(2), QStringLiteral("Modified"));

        Answer = uMsgBox::IDCANCEL;
        Press_Ctrl_S();
        EXPECT_EQ(Asked.size(), 1);
        EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgid \"Quit\""));
        EXPECT_FALSE(Po_List->Modified);
        QFile::remove(Path + QStringLiteral(".bak"));
    }
}

// The program's own writes of the watched file and a touch of it are no other program's change:
// nothing is asked at the poll nor at the next Ctrl+S. Export > Gettext Pot File and Create POT File
// write over the open template; touch gives the file a new time over the same bytes.
TEST_F(Watched_Window, own_template_exports_and_a_touch_ask_nothing)
{
    const QByteArray Template = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                "#: a.c:1\nmsgid \"Open\"\nmsgstr \"\"\n\n#: a.c:2\nmsgid \"Close\"\nmsgstr \"\"\n";
    QString Chosen;
    Save_Answer.emplace([&](const QString &, const QString &, const QString &) { return Chosen; });
    const struct Case {
        const char *What;
        std::function<void(const QString &)> Write;
    } Cases[] = {
        {"Export > Gettext Pot File", [this](const QString &) { Form->mnu_Sava_As_Pot->trigger(); }},
        {"Create POT File", [this](const QString &) { Form->mnu_Create_Pot->trigger(); }},
        {"touch", [](const QString &Path) { Touch(Path, 60); }},
    };
    QSignalSpy Polls(Form->File_Monitor->Timer(), &QTimer::timeout);
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        const QString Path = Load_Bytes(QStringLiteral("open.pot"), Template);
        Chosen = Path;
        const QByteArray Before = TestSupport::Read_Bytes(Path);
        C.Write(Path);
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        if (QLatin1String(C.What) != QLatin1String("touch")) {
            EXPECT_NE(TestSupport::Read_Bytes(Path), Before) << "the export did not write the template";
        }
        Polls.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Polls.size() >= 3; }, 60000));
        EXPECT_EQ(Reload_Questions(), 0);
        EXPECT_FALSE(Form->File_Changed_Pending);
        Type_Translation(QStringLiteral("Ouvrir"));
        Press_Ctrl_S();
        EXPECT_EQ(Reload_Questions(), 0);
        EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgstr \"Ouvrir\""));
    }
}

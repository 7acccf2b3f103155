// The main window started through the program block in a temporary program folder: the command
// line, drops, closing, the reload question after an outside change, the placement and the
// commands whose windows are still to come.
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "controls/grid_editor.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program.h"
#include "mainwindow/long_lived_windows.h"
#include "memory/translation_memory.h"
#include "memory/ui/frm_tm_manager.h"
#include "production/array_file.h"
#include "production/frm_array_generate.h"
#include "program_run.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <functional>

// Readable failures for texts.
inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
using uMsgBox::IDCANCEL;

// Calls On_Paint before each paint of the widget it filters.
struct Paint_Watch : QObject {
    // Takes the callback by value and moves it into the member; anything the callback captures by
    // reference must outlive the watch for as long as the filter stays installed.
    explicit Paint_Watch(std::function<void()> On_Paint) : On_Paint(std::move(On_Paint)) {}
    // Returns false for every event, so the widget still receives and handles its paint; the
    // callback runs just before that paint is delivered, while the widget holds the state it is
    // about to show.
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint)
            On_Paint();
        return false;
    }
    std::function<void()> On_Paint;
};
using uMsgBox::IDNO;
using uMsgBox::IDYES;

// Each test gets a fresh temporary folder, reset local texts and options, and a message box hook
// that records every box and answers from a queue, so tests can check which questions were asked
// and steer their answers.
struct Lifecycle : ::testing::Test {
    // Removed with its contents when the fixture ends; the catalogs made by Copy live here, so
    // tests never touch the shared test data.
    QTemporaryDir Dir;
    QStringList Messages;     // "caption|text" of every box shown
    std::deque<int> Answers;  // answers given in order; IDCANCEL when none is left
    // Holds the answer hook for the fixture's lifetime; the hook captures this, so it is released
    // together with the fixture.
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Scope;

    void SetUp() override
    {
        // Local texts, the options file and the global Options are all reset, so every test starts
        // from defaults unless it saves its own options first.
        uLocal::Reset_Local();
        QFile::remove(uOptions::Options_File_Name());
        Options = TOptions();
        // Each request is logged before it is answered, so a box that is answered with the
        // IDCANCEL default still shows up in Messages.
        Scope = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Messages << R.Caption + u'|' + R.Text;
            // An empty queue answers IDCANCEL, so a question a test did not expect declines rather
            // than saves or discards anything.
            if (Answers.empty())
                return IDCANCEL;
            const int A = Answers.front();
            Answers.pop_front();
            return A;
        });
    }

    // Copies the shared sample catalog under Name into the temporary folder and returns the full
    // path; any earlier copy is removed first because QFile::copy does not overwrite.
    QString Copy(const QString &Name)
    {
        const QString Path = Dir.filePath(Name);
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("main_window/f.po")), Path));
        // Owner read and write only, so a copy of a read-only data file can still be saved by the
        // program and appended to by Touch.
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return Path;
    }

    // Runs the program block; Script runs once the start-up has finished, then the window closes
    // (unmodified, so without a question).
    int Run(const QStringList &Args, const std::function<void()> &Script)
    {
        // Without a file the start window would open; these tests are about the main window.
        if (Args.value(0).trimmed().isEmpty() && !QFile::exists(uOptions::Options_File_Name()))
            Save_Without_Start_Window();
        // Stays -1 if the run never fills in an exit code.
        int Result = -1;
        // Run_Program_Script fills Result with the program's exit code; false from it fails the
        // calling test, and -1 is returned then.
        EXPECT_TRUE(Run_Program_Script(Args, Result, Script));
        return Result;
    }

    // Writes default options with the intro turned off; More may change Options before the save,
    // which is how tests add translator data or a memory to load at start.
    static void Save_Without_Start_Window(const std::function<void()> &More = {})
    {
        // The user folder must exist before Save_Options can write the options file into it.
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        Set_Default_Options(Options);
        Options.FileName = uOptions::Options_File_Name();
        Options.Show_Intro = false;
        if (More)
            More();
        // ASSERT inside a void helper only leaves the helper; the failure is still recorded and
        // the calling test goes on.
        ASSERT_TRUE(Save_Options(Options));
    }

    // Gives an empty text when no catalog is open or Current_Index is -1, 0 or past the end; index
    // 0 is never reported.
    static QString Current_MsgId()
    {
        return Po_List && Current_Index > 0 && Current_Index < Po_List->Count()
                   ? MsgId_Text(Po_List->Entry(Current_Index))
                   : QString();
    }

    // qWaitFor keeps processing events while it polls, for at most 60 s; a timeout only fails the
    // expectation, and the test continues after it.
    static void Wait_Until(const std::function<bool()> &Ready) { EXPECT_TRUE(QTest::qWaitFor(Ready, 60000)); }

    // Another program's write: new bytes and a new time (same bytes alone are no change).
    static void Touch(const QString &Path, int Seconds)
    {
        // Appending changes both size and bytes, and moving the modification time Seconds ahead
        // makes the new time differ from the one the monitor saw even when the write lands in the
        // same second.
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::Append));
        ASSERT_GT(File.write(QByteArrayLiteral("\n# changed outside\n")), 0);
        File.flush();
        ASSERT_TRUE(File.setFileTime(QDateTime::currentDateTime().addSecs(Seconds), QFileDevice::FileModificationTime));
    }
};
}

TEST_F(Lifecycle, a_line_number_on_the_command_line_selects_the_entry_at_that_line)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File, QStringLiteral("25")}, [&] {
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Current_File, File);
        EXPECT_EQ(Current_MsgId(), QStringLiteral("Six"));
        // The selected grid row must map back to the same entry index, so the grid and the current
        // entry agree.
        EXPECT_EQ(Entry_Index_Of_Row(frm_main->g->Row()), Current_Index);
        EXPECT_EQ(frm_main->windowTitle(), QStringLiteral("Tarnelo - ") + File);
        // The file monitor is pointed at the opened file, which the outside-change tests below
        // rely on.
        EXPECT_EQ(frm_main->File_Monitor->FileName(), File);
        EXPECT_TRUE(QFileInfo(Foundation::Get_App_Path() + QStringLiteral("user")).isDir());
    });
    // No options file and no translation memory: defaults, and not a single message.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    // Once Run returns, the main window pointer has been reset and the catalog freed.
    EXPECT_EQ(frm_main, nullptr);
    EXPECT_FALSE(Po_List);
}

TEST_F(Lifecycle, a_line_that_is_no_positive_number_stays_on_the_first_row)
{
    const QString File = Copy(QStringLiteral("f.po"));
    // Letters, zero, a negative number and blank text all leave row 1, the row of msgid One,
    // selected, and none of them raises a box.
    for (const char *Line : {"abc", "0", "-3", "   "}) {
        SCOPED_TRACE(Line);
        Run({File, QString::fromLatin1(Line)}, [&] {
            EXPECT_EQ(frm_main->g->Row(), 1);
            EXPECT_EQ(Current_MsgId(), QStringLiteral("One"));
        });
    }
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(Lifecycle, a_relative_name_is_opened_from_the_current_folder_as_an_absolute_one)
{
    const QString File = Copy(QStringLiteral("rel.po"));
    // The current folder is process-wide; it is saved and put back after the run so later tests
    // resolve relative paths as before (an ASSERT in the script only leaves the lambda, so the
    // restore still runs).
    const QString Was = QDir::currentPath();
    QDir::setCurrent(Dir.path());
    Run({QStringLiteral("rel.po")}, [&] {
        // The relative name is made absolute against the current folder before it becomes
        // Current_File.
        EXPECT_EQ(Current_File, QFileInfo(File).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(Current_File).isAbsolute());
        ASSERT_TRUE(Po_List);
    });
    QDir::setCurrent(Was);
}

TEST_F(Lifecycle, no_file_or_a_missing_one_starts_empty_and_silent)
{
    // A translation memory to load at start that is not there is skipped as well.
    Save_Without_Start_Window([&] { Options.TM.Active_TM = {Dir.filePath(QStringLiteral("gone.po")), true}; });
    // Three starts: no argument, a blank first argument (Run treats it like none), and a missing
    // file with a line number.
    for (const QStringList &Args : {QStringList{}, QStringList{QStringLiteral("  ")},
                                    QStringList{Dir.filePath(QStringLiteral("missing.po")), QStringLiteral("4")}}) {
        SCOPED_TRACE(Args.join(u' ').toStdString());
        Run(Args, [&] {
            EXPECT_FALSE(Po_List);
            EXPECT_EQ(frm_main->windowTitle(), QStringLiteral("Tarnelo"));
            // -1 means there is no current entry at all, not even the first row.
            EXPECT_EQ(Current_Index, -1);
            // No message, so no plural tabs, as after a catalog is closed (nor an English caption).
            EXPECT_TRUE(frm_main->tab_MsgId->isHidden());
            EXPECT_TRUE(frm_main->tab_MsgStr->isHidden());
        });
    }
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    QFile::remove(uOptions::Options_File_Name());
}

// The default memory path names the memory folder: once a memory is there, a start still loads
// nothing, and a double click on "None" asks for a memory file instead of taking the folder.
TEST_F(Lifecycle, the_memory_folder_of_the_default_options_is_never_loaded_as_a_memory)
{
    // The default options ask to load the memory at start, so this test checks that the memory
    // folder is still not taken as a memory file.
    Save_Without_Start_Window();
    ASSERT_TRUE(Options.TM.Active_TM.Load_On_Start);
    // The default memory path is relative, so it is resolved against the program folder before a
    // memory catalog is placed inside it.
    const QString Folder = QDir(Foundation::Get_App_Path()).absoluteFilePath(Options.TM.Active_TM.Path);
    ASSERT_TRUE(QDir().mkpath(Folder));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("memory_ui/suggest_tm.po")),
                            Folder + QStringLiteral("/fr.po")));
    int Dialogs = 0;
    // The hook stands in for the open-file dialog: it counts each request and answers with an
    // empty name, as if the dialog were cancelled.
    const uCommon::TOpen_File_Hook_Scope No_File([&](const QString &, const QString &, const QString &) {
        ++Dialogs;
        return QString();
    });
    Run({Copy(QStringLiteral("f.po"))}, [&] {
        EXPECT_FALSE(TM_Catalog);
        EXPECT_EQ(frm_main->lbl_Active_TM->text(), QStringLiteral("None (Double click to load TM)"));
        // The double click asks for a file exactly once; the empty answer loads nothing, and the
        // label keeps its "None" text.
        QTest::mouseDClick(frm_main->lbl_Active_TM, Qt::LeftButton);
        EXPECT_EQ(Dialogs, 1);
        EXPECT_FALSE(TM_Catalog);
        EXPECT_EQ(frm_main->lbl_Active_TM->text(), QStringLiteral("None (Double click to load TM)"));
    });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    // The memory folder and the options file live in the program folder, not the temporary one, so
    // they are removed by hand.
    QDir(Folder).removeRecursively();
    QFile::remove(uOptions::Options_File_Name());
}

TEST_F(Lifecycle, damaged_settings_and_history_are_told_about_once_each_and_every_readable_setting_survives)
{
    Save_Without_Start_Window([&] {
        Options.Translator.Name = QStringLiteral("Ann Smith");
        Options.Translator.Email = QStringLiteral("ann@example.org");
        Options.Translator.Language_Team = QStringLiteral("Arabic Team");
        Options.Source_Font = {QStringLiteral("Noto Sans"), QStringLiteral("Arabic"), 14};
        Options.TM.Active_TM = {QStringLiteral("tm/ar.po"), false};
    });
    const QString Settings = uOptions::Options_File_Name();
    const QByteArray Damaged = TestSupport::Read_Bytes(Settings).replace("Arabic Team", "Arabic\xFF Team");
    ASSERT_TRUE(TestSupport::Write_Bytes(Settings, Damaged));
    const QString History = Foundation::Get_App_Path() + QStringLiteral("user/search_history.txt");
    const QByteArray History_Bytes = QByteArrayLiteral("\xEF\xBB\xBF"
                                                       "file\r\n\0\0\0\0\r\nopen\r\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(History, History_Bytes));
    // Leftover .bad copies from earlier runs are removed, so the byte comparisons below see only
    // the copies made by this run.
    QFile::remove(Settings + QStringLiteral(".bad"));
    QFile::remove(History + QStringLiteral(".bad"));

    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Options.Translator.Name, QStringLiteral("Ann Smith"));
        EXPECT_EQ(Options.Source_Font.Face, QStringLiteral("Noto Sans"));
        // The saved font size reaches the source editor, which shows that the font option was
        // applied and not merely read.
        EXPECT_EQ(frm_main->txtMsgId->font().pointSize(), 14);
        EXPECT_EQ(Search_History, QStringList({"file", "", "open"}));
    });
    // Exactly two boxes: the history is told about first, then the settings, one box for each
    // damaged file.
    ASSERT_EQ(Messages.size(), 2) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages[0].contains(History + QStringLiteral("\n\nLine 2: binary data")));
    EXPECT_TRUE(Messages[1].contains(Settings + QStringLiteral("\n\nLine 4: bytes that are not valid UTF-8")));
    EXPECT_TRUE(Messages[1].endsWith(QStringLiteral("The file as it was is kept as options.sml.bad.")));

    // The copies were made before the program wrote both files anew.
    EXPECT_EQ(TestSupport::Read_Bytes(Settings + QStringLiteral(".bad")), Damaged);
    EXPECT_EQ(TestSupport::Read_Bytes(History + QStringLiteral(".bad")), History_Bytes);
    // Loading the rewritten options from disk shows that the rewrite kept every readable setting
    // and recorded the opened file.
    TOptions Saved;
    ASSERT_TRUE(Load_Options(Saved));
    EXPECT_EQ(Saved.Translator.Name, QStringLiteral("Ann Smith"));
    EXPECT_EQ(Saved.Translator.Email, QStringLiteral("ann@example.org"));
    EXPECT_EQ(Saved.Source_Font, (TFontOption{QStringLiteral("Noto Sans"), QStringLiteral("Arabic"), 14}));
    EXPECT_EQ(Saved.TM.Active_TM.Path, QStringLiteral("tm/ar.po"));
    EXPECT_EQ(Saved.Application.Last_Opened_File, File);
    QFile::remove(Settings);
    QFile::remove(History);
}

TEST_F(Lifecycle, settings_that_cannot_be_read_are_told_about_once_with_the_reason)
{
    // This file fails at its first byte, also for root; the start-up reads it three times.
    ASSERT_TRUE(QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user")));
    // QFile::link makes a symbolic link, so the options path exists while every read of it fails;
    // the expected text carries the system's error string.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), uOptions::Options_File_Name()));
    Run({Copy(QStringLiteral("f.po"))}, [&] { EXPECT_TRUE(Po_List); });
    // Only the read-failure boxes are counted, so any other box the start may show does not affect
    // the count of one.
    const QStringList Told = Messages.filter(QStringLiteral("Can not read the file:"));
    ASSERT_EQ(Told.size(), 1) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Told[0].contains(QStringLiteral("Can not read the file:\n") + uOptions::Options_File_Name() +
                                 QStringLiteral("\nInput/output error")))
        << Told[0].toStdString();
    QFile::remove(uOptions::Options_File_Name());
}

TEST_F(Lifecycle, a_drop_opens_only_the_first_file_after_the_save_question)
{
    const QString First = Copy(QStringLiteral("first.po"));
    const QString A = Copy(QStringLiteral("a.po"));
    const QString B = Copy(QStringLiteral("b.po"));
    Run({First}, [&] {
        // The old catalog's address shows whether the drop replaced the catalog or kept it.
        TPoList *Old = Po_List.get();
        Po_List->Set_Modified(true);
        // Cancel at the save question stops the drop: the catalog object, its modified flag and
        // the open file all stay, and the return value is false.
        Answers = {IDCANCEL};
        EXPECT_FALSE(frm_main->Drop_Files({A, B}));
        EXPECT_EQ(Po_List.get(), Old);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Current_File, First);
        // The question was asked once, even though two files were dropped.
        EXPECT_EQ(Messages.size(), 1);

        Answers = {IDNO};  // don't save
        // No discards the change; only A, the first dropped file, is opened, and B is ignored.
        EXPECT_TRUE(frm_main->Drop_Files({A, B}));
        EXPECT_EQ(Current_File, A);
        EXPECT_FALSE(Po_List->Modified);
        // An empty list opens nothing, returns false and leaves A open.
        EXPECT_FALSE(frm_main->Drop_Files({}));
        EXPECT_EQ(Current_File, A);
    });
}

// A file dragged over the window is taken wherever it is let go: on an editor, on the grid of
// messages (most of the window), on the suggestions or on the grid's open cell editor; the drag is
// accepted while it moves there, and the drop opens the file. The grid took the drag and refused
// every move over it; the cell editor took the file's name as typed text.
TEST_F(Lifecycle, files_dropped_on_an_editor_or_a_grid_open_like_a_drop_on_the_window)
{
    const QString First = Copy(QStringLiteral("first.po"));
    const QString A = Copy(QStringLiteral("a.po"));
    Run({First}, [&] {
        // The translation editor's text before the drops, compared below so that no file name ends
        // up inside it.
        const QString Before = frm_main->txtMsgStr->Text();
        const struct {
            const char *Name;
            QWidget *Target;
        } Targets[] = {
            {"the translation editor", frm_main->txtMsgStr->viewport()},
            {"the grid", frm_main->g->viewport()},
            {"the suggestions", frm_main->g_Sug->viewport()},
            {"the grid's cell editor", frm_main->g->Editor()->viewport()},
        };
        // Starts at First so the first target receives A; the open catalog changes on every drop.
        QString Dropped = First;
        for (const auto &T : Targets) {
            SCOPED_TRACE(T.Name);
            // Alternating between A and First makes each drop change Current_File, so the wait
            // below can tell that this drop worked.
            Dropped = Dropped == A ? First : A;
            // The cell editor only takes drops while it is shown; F2 on the focused grid opens it,
            // and the assert stops the loop if it did not.
            if (T.Target == frm_main->g->Editor()->viewport()) {
                frm_main->g->setFocus();
                QTest::keyClick(frm_main->windowHandle(), Qt::Key_F2);
                ASSERT_TRUE(frm_main->g->Editor()->Showing());
            }
            QMimeData Data;
            Data.setUrls({QUrl::fromLocalFile(Dropped)});
            // The same point inside each viewport is used for the enter, move and drop events.
            const QPoint At(30, 30);
            QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(T.Target, &Enter);
            // Enter and move must both be accepted; a refused move would stop a real drag from
            // ever reaching the drop.
            EXPECT_TRUE(Enter.isAccepted());
            QDragMoveEvent Move(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(T.Target, &Move);
            EXPECT_TRUE(Move.isAccepted()) << "the drag is refused there";
            QDropEvent Drop(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(T.Target, &Drop);
            // The open may be queued behind the drop event, so the test waits up to 10 s for
            // Current_File to become the dropped file.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Current_File == Dropped; }, 10000))
                << "the open catalog is " << Current_File.toStdString();
        }
        // No file's name went into a translation.
        const QString Folder = QFileInfo(A).absolutePath();
        EXPECT_FALSE(frm_main->txtMsgStr->Text().contains(Folder));
        EXPECT_FALSE(frm_main->g->Editor()->Showing() && frm_main->g->Editor()->Text().contains(Folder));
        // The cell editor is hidden before the current entry's stored translation is read.
        frm_main->g->Editor()->hide();
        EXPECT_FALSE(Po_List->Entry(Current_Index).Msgstr.Value.contains(Folder));
        EXPECT_NE(Before, QString());
    });
}

TEST_F(Lifecycle, cancelling_the_close_keeps_the_window_working)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        Po_List->Set_Modified(true);
        Answers = {IDCANCEL};
        // close() returns false when the close is refused; after Cancel the window stays visible
        // with its monitor and its modified catalog.
        EXPECT_FALSE(frm_main->close());
        EXPECT_TRUE(frm_main->isVisible());
        ASSERT_NE(frm_main->File_Monitor, nullptr);
        EXPECT_TRUE(Po_List->Modified);
        // Outside changes are still noticed.
        Answers = {IDNO};
        // Calling TimerTick checks the file at once instead of waiting for the monitor's timer.
        Touch(File, 30);
        frm_main->File_Monitor->TimerTick();
        ASSERT_FALSE(Messages.isEmpty());
        EXPECT_TRUE(Messages.last().contains(QStringLiteral("modified by another program")));
        // The pending flag is cleared once the change has been asked about, so the same change is
        // not asked about again.
        EXPECT_FALSE(frm_main->File_Changed_Pending);
    });
}

// A memory or a template kept with a change in its window beside the main one is asked about when
// the main window's close ends the program, as the window's own close asks: Cancel or No there
// keeps the program open, the window with its change and the modified catalog.
TEST_F(Lifecycle, closing_the_program_asks_about_a_change_kept_in_a_memory_or_template_window)
{
    const QString File = Copy(QStringLiteral("f.po"));
    // A separate copy of the memory catalog in the temporary folder, so the shared test data is
    // never opened for change.
    const QString Memory = Dir.filePath(QStringLiteral("tm.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("memory_ui/suggest_tm.po")), Memory));
    const struct {
        const char *Name;
        std::function<QWidget *()> Keep_A_Change;
        std::function<void()> Let_Go;
        QString Asked;
        // The answer that declines the program's close: IDNO for the memory manager and IDCANCEL
        // for the template editor.
        int Keep;
    } Rows[] = {
        {"the memory manager",
         [&]() -> QWidget * {
             frm_TM_Manager->show();
             // Open_TM may fail to load the memory; the check before Set_Modified keeps a failed
             // load from dereferencing a null memory.
             frm_TM_Manager->Open_TM(Memory);
             EXPECT_TRUE(frm_TM_Manager->TM);
             if (frm_TM_Manager->TM)
                 frm_TM_Manager->TM->Set_Modified(true);
             return frm_TM_Manager;
         },
         [] {
             // Let_Go clears each change before it closes the window, so that close asks nothing
             // and the next row starts clean.
             if (frm_TM_Manager->TM)
                 frm_TM_Manager->TM->Set_Modified(false);
             frm_TM_Manager->close();
         },
         QStringLiteral("The translation memory holds entries that could not be saved."), IDNO},
        {"the template editor",
         [] () -> QWidget * {
             frm_Array_Generate->show();
             Current_Template.Modified = true;
             return frm_Array_Generate;
         },
         [] {
             Current_Template.Modified = false;
             frm_Array_Generate->close();
         },
         QStringLiteral("Save changes in template?"), IDCANCEL},
    };
    Run({File}, [&] {
        for (const auto &Row : Rows) {
            SCOPED_TRACE(Row.Name);
            QWidget *Window = Row.Keep_A_Change();
            ASSERT_TRUE(Window->isVisible());
            // The catalog is changed as well, to show that its own question is not reached once
            // the side window keeps the program open.
            Po_List->Set_Modified(true);
            // Messages is cleared so that only this row's boxes are counted; just one answer is
            // queued, and any further box gets IDCANCEL.
            Messages.clear();
            Answers = {Row.Keep};
            EXPECT_FALSE(frm_main->close());
            ASSERT_FALSE(Messages.isEmpty()) << "the change was let go unasked";
            EXPECT_TRUE(Messages.first().contains(Row.Asked)) << Messages.join(u'\n').toStdString();
            // A count of one proves that the close stopped at the side window's question before
            // asking about the catalog.
            EXPECT_EQ(Messages.size(), 1) << "the catalog was asked about too: " << Messages.join(u'\n').toStdString();
            EXPECT_TRUE(frm_main->isVisible());
            EXPECT_TRUE(Window->isVisible());
            ASSERT_TRUE(Po_List);
            EXPECT_TRUE(Po_List->Modified);
            Row.Let_Go();
            Po_List->Set_Modified(false);
        }
    });
}

// A logout or a kill waits for no answer: a template editor that would ask before it closes
// neither asks nor keeps the program running, and nothing is written.
TEST_F(Lifecycle, a_termination_signal_ends_the_program_past_a_modified_template)
{
    const QString File = Copy(QStringLiteral("f.po"));
    const QByteArray Source = TestSupport::Read_Bytes(File);
    // The watchdog only fires if the program keeps running after the signal; its 99 then differs
    // from the expected 0.
    QTimer Watchdog;  // a program that keeps running ends the loop with 99
    Watchdog.setSingleShot(true);
    QObject::connect(&Watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    const int Result = Run({File}, [&] {
        ASSERT_NE(frm_Array_Generate, nullptr);
        frm_Array_Generate->show();
        Current_Template.Modified = true;
        // Started only once the script runs, so the time taken by the start-up does not count
        // against the 60 s.
        Watchdog.start(60000);
        ::raise(SIGTERM);
        // The script waits until the box layer reports that boxes are cancelled, which shows that
        // the signal reached the program before the script returns.
        ASSERT_TRUE(QTest::qWaitFor([] { return uMsgBox::Boxes_Cancelled(); }, 60000));
    });
    // 0 rather than 99 shows that the loop ended through the signal path and not through the
    // watchdog.
    EXPECT_EQ(Result, 0);
    for (const QString &M : Messages)
        EXPECT_FALSE(M.startsWith(QStringLiteral("Save Template|"))) << M.toStdString();
    // The catalog's bytes are unchanged, so the program wrote nothing on its way out.
    EXPECT_EQ(TestSupport::Read_Bytes(File), Source);
    // Both flags are global; resetting them keeps later tests from starting with a modified
    // template or with boxes cancelled.
    Current_Template.Modified = false;
    uMsgBox::Set_Boxes_Cancelled(false);
}

// Qt's file dialog keeps the folders it showed and its sizes beside the program's other settings,
// not in the user's home folder.
TEST_F(Lifecycle, the_file_dialog_keeps_its_state_in_the_program_folder)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        // An empty hook in this scope lets the real Qt file dialog open, unlike the other tests
        // that answer the request themselves.
        const uCommon::TOpen_File_Hook_Scope Real{uCommon::TOpen_File_Hook{}};
        bool Shown = false;
        // Queued before the trigger, this runs inside the modal dialog's own event loop: it waits
        // for the dialog to become the active modal widget and rejects it, so that trigger
        // returns.
        QTimer::singleShot(0, [&Shown] {
            QFileDialog *D = nullptr;
            Shown = QTest::qWaitFor(
                [&] { return (D = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }, 60000);
            if (D)
                D->reject();
        });
        frm_main->mnu_Open->trigger();
        EXPECT_TRUE(Shown);
    });
    // The dialog's state is written to QtProject.conf in the program's user folder, in a
    // FileDialog group.
    EXPECT_TRUE(TestSupport::Read_Bytes(Foundation::Get_App_Path() + QStringLiteral("user/QtProject.conf"))
                    .contains("[FileDialog]"));
    // Neither XDG_CONFIG_HOME nor HOME's .config folder gets the file; when XDG_CONFIG_HOME is
    // unset, the first path checked is just "/QtProject.conf".
    for (const QString &Home : {qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME") + "/.config"})
        EXPECT_FALSE(QFile::exists(Home + QStringLiteral("/QtProject.conf"))) << Home.toStdString();
}

TEST_F(Lifecycle, closing_waits_while_a_load_is_running)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        {
            // The guard marks a load as running for its scope, and a close asked for meanwhile
            // leaves the window visible.
            TBusy_Guard Busy;
            frm_main->close();
            EXPECT_TRUE(frm_main->isVisible());
        }
        // Once the guard is gone the close goes ahead later, by which time frm_main may already be
        // null, so both outcomes are accepted.
        Wait_Until([] { return !frm_main || !frm_main->isVisible(); });
        EXPECT_TRUE(!frm_main || !frm_main->isVisible());
    });
}

TEST_F(Lifecycle, an_outside_change_is_asked_about_at_the_next_activation_and_no_asks_once)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        frm_main->g->setFocus();
        // Entry 3 of the sample catalog is msgid Three, and it is the position the reload further
        // down must keep.
        Goto_Entry(3);
        ASSERT_EQ(Current_MsgId(), QStringLiteral("Three"));
        TPoList *Old = Po_List.get();
        // The change comes while the user works in another program, and is asked about on return.
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        Touch(File, 60);
        // A tick while the window is inactive notes the change without asking, so Messages stays
        // empty.
        frm_main->File_Monitor->TimerTick();
        EXPECT_TRUE(Messages.isEmpty());
        Answers = {IDNO};
        // Activating the window again asks the queued question; the wait covers a question asked
        // from the event loop.
        QApplication::setActiveWindow(frm_main);
        Wait_Until([&] { return !Messages.isEmpty(); });
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("Reload file|") + File)) << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].contains(QStringLiteral("The catalog file has been modified by another program.|"
                                                        "Do you want to reload it?")));
        // No keeps the same catalog object in memory.
        EXPECT_EQ(Po_List.get(), Old);
        // A further tick and activation ask nothing, because the change was already answered with
        // No.
        frm_main->File_Monitor->TimerTick();
        frm_main->ApplicationEvents1Activate();
        EXPECT_EQ(Messages.size(), 1);

        // No kept the window's copy, which the file no longer holds: it counts as changed.
        EXPECT_TRUE(Po_List->Modified);

        // Yes reloads and keeps the position, once the user agrees to lose the copy kept at No; the
        // window stays active, so the poll asks at once.
        QByteArray Text = TestSupport::Read_Bytes(File);
        // Entry 2's translation is changed on disk, so the reload below can be seen in the
        // catalog.
        Text.replace("msgstr \"Zwei\"", "msgstr \"Deux\"");
        ASSERT_TRUE(TestSupport::Write_Bytes(File, Text));
        // 90 s instead of 60 moves the time again, so the monitor sees a new change.
        Touch(File, 90);
        // The first Yes answers the reload question, the second agrees to lose the copy kept at
        // No; Messages[2] is that second question.
        Answers = {IDYES, IDYES};
        frm_main->File_Monitor->TimerTick();
        // Three boxes in all: the earlier reload question plus the two asked now.
        ASSERT_EQ(Messages.size(), 3);
        EXPECT_TRUE(Messages[2].startsWith(QStringLiteral("Reload catalog|"))) << Messages[2].toStdString();
        // Entry 2 now carries the translation written on disk, while the current entry is still
        // Three.
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(2)), QStringLiteral("Deux"));
        EXPECT_EQ(Current_MsgId(), QStringLiteral("Three"));
    });
}

TEST_F(Lifecycle, a_catalog_without_a_file_to_reload_from_is_kept)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        TPoList *Old = Po_List.get();
        Po_List->Set_Modified(true);
        // With the file gone, the reload keeps the same catalog object and asks nothing.
        ASSERT_TRUE(QFile::remove(File));
        frm_main->Reload_Catalog();
        EXPECT_EQ(Po_List.get(), Old);
        // An empty file name leaves nothing to reload from, even once a file exists again at the
        // old path.
        Po_List->Set_FileName(QString());
        Copy(QStringLiteral("f.po"));
        frm_main->Reload_Catalog();
        EXPECT_EQ(Po_List.get(), Old);
        // Both refusals keep the catalog's modified flag, and neither shows a box.
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    });
}

TEST_F(Lifecycle, reloading_a_modified_catalog_asks_first)
{
    const QString File = Copy(QStringLiteral("f.po"));
    Run({File}, [&] {
        TPoList *Old = Po_List.get();
        Po_List->Set_Modified(true);
        // No at the question keeps the catalog object, so the unsaved change survives.
        Answers = {IDNO};
        frm_main->Reload_Catalog();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_EQ(Messages[0],
                  QStringLiteral("Reload catalog|Reload cataloge from last saved copy and lose all changes?"));
        EXPECT_EQ(Po_List.get(), Old);
        Answers = {IDYES};
        frm_main->Reload_Catalog();
        // Yes replaces the catalog with a freshly loaded object that is not modified.
        EXPECT_NE(Po_List.get(), Old);
        EXPECT_FALSE(Po_List->Modified);
    });
}

TEST_F(Lifecycle, a_large_file_shows_the_progress_text_while_it_loads)
{
    // One header entry plus 17000 numbered entries gives the 17001 counted below.
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 1; i <= 17000; ++i)
        Text += "msgid \"m" + QByteArray::number(i) + "\"\nmsgstr \"t\"\n\n";
    const QString File = Dir.filePath(QStringLiteral("large.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(File, Text));
    QStringList Seen;
    // No file at start; the script opens the large file itself, so the paint watch is installed
    // before the load begins.
    Run({}, [&] {
        // Every text the panel is painted with while the file loads.
        Paint_Watch Watch([&] {
            // Panel 4 is the status bar panel that is expected to show the loading text.
            const QString T = frm_main->StatusBar1->Panel_Text(4);
            if (!Seen.contains(T))
                Seen << T;
        });
        frm_main->StatusBar1->installEventFilter(&Watch);
        // The watch only sees texts that are actually painted, so the loading text counts only if
        // the status bar repaints during the load.
        Open_File(File);
        frm_main->StatusBar1->removeEventFilter(&Watch);
        EXPECT_EQ(Po_List->Count(), 17001);
    });
    EXPECT_TRUE(std::any_of(Seen.begin(), Seen.end(), [](const QString &T) {
        return T.startsWith(QStringLiteral("Loading large file"));
    })) << Seen.join(u',').toStdString();
}

TEST_F(Lifecycle, commands_open_their_windows_without_a_message)
{
    Run({}, [&] {
        // Cleared so that only boxes raised by the commands below are counted.
        Messages.clear();
        frm_main->mnu_About->trigger();
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_TRUE(frm_About->isVisible());
        frm_About->close();
        frm_main->mnu_Project_Manager->trigger();
        EXPECT_TRUE(Messages.isEmpty());
        // The project manager window is checked for null before use, since it is reached through a
        // global pointer.
        ASSERT_TRUE(frm_Project_Files_Manage);
        EXPECT_TRUE(frm_Project_Files_Manage->isVisible());
        frm_Project_Files_Manage->close();
    });
}

TEST_F(Lifecycle, the_window_holds_every_named_component)
{
    Run({}, [&] {
        const char *Names[] = {"pnl_ToolBar",
                               "bt_Save",
                               "bt_Validate",
                               "lbl_Filtered",
                               "lbl_Find",
                               "txtFind",
                               "btFind",
                               "pnl_Speed",
                               "lbl_Translated",
                               "lbl_Untaranslated",
                               "lbl_Fuzzy",
                               "lbl_Warning",
                               "lbl_Error",
                               "lbl_Obsolete",
                               "lbl_Commented",
                               "lbl_Plural",
                               "lbl_Modified",
                               "lbl_Accelerated",
                               "lbl_Selected",
                               "lbl_Percentage",
                               "bt_Show_Collaps_Host",
                               "img_Approved",
                               "img_Rejected",
                               "img_Note_Yellow",
                               "img_Note_Blue",
                               "img_Note_Blue_Light",
                               "Image2",
                               "pnl_Grid",
                               "g",
                               "pnl_Edit",
                               "pnl_Msg",
                               "tab_MsgId",
                               "bt_WordWrap_Id",
                               "txtMsgId",
                               "txtMsgId_Plural",
                               "splt",
                               "pnl_MsgStr_Host",
                               "tab_MsgStr",
                               "bt_ToggleBidi",
                               "bt_WordWrap",
                               "lbl_Trig_Fuzzy",
                               "bt_Show_Editoe",
                               "txtMsgStr",
                               "txtItemError",
                               "pnl_Extra",
                               "bt_Swap_Ver",
                               "bt_Swap_Horz",
                               "bnl_ShowCol",
                               "bt_Columns",
                               "scrl_Collaps",
                               "splt_Collaps",
                               "clpCandidates",
                               "pnl_Suggestions",
                               "g_Sug",
                               "chk_Enable_Sugg",
                               "lbl_Active_TM_Label",
                               "lbl_Active_TM",
                               "chk_TM_Use_Catalog",
                               "chk_Progressive_TM",
                               "clpReference",
                               "txtReference",
                               "clpAttribures",
                               "txtFlag",
                               "clpAuto_Ccomments",
                               "txt_Comments_Auto",
                               "clpTranslator_Comments",
                               "txtComments",
                               "StatusBar1",
                               "MainMenu1",
                               "pop_g",
                               "pop_Str",
                               "pop_Header",
                               "pop_Segment",
                               "pop_Str_Insert",
                               "pop_Find_in_Files",
                               "mnu_Unset_All_Fuzzy",
                               "mnu_Bokkmark_Clear",
                               "mnu_Segment_Join_with_Next",
                               "mnu_About"};
        // findChild searches all descendants by object name, so each listed component must exist
        // somewhere under the main window.
        for (const char *Name : Names)
            EXPECT_NE(frm_main->findChild<QObject *>(QString::fromLatin1(Name)), nullptr) << Name;
        // The first showing hides the side panes and puts the source pane left of the translation.
        EXPECT_FALSE(frm_main->scrl_Collaps->isVisible());
        EXPECT_EQ(frm_main->bt_Show_Collaps_Host->text(), QStringLiteral("More"));
        // Index 0 of the splitter is the left side, where the source pane must sit.
        EXPECT_EQ(frm_main->splt->indexOf(frm_main->pnl_Msg), 0);
        EXPECT_TRUE(Show_Details);
        // The edit pane never takes more than half the window.
        frm_main->resize(900, 700);
        EXPECT_LE(frm_main->pnl_Edit->maximumHeight(), 350);
    });
}

// The expected rects work out as follows: the top is 80 and the height is the screen height less
// 180 (1080 gives 900, 768 gives 588, 540 gives 360); a natural width too wide is cut to the
// screen width less 10 (1014 and 950); left to right starts at x 1, and right to left starts at
// screen width less width less 1 (1920-1200-1 = 719, 960-950-1 = 9).
TEST(Placement, the_window_fits_the_screen_at_the_side_of_the_reading_direction)
{
    struct Case {
        const char *Name;
        QSize Screen;
        int Natural;
        bool Rtl;
        QRect Expected;
    };
    const Case Cases[] = {
        {"left to right", {1920, 1080}, 1200, false, {1, 80, 1200, 900}},
        {"right to left ends one pixel before the right edge", {1920, 1080}, 1200, true, {719, 80, 1200, 900}},
        {"too wide", {1024, 768}, 1100, false, {1, 80, 1014, 588}},
        {"too wide right to left", {960, 540}, 1007, true, {9, 80, 950, 360}},
    };
    // Each case names itself in the failure output, so a failing case can be told apart from the
    // others.
    for (const Case &C : Cases)
        EXPECT_EQ(Main_Window_Placement(C.Screen, C.Natural, C.Rtl), C.Expected) << C.Name;
}

// A window left open beside the main window belongs to it in the window system, so a click on the
// main window never hides it, and the main window still takes clicks and keys.
TEST_F(Lifecycle, tool_windows_stay_above_the_main_window_without_being_modal)
{
    const QString File = Copy(QStringLiteral("f.po"));
    // The hook answers any file request with an empty name, so commands that ask for a file open
    // nothing and show no dialog.
    const uCommon::TOpen_File_Hook_Scope No_File(
        [](const QString &, const QString &, const QString &) { return QString(); });
    Run({File}, [&] {
        const struct {
            QAction *Command;
            QWidget *Window;
        } Cases[] = {
            {frm_main->mnu_Find_In_files, frm_Find_List},
            {frm_main->mnu_Translation_Suggest, frm_MT},
            {frm_main->mnu_TM_Manager_Show, frm_TM_Manager},
            {frm_main->mnu_View_Po_Source, frm_View_Source},
            {frm_main->mnu_Find_And_Replace, frm_FindAndReplace},
            {frm_main->mnu_Manage_Recent, frm_Recent_Files_Manage},
            {frm_main->mnu_Project_Manager, frm_Project_Files_Manage},
        };
        for (const auto &C : Cases) {
            ASSERT_TRUE(C.Command && C.Window);
            const std::string Name = C.Command->objectName().toStdString();
            // A disabled command would never open its window, so it stops that case at once with
            // its name.
            ASSERT_TRUE(C.Command->isEnabled()) << Name;
            C.Command->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return C.Window->isVisible(); }, 60000)) << Name;
            ASSERT_TRUE(C.Window->windowHandle()) << Name;
            // The main window as the transient parent keeps the tool window above it in the window
            // system.
            EXPECT_EQ(C.Window->windowHandle()->transientParent(), frm_main->windowHandle()) << Name;
            EXPECT_FALSE(C.Window->isModal()) << Name;
            // The main window stays enabled and no modal widget is active, so it still takes
            // clicks and keys while the tool window is open.
            EXPECT_TRUE(frm_main->isEnabled() && !QApplication::activeModalWidget()) << Name;
            // Each window is closed before the next case, so only one tool window is open at a
            // time.
            C.Window->close();
        }
    });
}

// The suggestion window and the memory manager open over the main window and wholly on its screen,
// even when the main window sits at the screen's lower corner.
TEST_F(Lifecycle, memory_windows_open_over_the_main_window_and_wholly_on_its_screen)
{
    const QString File = Copy(QStringLiteral("f.po"));
    const uCommon::TOpen_File_Hook_Scope No_File(
        [](const QString &, const QString &, const QString &) { return QString(); });
    Run({File}, [&] {
        // The available area of the main window's screen, excluding the parts the desktop
        // reserves.
        const QRect Area = frm_main->screen()->availableGeometry();
        frm_main->showNormal();
        // The smallest size the layout allows, but at least 200 by 200, so the main window is
        // small enough to sit in the corner.
        frm_main->resize(frm_main->minimumSizeHint().expandedTo(QSize(200, 200)));
        // Puts the main window's frame at the lower left corner of the available area.
        frm_main->move(Area.left(), Area.bottom() - frm_main->frameGeometry().height());
        const struct {
            QAction *Command;
            QWidget *Window;
        } Cases[] = {
            {frm_main->mnu_Translation_Suggest, frm_MT},
            {frm_main->mnu_TM_Manager_Show, frm_TM_Manager},
        };
        for (const auto &C : Cases) {
            const std::string Name = C.Command->objectName().toStdString();
            C.Command->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return C.Window->isVisible(); }, 60000)) << Name;
            const QRect Frame = C.Window->frameGeometry(), Main = frm_main->frameGeometry();
            // The whole frame, decorations included, must lie inside the available area.
            EXPECT_TRUE(Area.contains(Frame)) << Name << " lies outside the screen";
            EXPECT_TRUE(Frame.intersects(Main)) << Name << " opened away from the main window";
            // The new window's centre must fall between the main window's left and right edges, so
            // it opens over the main window and not beside it.
            EXPECT_GE(Frame.center().x(), Main.left()) << Name;
            EXPECT_LE(Frame.center().x(), Main.right()) << Name;
            C.Window->close();
        }
    });
}

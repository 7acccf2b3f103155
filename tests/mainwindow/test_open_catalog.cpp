// Opening files in the real main window started through the program block: MO files and documents
// become unnamed modified catalogs, the save question keeps a catalog whose save was cancelled or
// failed, a missing or unreadable file changes nothing, opening waits while the window is busy, and
// verification on open follows the catalog's size.
#include "catalog/catalog_ends.h"
#include "catalog/document_text.h"
#include "dialogs/modal_seam.h"
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "common/pipe_watch.h"
#include "common/test_support.h"
#include "common/waiting_program.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/open_catalog.h"
#include "mainwindow/program.h"
#include "foundation/ui/save_file_seam.h"
#include "memory/project.h"
#include "memory/ui/frm_find_list.h"
#include "memory/ui/frm_project_files_manage.h"
#include "memory/ui/frm_recent_files_manage.h"
#include "production/catalog_compare.h"
#include "production/frm_import_text.h"
#include "production/frm_merg_select_file.h"
#include "production/frm_merge.h"
#include "production/frm_new_catalog.h"
#include "production/frm_update.h"
#include "production/merge_update.h"
#include "program_run.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include <ctime>
#include <deque>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {
using uMsgBox::IDCANCEL;
using uMsgBox::IDNO;
using uMsgBox::IDYES;

struct Open_Catalog : ::testing::Test {
    QTemporaryDir Dir;
    QStringList Messages;     // "caption|text" of every box shown
    std::deque<int> Answers;  // in order; IDCANCEL when none is left
    std::function<void()> On_Box;  // runs as each box is shown, before it is answered
    QStringList Save_Dialogs;
    QStringList Open_Dialogs;
    QStringList Open_Answers;  // the names the open dialogs choose, in order; cancelled when none is left
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Scope;
    QString Save_Answer;  // the name the save dialogs choose ('' = cancel)
    std::optional<TSave_File_Hook_Scope> Save_Hook;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Hook;

    void SetUp() override
    {
        uLocal::Reset_Local();
        QFile::remove(uOptions::Options_File_Name());
        Options = TOptions();
        Recent_Files.clear();
        Scope = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Messages << R.Caption + u'|' + R.Text;
            if (On_Box)
                On_Box();
            if (Answers.empty())
                return IDCANCEL;
            const int A = Answers.front();
            Answers.pop_front();
            return A;
        });
        Save_Hook.emplace([this](const QString &, const QString &Suggested, const QString &) {
            Save_Dialogs << Suggested;
            return Save_Answer;
        });
        Open_Hook.emplace([this](const QString &, const QString &Folder, const QString &) {
            Open_Dialogs << Folder;
            return Open_Answers.isEmpty() ? QString() : Open_Answers.takeFirst();
        });
    }

    QString Copy(const QString &Fixture, const QString &Name)
    {
        const QString Path = Dir.filePath(Name);
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return Path;
    }

    // Runs the program block without arguments; Script runs once the start-up has finished, then
    // the window closes without a question.
    void Run(const std::function<void()> &Script)
    {
        EXPECT_TRUE(Run_Program_Without_Start_Window([&] {
            Recent_Files.clear();
            Script();
        }));
    }

    static QStringList Temporary_Files()
    {
        QStringList Files;
        QDirIterator It(Foundation::Get_App_Path() + QStringLiteral("~temp"), QDir::Files,
                        QDirIterator::Subdirectories);
        while (It.hasNext())
            Files << It.next();
        return Files;
    }

    static bool Has_MsgId(const QString &Text)
    {
        for (qint64 i = 1; Po_List && i < Po_List->Count(); ++i)
            if (MsgId_Text(Po_List->Entry(i)).contains(Text))
                return true;
        return false;
    }

    // The catalog a converted file becomes: unnamed, modified, titled after the file, and the file
    // (never the temporary catalog) in the recent list.
    void Expect_Extracted(const QString &Path, const QString &Some_Text)
    {
        ASSERT_TRUE(Po_List) << Path.toStdString() << " " << Messages.join(u'\n').toStdString();
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_TRUE(Po_List->Converted);
        EXPECT_TRUE(Po_List->FileName.isEmpty());
        EXPECT_TRUE(Current_File.isEmpty());
        EXPECT_EQ(frm_main->windowTitle(), QStringLiteral("Tarnelo - Extracted From: ") + Path);
        EXPECT_EQ(Recent_Files.value(0), Path);
        EXPECT_EQ(Recent_Files.size(), 1);
        EXPECT_TRUE(Has_MsgId(Some_Text)) << Some_Text.toStdString();
        EXPECT_EQ(Temporary_Files(), QStringList());
        EXPECT_TRUE(frm_main->File_Monitor->FileName().isEmpty());
        EXPECT_GT(frm_main->g->RowCount(), 1);
        EXPECT_EQ(Current_Index, 1);
    }
};

}  // namespace

TEST_F(Open_Catalog, an_mo_file_and_a_text_file_open_as_unnamed_modified_catalogs)
{
    const QString Mo = Dir.filePath(QStringLiteral("small.mo"));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("msgfmt"),
                          {TestSupport::Data_Path(QStringLiteral("mainwindow/small.po")), QStringLiteral("-o"), Mo}),
        0);
    // Upper-case and unknown extensions are read as text.
    const QString Txt = Copy(QStringLiteral("mainwindow/notes.txt"), QStringLiteral("Notes.TXT"));
    const QString Md = Copy(QStringLiteral("mainwindow/notes.txt"), QStringLiteral("notes.md"));
    Run([&] {
        Open_File(Mo);
        ASSERT_NO_FATAL_FAILURE(Expect_Extracted(Mo, QStringLiteral("Close file")));
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Datei schließen"));
        // A converted catalog is unsaved work: the next file opens after "Don't save".
        for (const QString &Path : {Txt, Md}) {
            Recent_Files.clear();
            Answers = {IDNO};
            Open_File(Path);
            ASSERT_NO_FATAL_FAILURE(Expect_Extracted(Path, QStringLiteral("A second paragraph follows here.")));
        }
        EXPECT_EQ(Messages, QStringList(2, QStringLiteral("Save File|Do you want to save the catalog?")));
    });
}

// A document whose paragraph repeats, opened, saved as a catalog, rewritten by msgcat or msgmerge (which
// drop the program's own flags), opened again and exported with File > Export > Text File, gives back
// every paragraph in its place: each repeat is a message of its own, which the tools keep.
TEST_F(Open_Catalog, a_document_with_a_repeated_paragraph_comes_back_whole_after_the_gnu_tools)
{
    TARNELO_NEED_TOOL("msgcat");
    TARNELO_NEED_TOOL("msgmerge");
    const QStringList Paragraphs{"The chorus of the song.", "The first verse.", "The chorus of the song.",
                                 "The last verse."};
    const QString Txt = Dir.filePath(QStringLiteral("song.txt"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Txt, Paragraphs.join(QStringLiteral("\n\n")).toUtf8() + '\n'));
    const QString Po = Dir.filePath(QStringLiteral("song.po"));
    const QString Rewritten = Dir.filePath(QStringLiteral("rewritten.po"));
    const QString Exported = Dir.filePath(QStringLiteral("exported.txt"));
    const struct {
        const char *Tool;
        QStringList Arguments;
    } Tools[] = {
        {"msgcat", {Po, QStringLiteral("-o"), Rewritten}},
        {"msgmerge", {QStringLiteral("-q"), Po, Po, QStringLiteral("-o"), Rewritten}},
    };
    for (const auto &T : Tools) {
        SCOPED_TRACE(T.Tool);
        QFile::remove(Po);
        QFile::remove(Exported);
        Run([&] {
            // The window manager activates the main window once a start window is gone; the offscreen
            // platform leaves that to the program.
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->isActiveWindow(); }, 60000));
            Open_Answers = {Txt};
            QTest::keyClick(frm_main->windowHandle(), Qt::Key_O, Qt::ControlModifier);
            ASSERT_TRUE(Po_List);
            Save_Answer = Po;
            QTest::keyClick(frm_main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            ASSERT_FALSE(Po_List->Modified) << Messages.join(u'\n').toStdString();
            QProcess Tool;
            Tool.start(QLatin1String(T.Tool), T.Arguments);
            ASSERT_TRUE(Tool.waitForFinished(30000));
            ASSERT_EQ(Tool.exitCode(), 0) << Tool.readAllStandardError().toStdString();

            Open_Answers = {Rewritten};
            QTest::keyClick(frm_main->windowHandle(), Qt::Key_O, Qt::ControlModifier);
            ASSERT_EQ(Current_File, Rewritten);
            Save_Answer = Exported;
            const uDialogs::TModal_Answer_Scope Source_Only([](QDialog *) {
                frm_Save_Option->rb_Original->click();
                frm_Save_Option->bt_Ok->click();
            });
            frm_main->mnu_Save_As_Text->trigger();
        });
        QStringList Lines =
            QString::fromUtf8(TestSupport::Read_Bytes(Exported)).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
        Lines.removeAll(QString());
        EXPECT_EQ(Lines.join(u'|').toStdString(), Paragraphs.join(u'|').toStdString());
    }
}

// 15 KB of one short line repeated: every repeat is a message with its own reference, and the
// document opens at once (one message holding all the repeats took well over a minute).
TEST_F(Open_Catalog, a_document_of_one_line_repeated_over_and_over_opens_at_once)
{
    const int Lines = 7680;
    const QString Txt = Dir.filePath(QStringLiteral("repeated.txt"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Txt, QByteArray("a\n").repeated(Lines)));
    Run([&] {
        // Processor time, which a busy machine does not stretch as it does the clock's.
        const std::clock_t Start = std::clock();
        Open_File(Txt);
        const double Took = double(std::clock() - Start) / CLOCKS_PER_SEC;
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->Count(), Lines + 1);
        EXPECT_EQ(frm_main->g->RowCount(), Lines + 1);
        EXPECT_LT(Took, 15.0);
    });
}

// SIGTERM while a document is converted as it opens: the import stops there (the whole of it takes
// seconds, longer than the program's grace), the catalog that was open stays as it was, nothing is
// told and no temporary catalog is left.
TEST_F(Open_Catalog, an_end_asked_while_a_document_opens_keeps_the_catalog_that_was_open)
{
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    const QString Txt = Dir.filePath(QStringLiteral("long.txt"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Txt, QByteArray("A line of the document.\n").repeated(1200000)));
    Run([&] {
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        TPoList *First = Po_List.get();
        Messages.clear();
        // Processor time, which a busy machine does not stretch as it does the clock's.
        const std::clock_t Start = std::clock();
        TestSupport::Raise_At_Pump(1, SIGTERM);
        Open_File(Txt);
        EXPECT_LT(double(std::clock() - Start) / CLOCKS_PER_SEC, 2.0) << "the import ran on";
        EXPECT_EQ(Po_List.get(), First);
        EXPECT_EQ(Current_File, Po);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
        EXPECT_EQ(Temporary_Files(), QStringList());
        EXPECT_FALSE(Recent_Files.contains(Txt));
    });
}

TEST_F(Open_Catalog, a_word_document_opens_through_libreoffice)
{
    if (Office_Program().isEmpty()) {
        if (TestSupport::Tools_Required())
            FAIL() << "LibreOffice is missing although this run installs it";
        GTEST_SKIP() << "LibreOffice is not installed";
    }
    const QString Docx = Copy(QStringLiteral("mainwindow/letter.docx"), QStringLiteral("letter.docx"));
    Run([&] {
        Open_File(Docx);
        ASSERT_NO_FATAL_FAILURE(Expect_Extracted(Docx, QStringLiteral("Kind regards.")));
        EXPECT_EQ(Po_List->Header.Items[Hdr_Project_Id_Version].Value, QStringLiteral("letter.docx"));
        EXPECT_EQ(Po_List->Header.Items[Hdr_Pot_Creation_Date].Value,
                  Po_List->Header.Items[Hdr_Po_Revision_Date].Value);
    });
}

TEST_F(Open_Catalog, a_save_answer_whose_save_as_is_cancelled_keeps_the_catalog_open_and_modified)
{
    const QString Txt = Copy(QStringLiteral("mainwindow/notes.txt"), QStringLiteral("notes.txt"));
    Run([&] {
        Open_File(Txt);
        ASSERT_TRUE(Po_List);
        TPoList *First = Po_List.get();
        const QString Title = frm_main->windowTitle();

        Answers = {IDYES};
        EXPECT_FALSE(Open_File_Dialog());
        EXPECT_EQ(Save_Dialogs.size(), 1);
        EXPECT_TRUE(Open_Dialogs.isEmpty()) << "the open dialog never shows after a cancelled save";
        EXPECT_EQ(Po_List.get(), First);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(frm_main->windowTitle(), Title);

        // Closing the window: the same.
        Answers = {IDYES};
        EXPECT_FALSE(Confirm_Save_On_Close());
        EXPECT_EQ(Po_List.get(), First);
        EXPECT_TRUE(Po_List->Modified);

        // Cancel and the close box keep it too; "Don't save" goes on to the open dialog.
        for (int Answer : {IDCANCEL, 0}) {
            Answers = {Answer};
            EXPECT_FALSE(Confirm_Save_Changes());
        }
        Answers = {IDNO};
        EXPECT_FALSE(Open_File_Dialog());  // the dialog is cancelled by its hook
        EXPECT_EQ(Open_Dialogs.size(), 1);
        EXPECT_EQ(Po_List.get(), First);
    });
    ASSERT_GE(Messages.size(), 2);
    EXPECT_EQ(Messages[0], QStringLiteral("Save File|Do you want to save the catalog?"));
    EXPECT_EQ(Messages[1], QStringLiteral("File Changed|Save catalog to file?"));
}

// Another window opening a file names it before the save question of an unnamed catalog: the Save
// As that Save leads to offers the catalog's own document name, and the file asked for opens after.
TEST_F(Open_Catalog, saving_an_unnamed_catalog_in_the_question_offers_its_own_name_and_then_opens_the_file)
{
    const QString Txt = Copy(QStringLiteral("mainwindow/notes.txt"), QStringLiteral("notes.txt"));
    const QString Other = Copy(QStringLiteral("mainwindow/filters.po"), QStringLiteral("other.po"));
    const QString Named = Dir.filePath(QStringLiteral("notes.po"));
    Run([&] {
        Open_File(Txt);
        ASSERT_TRUE(Po_List && Po_List->Converted);
        Answers = {IDYES};
        Save_Answer = Named;
        Current_File = Other;
        EXPECT_TRUE(Load_Current_File());
        EXPECT_EQ(Save_Dialogs, QStringList{Named});
        EXPECT_TRUE(QFile::exists(Named));
        EXPECT_EQ(Current_File, Other);
        EXPECT_TRUE(Po_List && Po_List->FileName == Other);
    });
    EXPECT_EQ(Messages.value(0), QStringLiteral("Save File|Do you want to save the catalog?"));
}

TEST_F(Open_Catalog, a_failed_save_is_a_cancel_and_a_successful_one_lets_the_next_file_open)
{
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("gone/small.po"));
    const QString Other = Copy(QStringLiteral("mainwindow/filters.po"), QStringLiteral("filters.po"));
    Run([&] {
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(frm_main->windowTitle(), QStringLiteral("Tarnelo - ") + Po);
        EXPECT_EQ(Recent_Files.value(0), Po);
        EXPECT_EQ(frm_main->File_Monitor->FileName(), Po);
        EXPECT_EQ(Options.Application.Last_Opened_File, Po);
        Split_Po_Text(QStringLiteral("Beenden"), Po_List->Entry(3).Msgstr, false);
        Po_List->Set_Modified(true);
        ASSERT_TRUE(QDir(QFileInfo(Po).absolutePath()).removeRecursively());
        // The folder goes away only to make the save fail: the monitor takes that as known, so that
        // no outside-change question comes up whenever its next look falls on a loaded machine.
        frm_main->File_Monitor->Reset();

        Answers = {IDYES, uMsgBox::IDOK};
        EXPECT_FALSE(Confirm_Save_Changes());
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Current_File, Po);
        EXPECT_EQ(Messages.value(0), QStringLiteral("Save File|Do you want to save the changes to:|") + Po);
        EXPECT_EQ(Messages.size(), 2) << "the failed save is reported" << Messages.join(u'\n').toStdString();

        // The folder is back: the save goes through and the next file opens.
        QDir().mkpath(QFileInfo(Po).absolutePath());
        Answers = {IDYES};
        EXPECT_TRUE(Confirm_Save_Changes());
        Open_File(Other);
        EXPECT_EQ(Current_File, Other);
        EXPECT_FALSE(Po_List->Modified);
    });
    TPoList Saved;
    Saved.Set_FileName(Po);
    ASSERT_TRUE(Saved.Load());
    EXPECT_EQ(MsgStr_Text(Saved.Entry(3)), QStringLiteral("Beenden"));
}

TEST_F(Open_Catalog, a_missing_or_unreadable_file_leaves_the_open_catalog_as_it_was)
{
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    const QString Binary = Copy(QStringLiteral("mainwindow/broken/binary.po"), QStringLiteral("binary.po"));
    const QString Garbage = Copy(QStringLiteral("mainwindow/broken/garbage.mo"), QStringLiteral("garbage.mo"));
    Run([&] {
        // A relative name is taken from the current folder.
        const QString Old_Current = QDir::currentPath();
        QDir::setCurrent(Dir.path());
        Open_File(QStringLiteral("small.po"));
        QDir::setCurrent(Old_Current);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Current_File, Po);
        TPoList *First = Po_List.get();
        const QString Title = frm_main->windowTitle();
        Goto_Entry(2);
        ASSERT_EQ(Current_Index, 2);

        struct Case {
            QString Path;
            bool Reported;
        };
        for (const Case &C : {Case{Dir.filePath(QStringLiteral("missing.po")), false}, Case{Binary, true},
                              Case{Garbage, true}, Case{Dir.filePath(QStringLiteral("missing.mo")), false}}) {
            Messages.clear();
            Open_File(C.Path);
            EXPECT_EQ(Po_List.get(), First) << C.Path.toStdString();
            EXPECT_EQ(Current_File, Po);
            EXPECT_EQ(frm_main->windowTitle(), Title);
            EXPECT_EQ(frm_main->File_Monitor->FileName(), Po);
            EXPECT_EQ(Current_Row_Entry_Index(), 2) << "the grid still shows the catalog";
            EXPECT_EQ(Messages.size(), C.Reported ? 1 : 0) << C.Path.toStdString();
            EXPECT_EQ(Temporary_Files(), QStringList());
        }

        // The next catalog starts on its first row, whatever row the grid stood on.
        Open_File(Copy(QStringLiteral("mainwindow/filters.po"), QStringLiteral("filters.po")));
        EXPECT_NE(Po_List.get(), First);
        EXPECT_EQ(Current_Index, 1);
        EXPECT_EQ(frm_main->g->Row(), 1);
        EXPECT_EQ(Current_Row_Entry_Index(), 1);
    });
}

// A Linux file name is bytes; one that is not UTF-8 reaches the program with replacement characters
// and names no file. Every way of opening it says which file could not be opened.
TEST_F(Open_Catalog, a_file_whose_name_is_not_utf8_is_named_in_a_message_whichever_way_it_is_opened)
{
    const QByteArray Raw = QFile::encodeName(Dir.path()) + "/caf\xe9.po";
    const int Fd = ::open(Raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(Fd, 0);
    ::close(Fd);
    // Only its bytes reach it: the temporary folder could not remove it.
    const std::unique_ptr<const char, void (*)(const char *)> Remove(Raw.constData(),
                                                                     [](const char *P) { ::unlink(P); });
    const QString Name = QFile::decodeName(Raw);
    ASSERT_TRUE(Name.contains(QChar::ReplacementCharacter));
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    const auto Named = [&](const char *Way) {
        EXPECT_EQ(Messages.size(), 1) << Way;
        EXPECT_TRUE(Messages.value(0).startsWith(QStringLiteral("Error|Can not open file.|") + Name))
            << Way << ": " << Messages.value(0).toStdString();
        Messages.clear();
    };
    Run([&] {
        Open_File(Po);
        TPoList *First = Po_List.get();
        ASSERT_TRUE(First);
        const struct Case {
            const char *Way;
            std::function<void()> Open;
        } Cases[] = {
            {"the open dialog",
             [&] {
                 uCommon::TOpen_File_Hook_Scope Chosen(
                     [&](const QString &, const QString &, const QString &) { return Name; });
                 Open_File_Dialog();
             }},
            {"a drop", [&] { frm_main->Drop_Files({Name}); }},
            {"the recent files",
             [&] {
                 Recent_Files = QStringList{Name};
                 Open_Recent_File(0);
             }},
        };
        for (const Case &C : Cases) {
            Messages.clear();
            C.Open();
            Named(C.Way);
            EXPECT_EQ(Po_List.get(), First) << C.Way;
            EXPECT_EQ(Current_File, Po) << C.Way;
        }
    });

    int Result = -1;
    EXPECT_TRUE(Run_Program_Script({Name}, Result, [] {}));
    Named("the command line");
}

TEST_F(Open_Catalog, opening_waits_while_the_window_is_busy)
{
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    Run([&] {
        {
            TBusy_Guard Busy;
            Open_File(Po);
            EXPECT_FALSE(Po_List);
            EXPECT_FALSE(Open_File_Dialog());
        }
        // The open waits for the window to be free, then goes on by itself.
        EXPECT_TRUE(QTest::qWaitFor([] { return bool(Po_List); }, 60000));
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Current_File, Po);
        EXPECT_TRUE(Open_Dialogs.isEmpty());
    });
}

TEST_F(Open_Catalog, verification_on_open_skips_large_catalogs_when_asked)
{
    // Catalogs of 9999 and 10000 entries, the header included.
    auto Write = [&](const QString &Name, int Entries) {
        QByteArray Text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        for (int i = 1; i < Entries; ++i)
            Text += "\nmsgid \"Message " + QByteArray::number(i) + "\"\nmsgstr \"\"\n";
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Text));
        return Path;
    };
    const QString Small = Write(QStringLiteral("small.po"), 9999);
    const QString Large = Write(QStringLiteral("large.po"), 10000);
    QStringList Runs;
    uConsole::TConsole_Hook_Scope Hook(
        [&](const uConsole::TConsole_Request &R, QStringList *, uConsole::TConsole_Result *) {
            Runs << QFileInfo(R.Program).fileName();
            return false;  // msgfmt did not start
        });
    Run([&] {
        Options.Verify_On_Open = true;
        Options.Skip_Large_Verify = true;
        Open_File(Large);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->Count(), 10000);
        EXPECT_TRUE(Runs.isEmpty());
        EXPECT_FALSE(Po_List->Verified);

        Open_File(Small);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->Count(), 9999);
        EXPECT_FALSE(Runs.isEmpty()) << "the smaller catalog is verified";
        EXPECT_FALSE(Po_List->Verified) << "msgfmt did not run, yet the catalog is loaded";
        EXPECT_EQ(Current_Index, 1);

        Runs.clear();
        Options.Skip_Large_Verify = false;
        Open_File(Large);
        EXPECT_FALSE(Runs.isEmpty());
    });
}

// Every way another catalog can take the open one's place, walked with a catalog whose typed text is
// not saved yet: the save question comes once on each way; Cancel keeps the catalog, its text and its
// file as they were, Save writes the text first, and Don't save lets the other catalog in.
TEST_F(Open_Catalog, every_way_of_replacing_a_modified_catalog_asks_first_and_cancel_keeps_it)
{
    const QString Base = Dir.filePath(QStringLiteral("base.po"));
    const QString Other = Copy(QStringLiteral("mainwindow/filters.po"), QStringLiteral("other.po"));
    const QString Text_File = Dir.filePath(QStringLiteral("menu.txt"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Text_File, "Open\tOuvrir\nSave\tEnregistrer\n"));
    const QString Imported = Dir.filePath(QStringLiteral("menu.po"));
    const QString Template_Source = Copy(QStringLiteral("new_catalog/translated.po"), QStringLiteral("translated.po"));
    const QString Made_Template = Dir.filePath(QStringLiteral("translated.pot"));
    const QString Update_Result = Dir.filePath(QStringLiteral("base.mrg.po"));
    TProject Project;
    Project.FileName = Dir.filePath(QStringLiteral("project.sml"));

    const auto Click = [](QAbstractButton *B) { QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(8, B->height() / 2)); };
    struct Way {
        const char *Name;
        std::deque<int> Before;  // the answers to the questions that come before the save question
        // Takes the way; the catalog it should open.
        std::function<QString()> Take;
    };
    const Way Ways[] = {
        {"Ctrl+O and the open dialog",
         {},
         [&] {
             Open_Answers = {Other};
             QTest::keyClick(frm_main->windowHandle(), Qt::Key_O, Qt::ControlModifier);
             return Other;
         }},
        {"a recent file of the File menu",
         {},
         [&] {
             Recent_Files = {Other};
             Open_Recent_File(0);
             return Other;
         }},
        {"a file dropped on the window",
         {},
         [&] {
             QMimeData Data;
             Data.setUrls({QUrl::fromLocalFile(Other)});
             QWidget *Target = frm_main->txtMsgStr->viewport();
             QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(Target, &Enter);
             QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(Target, &Drop);
             // The drop is taken once the drag has ended.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !Messages.isEmpty(); }, 60000));
             return Other;
         }},
        {"a recent file of the start window",
         {},
         [&] {
             Recent_Files = {Other};
             frm_Intro->setAttribute(Qt::WA_ShowWithoutActivating);
             frm_Intro->show();
             frm_Intro->pnl_File_1->setFocus();
             QTest::keyClick(frm_Intro->windowHandle(), Qt::Key_Return);
             frm_Intro->hide();
             return Other;
         }},
        {"a catalog at a line, from another window",
         {},
         [&] {
             Open_Catalog_At_Line(Other, 2, false);
             return Other;
         }},
        {"the imported file",
         {IDYES /* open the imported file */},
         [&] {
             QFile::remove(Imported);
             Open_Answers = {Text_File};
             frm_main->mnu_Import_Delimited_Text->trigger();
             Save_Answer = Imported;
             QTest::mouseClick(frm_Import_Text->bt_Import, Qt::LeftButton);
             Save_Answer.clear();
             frm_Import_Text->close();
             return Imported;
         }},
        {"the result of an update",
         {},
         [&] {
             QFile::remove(Update_Result);
             Merge_Reference = std::make_unique<TPoList>();
             Merge_Reference->Set_FileName(Other);
             EXPECT_TRUE(Merge_Reference->Load());
             Compare_Catalogs(*Po_List, *Merge_Reference);
             const uDialogs::TModal_Answer_Scope Update([&](QDialog *) { frm_Update->bt_Update->click(); });
             Start_Update(nullptr);
             Merge_Reference.reset();
             return Update_Result;
         }},
        {"the base catalog of an update",
         {},
         [&] {
             const uDialogs::TModal_Answer_Scope Select([&](QDialog *) {
                 frm_Merg_Select_File->txt_Base_File->setText(Other);
                 frm_Merg_Select_File->txt_Ref_File->setText(Template_Source);
                 frm_Merg_Select_File->bt_Ok->click();
             });
             Update_And_Merge();
             frm_Merge->hide();
             return Other;
         }},
        {"the new-catalog wizard",
         {},
         [&] {
             QFile::remove(Made_Template);
             Open_Answers = {Template_Source};
             const uDialogs::TModal_Answer_Scope Wizard([&](QDialog *Form) {
                 if (Form != frm_New_Catalog)
                     return;
                 Click(frm_New_Catalog->rb_Catalog);
                 Click(frm_New_Catalog->bt_Brows);
                 Click(frm_New_Catalog->bt_Next);
                 Click(frm_New_Catalog->bt_Next);
                 Click(frm_New_Catalog->bt_Finish);
             });
             frm_main->mnu_New_From_Template->trigger();
             return Made_Template;
         }},
        {"a file found by find in files",
         {},
         [&] {
             Recent_Files = {Other};
             frm_Find_List->Search_For(QStringLiteral("Close"), false);
             frm_Find_List->lst->setCurrentRow(0);
             QTest::mouseClick(frm_Find_List->bt_Open, Qt::LeftButton);
             frm_Find_List->hide();
             return Other;
         }},
        {"a file of a project",
         {},
         [&] {
             Project.Files.clear();
             TFileStat Stat;
             Compute_File_Stat(Other, Stat);
             Project.Files.append(Stat);
             EXPECT_TRUE(Project.Save());
             frm_Project_Files_Manage->Show();
             frm_Project_Files_Manage->Load_Project(Project.FileName);
             frm_Project_Files_Manage->g->SetRow(1);
             frm_Project_Files_Manage->mnu_Open->trigger();
             frm_Project_Files_Manage->hide();
             return Other;
         }},
        {"the recent-files manager",
         {},
         [&] {
             Recent_Files = {Other};
             frm_Recent_Files_Manage->Show();
             frm_Recent_Files_Manage->lst->setCurrentRow(0);
             QTest::mouseClick(frm_Recent_Files_Manage->bt_Open, Qt::LeftButton);
             frm_Recent_Files_Manage->hide();
             return Other;
         }},
    };
    const auto Entry_Text = [] { return Po_List ? MsgStr_Text(Po_List->Entry(1)) : QString(); };
    Run([&] {
        for (const Way &W : Ways) {
            for (const int Answer : {IDCANCEL, IDYES, IDNO}) {
                SCOPED_TRACE(std::string(W.Name) + ", answer " + std::to_string(Answer));
                // The catalog as the user has it: opened and typed into, not saved.
                if (Po_List)
                    Po_List->Set_Modified(false);
                QFile::remove(Base);
                ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/small.po")), Base));
                QFile::setPermissions(Base, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                Open_File(Base);
                ASSERT_EQ(Current_File, Base);
                frm_main->activateWindow();
                frm_main->txtMsgStr->setFocus();
                QTest::keyClick(frm_main->windowHandle(), Qt::Key_End);
                for (const QChar Ch : QStringLiteral(" getippt"))
                    QTest::keyClick(frm_main->windowHandle(), Ch.toLatin1());
                ASSERT_EQ(Entry_Text(), QStringLiteral("Datei öffnen getippt"));
                ASSERT_TRUE(Po_List->Modified);
                frm_main->File_Monitor->Reset();
                const QByteArray On_Disk = TestSupport::Read_Bytes(Base);
                TPoList *Typed = Po_List.get();

                Messages.clear();
                Answers = W.Before;
                Answers.push_back(Answer);
                const QString Target = W.Take();
                Open_Answers.clear();
                EXPECT_EQ(Messages.filter(QStringLiteral("Save File|")),
                          QStringList{QStringLiteral("Save File|Do you want to save the "
                                                     "changes to:|") +
                                      Base})
                    << "the question names the open catalog, not the one to be opened";
                const bool Saved =
                    QString::fromUtf8(TestSupport::Read_Bytes(Base)).contains(QStringLiteral("Datei öffnen getippt"));
                if (Answer == IDCANCEL) {
                    if (Target == Update_Result) {
                        EXPECT_FALSE(QFile::exists(Update_Result)) << "the update was written all the same";
                    }
                    EXPECT_EQ(Po_List.get(), Typed);
                    EXPECT_TRUE(Po_List && Po_List->Modified);
                    EXPECT_EQ(Entry_Text(), QStringLiteral("Datei öffnen getippt"));
                    EXPECT_EQ(Current_File.toStdString(), Base.toStdString());
                    EXPECT_EQ(frm_main->windowTitle(), QStringLiteral("Tarnelo - ") + Base);
                    EXPECT_EQ(TestSupport::Read_Bytes(Base), On_Disk);
                } else {
                    EXPECT_EQ(Current_File.toStdString(), Target.toStdString());
                    EXPECT_TRUE(Po_List && Po_List->FileName == Target);
                    EXPECT_EQ(Saved, Answer == IDYES);
                    if (Answer == IDNO) {
                        EXPECT_EQ(TestSupport::Read_Bytes(Base), On_Disk);
                    }
                }
            }
        }
    });
}

TEST(Open_Catalog_At_Line, a_new_window_is_a_second_copy_given_the_file_and_the_line)
{
    QList<Foundation::TLaunch_Request> Launches;
    Foundation::TLaunch_Hook_Scope Hook([&](const Foundation::TLaunch_Request &R) {
        Launches << R;
        return true;
    });
    const QString File = TestSupport::Data_Path(QStringLiteral("mainwindow/small.po"));
    Open_Catalog_At_Line(File, 0, true);
    Open_Catalog_At_Line(QStringLiteral("  "), 3, true);
    ASSERT_EQ(Launches.size(), 1) << "a blank name starts nothing";
    EXPECT_EQ(Launches[0].Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(Launches[0].Arguments, (QStringList{QFileInfo(File).absoluteFilePath(), QStringLiteral("0")}));
    EXPECT_FALSE(Po_List) << "this window opens nothing";
}

TEST_F(Open_Catalog, a_catalog_that_msgfmt_accepts_opens_verified)
{
    TARNELO_NEED_TOOL("msgfmt");
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    Run([&] {
        Options.Verify_On_Open = true;
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Verified);
        EXPECT_TRUE(Po_List->Source_Errors.isEmpty());
        EXPECT_TRUE(Po_List->Loaded_Errors.isEmpty());
        EXPECT_FALSE(Po_List->Modified);
        EXPECT_EQ(Current_Index, 1);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    });
}

// A plural form given twice makes msgfmt refuse the file, and the earlier line is no part of the
// message. Saved with Ctrl+S, that line is a comment of its entry naming the entry's line: msgfmt
// accepts the file, and opened again the comment shows in the entry's comment pane.
TEST_F(Open_Catalog, a_line_that_is_no_message_is_saved_as_a_comment_the_translator_sees)
{
    TARNELO_NEED_TOOL("msgfmt");
    const QString Po = Dir.filePath(QStringLiteral("forms.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(
        Po, "msgid \"\"\nmsgstr \"\"\n\"Language: de\\nProject-Id-Version: demo\\nPO-Revision-Date: 2026-01-01 "
            "10:00+0000\\n"
            "Last-Translator: Ana <a@x.org>\\nLanguage-Team: German <de@x.org>\\nMIME-Version: 1.0\\n"
            "Content-Transfer-Encoding: 8bit\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
            "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d Datei\"\nmsgstr[1] \"%d Dateien (first)\"\n"
            "msgstr[1] \"%d Dateien\"\n"));
    Run([&] {
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->isActiveWindow(); }, 60000));
        Options.Verify_On_Open = true;
        Open_Answers = {Po};
        QTest::keyClick(frm_main->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(Po_List);
        EXPECT_FALSE(Po_List->Source_Errors.isEmpty()) << "msgfmt refuses the file as it is";

        QTest::keyClick(frm_main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(
            TestSupport::Read_Bytes(Po).contains("\n# Line: 7  msgstr[1] \"%d Dateien (first)\"\nmsgid \"%d file\""));

        Open_Answers = {Po};
        QTest::keyClick(frm_main->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Source_Errors.isEmpty());
        EXPECT_TRUE(Po_List->Verified);
        Goto_Entry(1);
        EXPECT_EQ(frm_main->txtComments->Text(), QStringLiteral("Line: 7  msgstr[1] \"%d Dateien (first)\""));
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("%d Datei"));
        EXPECT_EQ(Message_Text(Po_List->Entry(1).Msgstr_Forms[1]), QStringLiteral("%d Dateien"));
    });
}

TEST_F(Open_Catalog, a_file_with_bytes_invalid_in_its_utf8_opens_with_a_warning_and_is_saved_only_under_another_name)
{
    const QString Po = Copy(QStringLiteral("po/real_world/invalid_utf8.po"), QStringLiteral("invalid_utf8.po"));
    const QString Huge = Copy(QStringLiteral("po/real_world/nplurals_huge.po"), QStringLiteral("nplurals_huge.po"));
    const QByteArray Original = TestSupport::Read_Bytes(Po);
    const QString Other = Dir.filePath(QStringLiteral("repaired.po"));
    Run([&] {
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Current_File, Po);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.value(0).contains(QStringLiteral("Line 14 "))) << Messages.value(0).toStdString();
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(2)), QStringLiteral("Caf\ufffd"));

        // Save is refused and reported; the file keeps its bytes.
        Messages.clear();
        Po_List->Set_Modified(true);
        EXPECT_FALSE(Save_Catalog());
        EXPECT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(TestSupport::Read_Bytes(Po), Original);

        // Save As another name goes through, and that file is a normal catalog.
        Save_Answer = Other;
        Messages.clear();
        EXPECT_TRUE(Save_As(QStringLiteral("po")));
        EXPECT_EQ(Current_File, Other);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->Invalid_Line, 0);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();

        // A plural count far out of range opens like any catalog, with the forms the file has.
        Open_File(Huge);
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Current_File, Huge);
        EXPECT_EQ(Po_List->Entry(1).Msgstr_Forms.size(), 2);
    });
    EXPECT_EQ(TestSupport::Read_Bytes(Po), Original);
}

// A file that ends inside a string opens with a warning naming the line; it was cut short, so Ctrl+S
// writes nothing over it. Saved under another name, the translation cut there is kept as a comment
// naming that line, and the saved file passes msgfmt.
TEST_F(Open_Catalog, a_file_that_ends_inside_a_string_opens_with_a_warning_naming_the_line)
{
    const QString Po = Dir.filePath(QStringLiteral("cut.po"));
    const QByteArray Cut = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                           "msgid \"First\"\nmsgstr \"Erste\"\n\nmsgid \"Second\"\nmsgstr \"Sec";
    ASSERT_TRUE(TestSupport::Write_Bytes(Po, Cut));
    Run([&] {
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.value(0).contains(QStringLiteral("Line 9 holds a string without its closing quote")))
            << Messages.value(0).toStdString();
        ASSERT_EQ(Po_List->Count(), 3);
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(2)), QString());
        Po_List->Set_Modified(true);
        EXPECT_FALSE(Save_Catalog());
        EXPECT_EQ(TestSupport::Read_Bytes(Po), Cut);
        const QString Whole = Dir.filePath(QStringLiteral("whole.po"));
        Save_Answer = Whole;
        ASSERT_TRUE(Save_As(QStringLiteral("po")));
        EXPECT_TRUE(TestSupport::Read_Bytes(Whole).contains("\n# Line: 9  msgstr \"Sec\n"));
        TestSupport::Expect_Msgfmt_Accepts(Whole);
    });
}

// A named pipe or a folder given to open is refused with its reason, never opened (a pipe would wait
// for a writer), and the catalog open stays. A pipe that takes the open catalog's place is refused
// the same way by a reload, and the catalog stays as the window holds it.
TEST_F(Open_Catalog, a_pipe_or_a_folder_is_refused_with_its_reason_and_waits_for_nothing)
{
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    const QString Pipe_Name = Dir.filePath(QStringLiteral("pipe.po"));
    const QString Folder = Dir.filePath(QStringLiteral("folder.po"));
    QDir().mkpath(Folder);
    Run([&] {
        Options.Verify_On_Open = false;
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        const qint64 Count = Po_List->Count();
        {
            const TestSupport::TPipe_In_Place Pipe(Pipe_Name);
            ASSERT_TRUE(Pipe.Made());
            for (const QString &Name : {Pipe_Name, Folder}) {
                SCOPED_TRACE(Name.toStdString());
                Messages.clear();
                Open_File(Name);
                ASSERT_EQ(Messages.size(), 1);
                EXPECT_TRUE(Messages.value(0).contains(Name)) << Messages.value(0).toStdString();
                ASSERT_TRUE(Po_List);
                EXPECT_EQ(Po_List->FileName, Po);
                EXPECT_EQ(Current_File, Po);
                EXPECT_EQ(Po_List->Count(), Count);
            }
            EXPECT_TRUE(Messages.value(0).endsWith(QString::fromLocal8Bit(std::generic_category().message(EISDIR))));
            EXPECT_FALSE(Pipe.Freed_A_Reader());
        }
        {
            // A file of another name that another program turns into a pipe while the save question
            // is up: the open that goes on after No looks at it again and waits for nothing.
            const QString Notes = Dir.filePath(QStringLiteral("notes.bak"));
            ASSERT_TRUE(QFile::copy(Po, Notes));
            std::optional<TestSupport::TPipe_In_Place> Late;
            On_Box = [&] {
                if (!Late)
                    Late.emplace(Notes);
            };
            Po_List->Set_Modified(true);
            Messages.clear();
            Answers = {IDNO};
            Open_File(Notes);
            On_Box = nullptr;
            ASSERT_TRUE(Late && Late->Made());
            EXPECT_FALSE(Late->Freed_A_Reader());
            ASSERT_EQ(Messages.size(), 2);
            EXPECT_TRUE(Messages.value(1).endsWith(QStringLiteral("It is a pipe, a socket or a device, not a file.")))
                << Messages.value(1).toStdString();
            ASSERT_TRUE(Po_List);
            EXPECT_EQ(Po_List->FileName, Po);
            Po_List->Set_Modified(false);
        }
        const TestSupport::TPipe_In_Place Pipe(Po);
        ASSERT_TRUE(Pipe.Made());
        Messages.clear();
        frm_main->Reload_Catalog();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.value(0).endsWith(QStringLiteral("It is a pipe, a socket or a device, not a file.")))
            << Messages.value(0).toStdString();
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->Count(), Count);
        EXPECT_EQ(Current_File, Po);
        // The catalog's source shown from the menu: its file is not waited on either.
        frm_main->mnu_View_Po_Source->trigger();
        EXPECT_FALSE(Pipe.Freed_A_Reader());
    });
}

// Every way a catalog file ends, opened and saved as a user does. A sound end opens without a word and
// Ctrl+S writes its closing lines back byte for byte, with its line ends. A file cut short (its last
// message cut inside a string, after its msgid or its context, between its forms, after a keyword
// without its string) is said to be cut at open, with its line; Ctrl+S writes nothing over it and
// says why, and Save As writes it under another name, which then saves as any file. A line no keyword
// starts after whole messages is no cut: it is saved as a comment.
TEST_F(Open_Catalog, every_end_of_a_catalog_opens_and_saves_as_its_reading_says)
{
    Run([&] {
        Options.Verify_On_Open = false;
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->isActiveWindow(); }, 60000));
        const auto Ctrl_S = [] { QTest::keyClick(frm_main->windowHandle(), Qt::Key_S, Qt::ControlModifier); };
        for (const Catalog_Ends::TEnd &E : Catalog_Ends::Sound() + Catalog_Ends::Cut()) {
            SCOPED_TRACE(E.Name);
            const QString Po = Dir.filePath(QStringLiteral("end.po"));
            ASSERT_TRUE(TestSupport::Write_Bytes(Po, E.Text));
            Messages.clear();
            Open_File(Po);
            ASSERT_TRUE(Po_List);
            ASSERT_EQ(Current_File, Po);
            Po_List->Set_Modified(true);
            if (!E.Cut_Short()) {
                EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
                Ctrl_S();
                ASSERT_FALSE(Po_List->Modified) << Messages.join(u'\n').toStdString();
                const QByteArray Saved = TestSupport::Read_Bytes(Po);
                EXPECT_TRUE(Saved.trimmed().endsWith(E.Kept)) << Saved.toStdString();
                EXPECT_EQ(Saved.contains("\r\n"), E.Crlf());
                EXPECT_EQ(Saved.endsWith('\n'), E.Final_Break());
                continue;
            }
            ASSERT_EQ(Messages.size(), 1);
            EXPECT_TRUE(Messages.value(0).contains(QStringLiteral("Line %1 ").arg(E.Line)))
                << Messages.value(0).toStdString();
            EXPECT_TRUE(Messages.value(0).contains(QStringLiteral("(Save As)"))) << Messages.value(0).toStdString();
            Messages.clear();
            Ctrl_S();
            ASSERT_EQ(Messages.size(), 1);
            EXPECT_TRUE(Messages.value(0).contains(QStringLiteral("Use Save As"))) << Messages.value(0).toStdString();
            EXPECT_EQ(TestSupport::Read_Bytes(Po), E.Text);
            EXPECT_TRUE(Po_List->Modified);
            const QString Other = Dir.filePath(QStringLiteral("saved_as.po"));
            QFile::remove(Other);
            Save_Answer = Other;
            ASSERT_TRUE(Save_As(QStringLiteral("po")));
            EXPECT_EQ(Current_File, Other);
            EXPECT_EQ(TestSupport::Read_Bytes(Po), E.Text);
            Po_List->Set_Modified(true);
            Ctrl_S();
            EXPECT_FALSE(Po_List->Modified);
        }
    });
}

// A closing note after the file's last message, an obsolete one, stays at the file's end through
// Catalog > Remove All Obsolete Messages and Ctrl+S; the obsolete message is gone.
TEST_F(Open_Catalog, a_closing_note_stays_through_remove_all_obsolete_messages_and_a_save)
{
    const QString Po = Dir.filePath(QStringLiteral("closing.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(
        Po, Catalog_Ends::Head + "#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n\n# Closing note: kept at the end.\n"));
    Run([&] {
        Options.Verify_On_Open = false;
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->isActiveWindow(); }, 60000));
        Open_File(Po);
        ASSERT_TRUE(Po_List);
        Answers = {IDYES};
        frm_main->mnu_Remove_All_Obsole->trigger();
        ASSERT_TRUE(Po_List->Modified) << Messages.join(u'\n').toStdString();
        QTest::keyClick(frm_main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(Po_List->Modified) << Messages.join(u'\n').toStdString();
        const QByteArray Saved = TestSupport::Read_Bytes(Po);
        EXPECT_FALSE(Saved.contains("Weg")) << Saved.toStdString();
        EXPECT_TRUE(Saved.endsWith("\n\n# Closing note: kept at the end.\n")) << Saved.toStdString();
        TestSupport::Expect_Msgfmt_Accepts(Po);
    });
}

// The user closes the window while opening waits on a program (the check of a catalog, the
// conversion of an MO file or a Word document): the program is ended at once, no message tells of
// a failure the user asked for, and the window closes.
TEST_F(Open_Catalog, closing_the_window_while_opening_waits_on_a_program_ends_it_and_closes)
{
    struct Case {
        const char *name;
        const char *tool;  // a program that waits until it is ended
        bool beside;       // in the program folder's gettext/, else on the search path
        QString file;
    };
    const QString Po = Copy(QStringLiteral("mainwindow/small.po"), QStringLiteral("small.po"));
    const QString Docx = Copy(QStringLiteral("mainwindow/letter.docx"), QStringLiteral("letter.docx"));
    const QString Mo = Dir.filePath(QStringLiteral("small.mo"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Mo, QByteArray("\xde\x12\x04\x95", 4) + QByteArray(24, '\0')));
    const Case Cases[] = {
        {"the check of a catalog", "msgfmt", true, Po},
        {"an MO file's conversion", "msgunfmt", true, Mo},
        {"a Word document's conversion", "soffice", false, Docx},
    };
    const QString Gettext = Foundation::Get_App_Path() + QStringLiteral("gettext/");
    const QString Bin = Dir.filePath(QStringLiteral("bin/"));
    const QString Pids = Dir.filePath(QStringLiteral("pids"));
    const QByteArray Path = qgetenv("PATH");
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.name);
        const QString Tool = (C.beside ? Gettext : Bin) + QLatin1String(C.tool);
        QDir().mkpath(QFileInfo(Tool).absolutePath());
        ASSERT_TRUE(TestSupport::Write_Waiting_Program(Tool, Pids));
        qputenv("PATH", Bin.toUtf8() + ':' + Path);
        QFile::remove(Pids);
        Messages.clear();
        bool Closed = false;
        qint64 Waited = -1;
        Run([&] {
            Options.Verify_On_Open = true;
            // The window manager's close, once the program runs.
            const TestSupport::TClose_When_Started Close_Soon(Pids, [] { return frm_main->windowHandle(); });
            QElapsedTimer Clock;
            Clock.start();
            Open_File(C.file);
            Waited = Clock.elapsed();
            // The close waits for the open to end, and no verdict came.
            if (Po_List) {
                EXPECT_FALSE(Po_List->Verified);
            }
            Closed = QTest::qWaitFor([] { return !frm_main || !frm_main->isVisible(); }, 10000);
        });
        qputenv("PATH", Path);
        QFile::remove(Tool);
        EXPECT_GE(Waited, 0);
        EXPECT_LT(Waited, 20000) << "opening waited on the program after the window's close";
        EXPECT_TRUE(Closed) << "the window did not close";
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
        const QList<QByteArray> Started = TestSupport::Started_Ids(Pids);
        EXPECT_FALSE(Started.isEmpty()) << "the program never ran";
        for (const QByteArray &Pid : Started)
            EXPECT_TRUE(TestSupport::Ends_Within(Pid, 5000)) << "the program outlived the close: " << Pid.toStdString();
    }
}

// File > Save As in the program as the user starts it: the window goes on under the new name as it
// was (the catalog, its message, the caret and the focus), and what is typed after the write, while
// the MO file is made or after, lands where it was typed and is never asked about.
#include "common/test_support.h"
#include "common/window_input.h"
#include "catalog/message_text.h"
#include "dialogs/modal_seam.h"
#include "foundation/console.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/save_file_seam.h"
#include "gated_run.h"
#include "mainwindow/command_door.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "program_run.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>

namespace {
using namespace Gated_Run;

// Six messages "Message N", translated "Nachricht N".
QByteArray Six_Messages()
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (int I = 1; I <= 6; ++I)
        Text += "\nmsgid \"Message " + QByteArray::number(I) + "\"\nmsgstr \"Nachricht " + QByteArray::number(I) +
                "\"\n";
    return Text;
}

void Key(Qt::Key K, Qt::KeyboardModifiers M = {}) { QTest::keyClick(frm_main->windowHandle(), K, M); }

void Type(const char *Text) { Window_Input::Type(frm_main, QString::fromLatin1(Text)); }

struct Save_As_Window : ::testing::Test {
    QTemporaryDir Dir;
    QStringList Asked;  // "caption|text" of every box
    std::optional<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::optional<TSave_File_Hook_Scope> Save_Dialogs;
    QString Started;

    void SetUp() override
    {
        Options = TOptions();
        Started = Dir.filePath(QStringLiteral("started"));
        Boxes.emplace([this](const uMsgBox::TMsg_Request &R) {
            Asked << R.Caption + u'|' + R.Text;
            return uMsgBox::IDCANCEL;
        });
        Save_Dialogs.emplace(
            [this](const QString &, const QString &, const QString &) { return Dir.filePath(QStringLiteral("b.po")); });
        Install_Tool(QStringLiteral("msgfmt"), Started);
    }
    void TearDown() override { Remove_Tool(QStringLiteral("msgfmt")); }

    void Run(const std::function<void()> &Script) { EXPECT_TRUE(Run_Program_Without_Start_Window(Script)); }
};

}  // namespace

// Save As, with the MO file made on save or without: the user typed into message 4, saves it under
// b.po and types on (during the MO file's msgfmt, or after the write). The window holds the same
// catalog under b.po with message 4 current, the focus and caret in its translation, every letter
// there, and nothing was asked.
TEST_F(Save_As_Window, the_window_goes_on_as_it_was_and_typing_lands_in_the_current_message)
{
    for (const bool Mo : {false, true}) {
        SCOPED_TRACE(Mo ? "with the MO file made on save" : "without an MO file");
        const QString A = Dir.filePath(QStringLiteral("a.po"));
        const QString B = Dir.filePath(QStringLiteral("b.po"));
        QFile::remove(B);
        QFile::remove(Dir.filePath(QStringLiteral("b.mo")));
        ASSERT_TRUE(TestSupport::Write_Bytes(A, Six_Messages()));
        Asked.clear();
        Run([&] {
            ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A));
            Goto_Entry(4);
            Select_Grid_Row(frm_main->g->Row());
            ASSERT_EQ(Current_Index, 4);
            Key(Qt::Key_T, Qt::ControlModifier);
            Key(Qt::Key_End, Qt::ControlModifier);
            Type(" abc");
            TPoList *Catalog = Po_List.get();
            Options.Create_Mo_On_Save = Mo;
            {
                // With the option, the rest is typed while msgfmt makes the MO file.
                TDuring_Run During(Started, [] { Type(" def"); });
                frm_main->mnu_Save_As->trigger();
                EXPECT_EQ(During.Fired(), Mo);
            }
            if (!Mo)
                Type(" def");
            ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                                   20000));
            Type(" ghi");
            EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
            ASSERT_EQ(Po_List.get(), Catalog) << "the catalog was read again";
            EXPECT_EQ(Po_List->FileName, B);
            EXPECT_EQ(Current_File, B);
            EXPECT_TRUE(frm_main->windowTitle().contains(B)) << frm_main->windowTitle().toStdString();
            EXPECT_EQ(Current_Index, 4);
            EXPECT_EQ(QApplication::focusWidget(), frm_main->txtMsgStr);
            EXPECT_EQ(MsgStr_Text(Po_List->Entry(4)), QStringLiteral("Nachricht 4 abc def ghi"));
            EXPECT_TRUE(Po_List->Modified) << "typed after the write, not saved";
            EXPECT_TRUE(TestSupport::Read_Bytes(B).contains("msgstr \"Nachricht 4 abc\""));
            EXPECT_EQ(QFileInfo::exists(Dir.filePath(QStringLiteral("b.mo"))), Mo);
            // The next save writes b.po, and a change to a.po is no question about it.
            ASSERT_TRUE(TestSupport::Write_Bytes(A, Six_Messages() + "\n"));
            frm_main->File_Monitor->TimerTick();
            Key(Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                                   20000));
            EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
            EXPECT_TRUE(TestSupport::Read_Bytes(B).contains("msgstr \"Nachricht 4 abc def ghi\""));
            EXPECT_FALSE(Po_List->Modified);
            Options.Create_Mo_On_Save = false;
        });
    }
}

// A document opened as a catalog has no file of its own; Ctrl+S names it, and another program writes
// the new file while the MO file is made. The monitor reads the file as the save wrote it, never
// as the other program left it: the next Ctrl+S asks whether to reload, overwrite or cancel (Cancel
// writes nothing), where a reading taken after the MO file would take the other program's bytes as
// the program's own and every later save would be refused without a question.
TEST_F(Save_As_Window, another_programs_write_during_a_converted_catalogs_save_is_asked_about_at_the_next_save)
{
    const QString Doc = Dir.filePath(QStringLiteral("notes.txt"));
    const QString B = Dir.filePath(QStringLiteral("b.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Doc, "First line\nSecond line\n"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(Doc));
        ASSERT_TRUE(Po_List->Converted);
        QByteArray Theirs;
        Options.Create_Mo_On_Save = true;
        {
            TDuring_Run During(Started, [&] {
                Theirs = TestSupport::Read_Bytes(B) + "\n# theirs\n";
                EXPECT_TRUE(TestSupport::Write_Bytes(B, Theirs));
            });
            Key(Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                                   20000));
            ASSERT_TRUE(During.Fired()) << "msgfmt made no MO file after the write";
        }
        Options.Create_Mo_On_Save = false;
        ASSERT_EQ(Po_List->FileName, B);
        ASSERT_EQ(TestSupport::Read_Bytes(B), Theirs);

        QStringList Questions;
        const uMsgBox::TMsg_Box_Answer_Scope Answering([&](const uMsgBox::TMsg_Request &R) {
            Asked << R.Caption + u'|' + R.Text;
            if (R.Buttons.contains(QStringLiteral("Overwrite")))
                Questions << R.Text;
            return uMsgBox::IDCANCEL;
        });
        Key(Qt::Key_T, Qt::ControlModifier);
        Key(Qt::Key_End, Qt::ControlModifier);
        Type("!");
        Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                               20000));
        EXPECT_EQ(Questions.size(), 1) << Asked.join(u'\n').toStdString();
        for (const QString &Text : std::as_const(Asked))
            EXPECT_FALSE(Text.contains(QStringLiteral("nothing was written"))) << Text.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(B), Theirs) << "Cancel wrote the file";
        EXPECT_TRUE(Po_List->Modified);
    });
}

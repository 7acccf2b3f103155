// The other windows' controls that change the open catalog, in the program as the user starts it:
// given while msgfmt checks the catalog after Ctrl+S, each writes nothing, asks nothing and changes
// nothing until the check is over, then acts. The table holds every control the program marks as
// one that changes the catalog, so a new one joins it.
#include "common/test_support.h"
#include "common/window_input.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/grid_editor.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_find_translate.h"
#include "dialogs/frm_html_segments.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/modal_seam.h"
#include "foundation/console.h"
#include "foundation/options.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "gated_run.h"
#include "mainwindow/command_door.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar.h"
#include "memory/ui/frm_mt.h"
#include "production/frm_merge.h"
#include "production/frm_update.h"
#include "program_run.h"
#include "workspace/catalog_change.h"
#include "workspace/window_instances.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>

namespace {
using namespace Gated_Run;

// Eight messages "Message N", translated "Nachricht N" except the last; Edit changes the text.
QByteArray Catalog_Of_Eight(const std::function<void(QByteArray &)> &Edit = {})
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (int I = 1; I <= 8; ++I)
        Text += "\nmsgid \"Message " + QByteArray::number(I) + "\"\nmsgstr \"" +
                (I < 8 ? "Nachricht " + QByteArray::number(I) : QByteArray()) + "\"\n";
    if (Edit)
        Edit(Text);
    return Text;
}

// The reference catalog of the update window: a new message before message 3, message 5's source
// with a full stop, message 7 in lower case with another translation.
QByteArray Reference_Catalog()
{
    return Catalog_Of_Eight([](QByteArray &T) {
        T.replace("\nmsgid \"Message 3\"", "\nmsgid \"New message\"\nmsgstr \"\"\n\nmsgid \"Message 3\"");
        T.replace("msgid \"Message 5\"", "msgid \"Message 5.\"");
        T.replace("msgid \"Message 7\"\nmsgstr \"Nachricht 7\"", "msgid \"message 7\"\nmsgstr \"Sieben\"");
    });
}

void Key(Qt::Key K, Qt::KeyboardModifiers M = {}) { QTest::keyClick(frm_main->windowHandle(), K, M); }

// A click on a button of another window, through that window.
void Click(QAbstractButton *Button)
{
    Button->window()->activateWindow();
    Window_Input::Click(Button);
}

// The merge window's pop-up opened on the row whose message text is Text, and Item chosen in it.
void Choose_In_Merge_Popup(const QString &Text, QAction *Item)
{
    zelGrid::TZelGrid *G = frm_Merge->g;
    int Row = -1;
    for (int R = 1; R < G->RowCount(); ++R)
        if (G->Cells(2, R) == Text)
            Row = R;
    ASSERT_GE(Row, 1) << Text.toStdString();
    frm_Merge->activateWindow();
    G->SetRow(Row);
    frm_Merge->pop_g->popup(G->mapToGlobal(G->CellRect(2, Row).center()));
    ASSERT_TRUE(Item->isEnabled()) << Item->text().toStdString();
    Item->trigger();
    frm_Merge->pop_g->hide();
}

qint64 Entry_With_Msgid(const QString &Msgid)
{
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        if (MsgId_Text(Po_List->Entry(I)) == Msgid)
            return I;
    return -1;
}

bool Has_Translation(const QString &Text)
{
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        if (MsgStr_Text(Po_List->Entry(I)) == Text)
            return true;
    return false;
}

// The tagged text editor on message 8.
void Open_Segments_Of_Eight()
{
    Goto_Entry(8);
    frm_main->mnu_Message_Segments->trigger();
    ASSERT_TRUE(frm_HTML_Segments && frm_HTML_Segments->isVisible());
}

// "Acht" typed into the first segment's translation cell through the shown window, and stored there.
void Type_Acht_Into_Segment()
{
    frm_HTML_Segments->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_HTML_Segments));
    zelGrid::TZelGrid *G = frm_HTML_Segments->g;
    G->setFocus();
    G->SetCol(2);
    G->SetRow(1);
    QTest::keyClick(frm_HTML_Segments->windowHandle(), Qt::Key_F2);
    ASSERT_TRUE(G->Editor()->Showing());
    for (const char Letter : {'A', 'c', 'h', 't'})
        QTest::keyClick(frm_HTML_Segments->windowHandle(), Letter);
    QTest::keyClick(frm_HTML_Segments->windowHandle(), Qt::Key_Return);
}

struct Catalog_Changes_Of_Windows : ::testing::Test {
    QTemporaryDir Dir;
    QStringList Asked;   // "caption|text" of every box
    int Dialogs = 0;     // the modal dialogs shown
    bool During = false;  // the check runs and the control was given
    QStringList Asked_During;
    std::optional<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::optional<uDialogs::TModal_Answer_Scope> Modals;
    QString Started;

    void SetUp() override
    {
        Options = TOptions();
        Started = Dir.filePath(QStringLiteral("started"));
        Boxes.emplace([this](const uMsgBox::TMsg_Request &R) {
            Asked << R.Caption + u'|' + R.Text;
            if (During)
                Asked_During << R.Caption + u'|' + R.Text;
            return R.Caption == QStringLiteral("Save File") ? uMsgBox::IDYES : uMsgBox::IDCANCEL;
        });
        Install_Tool(QStringLiteral("msgfmt"), Started);
    }
    void TearDown() override { Remove_Tool(QStringLiteral("msgfmt")); }

    // Ctrl+S with msgfmt's check on, a letter typed into message 1 before it; Give runs while the
    // check runs, with the message current before made current again, then the test waits until the
    // check and the commands kept for it are over. The commands kept when Give was done.
    QStringList Give_During_A_Check(const std::function<void()> &Give)
    {
        QStringList Kept_During;
        const qint64 Current = Current_Index;
        Goto_Entry(1);
        {
            TDuring_Run Check(Started, [&] {
                During = true;
                Goto_Entry(Current);
                Give();
                Kept_During = Observe_Kept_Commands();
                During = false;
            });
            Options.Verify_On_Open = true;
            Key(Qt::Key_T, Qt::ControlModifier);
            QTest::keyClick(frm_main->windowHandle(), 'Q');
            Key(Qt::Key_S, Qt::ControlModifier);
            Options.Verify_On_Open = false;
            EXPECT_TRUE(Check.Fired()) << "no run was waited on";
        }
        EXPECT_TRUE(
            Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); }, 20000));
        return Kept_During;
    }

    void Run(const std::function<void()> &Script)
    {
        int Result = -1;
        Options.Show_Intro = false;
        Save_Options(Options);
        // The update's options are taken by its Update button once the button takes a click: shown
        // by a command kept for a run, the window comes unbidden and takes none while it is held.
        Modals.emplace([this](QDialog *Dialog) {
            ++Dialogs;
            if (During)
                Asked_During << Dialog->objectName();
            if (Dialog == frm_Update) {
                EXPECT_TRUE(QTest::qWaitFor([] { return !uCommon::Holds_Input(frm_Update); }, 10000))
                    << "the update's options stayed held";
                frm_Update->bt_Update->click();
            }
        });
        EXPECT_TRUE(Run_Program_Script({}, Result, [&] {
            Options.Show_Intro = false;
            Script();
        }));
        Modals.reset();
    }
};

struct TChange_Row {
    const char *Name;
    // The control: a window's button or a pop-up's item.
    std::function<QObject *()> Control;
    // Shows its window and chooses what it acts on, with catalog A open; the reference catalog is Ref.
    std::function<void(const QString &Ref)> Prepare;
    // Gives the command as the user does.
    std::function<void()> Give;
    // The catalog shows the command's change.
    std::function<bool()> Acted;
};

}  // namespace

TEST_F(Catalog_Changes_Of_Windows, each_waits_for_the_check_of_a_save_and_then_acts)
{
    // The reference is chosen in the open dialog the window shows.
    const auto Compare = [](const QString &Ref) {
        const uCommon::TOpen_File_Hook_Scope Chosen(
            [&Ref](const QString &, const QString &, const QString &) { return Ref; });
        frm_main->mnu_Compare->trigger();
        ASSERT_TRUE(frm_Merge->isVisible());
        ASSERT_GT(frm_Merge->g->RowCount(), 2) << "no comparison shown";
    };
    const auto Suggest = [this](const QString &) {
        const QString Memory = Dir.filePath(QStringLiteral("tm.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(
            Memory, Catalog_Of_Eight([](QByteArray &T) {
                T.replace("msgid \"Message 8\"\nmsgstr \"\"", "msgid \"Message 8\"\nmsgstr \"Acht\"");
            })));
        Options.TM.Active_TM.Path = Memory;
        frm_main->mnu_Translation_Suggest->trigger();
        ASSERT_TRUE(frm_MT && frm_MT->isVisible());
        ASSERT_EQ(frm_MT->g->RowCount(), 2);
    };
    const TChange_Row Rows[] = {
        {"Replace All", [] { return frm_FindAndReplace ? frm_FindAndReplace->bt_ReplaceAll : nullptr; },
         [](const QString &) {
             frm_main->mnu_Find_And_Replace->trigger();
             frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 6"));
             frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Sechs"));
         },
         [] { Click(frm_FindAndReplace->bt_ReplaceAll); }, [] { return Has_Translation(QStringLiteral("Sechs")); }},
        {"Find & Replace's Replace", [] { return frm_FindAndReplace ? frm_FindAndReplace->bt_Replace : nullptr; },
         [](const QString &) {
             frm_main->mnu_Find_And_Replace->trigger();
             frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 6"));
             frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Sechs"));
             // Replace changes the message found and shown.
             Click(frm_FindAndReplace->bt_FindNext);
             ASSERT_EQ(Current_Index, 6);
         },
         [] { Click(frm_FindAndReplace->bt_Replace); },
         // Typed into the message during the check: "QzSechs".
         [] { return Po_List && Po_List->Count() > 6 && MsgStr_Text(Po_List->Entry(6)).endsWith(QStringLiteral("Sechs")); }},
        {"Find & Translate's Translate", [] { return frm_FindAndTranslate ? frm_FindAndTranslate->bt_Translate : nullptr; },
         [](const QString &) {
             frm_main->mnu_Find_And_Translate->trigger();
             frm_FindAndTranslate->txt_Find->SetText(QStringLiteral("Message 8"));
             frm_FindAndTranslate->txt_Translate->SetText(QStringLiteral("Acht"));
             // Translate stores into the message found and shown.
             Click(frm_FindAndTranslate->bt_FindNext);
             ASSERT_EQ(Current_Index, 8);
         },
         [] { Click(frm_FindAndTranslate->bt_Translate); }, [] { return Has_Translation(QStringLiteral("Acht")); }},
        {"Find & Translate's Translate All",
         [] { return frm_FindAndTranslate ? frm_FindAndTranslate->bt_TranslateAll : nullptr; },
         [](const QString &) {
             frm_main->mnu_Find_And_Translate->trigger();
             frm_FindAndTranslate->txt_Find->SetText(QStringLiteral("Message 8"));
             frm_FindAndTranslate->txt_Translate->SetText(QStringLiteral("Acht"));
         },
         [] { Click(frm_FindAndTranslate->bt_TranslateAll); }, [] { return Has_Translation(QStringLiteral("Acht")); }},
        {"the suggestions' Apply selected", [] { return frm_MT ? frm_MT->bt_Apply : nullptr; },
         [&](const QString &Ref) {
             Suggest(Ref);
             const QRect Cell = frm_MT->g->CellRect(4, 1);
             QTest::mouseClick(frm_MT->g->viewport(), Qt::LeftButton, {},
                               Cell.center() - frm_MT->g->viewport()->geometry().topLeft());
             ASSERT_EQ(frm_MT->g->Cells(4, 1), QStringLiteral("1"));
         },
         [] { Click(frm_MT->bt_Apply); }, [] { return Has_Translation(QStringLiteral("Acht")); }},
        {"the suggestions' pop-up Apply", [] { return frm_MT ? frm_MT->mnu_Apply : nullptr; }, Suggest,
         [] {
             frm_MT->activateWindow();
             const QRect Cell = frm_MT->g->CellRect(2, 1);
             QTest::mouseClick(frm_MT->g->viewport(), Qt::RightButton, {},
                               Cell.center() - frm_MT->g->viewport()->geometry().topLeft());
             ASSERT_TRUE(frm_MT->pop->isVisible());
             frm_MT->mnu_Apply->trigger();
             frm_MT->pop->hide();
         },
         [] { return Has_Translation(QStringLiteral("Acht")); }},
        {"the update window's Add message to main catalog",
         [] { return frm_Merge ? frm_Merge->mnu_Add_To_Catalog : nullptr; }, Compare,
         [] { Choose_In_Merge_Popup(QStringLiteral("New message"), frm_Merge->mnu_Add_To_Catalog); },
         [] { return Entry_With_Msgid(QStringLiteral("New message")) == 3; }},
        {"the update window's source update", [] { return frm_Merge ? frm_Merge->mnu_Id_Update : nullptr; }, Compare,
         [] { Choose_In_Merge_Popup(QStringLiteral("Message 5."), frm_Merge->mnu_Id_Update); },
         [] { return Entry_With_Msgid(QStringLiteral("Message 5.")) == 5; }},
        {"the update window's translation update", [] { return frm_Merge ? frm_Merge->mnu_Str_Update : nullptr; },
         Compare, [] { Choose_In_Merge_Popup(QStringLiteral("message 7"), frm_Merge->mnu_Str_Update); },
         [] { return Has_Translation(QStringLiteral("Sieben")); }},
        {"the update window's Update", [] { return frm_Merge ? frm_Merge->bt_Update : nullptr; }, Compare,
         [] { Click(frm_Merge->bt_Update); },
         [] { return Po_List && Entry_With_Msgid(QStringLiteral("New message")) >= 1; }},
        // Its own "Apply changes?" is never asked about its own Apply, at the click or when it runs.
        // The text is typed during the check: a save would settle it before.
        {"the tagged text editor's Apply", [] { return frm_HTML_Segments ? frm_HTML_Segments->bt_Apply : nullptr; },
         [](const QString &) { Open_Segments_Of_Eight(); },
         [] {
             ASSERT_NO_FATAL_FAILURE(Type_Acht_Into_Segment());
             ASSERT_EQ(frm_HTML_Segments->g->Cells(2, 1), QStringLiteral("Acht"));
             ASSERT_TRUE(frm_HTML_Segments->bt_Apply->isEnabled());
             Click(frm_HTML_Segments->bt_Apply);
         },
         [] { return Has_Translation(QStringLiteral("Acht")); }},
        // Apply also accepts: message 7, fuzzy, loses its mark with the text typed. Its own
        // "Apply changes?" is never asked about its own Apply; the text is typed during the check.
        {"the message editor's Apply", [] { return frm_Message_Editor ? frm_Message_Editor->bt_Save : nullptr; },
         [](const QString &) {
             Goto_Entry(7);
             Set_Fuzzy(Po_List->Entry(7), true);
             Po_List->Compute_Statistics();
             frm_main->mnu_Message_Editor->trigger();
             ASSERT_TRUE(frm_Message_Editor && frm_Message_Editor->isVisible());
             ASSERT_EQ(frm_Message_Editor->Index, 7);
             // What the main window's editor takes meanwhile goes to another message.
             Goto_Entry(2);
         },
         [] {
             frm_Message_Editor->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(frm_Message_Editor));
             frm_Message_Editor->txt_Msg->setFocus();
             frm_Message_Editor->txt_Msg->moveCursor(QTextCursor::End);
             for (const char Letter : {' ', 'S', 'i', 'e', 'b', 'e', 'n'})
                 QTest::keyClick(frm_Message_Editor->windowHandle(), Letter);
             ASSERT_TRUE(frm_Message_Editor->Has_Unapplied_Text());
             Click(frm_Message_Editor->bt_Save);
         },
         [] {
             const qint64 I = Entry_With_Msgid(QStringLiteral("Message 7"));
             return I >= 1 && MsgStr_Text(Po_List->Entry(I)) == QStringLiteral("Nachricht 7 Sieben") &&
                    !Po_List->Entry(I).Fuzzy;
         }},
    };

    const QString A = Dir.filePath(QStringLiteral("a.po"));
    const QString Ref = Dir.filePath(QStringLiteral("ref.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Ref, Reference_Catalog()));
    for (const TChange_Row &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(A, Catalog_Of_Eight()));
        for (const QString &Left : QDir(Dir.path()).entryList({QStringLiteral("a.*")}))
            if (Left != QStringLiteral("a.po"))
                QFile::remove(Dir.filePath(Left));
        Asked.clear();
        Asked_During.clear();
        Dialogs = 0;
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(A);
            ASSERT_TRUE(Po_List);
            Row.Prepare(Ref);
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
            TPoList *Checked = Po_List.get();
            QByteArray Saved;
            bool Acted_During = true;
            QStringList Kept_During;
            {
                TDuring_Run Check(Started, [&] {
                    Saved = TestSupport::Read_Bytes(A);
                    // The user goes on typing, then gives the command.
                    Key(Qt::Key_T, Qt::ControlModifier);
                    QTest::keyClick(frm_main->windowHandle(), 'z');
                    During = true;
                    Row.Give();
                    Acted_During = Po_List.get() != Checked || Row.Acted();
                    Kept_During = Observe_Kept_Commands();
                    EXPECT_TRUE(TestSupport::Read_Bytes(A) == Saved) << "written under the check";
                    During = false;
                });
                // Ctrl+S with the check on saves, then msgfmt checks the file.
                Options.Verify_On_Open = true;
                Key(Qt::Key_T, Qt::ControlModifier);
                QTest::keyClick(frm_main->windowHandle(), 'Q');
                Key(Qt::Key_S, Qt::ControlModifier);
                Options.Verify_On_Open = false;
                ASSERT_TRUE(Check.Fired()) << "no run was waited on";
            }
            EXPECT_TRUE(Asked_During.isEmpty()) << Asked_During.join(u'\n').toStdString();
            EXPECT_FALSE(Acted_During) << "acted under the check";
            EXPECT_EQ(Kept_During.size(), 1) << Kept_During.join(u',').toStdString();
            ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                                   20000));
            EXPECT_TRUE(Row.Acted()) << "not done once the check was over";
            // What the command did is what the next save writes: no editor holds a text of before.
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
            Key(Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && Observe_Kept_Commands().isEmpty(); },
                                   20000));
            ASSERT_TRUE(Po_List);
            EXPECT_FALSE(Po_List->Modified);
            EXPECT_TRUE(Row.Acted()) << "undone by the save";
            for (QWidget *W : QApplication::topLevelWidgets())
                if (W != frm_main && W->isVisible())
                    W->hide();
        });
    }

    // Every control the program marks as one that changes the catalog has its row.
    QSet<QObject *> In_Table;
    QStringList Marked;
    Run([&] {
        for (const TChange_Row &Row : Rows)
            In_Table.insert(Row.Control());
        for (const TLong_Lived_Window &W : Long_Lived_Windows())
            if (QWidget *Form = W.Form ? W.Form() : nullptr)
                for (QObject *Child : Form->findChildren<QObject *>())
                    if (Is_Catalog_Change(Child) && !In_Table.contains(Child))
                        Marked << QString::fromLatin1(W.Name) + u'.' + Child->objectName();
    });
    EXPECT_TRUE(Marked.isEmpty()) << "without a row: " << Marked.join(u", ").toStdString();
    EXPECT_FALSE(In_Table.contains(nullptr));
}

// An Apply kept for a run carries the text the user applied and stands on the message as they saw
// it then: when the translator types into that message in the main window before the run is over,
// the kept Apply does not write over it. It is not done, and the status bar says so.
TEST_F(Catalog_Changes_Of_Windows, a_kept_apply_never_writes_over_what_was_typed_into_its_message_after_it)
{
    const auto Suggest = [this] {
        const QString Memory = Dir.filePath(QStringLiteral("tm.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(
            Memory, Catalog_Of_Eight([](QByteArray &T) {
                T.replace("msgid \"Message 8\"\nmsgstr \"\"", "msgid \"Message 8\"\nmsgstr \"Acht\"");
            })));
        Options.TM.Active_TM.Path = Memory;
        Goto_Entry(8);
        frm_main->mnu_Translation_Suggest->trigger();
        ASSERT_TRUE(frm_MT && frm_MT->isVisible());
        ASSERT_EQ(frm_MT->g->RowCount(), 2);
    };
    const struct {
        const char *Name;
        // Shows the window on the message, which is the main window's current one.
        std::function<void()> Prepare;
        // The Apply as the user gives it, and the window closed or left.
        std::function<void()> Apply;
        qint64 Message;
        QString Applied;
    } Rows[] = {
        {"the message editor's Apply",
         [] {
             Goto_Entry(7);
             frm_main->mnu_Message_Editor->trigger();
             ASSERT_TRUE(frm_Message_Editor && frm_Message_Editor->isVisible());
         },
         [] {
             frm_Message_Editor->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(frm_Message_Editor));
             frm_Message_Editor->txt_Msg->setFocus();
             frm_Message_Editor->txt_Msg->moveCursor(QTextCursor::End);
             QTest::keyClick(frm_Message_Editor->windowHandle(), 'b');
             Click(frm_Message_Editor->bt_Save);
             QTest::keyClick(frm_Message_Editor->windowHandle(), Qt::Key_Escape);
             ASSERT_FALSE(frm_Message_Editor->isVisible());
         },
         7, QStringLiteral("Nachricht 7b")},
        {"the tagged text editor's Apply",
         Open_Segments_Of_Eight,
         [] {
             ASSERT_NO_FATAL_FAILURE(Type_Acht_Into_Segment());
             Click(frm_HTML_Segments->bt_Apply);
         },
         8, QStringLiteral("Acht")},
        {"the suggestions' Apply selected", Suggest,
         [] {
             const QRect Cell = frm_MT->g->CellRect(4, 1);
             QTest::mouseClick(frm_MT->g->viewport(), Qt::LeftButton, {},
                               Cell.center() - frm_MT->g->viewport()->geometry().topLeft());
             ASSERT_EQ(frm_MT->g->Cells(4, 1), QStringLiteral("1"));
             Click(frm_MT->bt_Apply);
         },
         8, QStringLiteral("Acht")},
        {"the suggestions' pop-up Apply", Suggest,
         [] {
             frm_MT->activateWindow();
             const QRect Cell = frm_MT->g->CellRect(2, 1);
             QTest::mouseClick(frm_MT->g->viewport(), Qt::RightButton, {},
                               Cell.center() - frm_MT->g->viewport()->geometry().topLeft());
             ASSERT_TRUE(frm_MT->pop->isVisible());
             frm_MT->mnu_Apply->trigger();
             frm_MT->pop->hide();
         },
         8, QStringLiteral("Acht")},
    };
    const QString A = Dir.filePath(QStringLiteral("a.po"));
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // Typed into the translation editor, which stores each key, or into the grid's cell, left
        // open with its text when the run ends.
        enum class TTyped { Nothing, Editor, Open_Cell };
        for (const TTyped Typed : {TTyped::Nothing, TTyped::Editor, TTyped::Open_Cell}) {
            // The open cell once, with the first window: what it holds is the door's to store.
            if (Typed == TTyped::Open_Cell && &Row != &Rows[0])
                continue;
            const bool Typed_After = Typed != TTyped::Nothing;
            SCOPED_TRACE(Typed == TTyped::Editor      ? "typed into after the Apply"
                         : Typed == TTyped::Open_Cell ? "typed into its cell, left open"
                                                      : "left as it was");
            ASSERT_TRUE(TestSupport::Write_Bytes(A, Catalog_Of_Eight()));
            Run([&] {
                Options.Verify_On_Open = false;
                Open_File(A);
                ASSERT_TRUE(Po_List);
                Row.Prepare();
                frm_main->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
                const QStringList Kept = Give_During_A_Check([&] {
                    Row.Apply();
                    // The translator corrects the same message in the main window.
                    frm_main->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
                    ASSERT_EQ(Current_Index, Row.Message);
                    if (Typed == TTyped::Editor) {
                        Key(Qt::Key_T, Qt::ControlModifier);
                        Key(Qt::Key_End, Qt::ControlModifier);
                        QTest::keyClick(frm_main->windowHandle(), 'c');
                    } else if (Typed == TTyped::Open_Cell) {
                        // A click on the message's translation cell, then a letter typed on it.
                        zelGrid::TZelGrid *G = frm_main->g;
                        const QRect Cell = G->CellRect(int(Grid_Col_Translation()), G->Row());
                        QTest::mouseClick(G->viewport(), Qt::LeftButton, {},
                                          Cell.center() - G->viewport()->geometry().topLeft());
                        QTest::keyClick(frm_main->windowHandle(), 'c');
                        ASSERT_TRUE(G->Editor()->Showing());
                    }
                });
                EXPECT_EQ(Kept.size(), 1) << Kept.join(u',').toStdString();
                const QString Now = MsgStr_Text(Po_List->Entry(Row.Message));
                const QString Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
                if (Typed_After) {
                    EXPECT_TRUE(Now.endsWith(u'c')) << "the typing was written over: " << Now.toStdString();
                    EXPECT_NE(Now, Row.Applied);
                    EXPECT_TRUE(Hint.endsWith(QStringLiteral(": not done, the message was changed meanwhile")))
                        << Hint.toStdString();
                } else {
                    EXPECT_EQ(Now, Row.Applied);
                    EXPECT_TRUE(Hint.isEmpty()) << Hint.toStdString();
                }
                for (QWidget *W : QApplication::topLevelWidgets())
                    if (W != frm_main && W->isVisible())
                        W->hide();
                Po_List->Set_Modified(false);
            });
        }
    }
}

// Replace All and Translate All kept for a run do what they were pressed with: the texts and options
// of the click, whatever the dialog holds when they run (a letter typed into its second field, or the
// window closed and opened again on another message, which fills its find field anew).
TEST_F(Catalog_Changes_Of_Windows, a_kept_replace_all_or_translate_all_does_what_it_was_pressed_with)
{
    const auto Type_At = [](QDialog *Dialog, QWidget *Field, char Letter) {
        Field->setFocus();
        QTest::keyClick(Dialog->windowHandle(), Qt::Key_End);
        QTest::keyClick(Dialog->windowHandle(), Letter);
    };
    const auto Reopen = [](QDialog *Dialog, Qt::Key Key) {
        QTest::keyClick(Dialog->windowHandle(), Qt::Key_Escape);
        ASSERT_FALSE(Dialog->isVisible());
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
        QTest::keyClick(frm_main->windowHandle(), Key, Qt::ControlModifier);
        ASSERT_TRUE(Dialog->isVisible());
    };
    const auto Open_Replace = [] {
        frm_main->mnu_Find_And_Replace->trigger();
        frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 6"));
        frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Sechs"));
        return static_cast<QDialog *>(frm_FindAndReplace);
    };
    const auto Open_Translate = [] {
        frm_main->mnu_Find_And_Translate->trigger();
        frm_FindAndTranslate->txt_Find->SetText(QStringLiteral("Message 8"));
        frm_FindAndTranslate->txt_Translate->SetText(QStringLiteral("Acht"));
        return static_cast<QDialog *>(frm_FindAndTranslate);
    };
    const struct {
        const char *Name;
        std::function<QDialog *()> Prepare;
        std::function<void(QDialog *)> After_The_Click;
        // Message 6 or 8, as the command was pressed for, and no other.
        qint64 Message;
        QString Given;
    } Rows[] = {
        {"Replace All, then a letter typed into Replace with",
         Open_Replace,
         [&](QDialog *) { Type_At(frm_FindAndReplace, frm_FindAndReplace->txt_Replace, 'Q'); }, 6,
         QStringLiteral("Sechs")},
        {"Replace All, then the window opened again",
         Open_Replace,
         [&](QDialog *D) { Reopen(D, Qt::Key_H); }, 6, QStringLiteral("Sechs")},
        {"Translate All, then a letter typed into Translate to",
         Open_Translate,
         [&](QDialog *) { Type_At(frm_FindAndTranslate, frm_FindAndTranslate->txt_Translate, 'X'); }, 8,
         QStringLiteral("Acht")},
        {"Translate All, then the window opened again",
         Open_Translate,
         [&](QDialog *D) { Reopen(D, Qt::Key_M); }, 8, QStringLiteral("Acht")},
    };
    const QString A = Dir.filePath(QStringLiteral("a.po"));
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(A, Catalog_Of_Eight()));
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(A);
            ASSERT_TRUE(Po_List);
            // The window opened again fills its find field from this message.
            Goto_Entry(2);
            QDialog *Dialog = Row.Prepare();
            const auto Button = [Dialog] {
                return Dialog == frm_FindAndReplace ? static_cast<QAbstractButton *>(frm_FindAndReplace->bt_ReplaceAll)
                                                    : frm_FindAndTranslate->bt_TranslateAll;
            };
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
            QStringList Before;
            for (qint64 I = 1; I < Po_List->Count(); ++I)
                Before << MsgStr_Text(Po_List->Entry(I));
            const QStringList Kept = Give_During_A_Check([&] {
                Click(Button());
                Row.After_The_Click(Dialog);
            });
            EXPECT_EQ(Kept.size(), 1) << Kept.join(u',').toStdString();
            for (qint64 I = 1; I < Po_List->Count(); ++I) {
                SCOPED_TRACE(I);
                const QString Now = MsgStr_Text(Po_List->Entry(I));
                if (I == Row.Message) {
                    EXPECT_EQ(Now, Row.Given);
                } else if (I == 1) {
                    // The letter typed before the save.
                    EXPECT_EQ(Now, QStringLiteral("Q") + Before[I - 1]);
                } else {
                    EXPECT_EQ(Now, Before[I - 1]);
                }
            }
            Dialog->hide();
            Po_List->Set_Modified(false);
        });
    }
}

// A kept Translate or Translate All writes over the translation of the messages found at the click:
// typed into in the main window before the run is over, such a message keeps what was typed, and the
// status bar says the command was not done.
TEST_F(Catalog_Changes_Of_Windows, a_kept_translate_never_writes_over_what_was_typed_into_its_message_after_it)
{
    const QString A = Dir.filePath(QStringLiteral("a.po"));
    for (const bool All : {false, true}) {
        SCOPED_TRACE(All ? "Translate All" : "Translate");
        ASSERT_TRUE(TestSupport::Write_Bytes(A, Catalog_Of_Eight()));
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(A);
            ASSERT_TRUE(Po_List);
            frm_main->mnu_Find_And_Translate->trigger();
            ASSERT_TRUE(frm_FindAndTranslate->isVisible());
            frm_FindAndTranslate->txt_Find->SetText(QStringLiteral("Message 8"));
            frm_FindAndTranslate->txt_Translate->SetText(QStringLiteral("Acht"));
            frm_FindAndTranslate->chk_Untranslated->setChecked(false);
            Click(frm_FindAndTranslate->bt_FindNext);
            ASSERT_EQ(Current_Index, 8);
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
            const QStringList Kept = Give_During_A_Check([All] {
                Click(All ? static_cast<QAbstractButton *>(frm_FindAndTranslate->bt_TranslateAll)
                          : frm_FindAndTranslate->bt_Translate);
                frm_main->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
                ASSERT_EQ(Current_Index, 8);
                Key(Qt::Key_T, Qt::ControlModifier);
                QTest::keyClick(frm_main->windowHandle(), 'c');
            });
            EXPECT_EQ(Kept.size(), 1) << Kept.join(u',').toStdString();
            EXPECT_EQ(MsgStr_Text(Po_List->Entry(8)), QStringLiteral("c"));
            const QString Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
            EXPECT_TRUE(Hint.endsWith(QStringLiteral(": not done, the message was changed meanwhile")))
                << Hint.toStdString();
            frm_FindAndTranslate->hide();
            Po_List->Set_Modified(false);
        });
    }
}

// The Message Editor's Ctrl+S during a run keeps its Apply and then the save: when the translator
// typed into the message after it, the Apply is not done, the save writes what was typed, and the
// status bar still says the Apply was not done once the save has run.
TEST_F(Catalog_Changes_Of_Windows, an_apply_not_done_is_said_after_the_commands_kept_behind_it_have_run)
{
    const QString A = Dir.filePath(QStringLiteral("a.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(A, Catalog_Of_Eight()));
    Run([&] {
        Options.Verify_On_Open = false;
        Open_File(A);
        ASSERT_TRUE(Po_List);
        Goto_Entry(7);
        frm_main->mnu_Message_Editor->trigger();
        ASSERT_TRUE(frm_Message_Editor && frm_Message_Editor->isVisible());
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
        const QStringList Kept = Give_During_A_Check([] {
            frm_Message_Editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_Message_Editor));
            frm_Message_Editor->txt_Msg->setFocus();
            frm_Message_Editor->txt_Msg->moveCursor(QTextCursor::End);
            QTest::keyClick(frm_Message_Editor->windowHandle(), 'b');
            QTest::keyClick(frm_Message_Editor->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(frm_Message_Editor->windowHandle(), Qt::Key_Escape);
            ASSERT_FALSE(frm_Message_Editor->isVisible());
            frm_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
            ASSERT_EQ(Current_Index, 7);
            Key(Qt::Key_T, Qt::ControlModifier);
            Key(Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(frm_main->windowHandle(), 'c');
        });
        EXPECT_EQ(Kept.size(), 2) << Kept.join(u',').toStdString();
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(7)), QStringLiteral("Nachricht 7c"));
        EXPECT_FALSE(Po_List->Modified) << "the kept save did not run";
        EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("msgstr \"Nachricht 7c\""));
        const QString Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
        EXPECT_TRUE(Hint.contains(QStringLiteral(": not done, the message was changed meanwhile")))
            << Hint.toStdString();
        // The next command given is the translator's answer to it: the note goes.
        Key(Qt::Key_Down, Qt::ControlModifier);
        EXPECT_FALSE(frm_main->StatusBar1->Panel_Text(Panel_Save_Hint).contains(QStringLiteral("not done")));
    });
}

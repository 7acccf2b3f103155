// The four editors of a translation (the main window's translation editor, the message editor, the
// grid's cell editor and the tagged-text editor) driven through their shown windows: one rule from
// what they show to what they store (Return, text at a line's end, deletions over escapes), and
// each settles the text it holds before a command reads or replaces the catalog.
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_html_segments.h"
#include "dialogs/frm_message_editor.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/edit_window.h"
#include "mainwindow/main_menu.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cstring>
#include <deque>
#include <functional>

namespace {

struct Editors_Window : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(Form.get());
        frm_Message_Editor = new Tfrm_Message_Editor();
        frm_HTML_Segments = new Tfrm_HTML_Segments();
        Form->show();
        Path = Load(QStringLiteral("dialogs/views.po"));
        // Entries: 1 Open (context), 2 two lines, 3 plural, 4 Close (untranslated), 5-7 obsolete.
        Po_List->Entry(4).Msgid.Value = QStringLiteral("\"Close\\n\"");
    }
    void TearDown() override
    {
        delete frm_Message_Editor;
        frm_Message_Editor = nullptr;
        delete frm_HTML_Segments;
        frm_HTML_Segments = nullptr;
        Edit_Window::TearDown();
    }
    QString Path;

    static void Activate(QWidget *W)
    {
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    }

    // One editor of entry 4's translation: opened and focused through the program's own commands,
    // the window its keys go to, the text it shows, and what ends an edit there and stores it.
    struct Editor {
        const char *Name;
        std::function<QWidget *()> Open;
        std::function<QWindow *()> Window;
        std::function<QString()> Shown;
        std::function<void()> Store;
    };
    std::vector<Editor> Editors()
    {
        Tfrm_main *F = Form.get();
        return {
            {"translation editor",
             [F] {
                 Select(4);
                 F->txtMsgStr->setFocus();
                 return static_cast<QWidget *>(F->txtMsgStr);
             },
             [F] { return F->windowHandle(); }, [F] { return F->txtMsgStr->Text(); }, [] {}},
            {"message editor",
             [F] {
                 Select(4);
                 F->mnu_Message_Editor->trigger();
                 Activate(frm_Message_Editor);
                 return static_cast<QWidget *>(frm_Message_Editor->txt_Msg);
             },
             [] { return frm_Message_Editor->windowHandle(); }, [] { return frm_Message_Editor->txt_Msg->Text(); },
             [] { QTest::mouseClick(frm_Message_Editor->bt_Save, Qt::LeftButton); }},
            {"the grid's cell editor",
             [F] {
                 Select(4);
                 // F2 edits the translation from any cell of the row.
                 F->g->SetCol(int(Grid_Col_Source()));
                 F->g->setFocus();
                 QTest::keyClick(F->windowHandle(), Qt::Key_F2);
                 EXPECT_TRUE(F->g->Editor()->Showing());
                 return static_cast<QWidget *>(F->g->Editor());
             },
             [F] { return F->windowHandle(); }, [F] { return F->g->Editor()->Text(); },
             // Tab leaves the cell for the next control.
             [F] { QTest::keyClick(F->windowHandle(), Qt::Key_Tab); }},
            {"tagged text editor",
             [F] {
                 Select(4);
                 F->mnu_Message_Segments->trigger();
                 Activate(frm_HTML_Segments);
                 zelGrid::TZelGrid *G = frm_HTML_Segments->g;
                 G->setFocus();
                 G->SetCol(2);
                 G->SetRow(1);
                 QTest::keyClick(frm_HTML_Segments->windowHandle(), Qt::Key_F2);
                 EXPECT_TRUE(G->Editor()->Showing());
                 return static_cast<QWidget *>(G->Editor());
             },
             [] { return frm_HTML_Segments->windowHandle(); }, [] { return frm_HTML_Segments->g->Editor()->Text(); },
             [] {
                 QTest::keyClick(frm_HTML_Segments->windowHandle(), Qt::Key_Tab);
                 QTest::mouseClick(frm_HTML_Segments->bt_Apply, Qt::LeftButton);
             }},
        };
    }

    // Entry 4's translation becomes Stored (as the file has it) and the windows forget any edit.
    void Reset(const QString &Stored)
    {
        if (frm_Message_Editor->isVisible())
            frm_Message_Editor->hide();
        if (frm_HTML_Segments->isVisible())
            frm_HTML_Segments->hide();
        frm_HTML_Segments->Set_Segments_Modified(false);
        TPoEntry &E = Po_List->Entry(4);
        E.Msgstr.Value = u'"' + Stored + u'"';
        E.Msgstr.Lines.clear();
        Reshow_Entry(4);
        Activate(Form.get());
    }
    // A key as the window system delivers it, the modifiers pressed first.
    static void Key(QWindow *W, Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        if (Mods & Qt::AltModifier)
            QTest::keyPress(W, Qt::Key_Alt);
        if (Mods & Qt::ShiftModifier)
            QTest::keyPress(W, Qt::Key_Shift, Mods & Qt::AltModifier);
        QTest::keyClick(W, K, Mods);
        if (Mods & Qt::ShiftModifier)
            QTest::keyRelease(W, Qt::Key_Shift, Mods);
        if (Mods & Qt::AltModifier)
            QTest::keyRelease(W, Qt::Key_Alt, Mods & Qt::AltModifier);
    }
    static QString Without_Final_Break(QString S)
    {
        if (S.endsWith(QLatin1String("\r\n")))
            S.chop(2);
        return S;
    }
};

int Run_Msgfmt(const QString &Path)
{
    QProcess P;
    P.setProcessChannelMode(QProcess::ForwardedChannels);
    P.start(QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), Path});
    P.waitForFinished(30000);
    return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
}

}  // namespace

// Every editor shows what is stored after every key: a Return (a cell's Alt+Return) is the blank it
// is stored as when a word follows (one at the very end is cut), Shift+Return too, in the middle of
// the text as well;
// text typed where a line ends in \n stays on that line, before the \n.
TEST_F(Editors_Window, return_and_typing_at_a_line_end_store_the_same_text_in_every_editor)
{
    const struct Case {
        const char *Name;
        const char *Stored;  // the translation before, as the file has it
        int Line;            // the caret goes to this line's end (or start, with Home)
        bool Home;
        const char *Typed;  // \r is Return, \n Shift+Return
        const char *Stored_After;
    } Cases[] = {
        {"un, Return, deux", "un", 0, false, "\rdeux", "un deux"},
        {"Return at the very end is cut", "un", 0, false, "\r", "un"},
        {"Return between words", "ab cd", 0, true, "xy\r", "xy ab cd"},
        {"Shift+Return then a letter in the middle", "abcd", 0, true, "x\ny", "x yabcd"},
        {"a letter where a line ends in \\n", "a\\nb", 0, false, "X", "aX\\nb"},
        {"a word where a line ends in \\n", "a\\nb", 0, false, "XY", "aXY\\nb"},
        {"Return where a line ends in \\n", "a\\nb", 0, false, "\r", "a\\n b"},
        {"Return at the end of the line after a \\n, then a word", "a\\nb", 1, false, "\rc", "a\\nb c"},
        {"a \\n typed at the end, then text", "ab", 0, false, "\\nc", "ab\\nc"},
        // The source ends in \n as well, so the saved file passes msgfmt's checks only when the
        // typed word stays before the last \n.
        {"a word at the end of a text ending in \\n", "ab\\n", 0, false, "XY", "abXY\\n"},
    };
    for (const Editor &Ed : Editors()) {
        for (const Case &C : Cases) {
            SCOPED_TRACE(std::string(Ed.Name) + ": " + C.Name);
            Reset(QString::fromLatin1(C.Stored));
            QWidget *Pane = Ed.Open();
            if (HasFatalFailure())
                return;
            ASSERT_EQ(QApplication::focusWidget(), Pane);
            // A cell's line break is Alt+Return (Return stores the cell).
            const Qt::KeyboardModifiers Break = qobject_cast<TZelRichEdit *>(Pane) ? Qt::NoModifier : Qt::AltModifier;
            QWindow *W = Ed.Window();
            Key(W, Qt::Key_Home, Qt::ControlModifier);
            for (int I = 0; I < C.Line; ++I)
                Key(W, Qt::Key_Down);
            Key(W, C.Home ? Qt::Key_Home : Qt::Key_End);
            for (const char *P = C.Typed; *P; ++P) {
                if (*P == '\r')
                    Key(W, Qt::Key_Return, Break);
                else if (*P == '\n')
                    Key(W, Qt::Key_Return, Qt::ShiftModifier | Break);
                else
                    QTest::keyClick(W, *P);
            }
            const QString Shown = Ed.Shown();
            Ed.Store();
            const TPoEntry &E = Po_List->Entry(4);
            EXPECT_EQ(Message_Text(E.Msgstr), QString::fromLatin1(C.Stored_After));
            EXPECT_EQ(Without_Final_Break(Shown), Message_Display_Text(E.Msgstr))
                << "what was shown is what was stored";
        }
        ASSERT_TRUE(Save_Catalog());
        EXPECT_EQ(Run_Msgfmt(Path), 0);
    }
}

// A deletion never leaves half an escape: BackSpace or Delete over any character of an escape an
// editor shows takes the whole escape (a \n with its line break), and the next key deletes on.
TEST_F(Editors_Window, backspace_and_delete_take_a_whole_escape_in_every_editor)
{
    const struct Escape {
        const char *Name;
        const char *Stored;  // between "ab" and "cd", as the file has it
        int Length;          // the characters the editors show of it (a \n's line break too)
    } Escapes[] = {
        {"tab", "\\t", 2},   {"backslash", "\\\\", 2}, {"line break", "\\n", 3}, {"octal", "\\101", 2},
        {"hex", "\\x41", 3}, {"quote", "\\\"", 1},     {"bell", "\\a", 2},
    };
    for (const Editor &Ed : Editors()) {
        for (const Escape &X : Escapes) {
            for (const bool Backspace : {true, false}) {
                for (int At = 0; At < X.Length; ++At) {
                    SCOPED_TRACE(std::string(Ed.Name) + ": " + X.Name +
                                 (Backspace ? ", BackSpace over " : ", Delete on ") + "character " +
                                 std::to_string(At));
                    const QString Escape = QString::fromLatin1(X.Stored);
                    Reset(QStringLiteral("ab") + Escape + QStringLiteral("cd"));
                    Ed.Open();
                    if (HasFatalFailure())
                        return;
                    QWindow *W = Ed.Window();
                    Key(W, Qt::Key_Home, Qt::ControlModifier);
                    for (int I = 0; I < 2 + At + (Backspace ? 1 : 0); ++I)
                        Key(W, Qt::Key_Right);
                    const Qt::Key K = Backspace ? Qt::Key_Backspace : Qt::Key_Delete;
                    Key(W, K);
                    // What the escape leaves in the file after its own characters (an octal's
                    // later digits, a hex escape's later digits) stays as plain text.
                    const QString Rest = X.Stored[1] == 'x'   ? Escape.mid(3)
                                         : X.Stored[1] == '1' ? Escape.mid(2)
                                                              : QString();
                    EXPECT_EQ(Ed.Shown(), QStringLiteral("ab") + Rest + QStringLiteral("cd"));
                    // Nothing is stuck: the next key deletes a letter of the text around.
                    Key(W, K);
                    const QString Shown = Ed.Shown();
                    EXPECT_EQ(Shown.size(), 3 + Rest.size());
                    Ed.Store();
                    EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), Display_To_Stored(Shown))
                        << "what was shown is what was stored";
                }
            }
        }
        // Typing ab, Tab, then BackSpace four times leaves nothing, never the backslash of a tab.
        // (In a cell Tab leaves the cell.)
        if (!qobject_cast<TZelRichEdit *>(Ed.Open()))
            continue;
        SCOPED_TRACE(std::string(Ed.Name) + ": ab, Tab, BackSpace x 4");
        Reset(QString());
        Ed.Open();
        QWindow *W = Ed.Window();
        QTest::keyClick(W, 'a');
        QTest::keyClick(W, 'b');
        Key(W, Qt::Key_Tab);
        ASSERT_EQ(Ed.Shown(), QStringLiteral("ab\\t"));
        for (int I = 0; I < 4; ++I)
            Key(W, Qt::Key_Backspace);
        EXPECT_EQ(Ed.Shown(), QString());
        Ed.Store();
        EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QString());
    }
}

// Before a command reads or replaces the catalog, every editor settles the text it shows: the
// translation editor and the grid's cell editor store it, the message editor and the tagged-text
// editor ask first as they do before they leave it (Cancel keeps the text and stops the command).
// Then a save puts the text in the file, and closing the window asks about it.
TEST_F(Editors_Window, settling_the_editors_puts_text_typed_in_each_into_the_file_or_asks_first)
{
    const QString Apply = QStringLiteral("Apply changes?");
    for (const Editor &Ed : Editors()) {
        SCOPED_TRACE(Ed.Name);
        const std::string Name = Ed.Name;
        const bool Asks = Name == "message editor" || Name == "tagged text editor";
        Reset(QStringLiteral("un"));
        Ed.Open();
        if (HasFatalFailure())
            return;
        QWindow *W = Ed.Window();
        Key(W, Qt::Key_End, Qt::ControlModifier);
        for (const char C : std::string(" NEU"))
            QTest::keyClick(W, C);
        ASSERT_EQ(Ed.Shown(), QStringLiteral("un NEU"));

        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        EXPECT_EQ(Settle_Editors(), !Asks);
        EXPECT_EQ(Asked, Asks ? QStringList{Apply} : QStringList());
        // An editor that asked keeps its text; the others hold it as stored.
        EXPECT_EQ(Asks ? Ed.Shown() : Message_Text(Po_List->Entry(4).Msgstr), QStringLiteral("un NEU"));

        Asked.clear();
        Answer = uMsgBox::IDYES;
        ASSERT_TRUE(Settle_Editors());
        EXPECT_EQ(Asked, Asks ? QStringList{Apply} : QStringList());
        ASSERT_TRUE(Save_Catalog());
        const QByteArray Saved = TestSupport::Read_Bytes(Path);
        EXPECT_TRUE(Saved.contains("msgid \"Close\\n\"\nmsgstr \"un NEU\"")) << Saved.constData();
        Asked.clear();
        ASSERT_TRUE(Settle_Editors());
        EXPECT_TRUE(Asked.isEmpty()) << "nothing left to settle: " << Asked.join(u'\n').toStdString();

        // Closing the window after more typing asks about it before anything else goes.
        Reset(QStringLiteral("un"));
        Po_List->Set_Modified(false);
        Ed.Open();
        Key(Ed.Window(), Qt::Key_End, Qt::ControlModifier);
        for (const char C : std::string(" ZWEI"))
            QTest::keyClick(Ed.Window(), C);
        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        Form->close();
        EXPECT_TRUE(Form->isVisible());
        ASSERT_FALSE(Asked.isEmpty());
        if (Asks) {
            EXPECT_EQ(Asked.first(), Apply);
        }
        EXPECT_EQ(Asks ? Ed.Shown() : Message_Text(Po_List->Entry(4).Msgstr), QStringLiteral("un ZWEI"));
    }
}

// Ctrl+S with the grid's cell editor open saves the text it shows, with no question.
TEST_F(Editors_Window, ctrl_s_with_the_cell_editor_open_saves_its_text)
{
    const Editor Cell = Editors()[2];
    ASSERT_EQ(std::string(Cell.Name), "the grid's cell editor");
    Reset(QStringLiteral("un"));
    Cell.Open();
    QWindow *W = Form->windowHandle();
    Key(W, Qt::Key_End, Qt::ControlModifier);
    for (const char C : std::string(" NEU"))
        QTest::keyClick(W, C);
    Asked.clear();
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    EXPECT_FALSE(Po_List->Modified);
    const QByteArray Saved = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(Saved.contains("msgstr \"un NEU\"")) << Saved.constData();
}

// An editor that only shows a message has nothing to settle: no question, no store, the catalog
// stays unmodified and a fuzzy mark stays, also for a text the file holds in a form the editors would
// not write (a stray backslash).
TEST_F(Editors_Window, settling_editors_that_only_show_a_message_changes_nothing)
{
    for (const Editor &Ed : Editors()) {
        SCOPED_TRACE(Ed.Name);
        Reset(QStringLiteral("50\\% off"));
        Po_List->Entry(4).Fuzzy = true;
        Po_List->Set_Modified(false);
        Ed.Open();
        if (HasFatalFailure())
            return;
        Asked.clear();
        EXPECT_TRUE(Settle_Editors());
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        EXPECT_FALSE(Po_List->Modified);
        EXPECT_TRUE(Po_List->Entry(4).Fuzzy);
        EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QStringLiteral("50\\% off"));
    }
}

// The message editor's Ctrl+S with nothing typed in it saves the catalog as the main window's
// Ctrl+S does: no Apply of the shown text, so the message keeps its fuzzy mark.
TEST_F(Editors_Window, the_message_editors_ctrl_s_with_nothing_typed_keeps_the_fuzzy_mark)
{
    Reset(QStringLiteral("quatre"));
    Set_Fuzzy(Po_List->Entry(4), true);
    Editors()[1].Open();
    if (HasFatalFailure())
        return;
    QWindow *W = frm_Message_Editor->windowHandle();
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(Po_List->Entry(4).Fuzzy);
    EXPECT_FALSE(Po_List->Modified);
    const QByteArray Saved = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(Saved.contains("#, fuzzy\nmsgid \"Close\\n\"\nmsgstr \"quatre\"")) << Saved.constData();
}

// A command given in another window finds the text typed in the main window stored and keeps it:
// the message editor's Ctrl+S saves it (never the older text it shows itself, typed nothing into),
// Replace All replaces within it. Going to another window leaves the cell with its text stored.
TEST_F(Editors_Window, a_command_of_another_window_finds_the_text_typed_in_the_main_window_stored)
{
    frm_FindAndReplace = new Tfrm_FindAndReplace();
    const struct Case {
        const char *Name;
        std::function<QWidget *()> Open_Window;
        std::function<void()> Command;
        const char *Stored_After;
    } Cases[] = {
        {"Replace All",
         [] {
             frm_FindAndReplace->Show();
             frm_FindAndReplace->txt_Find->setText(QStringLiteral("un"));
             frm_FindAndReplace->txt_Replace->setText(QStringLiteral("one"));
             return static_cast<QWidget *>(frm_FindAndReplace);
         },
         [] { QTest::mouseClick(frm_FindAndReplace->bt_ReplaceAll, Qt::LeftButton); }, "one NEU"},
        {"the message editor's Ctrl+S",
         [] {
             frm_Message_Editor->Open_Message(4);
             return static_cast<QWidget *>(frm_Message_Editor);
         },
         [] {
             QWindow *W = frm_Message_Editor->windowHandle();
             QTest::keyPress(W, Qt::Key_Control);
             QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier);
             QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
         },
         "un NEU"},
    };
    for (const int Main_Editor : {0, 2}) {
        const Editor Ed = Editors()[size_t(Main_Editor)];
        for (const Case &C : Cases) {
            SCOPED_TRACE(std::string(Ed.Name) + ", " + C.Name);
            Reset(QStringLiteral("un"));
            // The other window shows the message as it was: opened before the typing, or before the
            // cell stores what was typed.
            QWidget *Other = Main_Editor == 0 ? C.Open_Window() : nullptr;
            Activate(Form.get());
            Ed.Open();
            if (HasFatalFailure())
                break;
            QWindow *W = Form->windowHandle();
            Key(W, Qt::Key_End, Qt::ControlModifier);
            for (const char Letter : std::string(" NEU"))
                QTest::keyClick(W, Letter);
            ASSERT_EQ(Ed.Shown(), QStringLiteral("un NEU"));
            if (!Other)
                Other = C.Open_Window();
            Activate(Other);
            C.Command();
            EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QString::fromLatin1(C.Stored_After));
            if (std::string(C.Name) == "the message editor's Ctrl+S") {
                EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgstr \"un NEU\""));
            }
            Other->hide();
            Activate(Form.get());
            // Back in the main window, leaving the cell stores nothing older over it.
            Form->g->SetEditorMode(false);
            EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QString::fromLatin1(C.Stored_After));
        }
    }
    delete frm_FindAndReplace;
    frm_FindAndReplace = nullptr;
}

// Undo goes back through the texts an editor showed, each key at a time, down to the text it
// opened with: a step back is never reworked into another text (a typed Tab came back as its \t
// at every Ctrl+Z, a typed \n flipped back and forth), so nothing the user took back is stored.
TEST_F(Editors_Window, undo_goes_back_through_the_shown_texts_in_every_editor)
{
    const char *Typed[] = {"ab\t", "ab\\n", "ab\\ncd", "a\\\\b", "ab\\tc", "ab\"c", "\\101z", "ab\\"};
    for (const Editor &Ed : Editors()) {
        for (const char *Keys : Typed) {
            SCOPED_TRACE(std::string(Ed.Name) + ": " + Keys);
            QWidget *Pane = Ed.Open();
            Reset(QString());
            Pane = Ed.Open();
            if (HasFatalFailure())
                return;
            // In a cell Tab leaves the cell.
            if (std::strchr(Keys, '\t') && !qobject_cast<TZelRichEdit *>(Pane))
                continue;
            QWindow *W = Ed.Window();
            QStringList Shown{Ed.Shown()};
            for (const char *P = Keys; *P; ++P) {
                if (*P == '\t')
                    Key(W, Qt::Key_Tab);
                else
                    QTest::keyClick(W, *P);
                Shown << Ed.Shown();
            }
            for (int I = 0; I < int(std::strlen(Keys)) + 2; ++I) {
                QTest::keyPress(W, Qt::Key_Control);
                QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
                QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
                EXPECT_TRUE(Shown.contains(Ed.Shown())) << "never shown before: " << Ed.Shown().toStdString();
            }
            EXPECT_EQ(Ed.Shown(), QString());
            Ed.Store();
            EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QString());
        }
    }
}

// Keys that leave the translation as it was change no mark in any editor: a Return the store cuts
// (F2 then Return in a cell), a letter then BackSpace, a letter or a Tab then Ctrl+Z, also when the
// edit was stored in between; the saved message stays fuzzy. The comment editor never touches it.
// Only the message editor's Apply clears it: that button is the translator's accept.
TEST_F(Editors_Window, a_key_that_changes_nothing_keeps_the_fuzzy_mark_in_every_editor)
{
    std::vector<Editor> All = Editors();
    Tfrm_main *F = Form.get();
    All.push_back({"comment editor",
                   [F] {
                       Select(4);
                       F->txtComments->setFocus();
                       return static_cast<QWidget *>(F->txtComments);
                   },
                   [F] { return F->windowHandle(); }, [F] { return F->txtComments->Text(); }, [] {}});
    const struct Case {
        const char *Name;
        const char *Keys;  // R Return, B BackSpace, T Tab, Z Ctrl+Z, S the editor's store, else the letter
        bool In_Cell;      // also for a cell, whose store closes it (and whose Tab leaves it)
    } Cases[] = {
        {"Return", "R", true},
        {"a letter then BackSpace", "xB", true},
        {"a letter then Ctrl+Z", "xZ", true},
        {"Tab then Ctrl+Z", "TZ", false},
        {"a letter stored, then Ctrl+Z", "xSZ", false},
        {"Tab stored, then Ctrl+Z", "TSZ", false},
    };
    for (const Editor &Ed : All) {
        for (const Case &C : Cases) {
            SCOPED_TRACE(std::string(Ed.Name) + ": " + C.Name);
            Reset(QStringLiteral("quatre"));
            Set_Fuzzy(Po_List->Entry(4), true);
            QWidget *Pane = Ed.Open();
            if (HasFatalFailure())
                return;
            if (!C.In_Cell && !qobject_cast<TZelRichEdit *>(Pane))
                continue;
            QWindow *W = Ed.Window();
            Key(W, Qt::Key_End, Qt::ControlModifier);
            for (const char *P = C.Keys; *P; ++P) {
                switch (*P) {
                case 'R':
                    Key(W, Qt::Key_Return);
                    break;
                case 'B':
                    Key(W, Qt::Key_Backspace);
                    break;
                case 'T':
                    Key(W, Qt::Key_Tab);
                    break;
                case 'S':
                    Ed.Store();
                    break;
                case 'Z':
                    QTest::keyPress(W, Qt::Key_Control);
                    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
                    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
                    break;
                default:
                    QTest::keyClick(W, *P);
                }
            }
            Ed.Store();
            const bool Accepted = std::string(Ed.Name) == "message editor";
            EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QStringLiteral("quatre"));
            EXPECT_EQ(Po_List->Entry(4).Fuzzy, !Accepted);
            ASSERT_TRUE(Save_Catalog());
            const QByteArray Saved = TestSupport::Read_Bytes(Path);
            EXPECT_EQ(Saved.contains("#, fuzzy\nmsgid \"Close\\n\"\nmsgstr \"quatre\""), !Accepted) << Saved.constData();
            EXPECT_TRUE(Saved.contains("msgid \"Close\\n\"\nmsgstr \"quatre\"")) << Saved.constData();
        }
    }
}

// Ctrl+Z leaves the caret where the undone edit was, in every editor: abcdef, Ctrl+Z three times,
// then ghi gives abcghi.
TEST_F(Editors_Window, the_caret_stays_where_the_undone_edit_was_in_every_editor)
{
    for (const Editor &Ed : Editors()) {
        SCOPED_TRACE(Ed.Name);
        Reset(QString());
        Ed.Open();
        if (HasFatalFailure())
            return;
        QWindow *W = Ed.Window();
        for (const char C : std::string("abcdef"))
            QTest::keyClick(W, C);
        for (int I = 0; I < 3; ++I) {
            QTest::keyPress(W, Qt::Key_Control);
            QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
        }
        ASSERT_EQ(Ed.Shown(), QStringLiteral("abc"));
        for (const char C : std::string("ghi"))
            QTest::keyClick(W, C);
        EXPECT_EQ(Ed.Shown().toStdString(), "abcghi");
        Ed.Store();
    }
}

// Another program changes the catalog's file while an editor holds text typed and not stored: the
// reload the user agrees to loses that text as it loses the catalog's changes, so it asks first
// whichever editor holds it. No keeps the catalog and the text.
TEST_F(Editors_Window, a_reload_after_another_programs_change_asks_before_it_drops_text_in_any_editor)
{
    Answer = uMsgBox::IDCANCEL;  // once the listed answers run out
    const QString Lose = QStringLiteral("Reload cataloge from last saved copy and lose all changes?");
    for (const Editor &Ed : Editors()) {
        SCOPED_TRACE(Ed.Name);
        // The file as loaded, "un" shown and taken as stored.
        Path = Load(QStringLiteral("dialogs/views.po"));
        Reset(QStringLiteral("un"));
        Po_List->Set_Modified(false);
        Ed.Open();
        if (HasFatalFailure())
            return;
        Key(Ed.Window(), Qt::Key_End, Qt::ControlModifier);
        for (const char C : std::string(" NEU"))
            QTest::keyClick(Ed.Window(), C);
        ASSERT_EQ(Ed.Shown(), QStringLiteral("un NEU"));
        // Back in the main window, which offers the change.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Form.get(); }));
        TPoList *Typed = Po_List.get();
        Asked.clear();
        Answers = {uMsgBox::IDYES, uMsgBox::IDNO};
        QByteArray Theirs = TestSupport::Read_Bytes(Path);
        Theirs.replace("\"Offnen\"", "\"Oeffnen\"");
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs));
        Form->File_Monitor->TimerTick();
        // Asked once the typing has paused.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Asked.isEmpty(); }, 5000));
        EXPECT_TRUE(Asked.first().contains(QStringLiteral("modified by another program")))
            << Asked.first().toStdString();
        EXPECT_EQ(Asked.size(), 2) << Asked.join(u'\n').toStdString();
        EXPECT_EQ(Asked.last(), Lose);
        EXPECT_EQ(Po_List.get(), Typed);
        // The text is where it was typed (the tagged text editor's cell left for its grid), or stored.
        const QString Kept = QStringLiteral("un NEU");
        EXPECT_TRUE(Ed.Shown() == Kept || Message_Text(Po_List->Entry(4).Msgstr) == Kept ||
                    (frm_HTML_Segments->isVisible() && frm_HTML_Segments->Translation_Text() == Kept))
            << Ed.Shown().toStdString();
        Answer = uMsgBox::IDNO;
    }
}

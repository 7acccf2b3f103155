// The main window's keys in sequences as the user presses them: Alt then Shift, cycling the plural
// forms, an obsolete entry, the find box. Every key alone is in test_main_keys_table.cpp.
#include "catalog/recent_files.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/navigation.h"
#include "mainwindow/tool_bar.h"
#include "mainwindow/translation_edit.h"
#include "loaded_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

namespace {
struct Main_Keys : Loaded_Window {
    Tfrm_GoTo GoTo;
    int Open_Dialogs = 0;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Answer;
    void SetUp() override
    {
        Loaded_Window::SetUp();
        frm_GoTo = &GoTo;
        Open_Answer.emplace([this](const QString &, const QString &, const QString &) {
            ++Open_Dialogs;
            return QString();  // cancelled
        });
        Connect_Entry_Editing(Form.get());
        Connect_Window_Events(Form.get());
        Clear_Bookmarks();
        Goto_Key.clear();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Load(QStringLiteral("mainwindow/nav/keys.po"));
        // Entries: 1 Open, 2 Close (untranslated), 3 "%d file" with three plural forms, 4 Print, 5 Old (obsolete).
    }

    // The key as the window system delivers it to the shown window: each modifier's own press
    // first, then the key, with no release in between; it reaches the window's focused widget.
    void Press(QWidget *Focus, int Key, Qt::KeyboardModifiers M)
    {
        Focus->setFocus();
        QTest::keyClick(Form->windowHandle(), Qt::Key(Key), M);
    }

    void TearDown() override
    {
        frm_GoTo = nullptr;
        Loaded_Window::TearDown();
    }

    static void Show(qint64 Index)
    {
        View_Option = TView_Option();
        View_Option.Show_All = true;
        Apply_View_Filter();
        Goto_Entry(Index);
        if (Current_Index != Index)
            Select_Grid_Row(Grid_Row_Of_Entry(Index));
    }
};

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Ctrl_Sh = Qt::ControlModifier | Qt::ShiftModifier;
}  // namespace

TEST_F(Main_Keys, alt_then_shift_in_the_grid_toggles_the_current_entry_selected)
{
    Show(2);
    Form->g->setFocus();
    QWindow *W = Form->windowHandle();
    QTest::keyPress(W, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(W, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyRelease(W, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyRelease(W, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(Po_List->Entry(2).Selected);
    EXPECT_FALSE(Po_List->Entry(1).Selected);
}

TEST_F(Main_Keys, ctrl_pagedown_cycles_the_plural_forms_and_does_nothing_for_a_single_form)
{
    Show(3);
    ASSERT_EQ(Form->tab_MsgStr->count(), 3);
    QList<int> Tabs;
    for (int i = 0; i < 3; ++i) {
        Press(Form->txtMsgStr, Qt::Key_PageDown, Ctrl);
        Tabs.append(Form->tab_MsgStr->currentIndex());
        EXPECT_EQ(Plural_Tab, Form->tab_MsgStr->currentIndex());
    }
    EXPECT_EQ(Tabs, (QList<int>{1, 2, 0}));
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%d plik"));
    Press(Form->txtMsgStr, Qt::Key_PageUp, Ctrl);
    EXPECT_EQ(Form->tab_MsgStr->currentIndex(), 2);
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%d plików"));
    EXPECT_EQ(QApplication::focusWidget(), Form->txtMsgStr) << "the key never moves the focus";

    Show(1);
    Press(Form->txtMsgStr, Qt::Key_PageDown, Ctrl);
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("Otwórz"));
    EXPECT_EQ(Po_List->Entry(1).Msgstr.Value, QStringLiteral("\"Otwórz\""));
}

// Tab types a tab, as translators need; Ctrl+Tab and Ctrl+Shift+Tab leave the translation for the
// controls after and before it, which Tab then goes on through, and come back to it.
TEST_F(Main_Keys, tab_types_a_tab_and_ctrl_tab_leaves_the_translation_both_ways)
{
    Show(1);
    Form->txtMsgStr->SetSelStart(0);
    Press(Form->txtMsgStr, Qt::Key_Tab, Qt::NoModifier);
    // The editor shows a tab as its escape.
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("\\tOtwórz"));
    EXPECT_EQ(QApplication::focusWidget(), Form->txtMsgStr);

    QWindow *W = Form->windowHandle();
    QTest::keyClick(W, Qt::Key_Tab, Ctrl);
    QWidget *After = QApplication::focusWidget();
    ASSERT_TRUE(After);
    EXPECT_NE(After, Form->txtMsgStr);
    EXPECT_EQ(After->window(), Form.get());
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("\\tOtwórz")) << "Ctrl+Tab typed nothing";

    Form->txtMsgStr->setFocus();
    QTest::keyClick(W, Qt::Key_Backtab, Ctrl_Sh);
    QWidget *Before = QApplication::focusWidget();
    ASSERT_TRUE(Before);
    EXPECT_NE(Before, Form->txtMsgStr);
    EXPECT_NE(Before, After);
    // Tab from the control before the translation comes back to it.
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->txtMsgStr);
}

TEST_F(Main_Keys, typing_in_an_obsolete_entry_shows_the_read_only_message_once_and_changes_nothing)
{
    Show(5);
    ASSERT_TRUE(Po_List->Entry(5).Obsolete);
    Form->txtMsgStr->SetSelStart(0);
    Press(Form->txtMsgStr, Qt::Key_Left, Qt::NoModifier);
    Press(Form->txtMsgStr, Qt::Key_End, Qt::NoModifier);
    EXPECT_TRUE(Asked.isEmpty()) << "caret keys pass without a message";
    Press(Form->txtMsgStr, Qt::Key_X, Qt::NoModifier);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Obsolete message is read only")));
    Press(Form->txtMsgStr, Qt::Key_Delete, Qt::NoModifier);
    Press(Form->txtMsgStr, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(Asked.size(), 3) << "one message per refused key";
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("Stary"));
    EXPECT_FALSE(Po_List->Modified);
}

TEST_F(Main_Keys, f3_with_a_blank_find_box_moves_the_focus_there_and_with_text_finds_the_next_row)
{
    Form->txtFind->setEditText(QStringLiteral("   "));
    Press(Form->g, Qt::Key_F3, Qt::NoModifier);
    EXPECT_TRUE(Form->txtFind->hasFocus() ||
                QApplication::focusWidget() == static_cast<QWidget *>(Form->txtFind->lineEdit()));

    Show(1);
    Form->txtFind->setEditText(QStringLiteral("print"));
    Press(Form->g, Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(Current_Index, 4);
}

TEST_F(Main_Keys, enter_in_the_find_box_finds_the_next_row)
{
    Connect_Tool_Bar(Form.get());
    Form->txtFind->setEditText(QStringLiteral("close"));
    Show(1);
    Press(Form->txtFind, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(Current_Index, 2);
    EXPECT_EQ(Form->txtFind->currentText(), QStringLiteral("close")) << "the key adds no line to the box";
}

// The main window's keys as the user presses them: which row, entry, bookmark or text each key
// leaves, through the form-wide filter and the widgets' own handlers.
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
            return QString(); // cancelled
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
constexpr Qt::KeyboardModifiers Ctrl_Alt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers Ctrl_Sh = Qt::ControlModifier | Qt::ShiftModifier;
} // namespace

TEST_F(Main_Keys, each_key_leaves_its_row_entry_bookmark_focus_or_text)
{
    struct Case {
        const char *Name;
        qint64 Start;
        std::function<QWidget *()> Focus;
        int Key;
        Qt::KeyboardModifiers Mods;
        std::function<void()> Check;
    };
    auto Grid = [this] { return static_cast<QWidget *>(Form->g); };
    auto Editor = [this] { return static_cast<QWidget *>(Form->txtMsgStr); };
    auto Went = [](TGoto_Kind Kind) { return [Kind] { EXPECT_EQ(Goto_Key, Goto_Kind_Name(Kind)); }; };
    const Case Cases[] = {
        // First, while the catalog is unchanged and nothing asks to save it.
        {"Ctrl+O asks for a catalog to open", 1, Grid, Qt::Key_O, Ctrl, [this] { EXPECT_EQ(Open_Dialogs, 1); }},
        {"Ctrl+Alt+T goes to the next translated entry", 2, Editor, Qt::Key_T, Ctrl_Alt,
         [] { EXPECT_EQ(Current_Index, 3); }},
        {"Ctrl+Alt+N goes to the next untranslated entry", 1, Grid, Qt::Key_N, Ctrl_Alt,
         [] { EXPECT_EQ(Current_Index, 2); }},
        {"Ctrl+Alt+J goes to the next plural entry", 1, Grid, Qt::Key_J, Ctrl_Alt, [] { EXPECT_EQ(Current_Index, 3); }},
        {"Ctrl+Alt+Z", 1, Grid, Qt::Key_Z, Ctrl_Alt, Went(TGoto_Kind::Fuzzy)},
        {"Ctrl+Alt+A", 1, Grid, Qt::Key_A, Ctrl_Alt, Went(TGoto_Kind::Approved)},
        {"Ctrl+Alt+R", 1, Grid, Qt::Key_R, Ctrl_Alt, Went(TGoto_Kind::Rejected)},
        {"Ctrl+Alt+C", 1, Editor, Qt::Key_C, Ctrl_Alt, Went(TGoto_Kind::Commented)},
        {"Ctrl+Alt+L", 1, Grid, Qt::Key_L, Ctrl_Alt, Went(TGoto_Kind::Accelerator)},
        {"Ctrl+Alt+M", 1, Grid, Qt::Key_M, Ctrl_Alt, Went(TGoto_Kind::Modified)},
        {"Ctrl+Alt+S", 1, Grid, Qt::Key_S, Ctrl_Alt, Went(TGoto_Kind::Selected)},
        {"Ctrl+Alt+E", 1, Grid, Qt::Key_E, Ctrl_Alt, Went(TGoto_Kind::Error)},
        {"Ctrl+Alt+W", 1, Editor, Qt::Key_W, Ctrl_Alt, Went(TGoto_Kind::Warning)},
        {"Alt+Z marks the translation fuzzy", 1, Grid, Qt::Key_Z, Qt::AltModifier,
         [] { EXPECT_TRUE(Po_List->Entry(1).Fuzzy); }},
        {"Alt+Z from the editor clears it again", 1, Editor, Qt::Key_Z, Qt::AltModifier,
         [] { EXPECT_FALSE(Po_List->Entry(1).Fuzzy); }},
        {"Ctrl+T puts the focus in the translation", 1, Grid, Qt::Key_T, Ctrl,
         [this] { EXPECT_EQ(Form->focusWidget(), Form->txtMsgStr); }},
        {"Ctrl+W puts the focus in the grid", 1, Editor, Qt::Key_W, Ctrl,
         [this] { EXPECT_EQ(Form->focusWidget(), Form->g); }},
        {"Ctrl+Down steps one row down", 1, Editor, Qt::Key_Down, Ctrl, [] { EXPECT_EQ(Current_Index, 2); }},
        {"Ctrl+Up steps one row up", 3, Grid, Qt::Key_Up, Ctrl, [] { EXPECT_EQ(Current_Index, 2); }},
        {"Ctrl+period steps down too", 2, Grid, Qt::Key_Period, Ctrl, [] { EXPECT_EQ(Current_Index, 3); }},
        {"Ctrl+Up on the first row stays", 1, Grid, Qt::Key_Up, Ctrl, [] { EXPECT_EQ(Current_Index, 1); }},
        {"Ctrl+Down on the last row stays", 5, Grid, Qt::Key_Down, Ctrl, [] { EXPECT_EQ(Current_Index, 5); }},
        {"Ctrl+Shift+3 in the grid sets bookmark 3", 4, Grid, Qt::Key_3, Ctrl_Sh,
         [] { EXPECT_EQ(Bookmarks[3].Index, 4); }},
        {"Ctrl+3 jumps to bookmark 3", 1, Grid, Qt::Key_3, Ctrl, [] { EXPECT_EQ(Current_Index, 4); }},
        {"Ctrl+Shift+3 again on its entry clears it", 4, Grid, Qt::Key_3, Ctrl_Sh,
         [] { EXPECT_EQ(Bookmark_Slot_Of(4), -2); }},
        {"Ctrl+A in the grid selects every row", 1, Grid, Qt::Key_A, Ctrl,
         [this] { EXPECT_EQ(Form->g->Selection().Top, 1);
             EXPECT_EQ(Form->g->Selection().Bottom, Form->g->RowCount() - 1); }},
        {"Ctrl+A in the translation selects its text", 4, Editor, Qt::Key_A, Ctrl,
         [this] { EXPECT_EQ(Form->txtMsgStr->textCursor().selectedText(), QStringLiteral("Drukuj")); }},
        {"Ctrl+Space copies the source into an empty translation", 2, Editor, Qt::Key_Space, Ctrl,
         [] { EXPECT_EQ(Po_List->Entry(2).Msgstr.Value, QStringLiteral("\"Close\"")); }},
        {"F5 opens go to by entry index", 1, Grid, Qt::Key_F5, Qt::NoModifier,
         [this] {
             EXPECT_TRUE(GoTo.isVisible());
             EXPECT_TRUE(GoTo.rb_Index->isChecked());
             GoTo.hide();
         }},
        {"Ctrl+Shift+D puts %d before the text and stores it", 4, Editor, Qt::Key_D, Ctrl_Sh,
         [this] {
             EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%dDrukuj"));
             EXPECT_EQ(Form->txtMsgStr->SelStart(), 2);
             EXPECT_EQ(Po_List->Entry(4).Msgstr.Value, QStringLiteral("\"%dDrukuj\""));
         }},
    };
    for (const Case &C : Cases) {
        Show(C.Start);
        ASSERT_EQ(Current_Index, C.Start) << C.Name;
        Goto_Key.clear();
        if (C.Focus() == Form->txtMsgStr)
            Form->txtMsgStr->SetSelStart(0);
        Press(C.Focus(), C.Key, C.Mods);
        SCOPED_TRACE(C.Name);
        C.Check();
        EXPECT_TRUE(Asked.isEmpty()) << C.Name;
    }
}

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

TEST_F(Main_Keys, ctrl_tab_cycles_the_plural_forms_and_does_nothing_for_a_single_form)
{
    Show(3);
    ASSERT_EQ(Form->tab_MsgStr->count(), 3);
    QList<int> Tabs;
    for (int i = 0; i < 3; ++i) {
        Press(Form->txtMsgStr, Qt::Key_Tab, Ctrl);
        Tabs.append(Form->tab_MsgStr->currentIndex());
        EXPECT_EQ(Plural_Tab, Form->tab_MsgStr->currentIndex());
    }
    EXPECT_EQ(Tabs, (QList<int>{1, 2, 0}));
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%d plik"));
    Press(Form->txtMsgStr, Qt::Key_Backtab, Ctrl_Sh);
    EXPECT_EQ(Form->tab_MsgStr->currentIndex(), 2);
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%d plików"));
    EXPECT_EQ(QApplication::focusWidget(), Form->txtMsgStr) << "the key never moves the focus";

    Show(1);
    Press(Form->txtMsgStr, Qt::Key_Tab, Ctrl);
    EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("Otwórz"));
    EXPECT_EQ(Po_List->Entry(1).Msgstr.Value, QStringLiteral("\"Otwórz\""));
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
    EXPECT_TRUE(Form->txtFind->hasFocus() || QApplication::focusWidget() == static_cast<QWidget *>(Form->txtFind->lineEdit()));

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

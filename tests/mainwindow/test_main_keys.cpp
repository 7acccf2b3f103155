// The main window's keys as the user presses them: which row, entry, bookmark or text each key
// leaves, through the form-wide filter and the widgets' own handlers.
#include "catalog/recent_files.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/navigation.h"
#include "mainwindow/translation_edit.h"
#include "loaded_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {
struct Main_Keys : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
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

    // One press and release, as the window system delivers it (with a scan code when given).
    static void Press(QWidget *W, int Key, Qt::KeyboardModifiers M, const QString &Text = QString(), quint32 Scan = 0)
    {
        W->setFocus();
        QKeyEvent Down(QEvent::KeyPress, Key, M, Scan, 0, 0, Text);
        QApplication::sendEvent(W, &Down);
        QKeyEvent Up(QEvent::KeyRelease, Key, M, Scan, 0, 0, Text);
        QApplication::sendEvent(W, &Up);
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

TEST_F(Main_Keys, each_key_leaves_its_row_entry_bookmark_or_text)
{
    struct Case {
        const char *Name;
        qint64 Start;
        std::function<QWidget *()> Target;
        int Key;
        Qt::KeyboardModifiers Mods;
        QString Text;
        quint32 Scan;
        std::function<void()> Check;
    };
    auto Grid = [this] { return static_cast<QWidget *>(Form->g); };
    auto Editor = [this] { return static_cast<QWidget *>(Form->txtMsgStr); };
    const Case Cases[] = {
        {"Ctrl+Alt+N goes to the next untranslated entry", 1, Grid, Qt::Key_N, Ctrl_Alt, {}, 0,
         [] { EXPECT_EQ(Current_Index, 2); }},
        {"Ctrl+Alt+T from the translation editor", 2, Editor, Qt::Key_T, Ctrl_Alt, {}, 0,
         [] { EXPECT_EQ(Current_Index, 3); }},
        {"Ctrl+Down steps one row down", 1, Editor, Qt::Key_Down, Ctrl, {}, 0, [] { EXPECT_EQ(Current_Index, 2); }},
        {"Ctrl+period too", 2, Grid, Qt::Key_Period, Ctrl, QStringLiteral("."), 0, [] { EXPECT_EQ(Current_Index, 3); }},
        {"Ctrl+Up on the first row stays", 1, Grid, Qt::Key_Up, Ctrl, {}, 0, [] { EXPECT_EQ(Current_Index, 1); }},
        {"Ctrl+Down on the last row stays", 5, Grid, Qt::Key_Down, Ctrl, {}, 0, [] { EXPECT_EQ(Current_Index, 5); }},
        {"Ctrl+Shift+3 as Key_3 sets bookmark 3", 4, Grid, Qt::Key_3, Ctrl_Sh, QStringLiteral("3"), 0,
         [] { EXPECT_EQ(Bookmarks[3].Index, 4); }},
        {"Ctrl+Shift+3 as the shifted symbol with its scan code clears it", 4, Grid, Qt::Key_NumberSign, Ctrl_Sh,
         QStringLiteral("#"), 12, [] { EXPECT_EQ(Bookmark_Slot_Of(4), -2); }},
        {"Ctrl+Shift+3 as the shifted symbol sets it on another entry", 2, Grid, Qt::Key_NumberSign, Ctrl_Sh,
         QStringLiteral("#"), 12, [] { EXPECT_EQ(Bookmarks[3].Index, 2); }},
        {"Ctrl+3 jumps to bookmark 3", 4, Grid, Qt::Key_3, Ctrl, QStringLiteral("3"), 12,
         [] { EXPECT_EQ(Current_Index, 2); }},
        {"Alt+Z marks the translation fuzzy", 1, Grid, Qt::Key_Z, Qt::AltModifier, QStringLiteral("z"), 0,
         [] { EXPECT_TRUE(Po_List->Entry(1).Fuzzy); }},
        {"Ctrl+Shift+D puts %d before the text and stores it", 4, Editor, Qt::Key_D, Ctrl_Sh, {}, 0,
         [this] {
             EXPECT_EQ(Form->txtMsgStr->toPlainText(), QStringLiteral("%dDrukuj"));
             EXPECT_EQ(Form->txtMsgStr->SelStart(), 2);
             EXPECT_EQ(Po_List->Entry(4).Msgstr.Value, QStringLiteral("\"%dDrukuj\""));
         }},
    };
    for (const Case &C : Cases) {
        Show(C.Start);
        ASSERT_EQ(Current_Index, C.Start) << C.Name;
        if (C.Target() == Form->txtMsgStr)
            Form->txtMsgStr->SetSelStart(0);
        Press(C.Target(), C.Key, C.Mods, C.Text, C.Scan);
        C.Check();
        EXPECT_TRUE(Asked.isEmpty()) << C.Name;
    }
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
    Press(Form->txtMsgStr, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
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

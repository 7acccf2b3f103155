// Every key of the main window in one table, each pressed as the window system delivers it (the
// modifiers' own presses first, then the key, to the shown window) with the program's commands,
// windows and pop-ups connected; each row checks what the key left in the catalog, the bookmarks,
// the file on disk, the focus or the window it opened.
// Long test: about 40 s.
#include "menu_window.h"

#include "catalog/recent_files.h"
#include "controls/grid_editor.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/modal_seam.h"
#include "mainwindow/frm_goto.h"
#include "catalog/message_text.h"
#include "foundation/ui/frm_msg.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/navigation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Ctrl_Alt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers Ctrl_Sh = Qt::ControlModifier | Qt::ShiftModifier;

// Entries of keys/all.po: 1 Open, 2 Close (untranslated), 3 "%d file" (three plural forms), 4 Print,
// 5 Save (fuzzy), 6 Quit (approved), 7 Copy (rejected), 8 Help (translator and extracted comments),
// 9 "&Edit", 10 View, 11 Tools, 12 Paste, 13 Cut, 14 Old (obsolete).
struct All_Keys : Menu_Window {
    QString Path;
    QString Other;  // the catalog Ctrl+O chooses

    template <class T>
    void Make(T *&Global)
    {
        Global = new T();
        Forms.emplace_back(Global);
        Clear_Globals.push_back([&Global] { Global = nullptr; });
    }

    void SetUp() override
    {
        Menu_Window::SetUp();
        Make(frm_GoTo);
        Make(frm_Message_Editor);
        Make(frm_HTML_Segments);
        Make(frm_Pretty_Text);
        Make(frm_FindAndReplace);
        Make(frm_FindAndTranslate);
        Make(frm_Intro);
        Other = Dir.filePath(QStringLiteral("other.po"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/nav/keys.po")), Other));
        Form->show();
        Reactivate();
    }

    void Reactivate()
    {
        // The start-up at the first activation shows the start window over it: the window is made
        // active again until it is.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                for (QWidget *W : QApplication::topLevelWidgets())
                    if (W != Form.get() && W->isVisible())
                        W->hide();
                if (!Form->isActiveWindow())
                    Form->activateWindow();
                return Form->isActiveWindow();
            },
            60000));
    }

    // A fresh copy of the catalog, the default view, Entry current.
    void Fresh(qint64 Entry)
    {
        Path = Load(QStringLiteral("mainwindow/keys/all.po"));
        Reactivate();
        Goto_Key.clear();
        Select(Entry);
    }

    // The translation as stored, without its quotes.
    static QString Stored(qint64 Index) { return Message_Text(Po_List->Entry(Index).Msgstr); }

    void Press_In_Grid(int Key, Qt::KeyboardModifiers Mods)
    {
        Form->g->setFocus();
        QTest::keyClick(Form->windowHandle(), Qt::Key(Key), Mods);
    }

    // The key pressed with its modifiers, then the modifiers let go of before the key, as many
    // typists (and xdotool) do.
    void Modifier_Released_First(int Key, Qt::KeyboardModifiers Mods)
    {
        QWindow *W = Form->windowHandle();
        QTest::keyEvent(QTest::Press, W, Qt::Key(Key), Mods);
        if (Mods & Qt::AltModifier)
            QTest::keyEvent(QTest::Release, W, Qt::Key_Alt, Mods & ~Qt::AltModifier);
        if (Mods & Qt::ControlModifier)
            QTest::keyEvent(QTest::Release, W, Qt::Key_Control, Mods & Qt::ShiftModifier);
        if (Mods & Qt::ShiftModifier)
            QTest::keyEvent(QTest::Release, W, Qt::Key_Shift, None);
        QTest::keyEvent(QTest::Release, W, Qt::Key(Key), None);
    }
};

struct Key_Case {
    const char *Name;
    qint64 Start;                      // the entry current before the key
    std::function<QWidget *()> Focus;  // the widget that has the focus
    int Key;
    Qt::KeyboardModifiers Mods;
    std::function<void()> Prepare;  // state the key needs, after the focus is set
    std::function<void()> Check;
    std::function<QWindow *()> Window = {};  // the main window unless given
};
}  // namespace

TEST_F(All_Keys, every_key_of_the_window_reaches_its_command)
{
    Tfrm_main *F = Form.get();
    auto Grid = [F] { return static_cast<QWidget *>(F->g); };
    auto Str = [F] { return static_cast<QWidget *>(F->txtMsgStr); };
    auto Id = [F] { return static_cast<QWidget *>(F->txtMsgId); };
    auto Sug = [F] { return static_cast<QWidget *>(F->g_Sug); };
    auto Comments = [F] { return static_cast<QWidget *>(F->txtComments); };
    auto Went_To = [](qint64 Entry) { return [Entry] { EXPECT_EQ(Current_Index, Entry); }; };
    auto Nothing = [] {};
    // Extra state for the kinds a file cannot hold.
    auto Mark = [](qint64 Entry, std::function<void(TPoEntry &)> Set) {
        return [Entry, Set] { Set(Po_List->Entry(Entry)); };
    };
    auto Shown = [](auto *const &W) {
        return [&W] {
            ASSERT_TRUE(W);
            EXPECT_TRUE(W->isVisible());
        };
    };
    auto Suggest = [F](const QString &Text) {
        return [F, Text] {
            TZelGrid *S = F->g_Sug;
            S->SetRowCount(2);
            S->SetCells(0, 1, QStringLiteral("100%"));
            S->SetCells(1, 1, Text);
            S->SetRow(1);
        };
    };
    auto Caret_At_Start = [F] { F->txtMsgStr->SetSelStart(0); };
    // Shown: the token as the editor shows it (a \n ends its line), the caret right after that.
    auto Token = [F](const QString &Text, const QString &Shown = QString()) {
        return [F, Text, Shown] {
            const QString Token_Shown = Shown.isEmpty() ? Text : Shown;
            EXPECT_EQ(F->txtMsgStr->toPlainText(), Token_Shown + QStringLiteral("Drukuj"));
            EXPECT_EQ(F->txtMsgStr->SelStart(), Token_Shown.size());
            EXPECT_EQ(Stored(4), Text + QStringLiteral("Drukuj"));
        };
    };
    auto Selected_Text = [](TZelRichEdit *const &E, const char *Text) {
        return [&E, Text] {
            EXPECT_EQ(E->textCursor().selectedText(), E->toPlainText());
            EXPECT_EQ(E->textCursor().selectedText().trimmed(), QString::fromUtf8(Text));
        };
    };
    auto Plural_Id = [F] {
        F->tab_MsgId->setCurrentIndex(1);
        F->txtMsgId_Plural->setFocus();
    };

    std::vector<Key_Case> Cases = {
        // The window's own keys.
        {"Ctrl+Alt+T next translated", 2, Grid, Qt::Key_T, Ctrl_Alt, Nothing, Went_To(3)},
        {"Ctrl+Alt+N next untranslated", 1, Str, Qt::Key_N, Ctrl_Alt, Nothing, Went_To(2)},
        {"Ctrl+Alt+Z next fuzzy", 1, Grid, Qt::Key_Z, Ctrl_Alt, Nothing, Went_To(5)},
        {"Ctrl+Alt+A next approved, selecting nothing more", 1, Grid, Qt::Key_A, Ctrl_Alt, Nothing, [F] {
             EXPECT_EQ(Current_Index, 6);
             EXPECT_EQ(F->g->Selection().Top, F->g->Selection().Bottom);
         }},
        {"Ctrl+Alt+R next rejected", 1, Str, Qt::Key_R, Ctrl_Alt, Nothing, Went_To(7)},
        {"Ctrl+Alt+J next plural", 1, Grid, Qt::Key_J, Ctrl_Alt, Nothing, Went_To(3)},
        {"Ctrl+Alt+C next commented", 1, Grid, Qt::Key_C, Ctrl_Alt, Nothing, Went_To(8)},
        {"Ctrl+Alt+L next with an accelerator", 1, Str, Qt::Key_L, Ctrl_Alt, Nothing, Went_To(9)},
        {"Ctrl+Alt+M next modified", 1, Grid, Qt::Key_M, Ctrl_Alt, Mark(12, [](TPoEntry &E) { E.Modified = true; }), Went_To(12)},
        {"Ctrl+Alt+S next selected", 1, Grid, Qt::Key_S, Ctrl_Alt, Mark(13, [](TPoEntry &E) { E.Selected = true; }), Went_To(13)},
        {"Ctrl+Alt+E next with an error", 1, Str, Qt::Key_E, Ctrl_Alt,
         Mark(10, [](TPoEntry &E) { E.Error.Edit().Has_Error = true; }), Went_To(10)},
        {"Ctrl+Alt+W next with a warning", 1, Grid, Qt::Key_W, Ctrl_Alt,
         Mark(11, [](TPoEntry &E) { E.Error.Edit().Warning_Text = QStringLiteral("Ends with a different mark"); }), Went_To(11)},
        {"Alt+Z toggles the fuzzy mark", 1, Grid, Qt::Key_Z, Alt, Nothing, [] {
             EXPECT_TRUE(Po_List->Entry(1).Fuzzy);
             EXPECT_TRUE(Po_List->Modified);
         }},
        {"Ctrl+T focus to the translation", 1, Grid, Qt::Key_T, Ctrl, Nothing, [F] { EXPECT_EQ(QApplication::focusWidget(), F->txtMsgStr); }},
        {"Ctrl+W focus to the grid", 1, Str, Qt::Key_W, Ctrl, Nothing, [F] { EXPECT_EQ(QApplication::focusWidget(), F->g); }},
        {"Ctrl+O opens the chosen catalog", 1, Grid, Qt::Key_O, Ctrl, [this] { Open_Answers = {Other}; },
         [this] { EXPECT_EQ(Po_List->FileName, Other); }},
        {"Ctrl+Up one row up", 3, Str, Qt::Key_Up, Ctrl, Nothing, Went_To(2)},
        {"Ctrl+Down one row down", 1, Str, Qt::Key_Down, Ctrl, Nothing, Went_To(2)},
        {"Ctrl+period one row down", 2, Grid, Qt::Key_Period, Ctrl, Nothing, Went_To(3)},
        {"Ctrl+PageDown next plural form", 3, Str, Qt::Key_PageDown, Ctrl, Nothing, [F] {
             EXPECT_EQ(F->tab_MsgStr->currentIndex(), 1);
             EXPECT_EQ(F->txtMsgStr->toPlainText(), QStringLiteral("%d pliki"));
         }},
        {"Ctrl+PageUp previous plural form", 3, Str, Qt::Key_PageUp, Ctrl, Nothing, [F] {
             EXPECT_EQ(F->tab_MsgStr->currentIndex(), 2);
             EXPECT_EQ(F->txtMsgStr->toPlainText(), QStringLiteral("%d plików"));
             EXPECT_EQ(QApplication::focusWidget(), F->txtMsgStr);
         }},
        // Tab types a tab in the translation; Ctrl+Tab leaves it, back with Ctrl+Shift+Tab, the
        // plural form and the text as they were.
        {"Ctrl+Tab leaves the translation", 3, Str, Qt::Key_Tab, Ctrl, Nothing, [F] {
             EXPECT_NE(QApplication::focusWidget(), F->txtMsgStr);
             EXPECT_EQ(QApplication::focusWidget()->window(), F);
             EXPECT_EQ(F->tab_MsgStr->currentIndex(), 0);
             EXPECT_FALSE(Po_List->Modified);
         }},
        {"Ctrl+Shift+Tab leaves the translation backwards", 3, Str, Qt::Key_Backtab, Ctrl_Sh, Nothing, [F] {
             EXPECT_NE(QApplication::focusWidget(), F->txtMsgStr);
             EXPECT_EQ(QApplication::focusWidget()->window(), F);
             EXPECT_EQ(F->tab_MsgStr->currentIndex(), 0);
             EXPECT_FALSE(Po_List->Modified);
         }},
        {"F3 finds the find box's text", 1, Grid, Qt::Key_F3, None, [F] { F->txtFind->setEditText(QStringLiteral("print")); },
         Went_To(4)},
        {"F5 go to by entry index", 1, Grid, Qt::Key_F5, None, Nothing, [] {
             ASSERT_TRUE(frm_GoTo->isVisible());
             EXPECT_TRUE(frm_GoTo->rb_Index->isChecked());
         }},

        // The main menu's keys.
        {"Ctrl+S saves in place", 1, Str, Qt::Key_S, Ctrl,
         [F] {
             F->txtMsgStr->SetText(QStringLiteral("Otwieraj"));
             Store_Editor_Translation();
         },
         [this] {
             EXPECT_FALSE(Po_List->Modified);
             EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgstr \"Otwieraj\""));
         }},
        {"Ctrl+F focus to the find box", 1, Grid, Qt::Key_F, Ctrl, Nothing, [F] {
             EXPECT_TRUE(QApplication::focusWidget() == F->txtFind ||
                         QApplication::focusWidget() == static_cast<QWidget *>(F->txtFind->lineEdit()));
         }},
        {"Ctrl+H find and replace", 1, Grid, Qt::Key_H, Ctrl, Nothing, Shown(frm_FindAndReplace)},
        {"Ctrl+M find and translate", 1, Str, Qt::Key_M, Ctrl, Nothing, Shown(frm_FindAndTranslate)},
        {"Ctrl+G go to", 1, Grid, Qt::Key_G, Ctrl, Nothing, Shown(frm_GoTo)},
        {"Ctrl+F5 message editor", 4, Str, Qt::Key_F5, Ctrl, Nothing, [] {
             ASSERT_TRUE(frm_Message_Editor->isVisible());
             EXPECT_EQ(frm_Message_Editor->Index, 4);
         }},
        {"Ctrl+F6 tagged text editor", 4, Grid, Qt::Key_F6, Ctrl, Nothing, Shown(frm_HTML_Segments)},
        {"Ctrl+F7 pretty text", 4, Grid, Qt::Key_F7, Ctrl, Nothing, [] {
             ASSERT_TRUE(frm_Pretty_Text->isVisible());
             EXPECT_EQ(frm_Pretty_Text->txt_Id->toPlainText().trimmed(), QStringLiteral("Print"));
         }},
        {"F8 introductory window", 1, Grid, Qt::Key_F8, None, Nothing, [this] {
             EXPECT_EQ(Modal_Shown, QStringList{frm_Intro->objectName()});
         }},
        // The pop-ups' own key.
        {"Ctrl+D message editor", 6, Grid, Qt::Key_D, Ctrl, Nothing, [] {
             ASSERT_TRUE(frm_Message_Editor->isVisible());
             EXPECT_EQ(frm_Message_Editor->Index, 6);
         }},

        // The grid.
        {"F2 edits the translation in the grid", 1, Grid, Qt::Key_F2, None, [F] { F->g->SetCol(int(Grid_Col_Translation())); },
         [F] { EXPECT_TRUE(F->g->EditorMode()); }},
        {"Alt then Shift marks the entry selected", 2, Grid, Qt::Key_Shift, Alt, Nothing, [] {
             EXPECT_TRUE(Po_List->Entry(2).Selected);
             EXPECT_FALSE(Po_List->Entry(1).Selected);
         }},
        {"Ctrl+A selects every row", 1, Grid, Qt::Key_A, Ctrl, Nothing, [F] {
             EXPECT_EQ(F->g->Selection().Top, 1);
             EXPECT_EQ(F->g->Selection().Bottom, F->g->RowCount() - 1);
         }},

        // The suggestion grid.
        {"Enter puts the suggestion in place of the translation", 1, Sug, Qt::Key_Return, None,
         Suggest(QStringLiteral("Otwieraj")), [] { EXPECT_EQ(Stored(1), QStringLiteral("Otwieraj")); }},
        {"Ctrl+Enter inserts it at the caret", 1, Sug, Qt::Key_Return, Ctrl,
         [=] {
             Caret_At_Start();
             Suggest(QStringLiteral("Plik"))();
         },
         [F] {
             EXPECT_EQ(Stored(1), QStringLiteral("Plik Otwórz"));
             EXPECT_EQ(F->txtMsgStr->SelStart(), 4);
         }},

        // The translation editor.
        {"Ctrl+Space copies the source", 2, Str, Qt::Key_Space, Ctrl, Nothing,
         [] { EXPECT_EQ(Stored(2), QStringLiteral("Close")); }},
        {"Ctrl+A selects the translation", 4, Str, Qt::Key_A, Ctrl, Nothing, Selected_Text(F->txtMsgStr, "Drukuj")},
        {"Ctrl+Shift+S inserts %s", 4, Str, Qt::Key_S, Ctrl_Sh, Caret_At_Start, Token(QStringLiteral("%s"))},
        {"Ctrl+Shift+D inserts %d", 4, Str, Qt::Key_D, Ctrl_Sh, Caret_At_Start, Token(QStringLiteral("%d"))},
        {"Ctrl+Shift+N inserts \\n", 4, Str, Qt::Key_N, Ctrl_Sh, Caret_At_Start,
         Token(QStringLiteral("\\n"), QStringLiteral("\\n\n"))},
        {"Ctrl+Shift+H inserts <>", 4, Str, Qt::Key_H, Ctrl_Sh, Caret_At_Start, Token(QStringLiteral("<>"))},
        {"Ctrl+I offers the source's tokens", 3, Str, Qt::Key_I, Ctrl, Nothing, [F] {
             EXPECT_TRUE(F->pop_Str_Insert->isVisible());
             QStringList Items;
             for (const QAction *A : F->pop_Str_Insert->actions())
                 Items.append(A->text());
             EXPECT_TRUE(Items.contains(QStringLiteral("%d"))) << Items.join(u' ').toStdString();
             // It opens on its first item, so Enter inserts that token at once.
             ASSERT_TRUE(F->pop_Str_Insert->activeAction());
             EXPECT_EQ(F->pop_Str_Insert->activeAction(), F->pop_Str_Insert->actions().first());
             const QString Before = F->txtMsgStr->toPlainText();
             QTest::keyClick(F->pop_Str_Insert->windowHandle(), Qt::Key_Return);
             EXPECT_FALSE(F->pop_Str_Insert->isVisible());
             EXPECT_EQ(F->txtMsgStr->toPlainText().size(), Before.size() + Items.first().size());
         }},

        // The source editors.
        {"Ctrl+A selects the source", 4, Id, Qt::Key_A, Ctrl, Nothing, Selected_Text(F->txtMsgId, "Print")},
        {"Ctrl+A selects the plural source", 3, Id, Qt::Key_A, Ctrl, Plural_Id, Selected_Text(F->txtMsgId_Plural, "%d files")},

        // The comment editors.
        {"Ctrl+A selects the translator comment", 8, Comments, Qt::Key_A, Ctrl, Nothing,
         Selected_Text(F->txtComments, "Keep it short")},
        {"Ctrl+A selects the extracted comment", 8, Comments, Qt::Key_A, Ctrl, [F] { F->txt_Comments_Auto->setFocus(); },
         Selected_Text(F->txt_Comments_Auto, "Shown in the menu bar")},
        {"Ctrl+Z undoes typing in the comment and stores it", 8, Comments, Qt::Key_Z, Ctrl,
         [F] {
             F->txtComments->moveCursor(QTextCursor::End);
             QTest::keyClick(F->windowHandle(), Qt::Key_X);
             ASSERT_EQ(F->txtComments->toPlainText(), QStringLiteral("Keep it shortx"));
             ASSERT_NE(Po_List->Entry(8).Comments, QStringList{QStringLiteral("Keep it short")});
         },
         [F] {
             EXPECT_EQ(F->txtComments->toPlainText(), QStringLiteral("Keep it short"));
             EXPECT_EQ(Po_List->Entry(8).Comments, QStringList{QStringLiteral("Keep it short")});
         }},
        {"Ctrl+Tab leaves the comment and changes nothing", 3, Comments, Qt::Key_Tab, Ctrl, Nothing, [F] {
             EXPECT_EQ(F->tab_MsgStr->currentIndex(), 0);
             EXPECT_NE(QApplication::focusWidget(), F->txtComments);
             EXPECT_TRUE(F->txtComments->toPlainText().isEmpty());
             EXPECT_FALSE(Po_List->Modified);
         }},

        // The find box and the go-to window.
        {"Enter in the find box finds the next row", 1, [F] { return static_cast<QWidget *>(F->txtFind); }, Qt::Key_Return,
         None, [F] { F->txtFind->setEditText(QStringLiteral("close")); }, Went_To(2)},
        {"L in go to chooses the line number", 1, Grid, Qt::Key_L, None,
         [] {
             Show_GoTo_Dialog(false);
             frm_GoTo->txt_Number->setFocus();
         },
         [] {
             EXPECT_TRUE(frm_GoTo->rb_Line->isChecked());
             EXPECT_EQ(frm_GoTo->txt_Number->text(), QStringLiteral("1"));
         },
         [] { return frm_GoTo->windowHandle(); }},
        {"I in go to chooses the entry index", 1, Grid, Qt::Key_I, None,
         [] {
             Show_GoTo_Dialog(true);
             frm_GoTo->txt_Number->setFocus();
         },
         [] {
             EXPECT_TRUE(frm_GoTo->rb_Index->isChecked());
             EXPECT_EQ(frm_GoTo->txt_Number->text(), QStringLiteral("1"));
         },
         [] { return frm_GoTo->windowHandle(); }},
    };
    // The ten bookmark slots, each set with Ctrl+Shift+digit and reached with Ctrl+digit.
    for (int Digit = 0; Digit <= 9; ++Digit) {
        const auto Key = Qt::Key_0 + Digit;
        Cases.push_back({"Ctrl+Shift+digit sets that bookmark", 4, Grid, Key, Ctrl_Sh, Nothing, [Digit] {
                             EXPECT_EQ(Bookmarks[Digit].Index, 4);
                             EXPECT_EQ(Bookmark_Slot_Of(4), Digit);
                         }});
        Cases.push_back({"Ctrl+digit goes to that bookmark", 1, Grid, Key, Ctrl, [Digit] { Toggle_Bookmark(Digit, 9); },
                         Went_To(9)});
    }
    // Counted from the key tables: 23 window keys, 9 menu keys, Ctrl+D, 23 grid keys (F2, Alt then
    // Shift, Ctrl+A and the twenty digit keys), 2 suggestion keys, 9 translation editor keys, Ctrl+A
    // in both source editors, 4 comment keys, Enter in the find box and I and L in go to.
    EXPECT_EQ(Cases.size(), 76u);

    for (const Key_Case &C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + " " + QKeySequence(C.Key | C.Mods).toString().toStdString());
        Fresh(C.Start);
        Asked.clear();
        Modal_Shown.clear();
        QWidget *Focus = C.Focus();
        Focus->setFocus();
        C.Prepare();
        if (HasFatalFailure())
            return;
        QWindow *W = C.Window ? C.Window() : F->windowHandle();
        QTest::keyClick(W, Qt::Key(C.Key), C.Mods);
        C.Check();
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(QStringLiteral(" / ")).toStdString();
        Open_Answers.clear();
        Reactivate();
    }
}

// The start window is what a translator goes back to when no catalog is open.
TEST_F(All_Keys, f8_brings_the_start_window_back_without_a_catalog_after_escape_closed_it)
{
    ASSERT_FALSE(Po_List);
    int Shown = 0;
    const uDialogs::TModal_Answer_Scope Escape_Closes([&](QDialog *D) {
        ++Shown;
        EXPECT_EQ(D, frm_Intro);
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::keyClick(D->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(D->isVisible());
    });
    Open(Form->mnu_View);
    EXPECT_FALSE(Form->mnu_Show_Intro->isEnabled()) << "greyed like the rest of the View menu";
    Close(Form->mnu_View);
    for (int Time = 1; Time <= 2; ++Time) {
        Form->g->setFocus();
        QTest::keyClick(Form->windowHandle(), Qt::Key_F8);
        EXPECT_EQ(Shown, Time);
        Reactivate();
    }
}

TEST_F(All_Keys, the_row_keys_do_nothing_at_the_ends_of_the_grid)
{
    Fresh(1);
    Press_In_Grid(Qt::Key_Up, Ctrl);
    EXPECT_EQ(Current_Index, 1);
    Select(13);
    Press_In_Grid(Qt::Key_Down, Ctrl);
    EXPECT_EQ(Current_Index, 13);
    Press_In_Grid(Qt::Key_Period, Ctrl);
    EXPECT_EQ(Current_Index, 13);
}

TEST_F(All_Keys, a_toggle_key_pressed_twice_takes_its_mark_back)
{
    Fresh(4);
    Press_In_Grid(Qt::Key_Z, Alt);
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Alt);
    EXPECT_FALSE(Po_List->Entry(4).Fuzzy);

    Press_In_Grid(Qt::Key_3, Ctrl_Sh);
    ASSERT_EQ(Bookmarks[3].Index, 4);
    Press_In_Grid(Qt::Key_5, Ctrl_Sh);
    EXPECT_EQ(Bookmarks[3].Index, -1) << "another digit moves the bookmark";
    EXPECT_EQ(Bookmarks[5].Index, 4);
    Press_In_Grid(Qt::Key_5, Ctrl_Sh);
    EXPECT_EQ(Bookmark_Slot_Of(4), -2);
}

TEST_F(All_Keys, popup_items_show_the_keys_that_reach_their_commands)
{
    Tfrm_main *F = Form.get();
    const std::pair<QAction *, const char *> Items[] = {
        {F->mnu_Edit_Message, "Ctrl+D"},        {F->mnu_Bu_Segment, "Ctrl+F6"},
        {F->mnu_Show_Pretty_Text_G, "Ctrl+F7"}, {F->mnu_Message_Editor_Str, "Ctrl+D"},
        {F->mnu_Tagged_Text_Editor, "Ctrl+F6"}, {F->mnu_Show_Pretty_Text, "Ctrl+F7"}};
    for (const auto &[Item, Key] : Items)
        EXPECT_EQ(Item->shortcut(), QKeySequence(QString::fromLatin1(Key))) << Item->objectName().toStdString();

    // The items only show the keys: in the editor, whose pop-up holds them too, each key still runs
    // its one command.
    Fresh(4);
    F->txtMsgStr->setFocus();
    QTest::keyClick(F->windowHandle(), Qt::Key_F7, Ctrl);
    ASSERT_TRUE(frm_Pretty_Text->isVisible());
    EXPECT_EQ(frm_Pretty_Text->txt_Id->toPlainText().trimmed(), QStringLiteral("Print"));
    Reactivate();
    F->txtMsgStr->setFocus();
    QTest::keyClick(F->windowHandle(), Qt::Key_D, Ctrl);
    ASSERT_TRUE(frm_Message_Editor->isVisible());
    EXPECT_EQ(frm_Message_Editor->Index, 4);
}

TEST_F(All_Keys, ctrl_s_shows_the_save_glyph_for_about_half_a_second)
{
    QToolButton *Button = Form->bt_Save;
    const qint64 Idle = Button->icon().cacheKey();
    ASSERT_FALSE(Button->icon().isNull()) << "the button shows its glyph at rest";
    ASSERT_FALSE(Form->Image2->pixmap().isNull());
    Fresh(1);
    Form->txtMsgStr->SetText(QStringLiteral("Otwieraj"));
    Store_Editor_Translation();
    Form->g->setFocus();
    // The button as it shows, looked at all along: a loaded machine may spend the half second
    // inside the save itself.
    QElapsedTimer Clock;
    QImage Shown;
    qint64 Back = -1;
    QTimer Look;
    QObject::connect(&Look, &QTimer::timeout, [&] {
        const bool Saving = Button->icon().cacheKey() != Idle;
        if (Saving && Shown.isNull())
            Shown = Button->icon().pixmap(16, 16).toImage();
        else if (!Saving && !Shown.isNull() && Back < 0)
            Back = Clock.elapsed();
    });
    Look.start(5);
    Clock.start();
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Ctrl);
    ASSERT_FALSE(Po_List->Modified);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Back >= 0; }, 60000)) << "the save glyph did not come and go";
    EXPECT_EQ(Shown, Form->Image2->pixmap().toImage());
    EXPECT_GE(Back, 450);
}

// Ctrl+S is taken by the menu before the editor sees the press; the letter's release, when Ctrl is
// let go of first, is no typing either.
TEST_F(All_Keys, ctrl_s_from_the_translation_editor_changes_nothing_in_the_catalog)
{
    Fresh(1);
    Form->g->setFocus();
    Modifier_Released_First(Qt::Key_Z, Ctrl_Alt);
    ASSERT_EQ(Current_Index, 5);
    Modifier_Released_First(Qt::Key_T, Ctrl);
    ASSERT_EQ(QApplication::focusWidget(), Form->txtMsgStr);
    for (int Save = 1; Save <= 2; ++Save) {
        Modifier_Released_First(Qt::Key_S, Ctrl);
        const QString Saved = QString::fromUtf8(TestSupport::Read_Bytes(Path));
        EXPECT_TRUE(Saved.contains(QStringLiteral("#, fuzzy\nmsgid \"Save\""))) << "save " << Save;
        EXPECT_TRUE(Po_List->Entry(5).Fuzzy) << "save " << Save;
        EXPECT_FALSE(Po_List->Modified) << "save " << Save;
    }

    // Typed, then saved: the catalog is saved, not modified again by the letter's release.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Y);
    ASSERT_TRUE(Po_List->Modified);
    Modifier_Released_First(Qt::Key_S, Ctrl);
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Path)).contains(QStringLiteral("msgstr \"")));
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_EQ(Form->StatusBar1->Panel_Text(2), QStringLiteral("Saved"));
}

// A save that rebuilt the header moved every message down: the Line No. column, Go to by line and
// Locate in External Editor follow the file as saved.
TEST_F(All_Keys, after_a_save_the_line_numbers_are_those_of_the_saved_file)
{
    Options.Grid.Line_Number = true;
    Build_Grid_Columns();
    Setup_Main_Grid();
    Fresh(1);
    const qint64 Loaded_Line = Po_List->Entry(4).Source_Line;
    Press_In_Grid(Qt::Key_S, Ctrl);
    ASSERT_FALSE(Po_List->Modified);
    const qint64 Saved_Line =
        QString::fromUtf8(TestSupport::Read_Bytes(Path)).split(u'\n').indexOf(QStringLiteral("msgid \"Print\"")) + 1;
    ASSERT_GT(Saved_Line, Loaded_Line) << "the save added header lines";
    EXPECT_EQ(Form->g->Cells(int(Grid_Col_Line()), int(Grid_Row_Of_Entry(4))), QString::number(Saved_Line));

    // F5, L for a line number, the number typed over the one shown, Enter.
    Press_In_Grid(Qt::Key_F5, None);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_GoTo));
    QWindow *GoTo = frm_GoTo->windowHandle();
    QTest::keyClick(GoTo, Qt::Key_L);
    QTest::keyClick(GoTo, Qt::Key_A, Ctrl);
    for (const QChar Digit : QString::number(Saved_Line))
        QTest::keyClick(GoTo, Qt::Key(Qt::Key_0 + Digit.digitValue()));
    QTest::keyClick(GoTo, Qt::Key_Return);
    EXPECT_EQ(Current_Index, 4);

    Options.Editor.Path = QStringLiteral("/bin/true");
    Options.Editor.Parameters = QStringLiteral("%file -n%line");
    Launched.clear();
    Form->mnu_Locat_In_Editor->trigger();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched.first().Arguments, (QStringList{Path, QStringLiteral("-n%1").arg(Saved_Line)}));
    Options.Grid.Line_Number = false;
    Build_Grid_Columns();
}

// A box answered with Enter closes on the press; the release comes to the window behind it, where
// it is no typing.
TEST_F(All_Keys, the_release_of_a_key_that_answered_a_box_is_no_typing)
{
    Fresh(4);
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Alt);
    ASSERT_TRUE(Po_List->Entry(4).Fuzzy);
    ASSERT_TRUE(Po_List->Modified);
    QStringList Shown;
    uMsgBox::TMsg_Box_Answer_Scope Enter([&](const uMsgBox::TMsg_Request &R) {
        Shown.append(R.Caption);
        R.Form->show();
        QTest::keyPress(R.Form->windowHandle(), Qt::Key_Return);
        return R.Form->Msg_Result;
    });
    QTest::keyClick(Form->windowHandle(), Qt::Key_O, Ctrl);
    ASSERT_EQ(Shown, QStringList{QStringLiteral("Save File")});
    ASSERT_FALSE(Po_List->Modified) << "Enter chose Save";
    Reactivate();
    ASSERT_EQ(QApplication::focusWidget(), Form->txtMsgStr);
    QTest::keyRelease(Form->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(Po_List->Entry(4).Fuzzy);
    EXPECT_FALSE(Po_List->Modified);
}

// A user often lets go of Alt or Ctrl before the letter: the letter's release is no typing.
TEST_F(All_Keys, letting_go_of_the_modifier_first_keeps_what_the_key_did)
{
    Fresh(4);
    Form->txtMsgStr->setFocus();
    Modifier_Released_First(Qt::Key_Z, Alt);
    EXPECT_TRUE(Po_List->Entry(4).Fuzzy) << "Alt+Z in the translation";

    Fresh(1);
    Form->txtMsgStr->setFocus();
    Modifier_Released_First(Qt::Key_Z, Ctrl_Alt);
    ASSERT_EQ(Current_Index, 5);
    EXPECT_TRUE(Po_List->Entry(5).Fuzzy) << "Ctrl+Alt+Z reached a fuzzy entry and left it so";
    EXPECT_FALSE(Po_List->Modified);

    Fresh(5);
    Form->g->setFocus();
    Modifier_Released_First(Qt::Key_T, Ctrl);
    ASSERT_EQ(QApplication::focusWidget(), Form->txtMsgStr);
    EXPECT_TRUE(Po_List->Entry(5).Fuzzy) << "Ctrl+T";
    EXPECT_FALSE(Po_List->Modified);

    // A token key acts on its release, whichever key is let go first.
    Form->txtMsgStr->moveCursor(QTextCursor::End);
    Modifier_Released_First(Qt::Key_S, Ctrl_Sh);
    EXPECT_EQ(Message_Text(Po_List->Entry(5).Msgstr), QStringLiteral("Zapisz%s"));
    Fresh(5);
    Form->txtMsgStr->setFocus();

    // Typing the same letter afterwards is typing again.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z);
    EXPECT_FALSE(Po_List->Entry(5).Fuzzy);
    EXPECT_TRUE(Po_List->Modified);
}

namespace {
// The keys of the window's key table as pressed: a row that names a run of keys (Ctrl+0 ... Ctrl+9)
// gives each key of the run.
std::vector<std::pair<QKeyCombination, const TMain_Key *>> Table_Keys()
{
    std::vector<std::pair<QKeyCombination, const TMain_Key *>> Keys;
    for (const TMain_Key &Row : Main_Key_Table()) {
        // A row of a range of keys ("Ctrl+0 ... Ctrl+9") stands for each of them.
        const QStringList Ends = QString::fromUtf8(Row.Keys).split(QStringLiteral(" ... "));
        if (Ends.size() != 2 && Row.Key != QKeyCombination()) {
            Keys.emplace_back(Row.Key, &Row);
            continue;
        }
        if (Ends.size() != 2) {
            ADD_FAILURE() << "a row without a key: " << Row.Keys;
            continue;
        }
        const QKeyCombination First = QKeySequence::fromString(Ends[0], QKeySequence::PortableText)[0];
        const QKeyCombination Last = QKeySequence::fromString(Ends[1], QKeySequence::PortableText)[0];
        for (int K = int(First.key()); K <= int(Last.key()); ++K)
            Keys.emplace_back(First.keyboardModifiers() | Qt::Key(K), &Row);
    }
    return Keys;
}

// The modifiers go down first, one by one, then the key, then the modifiers come up again.
void Press_As_Typed(QWindow *W, QKeyCombination Key)
{
    const Qt::KeyboardModifiers Mods = Key.keyboardModifiers();
    Qt::KeyboardModifiers Held;
    const std::pair<Qt::KeyboardModifier, Qt::Key> Order[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}, {Qt::ShiftModifier, Qt::Key_Shift}};
    for (const auto &[Mod, Mod_Key] : Order)
        if ((Mods & Mod) && Key.key() != Mod_Key) {
            QTest::keyPress(W, Mod_Key, Held);
            Held |= Mod;
        }
    QTest::keyClick(W, Key.key(), Mods);
    for (auto It = std::rbegin(Order); It != std::rend(Order); ++It)
        if (Held & It->first) {
            Held &= ~It->first;
            QTest::keyRelease(W, It->second, Held);
        }
}
}  // namespace

// No key of the table lands in the text of a pane that holds one, wherever the caret was left: the
// catalog holds Greek only, so any Latin letter, digit or mark shown or stored after a key (the
// token a row inserts aside) came from the key.
TEST_F(All_Keys, no_key_of_the_table_lands_as_text_in_any_pane)
{
    Tfrm_main *F = Form.get();
    struct Pane {
        const char *Name;
        std::function<void()> Open;  // the pane shown, focused, the caret at its end
        std::function<QWindow *()> Window;
    };
    const auto Caret_At_End = [](QWidget *W) {
        W->setFocus();
        if (auto *E = qobject_cast<QTextEdit *>(W))
            E->moveCursor(QTextCursor::End);
        else if (auto *P = qobject_cast<QPlainTextEdit *>(W))
            P->moveCursor(QTextCursor::End);
    };
    const auto Main = [F] { return F->windowHandle(); };
    const auto Editor = [] { return frm_Message_Editor->windowHandle(); };
    const auto Open_Editor = [] {
        ASSERT_TRUE(frm_Message_Editor->Open_Message(1));
        frm_Message_Editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm_Message_Editor));
    };
    const Pane Panes[] = {
        {"translation", [&] { Caret_At_End(F->txtMsgStr); }, Main},
        {"translator comments", [&] { Caret_At_End(F->txtComments); }, Main},
        {"message editor, translation",
         [&] {
             Open_Editor();
             Caret_At_End(frm_Message_Editor->txt_Msg);
         },
         Editor},
        {"message editor, source",
         [&] {
             Open_Editor();
             Caret_At_End(frm_Message_Editor->txt_Id);
         },
         Editor},
        {"the grid's cell editor",
         [&] {
             F->g->SetCol(int(Grid_Col_Translation()));
             F->g->SetAllowEdit(true);
             F->g->Editor()->ShowAt(F->g->Col(), F->g->Row(), false);
             Caret_At_End(F->g->Editor());
         },
         Main},
    };
    const auto Texts = [F] {
        QStringList T{F->txtMsgStr->Text(), F->txtComments->Text(), frm_Message_Editor->txt_Msg->Text(),
                      frm_Message_Editor->txt_Id->Text()};
        if (F->g->Editor()->Showing())
            T << F->g->Editor()->Text();
        for (qint64 I = 1; Po_List && I < Po_List->Count(); ++I) {
            T << Message_Text(Po_List->Entry(I).Msgstr) << Po_List->Entry(I).Comments;
            for (const TPoMessage &Form : Po_List->Entry(I).Msgstr_Forms)
                T << Message_Text(Form);
        }
        return T;
    };
    const auto Latin = [](const QString &S) {
        return std::any_of(S.begin(), S.end(), [](QChar C) { return C.unicode() > 0x20 && C.unicode() < 0x7f; });
    };
    const auto Keys = Table_Keys();
    ASSERT_GT(Keys.size(), Main_Key_Table().size());
    for (const Pane &P : Panes) {
        for (const auto &[Key, Row] : Keys) {
            SCOPED_TRACE(std::string(P.Name) + ": " + QKeySequence(Key).toString().toStdString() + " " + Row->Action);
            Path = Load(QStringLiteral("mainwindow/keys/greek.po"));
            Reactivate();
            Select(1);
            P.Open();
            if (HasFatalFailure())
                return;
            Press_As_Typed(P.Window(), Key);
            for (QString T : Texts()) {
                // A row that puts a token in puts it in once.
                if (const qsizetype At = *Row->Inserts ? T.indexOf(QLatin1String(Row->Inserts)) : -1; At >= 0)
                    T.remove(At, qstrlen(Row->Inserts));
                EXPECT_FALSE(Latin(T)) << T.toStdString();
            }
            if (F->g->Editor()->Showing())
                F->g->Editor()->Leave();
            Open_Answers.clear();
            Reactivate();
        }
    }
}

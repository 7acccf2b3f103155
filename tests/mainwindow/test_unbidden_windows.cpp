// What a command brings that the translator could not expect, in the shown main window as they type
// on: an error, a warning, a question about another program's change or about a file gone takes no
// key typed before it could be read, whatever key gave the command, and every such key lands where
// it was typed (into the cell editor that the box's coming closed too); a question the command asks
// by its nature takes its keys at once. Keys go through the shown windows; time goes by on a test
// clock with the program's own figures.
#include "common/test_support.h"
#include "common/waiting_program.h"
#include "controls/grid_editor.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/input_hold.h"
#include "catalog/message_text.h"
#include "mainwindow/file_monitor.h"
#include "menu_window.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
using uCommon::Holds_Input;
using uCommon::Input_Timing;

struct Typing_Window : Menu_Window, QObject {
    // Runs on each box as the program shows it: modal, active, its button focused.
    std::function<void(TfrmMsg *Box)> At_Box = [](TfrmMsg *) {};
    // Each box as it came: held or not, and its text.
    QList<bool> Held;
    QStringList Shown;
    // The keys that reached a control of the main window.
    QList<QKeyCombination> Reached;
    std::optional<uCommon::TTest_Input_Clock> Clock;

    void SetUp() override
    {
        Menu_Window::SetUp();
        // The fixture's answerer goes first: a scope gives back the one it found.
        Boxes.reset();
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            if (!R.Form)
                return 0;
            R.Form->setWindowModality(Qt::ApplicationModal);
            R.Form->show();
            // The window manager makes it active as it comes, held or not.
            R.Form->activateWindow();
            QApplication::setActiveWindow(R.Form);
            EXPECT_TRUE(QTest::qWaitForWindowActive(R.Form));
            Held.append(Holds_Input(R.Form));
            Shown.append(R.Text);
            At_Box(R.Form);
            const bool Open = R.Form->isVisible();
            R.Form->hide();
            EXPECT_FALSE(Open) << "nobody answered " << R.Text.toStdString();
            return Open ? TfrmMsg::Escape_Code(R.Flags) : R.Form->result();
        });
        Form->File_Monitor->Timer()->stop();
        Form->show();
        Activate();
        Clock.emplace(uCommon::TInput_Timing{});
        qApp->installEventFilter(this);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(this);
        Clock.reset();
        Menu_Window::TearDown();
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
            static_cast<QWidget *>(Watched)->window() == Form.get())
            Reached.append(static_cast<QKeyEvent *>(Event)->keyCombination());
        return false;
    }

    // The window manager makes the main window active again.
    void Activate()
    {
        Form->activateWindow();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        ASSERT_EQ(QApplication::activeWindow(), Form.get());
    }
    static void Key(QWidget *Window, QKeyCombination K)
    {
        QTest::keyClick(Window->windowHandle(), K.key(), K.keyboardModifiers());
    }
    void Type(const QString &Text)
    {
        for (const QChar C : Text)
            QTest::keyClick(Form->windowHandle(), C.toLatin1());
    }
    static QString Translation(qint64 Index) { return Message_Display_Text(Po_List->Entry(Index).Msgstr); }
    // The translator types into the translation of the first message.
    void Type_Translation(const QString &Text)
    {
        Select(1);
        Form->txtMsgStr->setFocus();
        Type(Text);
    }
    // Answers a box once it could be read: the hold is over, then the key.
    void Read_And_Answer(TfrmMsg *Box, QKeyCombination K)
    {
        Clock->Advance(Input_Timing().Hold_Ms);
        EXPECT_FALSE(Holds_Input(Box));
        Key(Box, K);
    }
    bool Did_Reach(QKeyCombination K) const { return Reached.contains(K); }
};

// A person's keys that answer a box, typed on as it comes.
const QKeyCombination Typed_On[] = {
    Qt::Key_A,
    Qt::Key_Space,
    Qt::Key_Return,
    Qt::Key_Enter,
    QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
    Qt::Key_Escape,
    QKeyCombination(Qt::AltModifier, Qt::Key_R),
    QKeyCombination(Qt::AltModifier, Qt::Key_Y),
};

std::string Key_Name(QKeyCombination K)
{
    return QKeySequence(K).toString().toStdString() + (K.keyboardModifiers() & Qt::KeypadModifier ? " (keypad)" : "");
}
}  // namespace

// Every window a key's command can bring, and every key typed on at it as it comes: a question the
// command asks by its nature takes the key (it is what the translator asked for); an error, a
// warning, another program's change and a file gone take none of them, and each goes back to the
// main window, where the translator typed it. Once it could be read, the window is answered as asked.
TEST_F(Typing_Window, no_key_typed_on_answers_a_window_the_translator_could_not_expect)
{
    const struct Row {
        const char *Window;
        bool Expected;
        // Makes the window come: the command's key typed after the translator's word.
        std::function<void(Typing_Window &T)> Bring;
        // The answer given once it could be read.
        QKeyCombination Answer;
    } Rows[] = {
        {"the question of Ctrl+O over unsaved work", true,
         [](Typing_Window &T) {
             T.Load(QStringLiteral("mainwindow/edit/basic.po"));
             T.Type_Translation(QStringLiteral("x"));
             T.Key(T.Form.get(), QKeyCombination(Qt::ControlModifier, Qt::Key_O));
         },
         Qt::Key_Escape},
        {"the error of a save whose folder is gone", false,
         [](Typing_Window &T) {
             ASSERT_TRUE(QDir(T.Dir.path()).mkpath(QStringLiteral("gone")));
             T.Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("gone/catalog.po"));
             T.Type_Translation(QStringLiteral("x"));
             ASSERT_TRUE(QDir(T.Dir.filePath(QStringLiteral("gone"))).removeRecursively());
             T.Key(T.Form.get(), QKeyCombination(Qt::ControlModifier, Qt::Key_S));
         },
         Qt::Key_Return},
        {"the warning of a catalog opened cut short", false,
         [](Typing_Window &T) {
             T.Load(QStringLiteral("mainwindow/edit/basic.po"));
             const QString Cut = T.Dir.filePath(QStringLiteral("cut.po"));
             ASSERT_TRUE(TestSupport::Write_Bytes(Cut, "msgid \"One\"\nmsgstr \"Un\"\n\nmsgid \"Two\"\nmsgstr \"De"));
             T.Open_Answers = {Cut};
             T.Form->txtMsgStr->setFocus();
             T.Key(T.Form.get(), QKeyCombination(Qt::ControlModifier, Qt::Key_O));
         },
         Qt::Key_Return},
        {"the question of Ctrl+S over another program's change", false,
         [](Typing_Window &T) {
             const QString Path = T.Load(QStringLiteral("mainwindow/edit/basic.po"));
             T.Type_Translation(QStringLiteral("x"));
             ASSERT_TRUE(TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(Path) + "\n# changed elsewhere\n"));
             T.Key(T.Form.get(), QKeyCombination(Qt::ControlModifier, Qt::Key_S));
         },
         Qt::Key_Escape},
        {"the report of a file gone, in a pause of the typing", false,
         [](Typing_Window &T) {
             const QString Path = T.Load(QStringLiteral("mainwindow/edit/basic.po"));
             T.Type_Translation(QStringLiteral("x"));
             ASSERT_TRUE(QFile::remove(Path));
             T.Clock->Advance(Input_Timing().Typing_Pause_Ms);
             T.Form->File_Monitor->TimerTick();
         },
         Qt::Key_Return},
    };
    for (const Row &R : Rows)
        for (const QKeyCombination K : Typed_On) {
            SCOPED_TRACE(std::string(R.Window) + ", " + Key_Name(K));
            Held.clear();
            Shown.clear();
            bool Taken_Open = false;
            At_Box = [&](TfrmMsg *Box) {
                Reached.clear();
                Key(Box, K);
                if (R.Expected) {
                    // The translator's own question: the key is its answer, or the box waits for one.
                    EXPECT_FALSE(Did_Reach(K)) << "the key went past the question asked";
                    if (Box->isVisible())
                        Key(Box, Qt::Key_Escape);
                    return;
                }
                Taken_Open = Box->isVisible();
                EXPECT_TRUE(Did_Reach(K)) << "the key was lost";
                Read_And_Answer(Box, R.Answer);
                // A later box of the same command (Save As after a failed save) is answered as asked.
                At_Box = [](TfrmMsg *Next) { Key(Next, Qt::Key_Escape); };
            };
            ASSERT_NO_FATAL_FAILURE(R.Bring(*this));
            ASSERT_FALSE(Held.isEmpty()) << "no window came";
            EXPECT_EQ(Held.first(), !R.Expected) << Shown.first().toStdString();
            if (!R.Expected) {
                EXPECT_TRUE(Taken_Open) << "the key answered " << Shown.first().toStdString();
            }
            At_Box = [](TfrmMsg *Box) { Key(Box, Qt::Key_Escape); };
            ASSERT_NO_FATAL_FAILURE(Activate());
            Clock->Advance(5000);
        }
}

// Alt+F4 with unsaved work right after another program's change, Return at each question as for
// "save and quit": "Save file?" is the close's own question and takes the Return at once, but the
// Reload question the save then brings is not the translator's: the second Return answers nothing
// (no Reload, no "lose all changes?"), and once it could be read, Cancel keeps the window, its work
// and the file as the other program left it.
TEST_F(Typing_Window, the_reload_question_after_a_save_asked_by_the_close_is_held)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Type_Translation(QStringLiteral("x"));
    const QByteArray Theirs = TestSupport::Read_Bytes(Path) + "\n# changed elsewhere\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs));
    bool Reload_Taken_Open = false;
    At_Box = [&](TfrmMsg *Save_File) {
        EXPECT_TRUE(Save_File->Msg_Text.startsWith(QStringLiteral("Save file?"))) << Save_File->Msg_Text.toStdString();
        At_Box = [&](TfrmMsg *Reload) {
            Reached.clear();
            Key(Reload, Qt::Key_Return);
            Reload_Taken_Open = Reload->isVisible();
            EXPECT_TRUE(Did_Reach(Qt::Key_Return)) << "the Return was lost";
            Read_And_Answer(Reload, Qt::Key_Escape);
        };
        Key(Save_File, Qt::Key_Return);
    };
    TestSupport::Close_From_Window_System(Form->windowHandle());
    ASSERT_EQ(Shown.size(), 2) << Shown.join(u'\n').toStdString();
    EXPECT_EQ(Held, (QList<bool>{false, true}));
    EXPECT_TRUE(Shown[1].contains(QStringLiteral("modified by another program"))) << Shown[1].toStdString();
    EXPECT_TRUE(Reload_Taken_Open) << "the Return answered the Reload question";
    EXPECT_TRUE(Form->isVisible());
    ASSERT_TRUE(Po_List);
    EXPECT_TRUE(Po_List->Modified);
    // The word typed, and the Return given back where it was typed.
    EXPECT_TRUE(Translation(1).startsWith(u'x') && Translation(1).endsWith(QStringLiteral("Ouvrir")))
        << Translation(1).toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(Path), Theirs);
}

// Keys typed into an open cell as a box comes that the translator could not expect: the box's coming
// closes the cell editor (it stores what it holds), and the keys typed at the box go to the grid,
// which opens the cell again with them, as for keys typed on it; none is lost. With no key typed, the
// grid has the focus back after the box, not whatever control comes first in the window.
TEST_F(Typing_Window, keys_typed_into_an_open_cell_as_a_box_comes_land_in_the_cell)
{
    for (const bool Typed_At_Box : {true, false}) {
        SCOPED_TRACE(Typed_At_Box ? "typed on at the box" : "nothing typed at the box");
        const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
        Select(1);
        TZelGrid *G = Form->g;
        G->SetCol(int(Grid_Col_Translation()));
        G->setFocus();
        Type(QStringLiteral("abc"));
        ASSERT_TRUE(G->Editor()->Showing());
        ASSERT_EQ(G->Editor()->Text(), QStringLiteral("Ouvrirabc"));
        // Another program changes the file as the translator pauses.
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(Path) + "\n# changed elsewhere\n"));
        Clock->Advance(Input_Timing().Typing_Pause_Ms);
        At_Box = [&](TfrmMsg *Box) {
            EXPECT_FALSE(G->Editor()->Showing()) << "the box came and the cell stayed open";
            if (Typed_At_Box)
                for (const char C : {'1', '2', '3'})
                    Key(Box, QKeyCombination(Qt::Key(C)));
            Read_And_Answer(Box, Qt::Key_Escape);
        };
        Form->File_Monitor->TimerTick();
        ASSERT_EQ(Held, QList<bool>{true});
        ASSERT_NO_FATAL_FAILURE(Activate());
        if (Typed_At_Box) {
            ASSERT_TRUE(G->Editor()->Showing());
            EXPECT_EQ(G->Editor()->Text(), QStringLiteral("Ouvrirabc123"));
            EXPECT_EQ(QApplication::focusWidget(), G->Editor());
            Key(Form.get(), Qt::Key_Return);
            EXPECT_EQ(Translation(1), QStringLiteral("Ouvrirabc123"));
        } else {
            EXPECT_FALSE(G->Editor()->Showing());
            EXPECT_EQ(QApplication::focusWidget(), G)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            EXPECT_EQ(Translation(1), QStringLiteral("Ouvrirabc"));
        }
        Held.clear();
        Clock->Advance(5000);
    }
}

// Ctrl+S typed in an open cell over another program's change: the save stores the cell, and its
// question comes held with the grid as the place typed in. The first key typed at it opens the cell
// again on the grid; the keys after it follow into that cell, as on an active window, and none
// opens the cell anew over the one before.
TEST_F(Typing_Window, keys_typed_on_after_ctrl_s_in_an_open_cell_follow_into_the_cell)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    TZelGrid *G = Form->g;
    G->SetCol(int(Grid_Col_Translation()));
    G->setFocus();
    Type(QStringLiteral("abc"));
    ASSERT_TRUE(G->Editor()->Showing());
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(Path) + "\n# changed elsewhere\n"));
    At_Box = [&](TfrmMsg *Box) {
        for (const char C : {'1', '2', '3'})
            Key(Box, QKeyCombination(Qt::Key(C)));
        Read_And_Answer(Box, Qt::Key_Escape);
    };
    Key(Form.get(), QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    ASSERT_EQ(Held, QList<bool>{true});
    ASSERT_NO_FATAL_FAILURE(Activate());
    ASSERT_TRUE(G->Editor()->Showing());
    EXPECT_EQ(G->Editor()->Text(), QStringLiteral("Ouvrirabc123"));
    Key(Form.get(), Qt::Key_Return);
    EXPECT_EQ(Translation(1), QStringLiteral("Ouvrirabc123"));
}

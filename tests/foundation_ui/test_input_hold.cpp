// A window that comes unbidden (a kept command's question, another program's change, a box after a
// run typed through) takes no key or click until the keyboard has rested, shows that it waits, and
// gives the keys typed meanwhile back to the control they were aimed at. Keys go through the shown
// windows; time goes by on a test clock, with the test's own figures where the rule is the subject
// and with the program's own where the figure is.
#include "foundation/console.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace uMsgBox;
using uCommon::TInput_Timing;
using uCommon::TTest_Input_Clock;

namespace {
// The window the user types in, its editor focused, and the key presses that reached the editor.
struct TBehind : QObject {
    QWidget Window;
    QTextEdit *Editor = new QTextEdit(&Window);
    QList<QKeyCombination> Reached;

    TBehind()
    {
        (new QVBoxLayout(&Window))->addWidget(Editor);
        Editor->installEventFilter(this);
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Editor->setFocus();
    }
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress)
            Reached << static_cast<QKeyEvent *>(Event)->keyCombination();
        return false;
    }
};

// A key as typed: the modifiers pressed first, through the window.
void Type(QWidget *Window, QKeyCombination Key)
{
    QTest::keyClick(Window->windowHandle(), Key.key(), Key.keyboardModifiers());
}

// Shows a box of the program's own (a question nobody just asked for when Unbidden), runs Drive on
// it shown, and gives what the box answered: its code, or -1 when it is still open.
int Ask(quint32 Flags, bool Unbidden, const std::function<void(TfrmMsg *)> &Drive)
{
    int Answer = -1;
    const TMsg_Box_Answer_Scope Shown([&](const TMsg_Request &R) {
        // Modal and active, as the box runs on a desktop: its button has the focus.
        R.Form->setWindowModality(Qt::ApplicationModal);
        R.Form->show();
        R.Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(R.Form));
        Drive(R.Form);
        Answer = R.Form->isVisible() ? -1 : R.Form->result();
        R.Form->hide();
        return Answer;
    });
    std::optional<uCommon::TUnbidden_Scope> Scope;
    if (Unbidden)
        Scope.emplace();
    Msg_Box(QStringLiteral("Reload it?"), QStringLiteral("Reload file"), Flags);
    return Answer;
}

bool Buttons_Enabled(const TfrmMsg *Box)
{
    for (const QPushButton *B : Box->Set_Buttons())
        if (!B->isEnabled())
            return false;
    return true;
}
}

// Typing that goes on longer than the hold keeps the box waiting, each key starting the wait again;
// every key lands in the editor it was typed for, and the box shows all the while that it takes
// nothing. Once the keyboard has rested for the hold, the box takes its keys. The figures are the
// test's own: 250 ms of rest, keys 100 ms apart for a second.
TEST(InputHold, TypingLongerThanTheHoldKeepsTheBoxWaitingAndLandsInTheEditor)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    bool Waited_All_Along = true;
    const int Answer = Ask(MB_YESNO | MB_ICONQUESTION, true, [&](TfrmMsg *Box) {
        for (int I = 0; I < 10; ++I) {
            Type(Box, I % 3 == 2 ? QKeyCombination(Qt::Key_Return) : QKeyCombination(Qt::Key_W));
            Waited_All_Along = Waited_All_Along && uCommon::Holds_Input(Box) && !Buttons_Enabled(Box) && Box->isVisible();
            Clock.Advance(100);
        }
        // A click on its button in the meantime is no answer either.
        QTest::mouseClick(Box->windowHandle(), Qt::LeftButton, {}, Box->btYes->geometry().center());
        Waited_All_Along = Waited_All_Along && Box->isVisible();
        Clock.Advance(149);
        Waited_All_Along = Waited_All_Along && uCommon::Holds_Input(Box);
        Clock.Advance(1);
        EXPECT_FALSE(uCommon::Holds_Input(Box));
        EXPECT_TRUE(Buttons_Enabled(Box));
        EXPECT_EQ(Box->focusWidget(), Box->btYes);
        Type(Box, Qt::Key_Right);
        Type(Box, Qt::Key_Return);
    });
    EXPECT_TRUE(Waited_All_Along);
    EXPECT_EQ(Answer, IDNO);
    EXPECT_EQ(Behind.Editor->toPlainText(), QStringLiteral("ww\nww\nww\nw"))
        << Behind.Editor->toPlainText().toStdString();
}

// Every box of the program, of each button set, and every key that answers a box, typed once some
// time after the box showed but before the program's own hold is over (up to 500 ms, the time it takes
// to see that a box came at all): the key answers nothing and reaches the editor it was typed for.
// The program's own figures are the subject: a shorter hold lets the late keys answer.
TEST(InputHold, NoKeyTypedInTheFirstHalfSecondAnswersABoxAndNoneIsLost)
{
    const struct {
        const char *Set;
        quint32 Flags;
    } Boxes[] = {
        {"Ok", MB_OK | MB_ICONINFORMATION},  {"Ok/Cancel", MB_OKCANCEL},       {"Yes/No", MB_YESNO},
        {"Yes/No/Cancel", MB_YESNOCANCEL},   {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE},
        {"Retry/Cancel", MB_RETRYCANCEL},    {"Yes/No, right to left", MB_YESNO | MB_RTL},
    };
    const QKeyCombination Keys[] = {
        Qt::Key_Y,      Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter,
        QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
        Qt::Key_Escape, QKeyCombination(Qt::AltModifier, Qt::Key_Y), QKeyCombination(Qt::AltModifier, Qt::Key_N),
        QKeyCombination(Qt::AltModifier, Qt::Key_A), QKeyCombination(Qt::AltModifier, Qt::Key_R),
    };
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{});
    for (const auto &B : Boxes)
        for (const QKeyCombination Key : Keys)
            for (const int After : {0, 250, 500}) {
                SCOPED_TRACE(std::string(B.Set) + ", " + QKeySequence(Key).toString().toStdString() + " after " +
                             std::to_string(After) + " ms");
                Behind.Reached.clear();
                const int Answer = Ask(B.Flags, true, [&](TfrmMsg *Box) {
                    Clock.Advance(After);
                    Type(Box, Key);
                });
                EXPECT_EQ(Answer, -1) << "the key answered the box";
                EXPECT_EQ(Behind.Reached.count(Key), 1) << "the key was lost";
                // The next case starts with a rested keyboard.
                Clock.Advance(5000);
            }
}

// A box the user just asked for takes their keys at once: the hold is only for boxes nobody asked
// for, or that come while the user typed on during a run.
TEST(InputHold, ABoxTheUserAskedForTakesKeysAtOnceUnlessTypingWentOnDuringARun)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    EXPECT_EQ(Ask(MB_YESNO, false, [](TfrmMsg *Box) { Type(Box, Qt::Key_Return); }), IDYES);

    // Keys typed while a program runs, and the box comes as the run ends: it was asked for seconds
    // ago, and the typing that goes on is not for it. The key comes through the run's pump, as the
    // window system gives it.
    {
        const uConsole::TConsole_Hook_Scope Run([&](const uConsole::TConsole_Request &, QStringList *,
                                                    uConsole::TConsole_Result *) {
            bool Typed = false;
            QTimer::singleShot(0, &Behind.Window, [&] {
                Type(&Behind.Window, Qt::Key_A);
                Typed = true;
            });
            while (!Typed)
                (void)Give_Way(TPump::Input, 50);
            return true;
        });
        uConsole::Run_Console(QStringLiteral("msgfmt"), {});
    }
    Clock.Advance(100);
    EXPECT_EQ(Ask(MB_YESNO, false, [](TfrmMsg *Box) { Type(Box, Qt::Key_Return); }), -1);
    // Once the keyboard has rested, the next box is the user's again.
    Clock.Advance(300);
    EXPECT_EQ(Ask(MB_YESNO, false, [](TfrmMsg *Box) { Type(Box, Qt::Key_Return); }), IDYES);
}

// Any window that comes unbidden waits as a box does: a dialog with a field takes no letter typed as
// it shows, the letters going to the editor behind; once the keyboard has rested, its field has the
// focus back and takes the keys.
TEST(InputHold, AnUnbiddenWindowGivesItsFocusBackOnceTheKeyboardRests)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    QDialog Dialog;
    auto *Field = new QLineEdit(&Dialog);
    (new QVBoxLayout(&Dialog))->addWidget(Field);
    Field->setFocus();
    {
        const uCommon::TUnbidden_Scope Unbidden;
        Dialog.show();
    }
    ASSERT_TRUE(uCommon::Holds_Input(&Dialog));
    EXPECT_FALSE(Field->isEnabled());
    Type(&Dialog, Qt::Key_A);
    Clock.Advance(200);
    Type(&Dialog, Qt::Key_B);
    EXPECT_EQ(Behind.Editor->toPlainText(), QStringLiteral("ab"));
    EXPECT_TRUE(Field->text().isEmpty());
    Clock.Advance(250);
    EXPECT_FALSE(uCommon::Holds_Input(&Dialog));
    EXPECT_TRUE(Field->isEnabled());
    EXPECT_EQ(Dialog.focusWidget(), Field);
    Type(&Dialog, Qt::Key_C);
    EXPECT_EQ(Field->text(), QStringLiteral("c"));
    EXPECT_EQ(Behind.Editor->toPlainText(), QStringLiteral("ab"));
}

// A dialog held as it shows cannot place its own focus; once it takes input, Return presses its
// default button, not the control it happened to make first (a Cancel made by its base).
TEST(InputHold, AnUnbiddenDialogTakesReturnOnItsDefaultButton)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    QDialog Dialog;
    auto *Cancel = new QPushButton(QStringLiteral("Cancel"), &Dialog);
    auto *Option = new QCheckBox(QStringLiteral("Option"), &Dialog);
    auto *Go = new QPushButton(QStringLiteral("Update"), &Dialog);
    Go->setDefault(true);
    auto *Layout = new QVBoxLayout(&Dialog);
    Layout->addWidget(Option);
    Layout->addWidget(Go);
    Layout->addWidget(Cancel);
    QObject::connect(Go, &QPushButton::clicked, &Dialog, &QDialog::accept);
    QObject::connect(Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    {
        const uCommon::TUnbidden_Scope Unbidden;
        Dialog.show();
        Go->setFocus();  // as the dialog's own show would: the window is held, so it does not stick
    }
    ASSERT_TRUE(uCommon::Holds_Input(&Dialog));
    Clock.Advance(300);
    ASSERT_FALSE(uCommon::Holds_Input(&Dialog));
    Type(&Dialog, Qt::Key_Return);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted) << "Return did not press the default button";
    EXPECT_FALSE(Option->isChecked());
}

// A kept command's window (Validate, Properties: a window of the main window, not a box) that comes
// while no window of the program is active yet holds the keys typed 0, 250 and 500 ms after it shows,
// and gives them to the control its main window had the focus on.
TEST(InputHold, AKeptWindowGivesTheKeysToTheFocusOfItsMainWindow)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{600, 700});
    QDialog Kept(&Behind.Window, Qt::Window);
    auto *Field = new QLineEdit(&Kept);
    (new QVBoxLayout(&Kept))->addWidget(Field);
    Field->setFocus();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    ASSERT_EQ(Behind.Window.focusWidget(), Behind.Editor);
    {
        const uCommon::TUnbidden_Scope Unbidden;
        Kept.show();
    }
    ASSERT_TRUE(uCommon::Holds_Input(&Kept));
    const struct {
        int After_Ms;
        Qt::Key Key;
    } Keys[] = {{0, Qt::Key_Q}, {250, Qt::Key_R}, {250, Qt::Key_S}, {0, Qt::Key_T}};
    for (const auto &K : Keys) {
        Clock.Advance(K.After_Ms);
        Type(&Kept, K.Key);
    }
    EXPECT_EQ(Behind.Editor->toPlainText(), QStringLiteral("qrst"));
    EXPECT_TRUE(Field->text().isEmpty());
    Clock.Advance(600);
    EXPECT_FALSE(uCommon::Holds_Input(&Kept));
}

// A command key typed for the window behind while a box holds (Ctrl+S) is that window's command:
// it runs once, after the box has gone, never inside the box's question.
TEST(InputHold, ACommandKeyTypedMeanwhileRunsOnceTheBoxHasGone)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    auto *Save = new QAction(&Behind.Window);
    Save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    Behind.Window.addAction(Save);
    int Saved = 0, Saved_While_Asked = 0;
    QObject::connect(Save, &QAction::triggered, [&] { ++Saved; });
    const int Answer = Ask(MB_YESNO, true, [&](TfrmMsg *Box) {
        Type(Box, QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QApplication::processEvents();
        Saved_While_Asked = Saved;
        Clock.Advance(250);
        Type(Box, Qt::Key_Escape);
    });
    EXPECT_EQ(Answer, IDNO);
    EXPECT_EQ(Saved_While_Asked, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Saved > 0; }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(Saved, 1);
    EXPECT_TRUE(Behind.Editor->toPlainText().isEmpty());
}

// A side window's own click or key (Find & Replace's button, a memory manager's), given while a
// program runs and the translator has typed on in the main window, shows its question as the answer
// to that click or key: the key entry sees which input gave the command, whatever window it came
// to, and no command has to say so. A report it shows is held all the same, by its kind.
TEST(InputHold, ASideWindowsQuestionAnswersItsOwnClickOrKeyDuringARun)
{
    TBehind Behind;
    TTest_Input_Clock Clock(TInput_Timing{250, 400});
    QWidget Side;
    auto *Go = new QPushButton(QStringLiteral("Replace All"), &Side);
    (new QVBoxLayout(&Side))->addWidget(Go);
    Side.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Side));
    const struct {
        const char *Shown;
        std::function<void()> Show;
        bool Held;
    } Windows[] = {
        {"its question", [] { Ask_Yes_No(QStringLiteral("Replace all?"), QStringLiteral("Replace")); }, false},
        {"its report", [] { Show_Info(QStringLiteral("Nothing found.")); }, true},
    };
    const struct {
        const char *Given;
        std::function<void()> Give;
        // Given a moment later, after the loop has waited for the window system: Space's release,
        // which clicks the button, comes as a separate event from the X server.
        std::function<void()> Let_Go;
    } Inputs[] = {
        {"a click",
         [&] { QTest::mouseClick(Side.windowHandle(), Qt::LeftButton, {}, Go->mapTo(&Side, Go->rect().center())); },
         {}},
        {"Space on its button",
         [&] {
             Go->setFocus();
             QTest::keyClick(Side.windowHandle(), Qt::Key_Space);
         },
         {}},
        {"Space on its button, let go after a turn of the loop",
         [&] {
             Go->setFocus();
             QTest::keyPress(Side.windowHandle(), Qt::Key_Space);
         },
         [&] { QTest::keyRelease(Side.windowHandle(), Qt::Key_Space); }},
    };
    for (const auto &W : Windows)
        for (const auto &I : Inputs) {
            SCOPED_TRACE(std::string(W.Shown) + " by " + I.Given);
            QObject::disconnect(Go, &QPushButton::clicked, nullptr, nullptr);
            QObject::connect(Go, &QPushButton::clicked, Go, W.Show);
            std::optional<bool> Held;
            const TMsg_Box_Answer_Scope Seen([&](const TMsg_Request &R) {
                Held = uCommon::Holds_Input(R.Form);
                return TfrmMsg::Escape_Code(R.Flags);
            });
            // The translator types in the main window while the check runs, then gives the side
            // window's command; the window system gives both through the run's pump.
            const uConsole::TConsole_Hook_Scope Run(
                [&](const uConsole::TConsole_Request &, QStringList *, uConsole::TConsole_Result *) {
                    bool Given = false;
                    QTimer::singleShot(0, &Behind.Window, [&] {
                        Type(&Behind.Window, Qt::Key_W);
                        I.Give();
                        Given = !I.Let_Go;
                    });
                    if (I.Let_Go)
                        QTimer::singleShot(100, &Behind.Window, [&] {
                            I.Let_Go();
                            Given = true;
                        });
                    while (!Given)
                        (void)Give_Way(TPump::Input, 50);
                    return true;
                });
            uConsole::Run_Console(QStringLiteral("msgfmt"), {});
            ASSERT_TRUE(Held.has_value()) << "nothing was shown";
            EXPECT_EQ(*Held, W.Held);
            Clock.Advance(1000);
        }
}

// Keys held for a control that closed while the window was held are never dropped: they go to its
// nearest owner still shown that takes keys (as a grid takes those of its closed cell editor), and
// when that is gone too, to where its window's focus goes.
TEST(InputHold, KeysForAControlThatClosedMeanwhileGoToItsOwnerOrItsWindow)
{
    // An owner that takes keys, with the control typed in inside it, and another control after it.
    struct TOwner : QWidget {
        QString Typed;
        void keyPressEvent(QKeyEvent *Event) override { Typed += Event->text(); }
    };
    const struct {
        const char *Closed;
        bool Owner_Too;
        bool Deleted;
    } Cases[] = {
        {"the control, hidden", false, false}, {"the control, deleted", false, true}, {"its owner too", true, false}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Closed);
        QWidget Window;
        auto *Owner = new TOwner;
        Owner->setFocusPolicy(Qt::StrongFocus);
        QPointer<QLineEdit> Typed_In = new QLineEdit(Owner);
        (new QVBoxLayout(Owner))->addWidget(Typed_In);
        auto *After = new QLineEdit;
        auto *Layout = new QVBoxLayout(&Window);
        Layout->addWidget(Owner);
        Layout->addWidget(After);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Typed_In->setFocus();
        TTest_Input_Clock Clock(TInput_Timing{250, 400});
        QDialog Box;
        {
            const uCommon::TUnbidden_Scope Unbidden;
            Box.show();
        }
        ASSERT_TRUE(uCommon::Holds_Input(&Box));
        Type(&Box, Qt::Key_A);
        EXPECT_EQ(Typed_In->text(), QStringLiteral("a"));
        if (C.Deleted)
            delete Typed_In;
        else
            Typed_In->hide();
        if (C.Owner_Too)
            Owner->hide();
        Type(&Box, Qt::Key_B);
        Type(&Box, Qt::Key_C);
        EXPECT_EQ(C.Owner_Too ? After->text() : Owner->Typed, QStringLiteral("bc"));
        EXPECT_EQ(Owner->Typed + After->text(), QStringLiteral("bc"));
        Box.hide();
    }
}

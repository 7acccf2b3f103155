// The keyboard's clock and the hold of windows that come unbidden.
#include "foundation/ui/input_hold.h"

#include <utility>

#include "foundation/console.h"
#include "foundation/termination_watch.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace uCommon {
namespace {
constexpr qint64 Never = std::numeric_limits<qint64>::min() / 2;

// One window held: what it had before, and where the keys typed meanwhile go.
struct THold {
    QPointer<QWidget> Window;
    // The window's own focus, given back when it takes input.
    QPointer<QWidget> Focus;
    // Where the keys typed meanwhile were aimed: the control that had the focus as the window came.
    QPointer<QWidget> Aimed;
    bool Was_Enabled = true;
    // Since the window showed, or a key was last held back.
    qint64 Since = 0;
    // Keys whose press went back: their release goes too.
    QSet<int> Given_Back;
    // Commands whose keys were typed meanwhile: they run once the window is gone.
    QList<QPointer<QAction>> Commands;
    TInput_Timer *End = nullptr;
};
}

struct TInput_State {
    QElapsedTimer Real;
    bool Test_Clock = false;
    qint64 Test_Now = 0;
    TInput_Timing Timing;
    TInput_Timing Saved_Timing;
    std::vector<TInput_Timer *> Timers;
    // The keyboard: when a key was last pressed, and whether the program was inside a long step or a
    // run then (the key was typed while a command was at work, not the one that bid it).
    qint64 Last_Key_At = Never;
    bool Last_Key_In_Step = false;
    // Keys pressed so far, and the count when the command now answering a key or click began
    // (-1 when none is): a window it shows before another key comes is its answer.
    qint64 Keys = 0;
    qint64 Answering_From = -1;
    int Unbidden = 0;
    std::vector<std::unique_ptr<THold>> Holds;
    QPointer<QWidget> Last_Aimed;
    // A key sent back by the hold: it goes on to the other rules as typed.
    const QEvent *Giving_Back = nullptr;
    // Commands typed while a held window showed, by the window they wait for.
    struct TWaiting {
        QPointer<QWidget> Window;
        QList<QPointer<QAction>> Commands;
    };
    QList<TWaiting> Waiting;
    // One of those commands runs now.
    int Giving_Back_Commands = 0;

    TInput_State() { Real.start(); }
    qint64 Now() const { return Test_Clock ? Test_Now : Real.elapsed(); }
    // The stored times, moved to another clock.
    void Rebase(qint64 Delta)
    {
        if (Last_Key_At != Never)
            Last_Key_At += Delta;
        for (auto &H : Holds)
            H->Since += Delta;
        for (TInput_Timer *T : Timers)
            if (T->FDue >= 0)
                T->FDue += Delta;
    }
};

namespace {
TInput_State &State()
{
    static TInput_State state;
    return state;
}

THold *Hold_Of(const QWidget *Window)
{
    for (auto &H : State().Holds)
        if (H->Window && H->Window == Window)
            return H.get();
    return nullptr;
}

// Windows a user works in; menus, tips and windows that never take the focus are none.
bool Takes_Input(const QWidget *W)
{
    switch (W->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    return !W->testAttribute(Qt::WA_ShowWithoutActivating) && !(W->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

void Send(QWidget *To, QEvent &Event)
{
    TInput_State &S = State();
    const QEvent *Was = std::exchange(S.Giving_Back, &Event);
    QCoreApplication::sendEvent(To, &Event);
    S.Giving_Back = Was;
}

QKeyEvent Copy_Of(const QKeyEvent &Key, QEvent::Type Type)
{
    return QKeyEvent(Type, Key.key(), Key.modifiers(), Key.nativeScanCode(), Key.nativeVirtualKey(),
                     Key.nativeModifiers(), Key.text(), Key.isAutoRepeat(), Key.count());
}

// The enabled command of To's window that the key is a shortcut of.
QAction *Command_Of(const QWidget *To, const QKeyEvent &Key)
{
    const QKeySequence Typed(QKeyCombination(Key.modifiers() & ~Qt::KeypadModifier, Qt::Key(Key.key())));
    QList<QAction *> Actions = To->window()->findChildren<QAction *>();
    Actions += To->window()->actions();
    for (QAction *A : std::as_const(Actions))
        if (A->isEnabled() && A->shortcuts().contains(Typed))
            return A;
    return nullptr;
}

void Run_Commands(const QList<QPointer<QAction>> &Commands)
{
    for (const QPointer<QAction> &A : Commands)
        if (A)
            QTimer::singleShot(0, A.data(), [A] {
                if (!A)
                    return;
                ++State().Giving_Back_Commands;
                A->trigger();
                --State().Giving_Back_Commands;
            });
}

// A key typed at a held window goes where the user aimed it, as typed there: a character into the
// control that had the focus, a command key to that window's command, once the held window is gone
// (no command runs inside another window's question).
void Give_Back(THold &H, const QKeyEvent &Key)
{
    QWidget *To = H.Aimed;

    if (!To || !To->isVisible())
        return;
    if (Key.type() == QEvent::KeyPress &&
        (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QKeyEvent Override = Copy_Of(Key, QEvent::ShortcutOverride);
        Override.ignore();
        Send(To, Override);
        if (!Override.isAccepted())
            if (QAction *Command = Command_Of(To, Key)) {
                H.Commands.append(Command);
                return;
            }
    }
    QKeyEvent Typed = Copy_Of(Key, Key.type());
    Send(To, Typed);
    if (Key.type() == QEvent::KeyPress)
        H.Given_Back.insert(Key.key());
}

// The first control of the window that takes the focus by Tab.
QWidget *First_Stop(QWidget *Window)
{
    for (QWidget *W = Window->nextInFocusChain(); W && W != Window; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && W->isVisibleTo(Window) && W->isEnabled() &&
            W->window() == Window)
            return W;
    return nullptr;
}

// The button Return presses in the window (a dialog's default one), where it shows one.
QWidget *Default_Button(QWidget *Window)
{
    for (QPushButton *B : Window->findChildren<QPushButton *>())
        if (B->isDefault() && B->isVisibleTo(Window) && B->isEnabled() && B->window() == Window)
            return B;
    return nullptr;
}

// The window takes input: it is drawn as it was, its focus where it was; the keys still down that
// went back are let go where they went.
void Release(THold *Held, bool Hidden)
{
    TInput_State &S = State();
    const auto It = std::find_if(S.Holds.begin(), S.Holds.end(), [Held](const auto &H) { return H.get() == Held; });
    if (It == S.Holds.end())
        return;
    const std::unique_ptr<THold> H = std::move(*It);
    S.Holds.erase(It);
    // Its timer may be the caller.
    H->End->Stop();
    H->End->deleteLater();
    if (H->Aimed)
        for (const int Key : std::as_const(H->Given_Back)) {
            QKeyEvent Up(QEvent::KeyRelease, Key, Qt::NoModifier);
            Send(H->Aimed, Up);
        }
    QWidget *W = H->Window;
    if (W && H->Was_Enabled)
        W->setEnabled(true);
    if (W && !Hidden) {
        // A window held as it showed could not place its own focus: its default button has it then,
        // as Return would press it, and not whatever control was made first.
        QWidget *Focus = H->Focus && H->Focus->window() == W && H->Focus->isEnabled() ? H->Focus.data() : nullptr;
        if (!Focus)
            Focus = Default_Button(W);
        if (!Focus)
            Focus = First_Stop(W);
        if (Focus)
            Focus->setFocus(Qt::OtherFocusReason);
    }
    if (H->Commands.isEmpty())
        return;
    // A window that blocks the others lets their commands run once it is gone.
    if (W && !Hidden && W->isModal())
        S.Waiting.append({W, H->Commands});
    else
        Run_Commands(H->Commands);
}

// The hold's timer: the window takes input once the keyboard has rested; a window gone without
// hiding (a box an answerer drove, never shown) lets go of its hold.
void End_When_Rested(THold *H)
{
    if (!H->Window)
        return Release(H, true);
    const qint64 Left = State().Timing.Hold_Ms - (State().Now() - H->Since);
    if (Left > 0)
        H->End->Start(int(Left));
    else
        Release(H, false);
}

// The control the keys typed now are aimed at, outside the window W: the one with the focus, else
// the one the last hold gave keys back to while it is still shown.
QWidget *Aimed_Besides(const QWidget *W)
{
    // A window just gone (the question before) may still hold the focus.
    QWidget *Focus = QApplication::focusWidget();
    if (Focus && Focus->window() != W && Focus->isVisible() && !Hold_Of(Focus->window()))
        return Focus;
    QWidget *Last = State().Last_Aimed;
    if (Last && Last->window() != W && Last->isVisible())
        return Last;
    // No window of the program active as it comes (the window manager between two windows): the
    // keys go on to where the window it belongs to had its focus.
    for (QWidget *Owner = W->parentWidget(); Owner; Owner = Owner->parentWidget()) {
        QWidget *Own_Focus = Owner->window()->focusWidget();
        if (Own_Focus && Own_Focus->window() != W && Own_Focus->isVisible() && !Hold_Of(Own_Focus->window()))
            return Own_Focus;
        Owner = Owner->window();
    }
    return nullptr;
}

void Start_Hold(QWidget *W)
{
    TInput_State &S = State();
    auto H = std::make_unique<THold>();
    H->Window = W;
    H->Focus = W->focusWidget();
    H->Was_Enabled = W->isEnabled();
    H->Aimed = Aimed_Besides(W);
    if (H->Aimed)
        S.Last_Aimed = H->Aimed;
    H->Since = S.Now();
    // Released holds stop their timer first: it never fires for a hold gone.
    H->End = new TInput_Timer([Held = H.get()] { End_When_Rested(Held); });
    H->End->Start(S.Timing.Hold_Ms);
    S.Holds.push_back(std::move(H));
    // It shows that it waits: drawn disabled, its buttons unavailable, until it takes input.
    W->setEnabled(false);
}

void Note_Key()
{
    TInput_State &S = State();
    S.Last_Key_At = S.Now();
    ++S.Keys;
    S.Last_Key_In_Step = uConsole::Runs_Waited() > 0 || Giving_Way();
}
}

const TInput_Timing &Input_Timing() { return State().Timing; }

// Besides a scope, the keyboard in use for something else than the command that shows the window:
// the last key was typed while that command was at work on a run or a long step, and the keyboard
// has not rested since.
bool Comes_Unbidden()
{
    const TInput_State &S = State();
    if (S.Unbidden > 0)
        return true;
    // A command given during a run shows its window in answer, unless keys came after it began.
    if (S.Answering_From >= 0 && S.Keys == S.Answering_From)
        return false;
    return S.Last_Key_In_Step && S.Now() - S.Last_Key_At < S.Timing.Hold_Ms;
}

qint64 Input_Now_Ms() { return State().Now(); }

int Keyboard_Rest_Left(int Ms)
{
    const TInput_State &S = State();
    if (S.Last_Key_At == Never)
        return 0;
    return int(qBound<qint64>(0, qint64(Ms) - (S.Now() - S.Last_Key_At), qint64(Ms)));
}

TInput_Timer::TInput_Timer(std::function<void()> Fire, QObject *Parent) : QObject(Parent), FFire(std::move(Fire))
{
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] { this->Fire(); });
    State().Timers.push_back(this);
}

TInput_Timer::~TInput_Timer() { std::erase(State().Timers, this); }

void TInput_Timer::Start(int Ms)
{
    FDue = State().Now() + qMax(0, Ms);
    Arm_Real();
}

void TInput_Timer::Stop()
{
    FDue = -1;
    FTimer.stop();
}

void TInput_Timer::Arm_Real()
{
    if (State().Test_Clock || FDue < 0)
        FTimer.stop();
    else
        FTimer.start(int(qMax<qint64>(0, FDue - State().Now())));
}

void TInput_Timer::Fire()
{
    FDue = -1;
    FTimer.stop();
    if (FFire)
        FFire();
}

TUnbidden_Scope::TUnbidden_Scope() { ++State().Unbidden; }

TUnbidden_Scope::~TUnbidden_Scope() { --State().Unbidden; }

TAnswer_Scope::TAnswer_Scope() : FOuter(std::exchange(State().Answering_From, State().Keys)) {}

TAnswer_Scope::~TAnswer_Scope() { State().Answering_From = FOuter; }

bool Giving_Back_Command() { return State().Giving_Back_Commands > 0; }

bool Holds_Input(const QWidget *Window) { return Window && Hold_Of(Window); }

void Hold_Window(QWidget *Window)
{
    if (Window && Window->isWindow() && !Hold_Of(Window))
        Start_Hold(Window);
}

TTest_Input_Clock::TTest_Input_Clock(TInput_Timing Timing)
{
    TInput_State &S = State();
    S.Saved_Timing = S.Timing;
    S.Timing = Timing;
    // The test's clock starts where the monotonic one stands: what was stored keeps its meaning.
    S.Test_Now = S.Now();
    S.Test_Clock = true;
    for (TInput_Timer *T : S.Timers)
        T->Arm_Real();
}

TTest_Input_Clock::~TTest_Input_Clock()
{
    TInput_State &S = State();
    S.Test_Clock = false;
    S.Rebase(S.Now() - S.Test_Now);
    S.Timing = S.Saved_Timing;
    for (TInput_Timer *T : S.Timers)
        T->Arm_Real();
}

void TTest_Input_Clock::Advance(int Ms)
{
    TInput_State &S = State();
    const qint64 Target = S.Test_Now + qMax(0, Ms);
    for (;;) {
        TInput_Timer *Next = nullptr;
        for (TInput_Timer *T : S.Timers)
            if (T->FDue >= 0 && T->FDue <= Target && (!Next || T->FDue < Next->FDue))
                Next = T;
        if (!Next)
            break;
        S.Test_Now = qMax(S.Test_Now, Next->FDue);
        Next->Fire();
    }
    S.Test_Now = Target;
}

namespace Input_Hold {
bool Filter(QObject *Watched, QEvent *Event)
{
    TInput_State &S = State();
    if (Event == S.Giving_Back)
        return false;
    const QEvent::Type Type = Event->type();
    if (Type == QEvent::KeyPress || Type == QEvent::ShortcutOverride)
        Note_Key();
    if (!Watched->isWidgetType())
        return false;
    auto *W = static_cast<QWidget *>(Watched);
    if (Type == QEvent::Show) {
        // A window no one types beside (the first window of the program) waits for nobody.
        if (W->isWindow() && Takes_Input(W) && !Hold_Of(W) && Comes_Unbidden() && Aimed_Besides(W))
            Start_Hold(W);
        return false;
    }
    if (Type == QEvent::Hide) {
        if (W->isWindow()) {
            if (THold *H = Hold_Of(W))
                Release(H, true);
            for (qsizetype I = S.Waiting.size() - 1; I >= 0; --I)
                if (!S.Waiting[I].Window || S.Waiting[I].Window == W)
                    Run_Commands(S.Waiting.takeAt(I).Commands);
        }
        return false;
    }
    switch (Type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    THold *H = Hold_Of(W->window());
    if (!H)
        return false;
    auto *Key = static_cast<QKeyEvent *>(Event);
    switch (Type) {
    case QEvent::ShortcutOverride:
        // No shortcut of the held window either; the press that follows goes back.
        Event->accept();
        return true;
    case QEvent::KeyPress:
        // Typing that goes on is no answer: the window waits for the keyboard to rest.
        H->Since = S.Now();
        Give_Back(*H, *Key);
        return true;
    case QEvent::KeyRelease:
        if (H->Given_Back.remove(Key->key()))
            Give_Back(*H, *Key);
        return true;
    default:
        // A click in the window's first moments is no answer either.
        return true;
    }
}
}
}

// The keyboard's clock and the hold of windows that come unbidden.
#include "foundation/ui/input_hold.h"

#include <utility>

#include "foundation/console.h"
#include "foundation/termination_watch.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QThread>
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
    // Where the keys typed meanwhile were aimed: the control that had the focus as the window came,
    // its owners (nearest first) and its window, which take them when it is hidden or gone.
    QPointer<QWidget> Aimed;
    QList<QPointer<QWidget>> Owners;
    QPointer<QWidget> Aimed_Window;
    bool Was_Enabled = true;
    // Since the window showed, or a key was last held back.
    qint64 Since = 0;
    // Keys whose press went back, and where: their release goes there too.
    QHash<int, QPointer<QWidget>> Given_Back;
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
    // Keys and clicks so far; the last of them that reached a window taking input (-1: none, or its
    // command is over), and how deep in event loops it came: the windows shown before the next key
    // or click, while the loop it came from has not turned again, are its answer.
    qint64 Inputs = 0;
    qint64 Answered = -1;
    // The last key pressed at a window taking input, and the count of inputs at its press: a button
    // given by Space acts at its release, which may come after the loop has turned.
    int Pressed_Key = 0;
    qint64 Pressed_At = -1;
    int Answered_Depth = 0;
    bool Watches_Turns = false;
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

// How deep in event loops the thread is: modal loops and the pumps of runs and long steps.
int Loop_Depth() { return int(QThread::currentThread()->loopLevel()) + Giving_Way_Depth(); }

// W's owners up to its window, nearest first.
QList<QPointer<QWidget>> Owners_Of(const QWidget *W)
{
    QList<QPointer<QWidget>> Owners;
    for (QWidget *O = W && !W->isWindow() ? W->parentWidget() : nullptr; O; O = O->parentWidget()) {
        Owners.append(O);
        if (O->isWindow())
            break;
    }
    return Owners;
}

// The nearest owner still shown that takes the focus (the grid of a cell editor that closed).
QWidget *Shown_Owner(const QList<QPointer<QWidget>> &Owners)
{
    for (const QPointer<QWidget> &O : Owners)
        if (O && O->isVisible() && O->isEnabled() && O->focusPolicy() != Qt::NoFocus)
            return O;
    return nullptr;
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

// The first control of the window that takes the focus by Tab.
QWidget *First_Stop(QWidget *Window)
{
    for (QWidget *W = Window->nextInFocusChain(); W && W != Window; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && W->isVisibleTo(Window) && W->isEnabled() &&
            W->window() == Window)
            return W;
    return nullptr;
}

// Who takes the keys aimed at a control that may have closed meanwhile (a cell editor the held
// window's coming closed): the control while it is shown; else its nearest owner still shown (the
// grid, which opens the cell again with the key, as for a key typed on it); else its window's focus,
// where the window puts it when it is active again. Never the held window itself.
QWidget *Taker(const THold &H)
{
    if (H.Aimed && H.Aimed->isVisible())
        return H.Aimed;
    if (QWidget *Owner = Shown_Owner(H.Owners))
        return Owner;
    QWidget *Window = H.Aimed_Window;
    if (!Window || !Window->isVisible() || Window == H.Window)
        return nullptr;
    QWidget *Focus = Window->focusWidget();
    if (Focus && !Focus->isVisible())
        Focus = Shown_Owner(Owners_Of(Focus));
    if (!Focus)
        Focus = First_Stop(Window);
    return Focus ? Focus : Window;
}

// A key typed at a held window goes where the user aimed it, as typed there: a character into the
// control that had the focus, a command key to that window's command, once the held window is gone
// (no command runs inside another window's question). A release goes where its press went.
void Give_Back(THold &H, const QKeyEvent &Key)
{
    if (Key.type() == QEvent::KeyRelease) {
        QPointer<QWidget> To = H.Given_Back.take(Key.key());
        if (!To)
            To = Taker(H);
        if (To) {
            QKeyEvent Typed = Copy_Of(Key, Key.type());
            Send(To, Typed);
        }
        return;
    }
    QWidget *To = Taker(H);
    if (!To)
        return;
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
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
    QWidget *Window = To->window();
    const QPointer<QWidget> Had_Focus = Window->focusWidget();
    Send(To, Typed);
    H.Given_Back.insert(Key.key(), To);
    // The key moved its window's focus (the grid opened its cell editor with it, Tab went on): the
    // keys after it go there, as they would have had the window been active.
    QWidget *Focus = Window->focusWidget();
    if (Focus && Focus != Had_Focus && Focus != To && Focus->isVisible() && Focus->window() != H.Window) {
        H.Aimed = Focus;
        H.Owners = Owners_Of(Focus);
        H.Aimed_Window = Focus->window();
        State().Last_Aimed = Focus;
    }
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
    for (auto It = H->Given_Back.cbegin(); It != H->Given_Back.cend(); ++It)
        if (It.value()) {
            QKeyEvent Up(QEvent::KeyRelease, It.key(), Qt::NoModifier);
            Send(It.value(), Up);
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
    if (H->Aimed) {
        S.Last_Aimed = H->Aimed;
        H->Owners = Owners_Of(H->Aimed);
        H->Aimed_Window = H->Aimed->window();
    }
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
    S.Last_Key_In_Step = uConsole::Runs_Waited() > 0 || Giving_Way();
}

// The loop a key or click came from turns again: its command is over, unless it runs one of its own
// further in.
void Watch_Turns()
{
    TInput_State &S = State();
    if (S.Watches_Turns)
        return;
    QAbstractEventDispatcher *Dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!Dispatcher)
        return;
    S.Watches_Turns = true;
    QObject::connect(Dispatcher, &QAbstractEventDispatcher::aboutToBlock, Dispatcher, [] {
        TInput_State &S = State();
        if (S.Answered >= 0 && Loop_Depth() <= S.Answered_Depth)
            S.Answered = -1;
    });
}

// A key or a click that reached a window taking input: its command's windows are its answer.
void Note_Answered()
{
    TInput_State &S = State();
    S.Answered = S.Inputs;
    S.Answered_Depth = Loop_Depth();
    Watch_Turns();
}

// The control that stands for W's focus when that closed while another window was up: the nearest
// owner still shown.
void Focus_Shown_Control(QWidget *Window)
{
    QWidget *Focus = Window->focusWidget();
    if (!Focus || Focus->isVisible())
        return;
    if (QWidget *Owner = Shown_Owner(Owners_Of(Focus)); Owner && Owner->window() == Window)
        Owner->setFocus(Qt::ActiveWindowFocusReason);
}
}

const TInput_Timing &Input_Timing() { return State().Timing; }

// Reports and questions about another program's doing, by their kind; besides, a scope; else the
// keyboard in use for something else than the command that shows the window: the last key was typed
// while that command was at work on a run or a long step, and the keyboard has not rested since.
bool Comes_Unbidden(TWindow_Kind Kind)
{
    const TInput_State &S = State();
    if (S.Unbidden > 0 || Kind != TWindow_Kind::Asked)
        return true;
    // Shown by the command of the key or click just given, inside it (its runs included).
    if (S.Answered >= 0 && S.Answered == S.Inputs && Loop_Depth() >= S.Answered_Depth)
        return false;
    return S.Last_Key_In_Step && S.Now() - S.Last_Key_At < S.Timing.Hold_Ms;
}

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

bool Giving_Back_Command() { return State().Giving_Back_Commands > 0; }

bool Holds_Input(const QWidget *Window) { return Window && Hold_Of(Window); }

void Hold_Window(QWidget *Window)
{
    // A window no one types beside (a box before the program's first window) waits for nobody.
    if (Window && Window->isWindow() && !Hold_Of(Window) && Aimed_Besides(Window))
        Start_Hold(Window);
}

void Reset_Input_State()
{
    TInput_State &S = State();
    // What the holds kept for later is of the test before: nothing of it runs or is typed.
    for (auto &H : S.Holds) {
        H->Commands.clear();
        H->Given_Back.clear();
    }
    while (!S.Holds.empty())
        Release(S.Holds.back().get(), true);
    S.Waiting.clear();
    S.Last_Aimed = nullptr;
    S.Last_Key_At = Never;
    S.Last_Key_In_Step = false;
    S.Inputs = 0;
    S.Answered = -1;
    S.Pressed_Key = 0;
    S.Pressed_At = -1;
    S.Answered_Depth = 0;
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
    const bool Is_Key = Type == QEvent::KeyPress || Type == QEvent::ShortcutOverride;
    const bool Is_Click =
        Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonDblClick || Type == QEvent::MouseButtonRelease;
    if (Is_Key)
        Note_Key();
    if (Is_Key || Is_Click)
        ++S.Inputs;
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
    if (Type == QEvent::WindowActivate) {
        // Its focus goes back to a control still shown, not one that closed while another window was up.
        if (W->isWindow())
            Focus_Shown_Control(W);
        return false;
    }
    if (!Is_Key && !Is_Click && Type != QEvent::KeyRelease)
        return false;
    THold *H = Hold_Of(W->window());
    if (!H) {
        if (Type == QEvent::KeyPress) {
            S.Pressed_Key = static_cast<QKeyEvent *>(Event)->key();
            S.Pressed_At = S.Inputs;
        }
        // The release of the key just pressed, no other key or click between, after the loop has
        // turned: what it does (Space clicks a button) is that key's command, as a click's release is.
        if (Type != QEvent::KeyRelease ||
            (S.Answered != S.Inputs && S.Pressed_At == S.Inputs &&
             S.Pressed_Key == static_cast<QKeyEvent *>(Event)->key()))
            Note_Answered();
        return false;
    }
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
        if (H->Given_Back.contains(Key->key()))
            Give_Back(*H, *Key);
        return true;
    default:
        // A click in the window's first moments is no answer either.
        return true;
    }
}
}
}

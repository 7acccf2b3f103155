// The keyboard's clock and the hold of a window nobody just asked for: a window the user could not
// expect (a report, a question about another program's doing, a kept command's window, a box after a
// run typed through) takes no key or click until the keyboard has rested, and shows that it waits;
// what is typed meanwhile goes back where it was aimed. The key entry (window_keys.h) runs it before
// every other key rule.
#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QEvent;
class QWidget;

namespace uCommon {
// How long the input rules wait, in milliseconds.
struct TInput_Timing {
    // A window that came unbidden takes input once the keyboard has rested this long, and never
    // sooner than this after it showed.
    int Hold_Ms = 600;
    // A question nobody just asked for (a kept command's) waits until the keyboard has rested this long.
    int Typing_Pause_Ms = 700;
};
const TInput_Timing &Input_Timing();

// How long until no key has been pressed for Ms in any window of the program; 0 when none has.
int Keyboard_Rest_Left(int Ms);

// A single-shot timer on the input clock: on the monotonic clock a QTimer; under a test's clock it
// fires when the test moves the clock past it.
class TInput_Timer : public QObject {
public:
    explicit TInput_Timer(std::function<void()> Fire, QObject *Parent = nullptr);
    ~TInput_Timer() override;
    TInput_Timer(const TInput_Timer &) = delete;
    TInput_Timer &operator=(const TInput_Timer &) = delete;
    // Fires once, Ms from now; a timer already running starts again.
    void Start(int Ms);
    void Stop();
    bool Active() const { return FDue >= 0; }

private:
    friend struct TInput_State;
    friend class TTest_Input_Clock;
    void Fire();
    void Arm_Real();
    std::function<void()> FFire;
    QTimer FTimer;
    // When it fires on the input clock; -1 when it does not run.
    qint64 FDue = -1;
};

// What a window is to the user, by why it shows. Only a window its command asks by its nature can be
// the answer to the key or click that gave the command (a dialog opens, Ctrl+O over unsaved work asks
// "save changes?", Delete asks); every other window comes unbidden, whatever command brought it.
enum class TWindow_Kind {
    // A window or question its command asks by its nature.
    Asked,
    // An error, a warning or a notice: an outcome, not a thing the user asked to see.
    Report,
    // A question about something the user did not do: another program changed or removed a file.
    Outside,
};

// Windows shown while one of these lives come unbidden (a command kept during a run and given when it
// ended): they are held, boxes and every other window. Scopes nest.
class TUnbidden_Scope {
public:
    TUnbidden_Scope();
    ~TUnbidden_Scope();
    TUnbidden_Scope(const TUnbidden_Scope &) = delete;
    TUnbidden_Scope &operator=(const TUnbidden_Scope &) = delete;
};

// True when a window of that kind shown now comes unbidden: a report, or a question about another
// program's doing, always; any window under a TUnbidden_Scope; a window asked by its nature when the
// user typed on during a run or a long step, unless it shows in answer to the key or click just given.
// The windows a key's or a click's command shows before the next key or click are its answer, the
// command's own runs and long steps included; the key entry sees every key and click, so no command
// needs to say which it answers.
bool Comes_Unbidden(TWindow_Kind Kind = TWindow_Kind::Asked);
// True while a command key typed at a held window runs, given back once that window has gone: the
// user pressed it before they could see the window's answer.
bool Giving_Back_Command();
// True while Window, shown unbidden, takes no input yet.
bool Holds_Input(const QWidget *Window);
// Holds Window, shown or about to be, as one that came unbidden, unless no other window of the
// program takes what is typed meanwhile.
void Hold_Window(QWidget *Window);

// Forgets every key, click and hold, as before the first key: a test starts from it whatever the one
// before it typed.
void Reset_Input_State();

// A test's clock for the input rules, with the test's own timings: it stands still until Advance
// moves it, and the holds and pauses end only then. One at a time.
class TTest_Input_Clock {
public:
    explicit TTest_Input_Clock(TInput_Timing Timing);
    ~TTest_Input_Clock();
    TTest_Input_Clock(const TTest_Input_Clock &) = delete;
    TTest_Input_Clock &operator=(const TTest_Input_Clock &) = delete;
    // Moves the clock on, firing the input timers that fall due on the way, each at its time.
    void Advance(int Ms);
};

namespace Input_Hold {
// The first of the key rules: notes each key and click on the keyboard's clock, starts the hold of a
// window that shows unbidden, takes the keys and clicks a held window must not, and gives a window
// that becomes active its focus on a control still shown. True when the event is taken.
bool Filter(QObject *Watched, QEvent *Event);
}
}

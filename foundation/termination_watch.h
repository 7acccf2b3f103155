// SIGTERM and SIGHUP (a logout, a kill) reach the program as a Qt signal in the main loop, so the
// program can end the way its own Exit command ends it instead of dying where it stands. With a
// grace, a program that does not get there in time (its main loop held by a long layout) still
// ends: unless End_Grace was called Grace_Seconds after the first request, it dies where it stands
// after all, and the system ends its children with it.
#pragma once
#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QSocketNotifier;

class TTermination_Watch : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned Grace_Seconds = 4;
    // Takes over SIGTERM and SIGHUP (and SIGALRM, with a grace) for its lifetime; the previous
    // handlers come back after it.
    explicit TTermination_Watch(bool End_After_Grace = false, QObject *Parent = nullptr);
    ~TTermination_Watch() override;
    // The program has reached its own end: what it still does runs to its end.
    void End_Grace();
    // One of the signals arrived while a watch was there: the program is ending. True from the
    // signal's own moment, before the main loop hears of it, so a long step that holds the loop
    // (a layout, a check, a read) sees it and gives way; any thread may ask.
    static bool End_Asked();
    // The main window's close was given while a long step ran (it waits for the step): the step
    // gives way as to a signal. Cleared once the long step is over, whether the close then goes on
    // or is cancelled.
    static void Set_Close_Asked(bool Asked);
    static bool Close_Asked();

signals:
    // One of the signals arrived; emitted in the main loop, once per arrival.
    void Requested(int Signal_Number);

private:
    void Read_Pending();
    std::unique_ptr<QSocketNotifier> FNotifier;
};

// What a long step learns where it gives way. Stop: the program is to end; the step ends at once and
// keeps what it had (a load keeps the catalog that was open, an addition the entries added so far).
enum class [[nodiscard]] TStep { Go_On, Stop };

// What a long step lets run while it gives way: nothing (a step off the interface thread), the
// windows' painting and timers, or the user's input too (a step that Esc or a button stops).
enum class TPump { Nothing, Paint, Input };

// The one place where a long step keeps the windows alive, and so the place where it learns that the
// program is asked to end (SIGTERM, SIGHUP, the main window's close given meanwhile). Nothing else
// pumps events while a step runs: a new loop cannot keep the windows painted and miss the end.
// With Wait_Ms above 0 and nothing pending, the pump sleeps until an event comes (a program's
// output or end, a screen reader's question, a timer), at most that long: a step that waits on
// something outside the program answers the windows at once and costs nothing meanwhile.
TStep Give_Way(TPump Pump = TPump::Paint, int Wait_Ms = 0);

// The window system's side of the pump. A TPump::Paint pump holds the user's input back, and the
// window system gives a window's close (the window manager's close button, Alt+F4) as input: held
// with it, no filter sees the close until the step is over. A watch of the window system that sees
// a sign of a close under way tells the pump (Close_May_Wait); the next Paint pump then lets the
// held events through once, between Begin_Passing and End_Passing, and the watch keeps the user's
// input among them from the windows meanwhile (it gives it back after, unless the close was taken).
class TWindow_System_Watch {
public:
    virtual ~TWindow_System_Watch() = default;
    virtual bool Close_May_Wait() = 0;
    virtual void Begin_Passing() = 0;
    virtual void End_Passing() = 0;
};
// The watch the pump asks (one for the program; null: none). The watch stays the caller's.
void Set_Window_System_Watch(TWindow_System_Watch *Watch);

// True while a Give_Way keeps the windows alive: what runs now (a window's close) runs inside a long
// step, which is still on its way and learns of the close only when the pump returns.
bool Giving_Way();
// How many of them are under way, one inside another.
int Giving_Way_Depth();
// True while the innermost of them holds the user's input back (TPump::Paint).
bool Holding_Input();

// Give_Way for a step of many small pieces (the lines of a document): each piece asks the end mark,
// and events are pumped only every Interval_Ms, which keeps the pieces cheap.
class TLong_Step {
public:
    explicit TLong_Step(TPump Pump = TPump::Paint, int Interval_Ms = 50);
    TStep Give_Way();

private:
    TPump FPump;
    int FInterval;
    QElapsedTimer FSince;
};

// The self-pipe: the signal handler only writes the signal number into a socket that the main loop
// watches, which is all a handler may safely do.
#include "foundation/termination_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int Pipe_Ends[2] = {-1, -1};
struct sigaction Previous_Term {};
struct sigaction Previous_Hup {};
struct sigaction Previous_Alarm {};
volatile sig_atomic_t Grace_Armed = 0;
// Read by long steps on any thread, written by the handler: a lock-free atomic is safe in both.
std::atomic<bool> Asked{false};
std::atomic<bool> Close_Waits{false};
// How many Give_Way pumps of the windows' thread are under way, one inside another.
int Pumps_Under_Way = 0;
TPump Innermost_Pump = TPump::Nothing;
TWindow_System_Watch *Window_System = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free);

void On_Signal(int Number)
{
    Asked.store(true, std::memory_order_relaxed);
    const unsigned char Byte = static_cast<unsigned char>(Number);
    [[maybe_unused]] const ssize_t Written = ::write(Pipe_Ends[0], &Byte, 1);
    // The first request starts the clock; a later one does not put the end off.
    if (Grace_Armed) {
        const unsigned Left = ::alarm(TTermination_Watch::Grace_Seconds);
        if (Left > 0)
            ::alarm(Left);
    }
}
}

TTermination_Watch::TTermination_Watch(bool End_After_Grace, QObject *Parent) : QObject(Parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe_Ends) != 0)
        return;
    FNotifier = std::make_unique<QSocketNotifier>(Pipe_Ends[1], QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, &TTermination_Watch::Read_Pending);
    struct sigaction Action {};
    Action.sa_handler = On_Signal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Action, &Previous_Term);
    sigaction(SIGHUP, &Action, &Previous_Hup);
    if (!End_After_Grace)
        return;
    // The alarm's own action ends the program where it stands.
    struct sigaction End {};
    End.sa_handler = SIG_DFL;
    sigemptyset(&End.sa_mask);
    sigaction(SIGALRM, &End, &Previous_Alarm);
    Grace_Armed = 1;
}

TTermination_Watch::~TTermination_Watch()
{
    if (!FNotifier)
        return;
    sigaction(SIGTERM, &Previous_Term, nullptr);
    sigaction(SIGHUP, &Previous_Hup, nullptr);
    if (Grace_Armed) {
        End_Grace();
        sigaction(SIGALRM, &Previous_Alarm, nullptr);
    }
    FNotifier.reset();
    Asked.store(false, std::memory_order_relaxed);
    ::close(Pipe_Ends[0]);
    ::close(Pipe_Ends[1]);
    Pipe_Ends[0] = Pipe_Ends[1] = -1;
}

void TTermination_Watch::Read_Pending()
{
    unsigned char Byte = 0;
    if (::read(Pipe_Ends[1], &Byte, 1) == 1)
        emit Requested(Byte);
}

bool TTermination_Watch::End_Asked() { return Asked.load(std::memory_order_relaxed); }

void TTermination_Watch::Set_Close_Asked(bool Is_Asked) { Close_Waits.store(Is_Asked, std::memory_order_relaxed); }

bool TTermination_Watch::Close_Asked() { return Close_Waits.load(std::memory_order_relaxed); }

TStep Give_Way(TPump Pump, int Wait_Ms)
{
    // Events belong to the thread of the windows; a worker only asks.
    const QCoreApplication *App = QCoreApplication::instance();
    if (Pump != TPump::Nothing && App && App->thread() == QThread::currentThread()) {
        const QScopedValueRollback Pumping(Pumps_Under_Way, Pumps_Under_Way + 1);
        const QScopedValueRollback Innermost(Innermost_Pump, Pump);
        QEventLoop::ProcessEventsFlags Flags =
            Pump == TPump::Input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        // The timer only bounds the sleep: its firing is an event that ends it.
        std::optional<QTimer> Bound;
        if (Wait_Ms > 0) {
            Bound.emplace();
            Bound->setSingleShot(true);
            Bound->start(Wait_Ms);
            Flags |= QEventLoop::WaitForMoreEvents;
        }
        QCoreApplication::processEvents(Flags);
        if (Pump == TPump::Paint && Window_System && Window_System->Close_May_Wait()) {
            // The held events once, a close among them taken; the watch keeps the user's input.
            Window_System->Begin_Passing();
            if (QAbstractEventDispatcher *Dispatcher = QAbstractEventDispatcher::instance())
                Dispatcher->wakeUp();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            Window_System->End_Passing();
        }
    }
    // Asked after the pump: the signal's handler and the window's close run inside it.
    return TTermination_Watch::End_Asked() || TTermination_Watch::Close_Asked() ? TStep::Stop : TStep::Go_On;
}

bool Giving_Way() { return Pumps_Under_Way > 0; }

int Giving_Way_Depth() { return Pumps_Under_Way; }

bool Holding_Input() { return Pumps_Under_Way > 0 && Innermost_Pump == TPump::Paint; }

void Set_Window_System_Watch(TWindow_System_Watch *Watch) { Window_System = Watch; }

TLong_Step::TLong_Step(TPump Pump, int Interval_Ms) : FPump(Pump), FInterval(Interval_Ms) { FSince.start(); }

TStep TLong_Step::Give_Way()
{
    if (FSince.elapsed() < FInterval)
        return ::Give_Way(TPump::Nothing);
    FSince.restart();
    return ::Give_Way(FPump);
}

void TTermination_Watch::End_Grace()
{
    Grace_Armed = 0;
    ::alarm(0);
}

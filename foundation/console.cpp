// Runs console programs hidden and captures their merged output; also finds the gettext tools.
#include "foundation/console.h"

#include "foundation/app_path.h"
#include "foundation/process_tree.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace uConsole {
namespace {
TConsole_Hook &console_hook()
{
    static TConsole_Hook hook;
    return hook;
}

// The children of running Run_Console calls; each call registers its own for its lifetime. Calls
// may run on several threads at once, so the list and the closing mark are only touched under the
// lock.
struct Running_Child {
    QProcess *process = nullptr;
    // The window the run belongs to; read on the interface thread only.
    QPointer<QObject> owner;
    // Waited on by the interface thread.
    bool interface = false;
    // Ended on purpose: its result is no longer wanted.
    bool ended = false;
};

QList<Running_Child> &running_children()
{
    static QList<Running_Child> children;
    return children;
}

QMutex &children_lock()
{
    static QMutex lock;
    return lock;
}

bool &closing()
{
    static bool closing = false;
    return closing;
}

// The owner of the runs a thread starts without naming one (TRun_Owner_Scope).
QPointer<QObject> &scope_owner()
{
    thread_local QPointer<QObject> owner;
    return owner;
}

// True when window is owner or one of the windows (objects) that own it.
bool owned_by(const QObject *owner, const QObject *window)
{
    for (const QObject *o = owner; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

// Windows the user asked to close during a run of the interface thread. Until the thread is idle
// again (its event loop blocks: the close is done, or a question asks about it) a run of such a
// window ends at once, so the step that ran one starts no other before the window is asked. Touched
// on the interface thread only.
QList<QPointer<QObject>> &closes_pending()
{
    static QList<QPointer<QObject>> windows;
    return windows;
}

// Every window's runs were ended (the main window closes, which ends the program): the same mark.
bool &all_closing_pending()
{
    static bool pending = false;
    return pending;
}

bool close_pending_for(const QObject *owner)
{
    if (all_closing_pending())
        return true;
    for (const QPointer<QObject> &window : std::as_const(closes_pending()))
        if (window && owned_by(owner, window))
            return true;
    return false;
}

// Window null: every window.
void set_close_pending(QObject *window)
{
    if (closes_pending().isEmpty() && !all_closing_pending())
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
            // A run's own wait sleeps too, inside the step: that is no idle thread.
            auto idle = std::make_shared<QMetaObject::Connection>();
            *idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [idle] {
                if (Giving_Way())
                    return;
                closes_pending().clear();
                all_closing_pending() = false;
                QObject::disconnect(*idle);
            });
        }
    if (window)
        closes_pending().append(window);
    else
        all_closing_pending() = true;
}

// The programs the interface thread waits on, the innermost last.
QStringList &waited_programs()
{
    static QStringList programs;
    return programs;
}

bool on_interface_thread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void end_tree(QProcess &process);

class Child_Registration {
public:
    Child_Registration(QProcess *process, QObject *owner) : m_process(process)
    {
        const QMutexLocker locker(&children_lock());
        running_children().append({process, owner, on_interface_thread(), false});
        // The program began to close while this one was starting.
        if (closing()) {
            running_children().last().ended = true;
            end_tree(*process);
        }
    }
    ~Child_Registration()
    {
        const QMutexLocker locker(&children_lock());
        running_children().removeIf([this](const Running_Child &child) { return child.process == m_process; });
    }
    Child_Registration(const Child_Registration &) = delete;
    Child_Registration &operator=(const Child_Registration &) = delete;

    bool ended() const
    {
        const QMutexLocker locker(&children_lock());
        for (const Running_Child &child : std::as_const(running_children()))
            if (child.process == m_process)
                return child.ended;
        return false;
    }

    void end()
    {
        const QMutexLocker locker(&children_lock());
        for (Running_Child &child : running_children())
            if (child.process == m_process && !child.ended) {
                child.ended = true;
                end_tree(*m_process);
            }
    }

private:
    QProcess *m_process;
};

bool same_ascii_name(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (uCommon::Ascii_Upper(a[i]) != uCommon::Ascii_Upper(b[i]))
            return false;
    return true;
}

// Keeps the first `limit` bytes of what the program writes and counts the rest.
class Output_Sink {
public:
    explicit Output_Sink(qint64 limit) : m_limit(qMax<qint64>(limit, 0)) {}

    void take(const QByteArray &chunk)
    {
        m_total += chunk.size();
        const qint64 room = m_limit - m_kept.size();
        if (room > 0)
            m_kept.append(chunk.first(qMin<qint64>(room, chunk.size())));
    }

    qint64 total() const { return m_total; }

    // A cut in the middle of a UTF-8 sequence leaves the partial character out.
    QString text() const
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        return decoder.decode(m_kept);
    }

private:
    qint64 m_limit;
    qint64 m_total = 0;
    QByteArray m_kept;
};

// When a run is over its time: by the clock, or by the work of the program and of the programs it
// started (TConsole_Options::Cpu_Limit_Ms).
class Run_Limit {
public:
    Run_Limit(const TConsole_Options &options, qint64 pid) : m_options(options), m_pid(pid)
    {
        m_clock.start();
        m_last_look.start();
    }

    bool over(qint64 bytes_read)
    {
        if (m_options.Cpu_Limit_Ms <= 0)
            return m_options.Time_Limit_Ms > 0 && m_clock.elapsed() >= m_options.Time_Limit_Ms;
        // Reading the process table costs a little, and processor time moves in ticks.
        if (m_last_look.elapsed() < 1000)
            return false;
        m_last_look.start();
        const qint64 cpu_ms = uProcess_Tree::Tree_Usage(m_pid).Cpu_Ms;
        // Work is a share of the processor that even a heavily loaded machine gives each program,
        // and far above what a program waiting on nothing spends; output counts too.
        if (cpu_ms - m_cpu_at_work >= stall_share_ms() || bytes_read > m_bytes_at_work) {
            m_cpu_at_work = cpu_ms;
            m_bytes_at_work = bytes_read;
            m_clock.start();
        }
        return cpu_ms >= m_options.Cpu_Limit_Ms || m_clock.elapsed() >= m_options.Stall_Limit_Ms;
    }

private:
    qint64 stall_share_ms() const { return qMax<qint64>(m_options.Stall_Limit_Ms / 120, 10); }

    const TConsole_Options &m_options;
    qint64 m_pid;
    // By the clock: since the start. By the work: since the program last did some.
    QElapsedTimer m_clock;
    QElapsedTimer m_last_look;
    qint64 m_cpu_at_work = 0;
    qint64 m_bytes_at_work = 0;
};

// Watches the events the interface thread handles while it waits on a run: every one goes on to
// its window (keys and clicks included: the commands decide what may happen during a run). The
// user's close of a window ends the runs that belong to it, before the window goes on to decide
// whether it closes.
class Wait_Events : public QObject {
public:
    Wait_Events() { QCoreApplication::instance()->installEventFilter(this); }
    ~Wait_Events() override { QCoreApplication::instance()->removeEventFilter(this); }
    Wait_Events(const Wait_Events &) = delete;
    Wait_Events &operator=(const Wait_Events &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window system's close reaches the native window first, then its widget: the widget
        // is the window the runs name.
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
            set_close_pending(watched);
            End_Runs_Of(watched);
        }
        return false;
    }
};

// Counts a run the interface thread waits on for its lifetime.
class Waited_Run {
public:
    explicit Waited_Run(const QString &program) : m_active(on_interface_thread())
    {
        if (m_active)
            waited_programs().append(QFileInfo(program).fileName());
    }
    ~Waited_Run()
    {
        if (m_active)
            waited_programs().removeLast();
    }
    Waited_Run(const Waited_Run &) = delete;
    Waited_Run &operator=(const Waited_Run &) = delete;

private:
    bool m_active;
};

// Ends the program and what it started: a launcher ended alone would leave its worker running.
void end_tree(QProcess &process)
{
    const QList<qint64> descendants = uProcess_Tree::Tree_Usage(process.processId()).Descendants;
    process.kill();
    for (const qint64 pid : descendants)
        ::kill(pid_t(pid), SIGKILL);
}

// How long a wait on a program sleeps before the run looks at its clock again.
constexpr int Poll_Ms = 100;
// A program that was sent SIGKILL is gone at once; the wait for its status has this bound all the same.
constexpr int Ended_Wait_Ms = 5000;
// The program's start (its exec) takes milliseconds; one that has not started by this is given up.
constexpr int Start_Limit_Ms = 10000;
}

bool Run_Console(const QString &program, const QStringList &arguments, QStringList *output,
                 const TConsole_Options &given, TConsole_Result *result)
{
    TConsole_Result local_result;
    TConsole_Result &outcome = result ? *result : local_result;
    outcome = {};
    TConsole_Options options = given;
    if (!options.Owner)
        options.Owner = scope_owner();
    const Waited_Run waited(program);
    if (const TConsole_Hook &hook = console_hook())
        return hook(TConsole_Request{program, arguments, options}, output, &outcome);
    if (program.isEmpty())
        return false;

    {
        const QMutexLocker locker(&children_lock());
        if (closing() || TTermination_Watch::End_Asked() ||
            (on_interface_thread() && (all_closing_pending() || (options.Owner && close_pending_for(options.Owner))))) {
            outcome.Ended = true;
            return false;
        }
    }
    QProcess process;
    Tie_To_Program(process);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (options.Output_File.isEmpty()) {
        process.setProcessChannelMode(QProcess::MergedChannels);
    } else {
        process.setStandardOutputFile(options.Output_File);
        process.setReadChannel(QProcess::StandardError);
    }
    if (!options.Environment.isEmpty())
        process.setProcessEnvironment(options.Environment);
    if (!options.Working_Folder.isEmpty())
        process.setWorkingDirectory(options.Working_Folder);
    process.start(QIODevice::ReadOnly);
    // An exec takes milliseconds; nothing else runs meanwhile, so the run is whole once it started.
    if (!process.waitForStarted(Start_Limit_Ms)) {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(Ended_Wait_Ms);
        }
        outcome.Start_Error = process.errorString();
        return false;
    }
    outcome.Started = true;
    Child_Registration registration(&process, options.Owner);

    Output_Sink sink(options.Capture_Limit);
    QStringDecoder live(QStringDecoder::Utf8);
    const auto take = [&](const QByteArray &chunk) {
        sink.take(chunk);
        if (options.On_Output && !chunk.isEmpty())
            if (const QString text = live.decode(chunk); !text.isEmpty())
                options.On_Output(text);
    };
    Run_Limit limit(options, process.processId());
    // Only the interface thread has windows to keep working.
    std::optional<Wait_Events> events;
    if (on_interface_thread())
        events.emplace();
    for (;;) {
        // What came before the wait (a cancel already asked for) is seen first. On the interface
        // thread the pump sleeps until the next event: the program's output and end come as events,
        // and the windows take their input and a screen reader its answers the moment they ask. The
        // run ends when the program is to end, on whatever thread it waits.
        if (Give_Way(events ? TPump::Input : TPump::Nothing, events ? Poll_Ms : 0) == TStep::Stop &&
            !registration.ended())
            registration.end();
        if (registration.ended()) {
            // Ended by the one who no longer wants it: what it wrote until then is no result.
            process.waitForFinished(Ended_Wait_Ms);
            outcome.Ended = true;
            return true;
        }
        // A worker has no events: it waits on the program itself.
        const bool ended = (!events && process.waitForFinished(Poll_Ms)) || process.state() == QProcess::NotRunning;
        take(process.readAll());
        if (ended)
            break;
        if (limit.over(sink.total())) {
            outcome.Timed_Out = true;
            end_tree(process);
            process.waitForFinished(Ended_Wait_Ms);
            take(process.readAll());
            break;
        }
    }
    outcome.Bytes_Read = sink.total();
    if (registration.ended()) {
        outcome.Ended = true;
        return true;
    }
    if (!outcome.Timed_Out && process.exitStatus() == QProcess::NormalExit)
        outcome.Exit_Code = process.exitCode();
    else if (!outcome.Timed_Out)
        outcome.Signal = process.exitCode();  // after a crash: the signal that ended it
    if (output)
        Append_Output_Lines(*output, sink.text());
    return true;
}

bool Run_Console(const QString &command_line, QStringList *output, const TConsole_Options &options,
                 TConsole_Result *result)
{
    QStringList words = QProcess::splitCommand(command_line);
    if (words.isEmpty()) {
        if (result)
            *result = {};
        return false;
    }
    const QString program = words.takeFirst();
    return Run_Console(program, words, output, options, result);
}

void Append_Output_Lines(QStringList &lines, const QString &text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
}

bool End_Own_Children(const QString &name)
{
    QString wanted = name;
    if (wanted.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        wanted.chop(4);
    bool outcome = false;
    // Held throughout: a child's run cannot end (and its process object go) while it is looked at.
    const QMutexLocker locker(&children_lock());
    for (Running_Child &child : running_children()) {
        if (child.process->state() != QProcess::Running)
            continue;
        const QString file_name = QFileInfo(child.process->program()).fileName();
        if (!same_ascii_name(file_name, wanted) && !same_ascii_name(file_name, name))
            continue;
        const qint64 pid = child.process->processId();
        outcome = pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0;
        child.ended = child.ended || outcome;
    }
    return outcome;
}

namespace {

// Ends the trees of the running children Which picks; the count of those it ended.
template <typename Pick>
int end_children(Pick Which)
{
    int count = 0;
    const QMutexLocker locker(&children_lock());
    for (Running_Child &child : running_children()) {
        if (child.ended || !Which(child))
            continue;
        child.ended = true;
        ++count;
        if (child.process->state() != QProcess::NotRunning)
            end_tree(*child.process);
    }
    return count;
}

}  // namespace

int End_Runs_Of(const QObject *Window)
{
    if (!Window)
        return 0;
    return end_children([Window](const Running_Child &child) { return child.owner && owned_by(child.owner, Window); });
}

int End_Waited_Runs()
{
    // The steps that ran them start no other run until the thread is idle again.
    if (on_interface_thread())
        set_close_pending(nullptr);
    return end_children([](const Running_Child &child) { return child.interface; });
}

int Runs_Waited() { return on_interface_thread() ? int(waited_programs().size()) : 0; }

QString Waited_Program() { return on_interface_thread() && !waited_programs().isEmpty() ? waited_programs().last() : QString(); }

TRun_Owner_Scope::TRun_Owner_Scope(QObject *Window) : FPrevious(std::exchange(scope_owner(), Window)) {}

TRun_Owner_Scope::~TRun_Owner_Scope() { scope_owner() = FPrevious; }

void End_Runs_For_Exit()
{
    const QMutexLocker locker(&children_lock());
    closing() = true;
    for (Running_Child &child : running_children()) {
        child.ended = true;
        if (child.process->state() != QProcess::NotRunning)
            end_tree(*child.process);
    }
}

void Allow_Runs()
{
    const QMutexLocker locker(&children_lock());
    closing() = false;
}

void Tie_To_Program(QProcess &process)
{
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec: only calls that are safe there. A program that died
    // before the call gives the child another parent at once, which no later death would report.
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    });
}

QString Find_Gettext_Tool(const QString &name)
{
    const QFileInfo beside(Foundation::Get_App_Path() + QStringLiteral("gettext/") + name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

QProcessEnvironment Gettext_Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // LANGUAGE would still choose translated messages under a C.UTF-8 locale.
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

TConsole_Hook Set_Console_Hook(TConsole_Hook hook) { return std::exchange(console_hook(), std::move(hook)); }
}

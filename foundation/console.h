// The hidden process runner: runs a console program (the gettext tools above all), keeps the
// interface painted while it waits, and captures what the program writes.
#pragma once
#include "foundation/seam_scope.h"

#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QProcess;

namespace uConsole {
// 801 polls of 100 ms.
inline constexpr int Default_Time_Limit_Ms = 80100;
inline constexpr qint64 Default_Capture_Limit = 500000;

struct TConsole_Options {
    // 0 or less: no limit by the clock (a run the user can cancel, or whose window can be closed).
    int Time_Limit_Ms = Default_Time_Limit_Ms;
    // Above 0: the program is timed by its work, not by the clock (Time_Limit_Ms is then unused).
    // It is ended once it and the programs it started have spent this much processor time, or have
    // spent next to none for Stall_Limit_Ms, so a slow or busy machine stretches the run without
    // ending it while a program that hangs or spins is still ended.
    int Cpu_Limit_Ms = 0;
    int Stall_Limit_Ms = 60000;
    // Bytes kept; output beyond this is still read (so the program never blocks) but dropped.
    qint64 Capture_Limit = Default_Capture_Limit;
    // Empty: the program's own environment.
    QProcessEnvironment Environment;
    // Empty: the current folder.
    QString Working_Folder;
    // When set, the program's standard output goes to this file (created or emptied) and only its
    // error output is captured.
    QString Output_File;
    // The window the run belongs to: its close by the user (or the close of a window that owns it)
    // ends the run, and no other window's does. None: the window of the innermost TRun_Owner_Scope
    // of the thread, else no window (then only the program's end ends the run).
    QPointer<QObject> Owner;
    // Called on the running thread with each piece of output as it comes (decoded as UTF-8, no
    // character split), besides what is captured.
    std::function<void(const QString &text)> On_Output;
};

struct TConsole_Result {
    bool Started = false;
    bool Timed_Out = false;
    // The program's exit code; -1 when it crashed, was ended or did not start.
    int Exit_Code = -1;
    // The signal that ended the program (a file-size limit, a crash); 0 when it exited by itself,
    // timed out or did not start.
    int Signal = 0;
    // Everything the program wrote, kept or dropped.
    qint64 Bytes_Read = 0;
    // Ended before it finished because its result is no longer wanted (End_Own_Children,
    // End_Runs_Of, the program closing, or the user's close of the window it belongs to), or not
    // started at all as the program or that window is closing.
    bool Ended = false;
    // Why the program could not be started, in the system's words; empty when it started.
    QString Start_Error;
};

// Runs program with arguments (never through a shell), with no standard input and with standard
// output and error merged (unless the options send the output to a file). When output is given, the
// captured text's lines are appended to it.
// On the interface thread every event is handled meanwhile: the windows stay painted and take their
// keys and clicks (what may not happen during a run is for the commands to decide, see Runs_Waited).
// The user's close of the run's owner window ends the run (TConsole_Result::Ended) before the window
// is asked; until the thread is idle again, a run of that window ends at once without starting
// (Ended). The close of any other window leaves the run alone.
// Returns true when the program started, whatever it did afterwards; at the time limit the program
// and the programs it started are ended. False when it could not be started (output is then
// untouched).
bool Run_Console(const QString &program, const QStringList &arguments, QStringList *output,
                 const TConsole_Options &options = {}, TConsole_Result *result = nullptr);
// A command line the user typed: split like a shell would split words (quotes group, nothing is
// interpreted) and run as program and arguments. False for a blank command.
bool Run_Console(const QString &command_line, QStringList *output, const TConsole_Options &options = {},
                 TConsole_Result *result = nullptr);

// Appends text to lines the way a list's text grows: the lines already there stay as they are, and
// each line of text (ended by CR LF, LF or CR) follows.
void Append_Output_Lines(QStringList &lines, const QString &text);

// Ends the children started by Run_Console that are still running and whose program file name is
// name (ASCII letters without case; a trailing ".exe" in name is ignored). Returns the outcome of the
// last attempt, false when none matched. Nothing else is ever ended.
bool End_Own_Children(const QString &name);

// Ends the runs that belong to Window or to a window it owns (Ended), with the programs they started:
// the window gives up what it waits for (a cancel, its close). Returns how many were running.
int End_Runs_Of(const QObject *Window);

// Ends every run the interface thread waits on (Ended): the main window closes, which ends the
// program. Until the thread is idle again no run of the interface thread starts (Ended). Returns how
// many were running.
int End_Waited_Runs();

// The runs the interface thread is waiting on right now (a run started while waiting counts too).
int Runs_Waited();
// The program file name of the innermost of them ("msgfmt"); empty when none.
QString Waited_Program();

// The window the runs of this thread started within its lifetime belong to, unless a run names its
// own owner; the innermost scope counts.
class TRun_Owner_Scope {
public:
    explicit TRun_Owner_Scope(QObject *Window);
    ~TRun_Owner_Scope();
    TRun_Owner_Scope(const TRun_Owner_Scope &) = delete;
    TRun_Owner_Scope &operator=(const TRun_Owner_Scope &) = delete;

private:
    QPointer<QObject> FPrevious;
};

// Ends every running child of Run_Console with the programs it started, and has every later run end
// at once without starting its program: the program is closing. Allow_Runs undoes it.
void End_Runs_For_Exit();
void Allow_Runs();

// A child the program waits on dies with the program, even when the program is killed: the system
// sends it SIGKILL when the program's thread that started it ends. Set before the start.
void Tie_To_Program(QProcess &process);

// Absolute path of a gettext tool ("msgfmt"): the gettext/ folder beside the program when the tool
// there is executable, else the one on PATH; empty when there is none.
QString Find_Gettext_Tool(const QString &name);
// The environment for gettext tools whose messages are read back: plain English, UTF-8.
QProcessEnvironment Gettext_Environment();

// Test seam: a hook that takes the place of starting programs. Its result is Run_Console's. The
// request's Options.Owner is the run's owner as Run_Console resolved it; on the interface thread the
// hooked run counts in Runs_Waited while the hook runs.
struct TConsole_Request {
    QString Program;
    QStringList Arguments;
    TConsole_Options Options;
};
using TConsole_Hook =
    std::function<bool(const TConsole_Request &request, QStringList *output, TConsole_Result *result)>;
// An empty hook restores real runs; the hook it replaced is returned.
TConsole_Hook Set_Console_Hook(TConsole_Hook hook);

// Installs a hook for the lifetime of a test scope.
class TConsole_Hook_Scope : public Foundation::TSeam_Scope<TConsole_Hook> {
public:
    explicit TConsole_Hook_Scope(TConsole_Hook hook) : TSeam_Scope(&Set_Console_Hook, std::move(hook)) {}
};
}

// xgettext's command from the settings: the argument list that is run, the text shown for reading
// and editing, the checks before a run, and the run itself with its output file kept safe.
#pragma once
#include "production/gettext_settings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include <QProcess>

// The program to start: "xgettext" and "dxgettext" are looked for in gettext/ beside the program,
// then on PATH; any other name or path stays as it is. Empty when a name is found nowhere.
QString Resolve_GetText_Program(const QString &AppName);
// Where a program name is looked for, for the message of a program that is not there.
QString GetText_Search_Places(const QString &AppName);

// The arguments of the run, without the program. A file name starting with "-" is passed as
// "./name", so no file can read as an option.
QStringList GetText_Arguments(const TGetText &G);
// The command for reading and editing: the program, then the option groups one to a line, each
// argument quoted where it needs it, so that Split_Command gives back exactly the same words.
QString Build_GetText_Command(const TGetText &G);
// An argument as it is written in the command text: double quotes around it (around the value
// only, for "--option=value") when it is empty or holds blanks or quotes; a quote inside is tripled.
QString Quote_If_Needed(const QString &Argument);
// One line: every line break becomes a blank; trimmed.
QString Flatten_Command(const QString &Text);
// A command text split into words: blanks separate, double quotes group, three quotes give one
// quote; nothing else is interpreted and no shell ever runs.
QStringList Split_Command(const QString &Text);
// The flattened command on the clipboard.
void Copy_Command_To_Clipboard(const TGetText &G);

// The first problem of the settings, or an empty text. The settings are not changed.
QString Validate_Command(const TGetText &G);
// The files that no command can name: those with a line break in their names. The command and the
// file list leave them out, and a run names them in its output.
QStringList Unpassable_Files(const QStringList &Files);

// The file xgettext writes with these arguments, run in Working_Folder: the output file (relative
// to the output folder when one is given), else the domain's ".po" file ("messages.po") in the
// output folder. Empty when the output goes to standard output.
QString Expected_Output_File(const QStringList &Arguments, const QString &Working_Folder);
// The arguments with every output file and output folder left out and "--output=Output" added.
QStringList With_Output_File(const QStringList &Arguments, const QString &Output);

// The included files written one per line to ~temp/<pid>/temp_list.txt (deleted at exit); G then
// names that list instead of the single files. A run that falls back to the list gives it a copy of
// its settings and deletes the list afterwards. False with the reason when it cannot be written.
bool Write_File_List(TGetText &G, const QStringList &Included_Files, QString *Error = nullptr);

// One xgettext run at a time, waited for while the window stays usable; Cancel, the close of the
// window that owns the runner and the program's end end it.
class TGetText_Runner : public QObject {
    Q_OBJECT
public:
    enum TStatus {
        Done,        // a new output file was written
        No_Strings,  // xgettext ended well but found nothing to write
        Failed,      // xgettext reported an error, was stopped, or its output was cut short
        Not_Found,   // the program could not be started
        Cancelled,
        Declined,   // the user did not run a command with a problem
        Blank,      // no command
        Read_Only,  // the output can not be written in its place
        Busy        // a run is still going
    };
    struct TReport {
        TStatus Status = Blank;
        QString Output_File;  // the file the run writes to
        QString Message;      // why there is no new output, in the program's words
        QString Details;      // the last lines xgettext wrote, when it failed
        int Exit_Code = -1;   // -1 when it did not end by itself
        int Signal = 0;       // the signal that ended it
    };

    // Asked with the problem text; true runs the command anyway. Unset: never run with a problem.
    std::function<bool(const QString &Problem)> Ask_Run_Anyway;

    explicit TGetText_Runner(QObject *Parent = nullptr) : QObject(Parent) {}
    ~TGetText_Runner() override;

    // Runs Command_Text (as shown and maybe edited in the command box). xgettext writes a file of
    // its own beside the output (with "Join with existing file" a copy of the output), which takes
    // the output's place only when xgettext ended by itself with exit code 0: a failed run leaves
    // the earlier output as it was. Settings is validated. A command too long to start is run once
    // more with the files in a list (Included_Files), for that run only: Settings keep their files.
    TReport Run(TGetText &Settings, const QString &Command_Text, const QStringList &Included_Files);
    void Cancel();
    bool Running() const { return FRunning; }

signals:
    // Each piece of text for the output box: the command, what xgettext writes, the exit code.
    void Output(const QString &Text);
    void Running_Changed(bool Running);

private:
    enum TStart { Started, Start_Failed };
    // Shown: the arguments as the user named them. Reason: why the program could not be started.
    TStart Start_And_Wait(const QString &Program, const QStringList &Arguments, const QStringList &Shown,
                          const QString &Folder, TReport &Report, QString &Reason);
    // What the program writes, a line at a time, with its own output file named as the user's.
    void Pass_Output(const QString &Text, bool Last);
    bool FRunning = false;
    bool FCancelled = false;
    bool FWrite_Error = false;  // xgettext told of a write that failed
    QString FRun_Output, FOutput_File;  // names swapped in what the program writes
    QString FPending;                   // written, not yet a whole line
    QStringList FLast_Lines;            // the last lines the program wrote
};

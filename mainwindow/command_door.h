// The one door every command of the main window passes before it acts: the menu's items, the keys
// of the key table, the tool bar's buttons, the pop-up menus' items, the window's own buttons, a
// dropped file, the window's close and the program's exit.
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QObject;
class TSettle_Round;

// How far a command reaches, which decides what it does while a console program (a check, a
// conversion, an extraction) runs under the window.
enum class TCommand_Reach {
    // Moves in the grid, edits the current message or shows a window: goes ahead at once.
    Entry,
    // Saves or changes the whole open catalog: waits until the runs and the command they run under
    // are over, then runs; not on another catalog opened meanwhile.
    Catalog,
    // Adds or removes messages at the current one (a join, a split): waits as Catalog does, and is
    // not run once another message was made current meanwhile (it was given for the one current then).
    Message,
    // Opens another catalog in place of the open one (Open, New, a recent or dropped file): waits as
    // Catalog does, and still runs once another catalog was opened meanwhile.
    Open,
    // Closes the main window (its close, the program's exit): the window's runs are ended first,
    // and the close goes ahead once they have unwound.
    Window,
    // Saves the open catalog at another window's word (the Message Editor): waits for the runs, as
    // the window's own command would, but not for a command at work, whose own dialog may ask for
    // it; not run on another catalog opened meanwhile.
    Request,
    // Opens a catalog at another window's word (Find in Files, the project and recent files
    // managers) or as a step of a command: waits as Request does, and still runs once another
    // catalog was opened meanwhile.
    Request_Open,
};

// The reach of a row of a command table: a required field, so no row goes without its own.
struct TRow_Reach {
    constexpr TRow_Reach(TCommand_Reach Reach) : Value(Reach) {}
    constexpr operator TCommand_Reach() const { return Value; }
    TCommand_Reach Value;
};

// What a command was decided on besides its name, which it carries while it is kept for a run.
struct TCommand_Basis {
    // What else it was given with (a dialog's fields and options at the click): a command kept
    // twice is one command only when both carry the same.
    QString Arguments = {};
    // The messages whose translations it writes over: kept for a run, it is not done once one of
    // them is no longer as it was when the command was given (last given, for a repeated one).
    QList<qint64> Messages = {};
};

// A command's pass through the door. True when the command acts now; while the pass lives the
// command counts as running, so a command that waits does not run under it.
class TDoor_Pass {
public:
    TDoor_Pass() = default;
    TDoor_Pass(TDoor_Pass &&Other) noexcept;
    TDoor_Pass &operator=(TDoor_Pass &&) = delete;
    TDoor_Pass(const TDoor_Pass &) = delete;
    ~TDoor_Pass();
    explicit operator bool() const { return FHeld; }

private:
    friend TDoor_Pass Enter_Command_Door(TCommand_Reach, const QString &, std::function<void()>,
                                         const TCommand_Basis &);
    QPointer<QObject> FDoor;
    bool FHeld = false;
    // The editors settled at the door are not asked about again while the command runs.
    std::unique_ptr<TSettle_Round> FRound;
};

// First every editor that holds text not yet stored is settled (Settle_Editors; its Cancel stops the
// command). Then, while a console program runs or another command is still at work under this one,
// a command that cannot go ahead is kept and says so in the status bar; Replay runs it, through the
// door again, once nothing runs any more, the main window is its own master (no box, dialog, menu
// or long step holds it) and the keyboard has rested; the window's close goes first and waits for
// no typing. A window beside the main one that is not modal (the one a change was given from,
// open and active) leaves the main window its own master: the change runs there once the run is
// over. A window a kept command shows comes unbidden and takes no input until the keyboard has
// rested. Name is the command as the user knows it. The same command given again while it is kept
// is kept once; the status bar names every kept command, in the order they will run, until each ran.
TDoor_Pass Enter_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Replay,
                              const TCommand_Basis &Basis = {});
// Enter_Command_Door; Work runs now when the pass allows it, and is also what a kept command runs.
// True when Work ran now.
bool Pass_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Work,
                       const TCommand_Basis &Basis = {});

// The item's triggering, the button's click run Work through the door, named by their text; their
// earlier connections to the main window go.
void Connect_Command(QAction *Item, TCommand_Reach Reach, std::function<void()> Work);
void Connect_Command(QAbstractButton *Button, TCommand_Reach Reach, std::function<void()> Work);

// A menu item's or button's caption as the name of its command: without accelerator marks.
QString Command_Name(QString Caption);

// How long until the keyboard has rested long enough for a question nobody just asked for to come
// up (a kept command's when its run is over, another program's change); 0 when it has. The pause is
// the input rules' (uCommon::Input_Timing).
int Typing_Pause_Left();

// A step the door counts as one run, though it may run no program for a while (the start-up, a load
// with its two checks): the commands that would change or replace the catalog wait for it as for a
// command at work, nothing kept runs inside it, and what was kept runs once it is over. Requests of
// other windows and the step's own opens go ahead.
class TDoor_Run {
public:
    TDoor_Run();
    ~TDoor_Run();
    TDoor_Run(const TDoor_Run &) = delete;
    TDoor_Run &operator=(const TDoor_Run &) = delete;

private:
    QPointer<QObject> FDoor;
};

// Observers: the commands kept until the runs are over, by name, in the order they will run; how
// often the door has looked whether they may run.
QStringList Observe_Kept_Commands();
int Observe_Kept_Checks();

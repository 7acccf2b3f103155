// The door of the main window's commands: the editors settled first, then what a command does while
// a console program runs.
#include "mainwindow/command_door.h"

#include "dialogs/message_text_editing.h"
#include "foundation/console.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/translation_edit.h"
#include "workspace/catalog_events.h"
#include "workspace/workspace_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QTimer>

#include <deque>

namespace {
struct TKept_Command {
    TCommand_Reach Reach;
    QString Name;
    std::function<void()> Work;
    // The catalog open when it was given (counted by replacements).
    quint64 Catalog;
    // The message current when it was given.
    qint64 Entry;
};

// The door's state belongs to the main window and goes with it.
class TCommand_Door : public QObject {
public:
    explicit TCommand_Door(Tfrm_main *Form) : QObject(Form), FPause([this] { Run_Kept(); }, this)
    {
        setObjectName(QStringLiteral("Command_Door"));
        connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { ++FCatalog; });
        FRetry.setSingleShot(true);
        connect(&FRetry, &QTimer::timeout, this, [this] { Run_Kept(); });
    }

    static TCommand_Door *Of(Tfrm_main *Form)
    {
        if (!Form)
            return nullptr;
        if (auto *Door = Form->findChild<TCommand_Door *>(QStringLiteral("Command_Door"), Qt::FindDirectChildrenOnly))
            return Door;
        return new TCommand_Door(Form);
    }

    // A command that closes the window waits only for the runs; any other that waits, also for the
    // commands at work under it (the step that ran the program goes on after it) and for the ones
    // kept before it.
    bool Must_Wait(TCommand_Reach Reach) const
    {
        if (Reach == TCommand_Reach::Entry)
            return false;
        const bool Program_Runs = uConsole::Runs_Waited() > 0 || App_Busy();
        if (Reach == TCommand_Reach::Request || Reach == TCommand_Reach::Request_Open)
            return Program_Runs || (Depth == 0 && !FKept.empty());
        const bool Whole =
            Reach == TCommand_Reach::Catalog || Reach == TCommand_Reach::Message || Reach == TCommand_Reach::Open;
        return Program_Runs || (Whole && (Depth > 0 || Steps > 0 || !FKept.empty()));
    }

    void Keep(TCommand_Reach Reach, const QString &Name, std::function<void()> Work)
    {
        TKept_Command Given{Reach, Name, std::move(Work), FCatalog, Current_Index};
        const auto Opens = [](TCommand_Reach R) {
            return R == TCommand_Reach::Open || R == TCommand_Reach::Request_Open;
        };
        // A command is kept by what it acts on: the same command for the same catalog and message
        // runs once. Of two opens the later wins: the first would only be replaced by it.
        bool Repeated = false;
        for (auto It = FKept.begin(); It != FKept.end();) {
            if (It->Reach == Reach && It->Name == Name && It->Catalog == Given.Catalog &&
                (Reach != TCommand_Reach::Message || It->Entry == Given.Entry)) {
                Repeated = true;
                break;
            }
            It = Opens(Reach) && Opens(It->Reach) ? FKept.erase(It) : std::next(It);
        }
        if (!Repeated) {
            // The window's close goes before the others: it asks about them as Exit does.
            if (Reach == TCommand_Reach::Window)
                FKept.push_front(std::move(Given));
            else
                FKept.push_back(std::move(Given));
        }
        Tell_Waiting();
        // A load or a fill that pumps events says when it has ended.
        if (App_Busy())
            Run_When_Idle([Door = QPointer<TCommand_Door>(this)] {
                if (Door)
                    Door->Run_Kept();
            });
        Wait(Retry_Ms);
    }

    // How long until the keyboard has rested for a moment; 0 when it has. A question nobody just
    // asked for waits for that, so it never comes up in the middle of a word.
    int Typing_Pause_Left() const { return uCommon::Keyboard_Rest_Left(uCommon::Input_Timing().Typing_Pause_Ms); }

    QStringList Kept_Names() const
    {
        QStringList Names;
        for (const TKept_Command &K : FKept)
            Names.append(K.Name);
        return Names;
    }

    // The kept commands, in the order they were given, once nothing runs any more and the main window
    // is its own master again. Each passes the door again, so one that starts a run keeps the ones
    // after it until that run is over too. Nothing looks for that moment between the looks: each look
    // that finds it not yet come sets the one after it.
    void Run_Kept()
    {
        ++Checks;
        if (FKept.empty())
            return Tell_Waiting();
        if (Running() || !Own_Master()) {
            Tell_Waiting();
            return Wait(Retry_Ms);
        }
        // Not while the user types: the command's question would take the next key typed. The
        // window's close waits for nobody's typing.
        if (const int Left = Typing_Pause_Left(); Left > 0 && FKept.front().Reach != TCommand_Reach::Window) {
            Tell_Waiting();
            FPause.Start(Left);
            return;
        }
        FPause.Stop();
        TStatus_Bar *Bar = static_cast<Tfrm_main *>(parent())->StatusBar1;
        // The window's close runs alone: the others stay kept while it asks about them, and wait
        // for the keyboard to rest again when it was cancelled (else the window is gone).
        if (FKept.front().Reach == TCommand_Reach::Window) {
            TKept_Command Close = std::move(FKept.front());
            FKept.pop_front();
            Tell_Waiting();
            {
                const uCommon::TUnbidden_Scope Unbidden;
                Pass_Command_Door(Close.Reach, Close.Name, Close.Work);
            }
            if (!FKept.empty())
                QMetaObject::invokeMethod(this, [this] { Run_Kept(); }, Qt::QueuedConnection);
            return;
        }
        std::deque<TKept_Command> Kept = std::exchange(FKept, {});
        Bar->Clear_Panel_Note(Panel_Save_Hint);
        Bar->Set_Panel_Text(Panel_Save_Hint, QString());
        while (!Kept.empty()) {
            TKept_Command K = std::move(Kept.front());
            Kept.pop_front();
            // Given for a catalog that another has replaced since (the command at work opened one,
            // or one kept before this): it is not run on a catalog it was not given for.
            if (K.Catalog != FCatalog && (K.Reach == TCommand_Reach::Catalog || K.Reach == TCommand_Reach::Message ||
                                          K.Reach == TCommand_Reach::Request)) {
                Bar->Set_Panel_Text(Panel_Save_Hint,
                                    Local_Text_Fmt(QStringLiteral("%*: not done, another catalog was opened meanwhile"),
                                                   {K.Name}));
                continue;
            }
            // Given for the message current then: not run on another the user went to meanwhile.
            if (K.Reach == TCommand_Reach::Message && K.Entry != Current_Index) {
                Bar->Set_Panel_Text(Panel_Save_Hint,
                                    Local_Text_Fmt(QStringLiteral("%*: not done, another message was chosen meanwhile"),
                                                   {K.Name}));
                continue;
            }
            if (K.Work) {
                // Its questions and windows come when the user may be doing something else by now.
                const uCommon::TUnbidden_Scope Unbidden;
                Pass_Command_Door(K.Reach, K.Name, K.Work);
            }
            // One that had to wait again keeps the ones after it behind it.
            if (!FKept.empty()) {
                for (TKept_Command &Rest : Kept)
                    FKept.push_back(std::move(Rest));
                break;
            }
        }
    }

    // The last command or step at work is over: the kept ones need not wait for the next look.
    void Command_Over(int &Count)
    {
        if (--Count == 0 && Depth == 0 && Steps == 0 && !FKept.empty())
            QMetaObject::invokeMethod(this, [this] { Run_Kept(); }, Qt::QueuedConnection);
    }

    // Commands at work, and steps no command gave that count as runs (TDoor_Run).
    int Depth = 0;
    int Steps = 0;
    // How often the kept commands were looked at.
    int Checks = 0;

private:
    // How often the door looks again while a program runs or another window's loop holds the thread.
    static constexpr int Retry_Ms = 200;

    bool Running() const { return uConsole::Runs_Waited() > 0 || App_Busy() || Depth > 0 || Steps > 0; }

    // Nothing holds the main window: no box, dialog or menu is up over it, and no long step keeps
    // the windows alive from inside its work.
    static bool Own_Master()
    {
        return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && !Giving_Way();
    }

    void Wait(int Ms)
    {
        if (!FRetry.isActive())
            FRetry.start(Ms);
    }

    // What the window waits for before the kept commands run, in the panel of the save hint, kept there
    // over the texts the panel shows meanwhile until they run.
    void Tell_Waiting()
    {
        TStatus_Bar *Bar = static_cast<Tfrm_main *>(parent())->StatusBar1;
        if (FKept.empty()) {
            Bar->Clear_Panel_Note(Panel_Save_Hint);
            return;
        }
        // The command last given, the window's close only when nothing else waits.
        const QString Name = FKept.back().Name;
        const QString Program = uConsole::Waited_Program();
        if (!Program.isEmpty())
            Bar->Set_Panel_Note(Panel_Save_Hint, [Name, Program] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for %* to finish"), {Name, Program});
            });
        else if (Running() || !Own_Master())
            Bar->Set_Panel_Note(Panel_Save_Hint, [Name] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for the running command to finish"), {Name});
            });
        else
            Bar->Set_Panel_Note(Panel_Save_Hint, [Name] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for a pause in typing"), {Name});
            });
    }

    std::deque<TKept_Command> FKept;
    // The typing pause: set once per look, never by each key.
    uCommon::TInput_Timer FPause;
    QTimer FRetry;
    quint64 FCatalog = 0;
};

}

QString Command_Name(QString Caption)
{
    return uLocal::Caption_Text(Caption).trimmed();
}

TDoor_Pass::TDoor_Pass(TDoor_Pass &&Other) noexcept
    : FDoor(std::exchange(Other.FDoor, nullptr)), FHeld(std::exchange(Other.FHeld, false)),
      FRound(std::move(Other.FRound))
{
}

TDoor_Pass::~TDoor_Pass()
{
    if (FHeld && FDoor) {
        auto *Door = static_cast<TCommand_Door *>(FDoor.data());
        Door->Command_Over(Door->Depth);
    }
}

TDoor_Pass Enter_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Replay)
{
    TDoor_Pass Pass;
    TCommand_Door *Door = TCommand_Door::Of(frm_main);
    if (!Door) {
        // Without the window nothing runs under it: a request acts at once.
        Pass.FHeld = Reach == TCommand_Reach::Request || Reach == TCommand_Reach::Request_Open;
        return Pass;
    }
    // Nothing acts on the catalog while an editor still holds text typed for it.
    auto Round = std::make_unique<TSettle_Round>();
    if (!Settle_Editors())
        return Pass;
    // The main window's close ends the program: nothing it waits on is waited for any longer.
    if (Reach == TCommand_Reach::Window)
        uConsole::End_Waited_Runs();
    if (Door->Must_Wait(Reach)) {
        Door->Keep(Reach, Name, std::move(Replay));
        return Pass;
    }
    ++Door->Depth;
    Pass.FDoor = Door;
    Pass.FHeld = true;
    Pass.FRound = std::move(Round);
    return Pass;
}

bool Pass_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Work)
{
    const TDoor_Pass Pass = Enter_Command_Door(Reach, Name, Work);
    if (!Pass)
        return false;
    Work();
    return true;
}

void Connect_Command(QAction *Item, TCommand_Reach Reach, std::function<void()> Work)
{
    if (!Item || !frm_main)
        return;
    QObject::disconnect(Item, &QAction::triggered, frm_main, nullptr);
    QObject::connect(Item, &QAction::triggered, frm_main, [Item, Reach, Work = std::move(Work)] {
        Pass_Command_Door(Reach, Command_Name(Item->text()), Work);
    });
}

void Connect_Command(QAbstractButton *Button, TCommand_Reach Reach, std::function<void()> Work)
{
    if (!Button || !frm_main)
        return;
    QObject::disconnect(Button, &QAbstractButton::clicked, frm_main, nullptr);
    QObject::connect(Button, &QAbstractButton::clicked, frm_main, [Button, Reach, Work = std::move(Work)] {
        const QString Text = Command_Name(Button->text());
        Pass_Command_Door(Reach, Text.isEmpty() ? Command_Name(Button->toolTip()) : Text, Work);
    });
}

int Typing_Pause_Left() { return uCommon::Keyboard_Rest_Left(uCommon::Input_Timing().Typing_Pause_Ms); }

QStringList Observe_Kept_Commands()
{
    TCommand_Door *Door = TCommand_Door::Of(frm_main);
    return Door ? Door->Kept_Names() : QStringList();
}

int Observe_Kept_Checks()
{
    TCommand_Door *Door = TCommand_Door::Of(frm_main);
    return Door ? Door->Checks : 0;
}

TDoor_Run::TDoor_Run()
{
    if (TCommand_Door *Door = TCommand_Door::Of(frm_main)) {
        ++Door->Steps;
        FDoor = Door;
    }
}

TDoor_Run::~TDoor_Run()
{
    if (FDoor) {
        auto *Door = static_cast<TCommand_Door *>(FDoor.data());
        Door->Command_Over(Door->Steps);
    }
}

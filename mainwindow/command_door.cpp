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
#include <QScopedValueRollback>
#include <QTimer>

#include <deque>

namespace {
// A message as the user saw it when a command was given: its source and its translations.
struct TMessage_Seen {
    qint64 Index = -1;
    bool Exists = false;
    TPoMessage Msgid;
    TPoMessage Msgstr;
    QList<TPoMessage> Forms;
};

TMessage_Seen Message_Now(qint64 Index)
{
    TMessage_Seen Seen;
    Seen.Index = Index;
    if (!Po_List || Index < 1 || Index >= Po_List->Count())
        return Seen;
    const TPoEntry &E = Po_List->Entry(Index);
    Seen.Exists = true;
    Seen.Msgid = E.Msgid;
    Seen.Msgstr = E.Msgstr;
    Seen.Forms = E.Msgstr_Forms;
    return Seen;
}

bool Same_Message(const TPoMessage &A, const TPoMessage &B)
{
    return A.Value == B.Value && A.Lines.Get() == B.Lines.Get();
}

bool Still_As_Seen(const TMessage_Seen &Seen)
{
    const TMessage_Seen Now = Message_Now(Seen.Index);
    return Seen.Exists && Now.Exists && Same_Message(Now.Msgid, Seen.Msgid) && Same_Message(Now.Msgstr, Seen.Msgstr) &&
           std::equal(Now.Forms.cbegin(), Now.Forms.cend(), Seen.Forms.cbegin(), Seen.Forms.cend(), Same_Message);
}

QList<TMessage_Seen> Messages_Now(const QList<qint64> &Indexes)
{
    QList<TMessage_Seen> Seen;
    for (const qint64 I : Indexes)
        Seen.append(Message_Now(I));
    return Seen;
}

struct TKept_Command {
    TCommand_Reach Reach;
    QString Name;
    std::function<void()> Work;
    // What else it was given with, and the messages it writes over as they were then.
    QString Arguments;
    QList<TMessage_Seen> Seen;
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
    // kept before it, unless it is the kept one whose turn has come. One pressed at a window that
    // held the keys is kept as one given during a run: the presses are one command, whose windows
    // come when the keyboard rests.
    bool Must_Wait(TCommand_Reach Reach, bool Its_Turn) const
    {
        if (Reach == TCommand_Reach::Entry)
            return false;
        if (uCommon::Giving_Back_Command() && Reach != TCommand_Reach::Window && !Its_Turn)
            return true;
        const bool Program_Runs = uConsole::Runs_Waited() > 0 || App_Busy();
        const bool Kept_Before = !Its_Turn && !FKept.empty();
        if (Reach == TCommand_Reach::Request || Reach == TCommand_Reach::Request_Open)
            return Program_Runs || (Depth == 0 && Kept_Before);
        const bool Whole =
            Reach == TCommand_Reach::Catalog || Reach == TCommand_Reach::Message || Reach == TCommand_Reach::Open;
        return Program_Runs || (Whole && (Depth > 0 || Steps > 0 || Kept_Before));
    }

    // Turn: the kept command whose turn had come, which must wait again: it keeps what it was given
    // for and goes before the ones after it.
    void Keep(TCommand_Reach Reach, const QString &Name, std::function<void()> Work, const TCommand_Basis &Basis,
              const TKept_Command *Turn)
    {
        TKept_Command Given{Reach, Name, std::move(Work), Basis.Arguments, {}, FCatalog, Current_Index};
        if (Turn) {
            Given.Arguments = Turn->Arguments;
            Given.Seen = Turn->Seen;
            Given.Catalog = Turn->Catalog;
            Given.Entry = Turn->Entry;
        } else {
            Given.Seen = Messages_Now(Basis.Messages);
        }
        const auto Opens = [](TCommand_Reach R) {
            return R == TCommand_Reach::Open || R == TCommand_Reach::Request_Open;
        };
        // A command is kept by what it acts on: the same command with the same arguments for the
        // same catalog and message runs once, on the messages as they were at its last giving. Of two
        // opens the later wins: the first would only be replaced by it.
        bool Repeated = false;
        for (auto It = FKept.begin(); It != FKept.end();) {
            if (It->Reach == Reach && It->Name == Name && It->Arguments == Given.Arguments &&
                It->Catalog == Given.Catalog && (Reach != TCommand_Reach::Message || It->Entry == Given.Entry)) {
                It->Seen = std::move(Given.Seen);
                Repeated = true;
                break;
            }
            It = Opens(Reach) && Opens(It->Reach) ? FKept.erase(It) : std::next(It);
        }
        if (Turn)
            Turn_Kept_Again = true;
        if (!Repeated) {
            // The window's close goes before the others: it asks about them as Exit does.
            if (Reach == TCommand_Reach::Window || Turn)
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

    QStringList Kept_Names() const
    {
        QStringList Names;
        for (const TKept_Command &K : FKept)
            Names.append(K.Name);
        return Names;
    }

    // The kept commands, in the order they were given, once nothing runs any more and the main window
    // is its own master again, one at a time: each passes the door again, so one that starts a run
    // keeps the ones after it until that run is over too, and each waits for the keyboard to rest
    // (its question would take the next key typed). Nothing looks for that moment between the
    // looks: each look that finds it not yet come sets the one after it.
    void Run_Kept()
    {
        ++Checks;
        bool First = true;
        while (!FKept.empty()) {
            if (Running() || !Own_Master()) {
                Tell_Waiting();
                return Wait(Retry_Ms);
            }
            // The window's close waits for nobody's typing.
            if (const int Left = Typing_Pause_Left(); Left > 0 && FKept.front().Reach != TCommand_Reach::Window) {
                Tell_Waiting();
                FPause.Start(Left);
                return;
            }
            FPause.Stop();
            TKept_Command K = std::move(FKept.front());
            FKept.pop_front();
            // The window's close runs alone: the others stay kept while it asks about them, and wait
            // for the keyboard to rest again when it was cancelled (else the window is gone).
            if (K.Reach == TCommand_Reach::Window) {
                Replay(K);
                if (!FKept.empty())
                    QMetaObject::invokeMethod(this, [this] { Run_Kept(); }, Qt::QueuedConnection);
                return;
            }
            TStatus_Bar *Bar = static_cast<Tfrm_main *>(parent())->StatusBar1;
            if (std::exchange(First, false))
                Bar->Set_Panel_Text(Panel_Save_Hint, QString());
            // What an editor still holds (a cell left open with typed text) is stored before the
            // check: stored only at the command's door, after it, it would be written over unseen.
            // Its question comes unbidden, and its Cancel drops the command as at the door.
            const uCommon::TUnbidden_Scope Unbidden;
            const TSettle_Round Round;
            if (!Settle_Editors())
                continue;
            if (const QString Not_Done = Why_Not_Done(K); !Not_Done.isEmpty()) {
                FNot_Done.append(Not_Done);
                continue;
            }
            Replay(K);
            // It had to wait again: it and the ones after it wait for the next look.
            if (std::exchange(Turn_Kept_Again, false)) {
                Tell_Waiting();
                return Wait(Retry_Ms);
            }
        }
        Tell_Waiting();
    }
    // A command the user gives (not a kept one's turn, nor a step of a command at work) answers the
    // note of the kept commands not done.
    void User_Command()
    {
        if (FNot_Done.isEmpty() || Depth > 0 || Replaying)
            return;
        FNot_Done.clear();
        if (FKept.empty())
            static_cast<Tfrm_main *>(parent())->StatusBar1->Clear_Panel_Note(Panel_Save_Hint);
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
    // The kept command whose turn has come, at the door again (not yet at work), and whether it was
    // kept again there.
    const TKept_Command *Turn = nullptr;
    bool Turn_Kept_Again = false;
    // A kept command's turn is under way.
    bool Replaying = false;

private:
    // How often the door looks again while a program runs or another window's loop holds the thread.
    static constexpr int Retry_Ms = 200;

    bool Running() const { return uConsole::Runs_Waited() > 0 || App_Busy() || Depth > 0 || Steps > 0; }

    // Why a kept command whose turn has come is not done, as the status bar says it; empty when it is
    // done.
    QString Why_Not_Done(const TKept_Command &K) const
    {
        // Given for a catalog that another has replaced since (the command at work opened one, or
        // one kept before this): it is not run on a catalog it was not given for.
        if (K.Catalog != FCatalog && (K.Reach == TCommand_Reach::Catalog || K.Reach == TCommand_Reach::Message ||
                                      K.Reach == TCommand_Reach::Request))
            return Local_Text_Fmt(QStringLiteral("%*: not done, another catalog was opened meanwhile"), {K.Name});
        // Given for the message current then: not run on another the user went to meanwhile.
        if (K.Reach == TCommand_Reach::Message && K.Entry != Current_Index)
            return Local_Text_Fmt(QStringLiteral("%*: not done, another message was chosen meanwhile"), {K.Name});
        // It would write over a message the user changed after giving it (typed into it in the main
        // window): what they typed last stays.
        if (!std::all_of(K.Seen.cbegin(), K.Seen.cend(), Still_As_Seen))
            return Local_Text_Fmt(QStringLiteral("%*: not done, the message was changed meanwhile"), {K.Name});
        return QString();
    }

    // A kept command whose turn has come, through the door again: its questions and windows come
    // when the user may be doing something else by now. The ones still kept say they wait for it.
    void Replay(const TKept_Command &K)
    {
        Tell_Waiting(true);
        if (!K.Work)
            return;
        const uCommon::TUnbidden_Scope Unbidden;
        const QScopedValueRollback In_Turn(Replaying, true);
        Turn = &K;
        Pass_Command_Door(K.Reach, K.Name, K.Work);
        Turn = nullptr;
    }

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

    // What the kept commands wait for, each named in the order they will run, in the panel of the save
    // hint, kept there over the texts the panel shows meanwhile until the last has run. Under_Way: one
    // kept before them runs now.
    void Tell_Waiting(bool Under_Way = false)
    {
        TStatus_Bar *Bar = static_cast<Tfrm_main *>(parent())->StatusBar1;
        if (FKept.empty()) {
            // A kept command that was not done is said until the user's next command, over what the
            // commands kept behind it showed in the panel meanwhile.
            if (FNot_Done.isEmpty())
                Bar->Clear_Panel_Note(Panel_Save_Hint);
            else
                Bar->Set_Panel_Note(Panel_Save_Hint,
                                    [Said = FNot_Done] { return Said.join(Local_Text(QStringLiteral(", "))); });
            return;
        }
        QStringList Names;
        for (const TKept_Command &K : FKept)
            Names.append(K.Name);
        const auto Listed = [Names] { return Names.join(Local_Text(QStringLiteral(", "))); };
        const QString Program = uConsole::Waited_Program();
        if (!Program.isEmpty())
            Bar->Set_Panel_Note(Panel_Save_Hint, [Listed, Program] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for %* to finish"), {Listed(), Program});
            });
        else if (Under_Way || Running() || !Own_Master())
            Bar->Set_Panel_Note(Panel_Save_Hint, [Listed] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for the running command to finish"), {Listed()});
            });
        else
            Bar->Set_Panel_Note(Panel_Save_Hint, [Listed] {
                return Local_Text_Fmt(QStringLiteral("%*: waits for a pause in typing"), {Listed()});
            });
    }

    std::deque<TKept_Command> FKept;
    // What the status bar says of the kept commands not done, until the user's next command.
    QStringList FNot_Done;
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

TDoor_Pass Enter_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Replay,
                              const TCommand_Basis &Basis)
{
    TDoor_Pass Pass;
    TCommand_Door *Door = TCommand_Door::Of(frm_main);
    // Taken at once: a command given while the editors are settled is not the kept one.
    const TKept_Command *Turn = Door ? std::exchange(Door->Turn, nullptr) : nullptr;
    if (Door && !Turn)
        Door->User_Command();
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
    if (Door->Must_Wait(Reach, Turn != nullptr)) {
        Door->Keep(Reach, Name, std::move(Replay), Basis, Turn);
        return Pass;
    }
    ++Door->Depth;
    Pass.FDoor = Door;
    Pass.FHeld = true;
    Pass.FRound = std::move(Round);
    return Pass;
}

bool Pass_Command_Door(TCommand_Reach Reach, const QString &Name, std::function<void()> Work,
                       const TCommand_Basis &Basis)
{
    const TDoor_Pass Pass = Enter_Command_Door(Reach, Name, Work, Basis);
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

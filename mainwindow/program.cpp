// The program block: the units' start-up, the forms in their fixed order, the message loop, and the
// shut-down that frees the forms and writes the recent lists.
#include "mainwindow/program.h"

#include "catalog/po_reader.h"
#include "catalog/recent_files.h"
#include "catalog/validate.h"
#include "controls/accel_marks.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/window_close_watch.h"
#include "mainwindow/app_local.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSettings>

#include <memory>
#include <vector>

namespace {
// A window owned by another is a dialog to the window system: X11 window managers keep only
// dialog and tool windows above their owner (WM_TRANSIENT_FOR), never a plain window. A plain
// window keeps its title bar and its minimize and maximize buttons.
Qt::WindowFlags Owned_Window_Flags(Qt::WindowFlags Flags)
{
    if ((Flags & Qt::WindowType_Mask) != Qt::Window)
        return Flags;
    return (Flags & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

// The windows that stay open beside another, without being modal, belong to it, so the window
// manager keeps them above it when it is clicked.
void Keep_Above_Owners()
{
    for (const TLong_Lived_Window &Row : Long_Lived_Windows()) {
        const TLong_Lived_Window *Owner = Row.Owner ? Long_Lived_Window(Row.Owner) : nullptr;
        QWidget *W = Row.Form();
        if (Owner && Owner->Form() && W)
            W->setParent(Owner->Form(), Owned_Window_Flags(W->windowFlags()));
    }
}

void Create_Forms()
{
    for (const TLong_Lived_Window &Row : Long_Lived_Windows())
        Row.Make();
    Keep_Above_Owners();
}

// Frees the forms, the last made first, each global emptied as its window goes: a window owned by
// another goes before its owner.
void Free_Forms()
{
    const std::vector<TLong_Lived_Window> &Rows = Long_Lived_Windows();
    for (auto Row = Rows.rbegin(); Row != Rows.rend(); ++Row)
        Row->Free();
}

// Qt's own dialogs keep their state (the file dialog's recent folders, sizes and columns) in a
// settings file of the user's; it lives in user/ beside the program's other settings, not in the
// home folder.
void Keep_Qt_Settings_In_Program_Folder()
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("user");
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(Format, QSettings::UserScope, Folder);
}

void Units_Start_Up()
{
    Keep_Qt_Settings_In_Program_Folder();
    uParser::Set_Error_Report(
        [](const QString &Text, const QString &Caption) { uMsgBox::Show_System_Error(Text, Caption); });
    uMsgBox::Install_Local_Error_Reporter();
    Lang_List.Load();
    Set_Progress_Text_Handler([](const QString &Text) { Set_Progress_Text(Text); });
    // While msgfmt runs the window stays painted but takes no input, and opening, closing and
    // reloading wait for it.
    static std::vector<std::unique_ptr<TBusy_Guard>> Msgfmt_Guards;
    Set_Msgfmt_Hooks({[](bool Busy) {
                          if (Busy)
                              Msgfmt_Guards.push_back(std::make_unique<TBusy_Guard>());
                          else if (!Msgfmt_Guards.empty())
                              Msgfmt_Guards.pop_back();
                      },
                      [](const QString &Message) { Show_Info(Message); }});
    Load_Recent_Lists();
}

// What waits for the user goes at a quit: the pop-up menus and every modal window, the innermost
// first. Hiding ends a dialog's own loop without its reject, which might ask something.
void Close_Modal_Windows()
{
    for (int Left = 100; Left > 0; --Left) {
        QWidget *Top = QApplication::activePopupWidget();
        if (!Top)
            Top = QApplication::activeModalWidget();
        if (!Top)
            break;
        Top->hide();
    }
}

// Once the end is asked nothing is drawn or laid out again: the windows are about to go, and a paint
// of a huge message would hold the end up. Asked of every event from the signal's own moment on,
// before the main loop hears of it.
class TEnd_Drawing_Filter : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
            return TTermination_Watch::End_Asked();
        default:
            return false;
        }
    }
};

void Units_Shut_Down()
{
    for (const QString &Message : Close_Recent_Lists())
        uMsgBox::Show_System_Error(Message, QStringLiteral("Tarnelo"));
}
}

// The program's own icon is compiled into it; its resource is named outside any namespace, where
// its initializer is.
static void Init_Program_Icon() { Q_INIT_RESOURCE(program_icon); }

QByteArray Program_Icon_Svg()
{
    Init_Program_Icon();
    QFile Icon(QStringLiteral(":/icons/tarnelo.svg"));
    return Icon.open(QIODevice::ReadOnly) ? Icon.readAll() : QByteArray();
}

// For every window, the task bar and the about box.
void Set_Program_Icon()
{
    Init_Program_Icon();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarnelo.svg")));
}

int Program_Block(const QStringList &Args)
{
    Reset_Main_State();
    uConsole::Allow_Runs();
    App_Initialized = false;
    // A damaged settings or list file is told about in the program's own box, the first time it
    // is read; the lists are read before any window exists.
    const Foundation::TDamage_Report_Scope Damage_Reports(
        [](const QString &Text) { uMsgBox::Show_Warning_Bidi(Text, Localization.Is_Rtl); });
    Units_Start_Up();
    QApplication::setApplicationName(QStringLiteral("Tarnelo"));
    Set_Program_Icon();
    Graphics::Use_Mark_Style();
    QApplication::setQuitOnLastWindowClosed(true);
    Set_Command_Line(Args);
    Create_Forms();
    // The commands reach the other windows, so they are connected once every window exists.
    Connect_Menu_Commands(frm_main);
    // A logout or a kill ends the program as Exit does, except that nothing is saved into a catalog
    // without the user's answer; the shut-down below still writes the lists and removes ~temp. It
    // waits for no answer: open questions are cancelled, every modal window and menu closes, every
    // event loop returns and no new one runs, and no window is asked whether it may close (a
    // modified template would refuse). The window closes once every loop has returned, so no
    // command still running under a question finds its catalog gone.
    uMsgBox::Set_Boxes_Cancelled(false);
    bool Signalled = false;
    TTermination_Watch Termination(true);
    // The window manager's close reaches a long step as SIGTERM does.
    TWindow_Close_Watch Close_Watch;
    TEnd_Drawing_Filter End_Drawing;
    qApp->installEventFilter(&End_Drawing);
    QObject::connect(&Termination, &TTermination_Watch::Requested, frm_main, [&Signalled] {
        Signalled = true;
        // A check or conversion still running is not waited for, and none starts.
        uConsole::End_Runs_For_Exit();
        uMsgBox::Set_Boxes_Cancelled(true);
        Close_Modal_Windows();
        // Before the message loop runs too: the loops of the start-up's boxes return at once.
        QCoreApplication::exit(0);
    });
    // Every run belongs to the main window (its close ends the program) unless a window that starts
    // one claims it.
    const uConsole::TRun_Owner_Scope Runs_Of_Main(frm_main);
    // A box at start-up (an unreadable options file) is shown before the message loop runs.
    frm_main->show();
    int Result = 0;
    if (!Signalled)
        Result = QApplication::exec();
    if (Signalled) {
        // The message loop's end lets loops run again; the shut-down's must not.
        QCoreApplication::exit(0);
        if (frm_main)
            frm_main->Close_Without_Asking();
    }
    Free_Forms();
    // What is left writes the lists and removes the temporary files: never cut short.
    Termination.End_Grace();
    Po_List.reset();
    Units_Shut_Down();
    return Result;
}

int Run_Program(int argc, char *argv[])
{
    uCommon::Survive_File_Size_Limit();
    QApplication App(argc, argv);
    return Program_Block(QApplication::arguments().mid(1));
}

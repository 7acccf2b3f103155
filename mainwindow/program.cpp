// The program block: the units' start-up, the forms in their fixed order, the message loop, and the
// shut-down that frees the forms and writes the recent lists.
#include "mainwindow/program.h"

#include "catalog/po_reader.h"
#include "catalog/recent_files.h"
#include "catalog/validate.h"
#include "controls/accel_marks.h"
#include "controls/frm_font_dialog.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/msg_box.h"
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
// The forms in creation order; the application owns them until the message loop ends.
std::vector<std::unique_ptr<QWidget>> Forms;

template <class T>
void Create_Form(T *&Global)
{
    Global = new T();
    Forms.emplace_back(Global);
}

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

// The windows that stay open beside the main window, without being modal, belong to it, so the
// window manager keeps them above it when the main window is clicked.
void Keep_Above_Main_Window()
{
    for (QWidget *W : std::initializer_list<QWidget *>{
             frm_Find_List, frm_MT, frmShow_Verify, frm_View_Source, frm_Pretty_Text, frm_Merge, frm_View_Result,
             frm_FindAndTranslate, frm_FindAndReplace, frm_Message_Editor, frm_Recent_Files_Manage,
             frm_Project_Files_Manage, frm_TM_Manager, frm_GetText_Manager, frm_HTML_Segments, frm_Array_Generate,
             frm_GoTo, frm_Keyword_Filter, frm_Import_Text, frm_Obsolet_Save, frm_Local_Test})
        if (W)
            W->setParent(frm_main, Owned_Window_Flags(W->windowFlags()));
}

void Create_Forms()
{
    Create_Form(frm_main);
    Create_Form(frm_Local_Test);
    Create_Form(frm_Intro);
    Create_Form(frm_Property);
    Create_Form(frm_Find_List);
    Create_Form(frm_MT);
    Create_Form(frmShow_Verify);
    Create_Form(frm_View_Source);
    Create_Form(frm_Pretty_Text);
    Create_Form(frm_Merge);
    Create_Form(frm_About);
    Create_Form(frm_Plural_Action_Option);
    Create_Form(frm_View_Result);
    Create_Form(frmColumns_To_Show);
    Create_Form(frm_FindAndTranslate);
    Create_Form(frm_FindAndReplace);
    Create_Form(frm_Message_Editor);
    Create_Form(frm_Recent_Files_Manage);
    Create_Form(frm_Project_Files_Manage);
    Create_Form(frm_TM_Manager);
    Create_Form(frm_Options);
    Create_Form(frm_Keywords_Select);
    Create_Form(frm_Extension_Select);
    Create_Form(frm_GetText_Manager);
    Create_Form(frm_New_Catalog);
    Create_Form(frm_Language_List);
    Create_Form(frm_Font_Dialog);
    Create_Form(frm_TipWindow);
    Create_Form(frm_HTML_Segments);
    Create_Form(frm_Reference_List);
    Create_Form(frm_Domain_List);
    Create_Form(frm_Array_Generate);
    Create_Form(frm_Escape_Manage);
    Create_Form(frm_Message_Save);
    Create_Form(frm_Line_Wrapping);
    Create_Form(frm_Message_Remove);
    Create_Form(frm_Save_Option);
    Create_Form(frm_Batch_Copy_Option);
    Create_Form(frm_GoTo);
    Create_Form(frm_Keyword_Filter);
    Create_Form(frm_Merg_Select_File);
    Create_Form(frm_Obsolet_Save);
    Create_Form(frm_TM_New);
    Create_Form(frm_Update);
    Create_Form(frm_Import_Text);
    Keep_Above_Main_Window();
}

// Frees the forms, the last created first, and clears their globals.
void Free_Forms()
{
    while (!Forms.empty())
        Forms.pop_back();
    frm_main = nullptr;
    frm_Font_Dialog = nullptr;
    frm_Local_Test = nullptr;
    frm_Intro = nullptr;
    frm_Property = nullptr;
    frm_Find_List = nullptr;
    frm_MT = nullptr;
    frmShow_Verify = nullptr;
    frm_View_Source = nullptr;
    frm_Pretty_Text = nullptr;
    frm_Merge = nullptr;
    frm_About = nullptr;
    frm_Plural_Action_Option = nullptr;
    frm_View_Result = nullptr;
    frmColumns_To_Show = nullptr;
    frm_FindAndTranslate = nullptr;
    frm_FindAndReplace = nullptr;
    frm_Message_Editor = nullptr;
    frm_Recent_Files_Manage = nullptr;
    frm_Project_Files_Manage = nullptr;
    frm_TM_Manager = nullptr;
    frm_Options = nullptr;
    frm_Keywords_Select = nullptr;
    frm_Extension_Select = nullptr;
    frm_GetText_Manager = nullptr;
    frm_New_Catalog = nullptr;
    frm_Language_List = nullptr;
    frm_TipWindow = nullptr;
    frm_HTML_Segments = nullptr;
    frm_Reference_List = nullptr;
    frm_Domain_List = nullptr;
    frm_Array_Generate = nullptr;
    frm_Escape_Manage = nullptr;
    frm_Message_Save = nullptr;
    frm_Line_Wrapping = nullptr;
    frm_Message_Remove = nullptr;
    frm_Save_Option = nullptr;
    frm_Batch_Copy_Option = nullptr;
    frm_GoTo = nullptr;
    frm_Keyword_Filter = nullptr;
    frm_Merg_Select_File = nullptr;
    frm_Obsolet_Save = nullptr;
    frm_TM_New = nullptr;
    frm_Update = nullptr;
    frm_Import_Text = nullptr;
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
    TTermination_Watch Termination;
    QObject::connect(&Termination, &TTermination_Watch::Requested, frm_main, [&Signalled] {
        Signalled = true;
        uMsgBox::Set_Boxes_Cancelled(true);
        Close_Modal_Windows();
        // Before the message loop runs too: the loops of the start-up's boxes return at once.
        QCoreApplication::exit(0);
    });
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

// The main menu's commands, the states its menus take when they open, and the recent-file items.
#include "mainwindow/main_menu.h"

#include "catalog/recent_files.h"
#include "foundation/app_path.h"
#include "foundation/ui/desktop.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/command_door.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/save_export.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar_events.h"
#include "mainwindow/suggestions.h"
#include "mainwindow/tool_bar.h"
#include "mainwindow/translation_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction *Find_Item(QMenu *Menu, const QString &Name)
{
    for (QAction *A : Menu->actions()) {
        if (A->menu() && A->menu()->objectName() == Name)
            return A->menu()->menuAction();
        if (A->objectName() == Name)
            return A;
        if (A->menu())
            if (QAction *Found = Find_Item(A->menu(), Name))
                return Found;
    }
    return nullptr;
}

// A menu of the bar applies the rules of its rows when it opens; when it closes every row it ruled
// is enabled again, so that a shortcut reaches its command, which then checks the rules itself.
void Rule_Menu(Tfrm_main *Form, const TMenu_Row &Top)
{
    QMenu *Menu = Menu_Row_Menu(*Form, Top);
    const QString Name = QString::fromLatin1(Top.Name);
    QObject::disconnect(Menu, &QMenu::aboutToShow, Form, nullptr);
    QObject::disconnect(Menu, &QMenu::aboutToHide, Form, nullptr);
    QObject::connect(Menu, &QMenu::aboutToShow, Form, [Menu, Name, Opening = Top.Opening] {
        Apply_Menu_States(Menu, Menu_Table_States(Menu_Facts(Po_List.get()), View_Option, Name));
        if (Opening)
            Opening();
    });
    QObject::connect(Menu, &QMenu::aboutToHide, Form, [Menu, Name] {
        TMenu_States All = Menu_Table_States(Menu_Facts(Po_List.get()), View_Option, Name);
        for (auto It = All.begin(); It != All.end(); ++It) {
            It->Enabled = true;
            It->Checked.reset();
        }
        Apply_Menu_States(Menu, All);
    });
}

// "File note saved." for a catalog that has no file yet.
void Show_Not_Saved() { Show_Info_Bidi(Local_Text(QStringLiteral("File note saved")) + u'.', Localization.Is_Rtl); }

// Makes Folder (beside the program) exist and the current folder; returns it.
QString Enter_Program_Folder(const QString &Name)
{
    const QString Folder = Foundation::Get_App_Path() + Name;
    QDir().mkpath(Folder);
    QDir::setCurrent(Folder);
    return Folder;
}
}

void Connect_Main_Menu(Tfrm_main *Form)
{
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        if (Row.Kind == TMenu_Kind::Menu) {
            if (!*Row.Parent)
                Rule_Menu(Form, Row);
            continue;
        }
        QAction *Item = Menu_Row_Action(*Form, Row);
        // The row's command only, in place of any connection made before. Its rules are read as it
        // is given: settling an editor at the door may change what they read (a template gets a
        // translation), and the command the user chose still runs.
        QObject::disconnect(Item, &QAction::triggered, Form, nullptr);
        QObject::connect(Item, &QAction::triggered, Form, [Form, Item, Row = &Row] {
            if (Menu_Row_Enabled(*Row, Menu_Facts(Po_List.get())))
                Pass_Command_Door(Row->Reach, Command_Name(Local_Text(QString::fromUtf8(Row->Caption))),
                                  [Form, Item, Row] { Row->Run(*Form, *Item); });
        });
    }
}

void Connect_Menu_Commands(Tfrm_main *Form)
{
    Connect_Popup_Menus(Form);
    Connect_Tool_Bar(Form);
    Connect_Status_Bar_Events(Form);
}

void Apply_Menu_States(QMenu *Menu, const TMenu_States &States)
{
    for (auto It = States.cbegin(); It != States.cend(); ++It) {
        QAction *A = Find_Item(Menu, It.key());
        if (!A)
            continue;
        A->setEnabled(It->Enabled);
        if (It->Checked)
            A->setChecked(*It->Checked);
        if (It->Visible)
            A->setVisible(*It->Visible);
    }
}

TMenu_States Main_Menu_States() { return Menu_Table_States(Menu_Facts(Po_List.get()), View_Option); }

bool Command_Enabled(const QAction *Item)
{
    const TMenu_Row *Row = Find_Menu_Row(Item->menu() ? Item->menu()->objectName() : Item->objectName());
    return !Row || Menu_Row_Enabled(*Row, Menu_Facts(Po_List.get()));
}

void Rebuild_Recent_Menu()
{
    Tfrm_main *F = frm_main;
    if (!F || !F->Recent_Menu_Dirty)
        return;
    for (QAction *A : F->mnu_File->actions())
        if (A->property("Hint").toString() == QLatin1String("|")) {
            F->mnu_File->removeAction(A);
            delete A;
        }
    // Listed after the recent-files manager, above Exit.
    QAction *Before = nullptr;
    const QList<QAction *> Items = F->mnu_File->actions();
    const qsizetype At = Items.indexOf(F->mnu_Manage_Recent);
    if (At >= 0 && At + 1 < Items.size())
        Before = Items[At + 1];
    for (const TRecent_Item &R :
         Recent_Menu_Items(Recent_Files, [](const QString &Name) { return QFileInfo::exists(Name); })) {
        // An "&" in a file name is no accelerator; the path reads left to right in any menu.
        auto *A = new QAction(Ltr_Isolate(QString(R.Caption).replace(u'&', QStringLiteral("&&"))), F->mnu_File);
        A->setData(R.Tag);
        A->setProperty("Hint", QStringLiteral("|"));
        A->setEnabled(R.Enabled);
        // The file as listed now: a command that waits for a run opens it when the list has changed.
        A->setObjectName(QStringLiteral("mnu_Recent_File"));
        Connect_Row_Command(A, [Line = Recent_Files.value(R.Tag)] {
            if (!Line.isEmpty())
                Open_File(Recent_Line_File(Line));
        });
        F->mnu_File->insertAction(Before, A);
    }
    F->Recent_Menu_Dirty = false;
}

void Open_Recent_File(qint64 Tag)
{
    if (Tag < 0 || Tag >= Recent_Files.size())
        return;
    // A file that is gone opens nothing; one whose name is not UTF-8 is named in a message.
    Open_File(Recent_Line_File(Recent_Files[Tag]));
}

void Select_Default_Project()
{
    if (!frm_main)
        return;
    TFile_Dialog &Dialog = frm_main->dlgOpen_Project;
    Dialog.InitialDir = Enter_Program_Folder(QStringLiteral("projects"));
    if (!Dialog.Execute(frm_main))
        return;
    Default_Project = Dialog.FileName;
    Options.Project.Project_File = Dialog.FileName;
    Save_Options(Options);
}

void Show_In_Message_Editor()
{
    if (!Po_List || Current_Index < 1 || !frm_Message_Editor)
        return;
    frm_Message_Editor->Open_Message(Current_Index);
}

void Show_In_Segment_Editor()
{
    if (!Po_List || Current_Index < 1 || Current_Index >= Po_List->Count() || !frm_HTML_Segments)
        return;
    frm_HTML_Segments->Show_Message_Segments(Po_List->Entry(Current_Index));
    frm_HTML_Segments->Show();
}

void Open_Catalog_In_Editor()
{
    if (!Po_List)
        return;
    if (Po_List->FileName.trimmed().isEmpty())
        Show_Not_Saved();
    else
        Open_In_External_Editor(Po_List->FileName, 1);
}

void View_Catalog_Source()
{
    if (!Po_List || !frm_View_Source)
        return;
    if (Po_List->FileName.trimmed().isEmpty()) {
        Show_Not_Saved();
        return;
    }
    frm_View_Source->Load_Source();
    frm_View_Source->Show();
    frm_View_Source->Sync_To_Index(Current_Index);
    frm_View_Source->Scroll_To_Selected();
}

void View_Pre_Saved_Catalog()
{
    if (!Po_List || !frm_View_Result)
        return;
    frm_View_Result->Load_Result();
    frm_View_Result->Show();
    frm_View_Result->Sync_To_Index(Current_Index);
}

void Show_Catalog_Properties()
{
    if (!Po_List || !frm_Property)
        return;
    frm_Property->ShowModal();
    Offer_Tifinagh_Font();
}

void Choose_Domain_Filter()
{
    if (!Po_List || !frm_Domain_List)
        return;
    // Refilled at every showing: the catalog may have been edited or reloaded since the last one.
    Po_List->Build_Domain_Index();
    frm_Domain_List->Catalog = Po_List.get();
    frm_Domain_List->Load_Domains(Po_List->Domains);
    frm_Domain_List->ShowModal();
    if (frm_Domain_List->Selected && Po_List)
        Filter_By_Domain(Domain_Filter_Text(frm_Domain_List->Selected_Text));
}

void Choose_Reference_Filter()
{
    if (!Po_List || !frm_Reference_List)
        return;
    Po_List->Build_Reference_Index();
    frm_Reference_List->Catalog = Po_List.get();
    frm_Reference_List->Load_References(Po_List->References);
    frm_Reference_List->ShowModal();
    if (frm_Reference_List->Selected && Po_List)
        Filter_By_Reference(frm_Reference_List->Selected_Text);
}

void Load_TM_From_Dialog()
{
    if (!frm_main)
        return;
    TFile_Dialog &Dialog = frm_main->dlgOpen_TM;
    Dialog.InitialDir = Enter_Program_Folder(QStringLiteral("tm"));
    if (Dialog.Execute(frm_main))
        Activate_TM(Dialog.FileName);
}

void Show_Help()
{
    const QString Page = Foundation::Get_App_Path() + QStringLiteral("docs/index.html");
    if (QFileInfo::exists(Page))
        uDesktop::Open_Document(Page);
}

void Show_About()
{
    if (!frm_About)
        return;
    frm_About->Show();
}

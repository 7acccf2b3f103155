// The main menu's commands, the states its menus take when they open, and the recent-file items.
#include "mainwindow/main_menu.h"

#include "catalog/recent_files.h"
#include "foundation/app_path.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/save_export.h"
#include "mainwindow/stand_in_forms.h"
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

#include <functional>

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

// The object names of the submenus that hold Item, innermost first.
QStringList Enclosing_Menus(const QAction *Item)
{
    QStringList Names;
    for (QObject *O : Item->associatedObjects()) {
        auto *Menu = qobject_cast<QMenu *>(O);
        while (Menu) {
            if (!Menu->objectName().isEmpty())
                Names.append(Menu->objectName());
            QMenu *Parent = nullptr;
            for (QObject *P : Menu->menuAction()->associatedObjects())
                if ((Parent = qobject_cast<QMenu *>(P)))
                    break;
            Menu = Parent;
        }
    }
    return Names;
}

// Connects Item's trigger to Handler in place of the form's own handlers.
void Take(Tfrm_main *Form, QAction *Item, std::function<void()> Handler)
{
    QObject::disconnect(Item, &QAction::triggered, Form, nullptr);
    QObject::connect(Item, &QAction::triggered, Form, [Item, Handler = std::move(Handler)] {
        if (Command_Enabled(Item))
            Handler();
    });
}

// The menu's rules run when it opens; when it closes every item it ruled is enabled again, so that a
// shortcut reaches its command, which then checks the rules itself.
void Rule_Menu(Tfrm_main *Form, QMenu *Menu, void (*Prepare)(), TMenu_States (*Rules)())
{
    QObject::disconnect(Menu, &QMenu::aboutToShow, Form, nullptr);
    QObject::disconnect(Menu, &QMenu::aboutToHide, Form, nullptr);
    QObject::connect(Menu, &QMenu::aboutToShow, Form, Prepare);
    QObject::connect(Menu, &QMenu::aboutToHide, Form, [Menu, Rules] {
        TMenu_States All = Rules();
        for (auto It = All.begin(); It != All.end(); ++It)
            It->Enabled = true;
        Apply_Menu_States(Menu, All);
    });
}

TMenu_States File_Rules() { return File_Menu_States(Menu_Facts(Po_List.get())); }
TMenu_States Edit_Rules() { return Edit_Menu_States(Menu_Facts(Po_List.get())); }
TMenu_States View_Rules() { return View_Menu_States(Menu_Facts(Po_List.get()), View_Option); }
TMenu_States Catalog_Rules() { return Catalog_Menu_States(Menu_Facts(Po_List.get())); }

// "File note saved." for a catalog that has no file yet.
void Show_Not_Saved()
{
    Show_Info_Bidi(Local_Text(QStringLiteral("File note saved")) + u'.', Localization.Is_Rtl);
}

// Makes Folder (beside the program) exist and the current folder; returns it.
QString Enter_Program_Folder(const QString &Name)
{
    const QString Folder = Foundation::Get_App_Path() + Name;
    QDir().mkpath(Folder);
    QDir::setCurrent(Folder);
    return Folder;
}

void Set_Filter(bool TView_Option::*Field, const QAction *Item)
{
    if (!Po_List)
        return;
    View_Option = TView_Option();
    View_Option.*Field = Item->isChecked();
    Apply_View_Filter();
}

template <typename TForm>
void Show_Form(TForm *Form)
{
    if (Form)
        Form->Show();
}

void Connect_Main_Menu(Tfrm_main *F)
{
    Rule_Menu(F, F->mnu_File, Prepare_File_Menu, File_Rules);
    Rule_Menu(F, F->mnu_Edit, Prepare_Edit_Menu, Edit_Rules);
    Rule_Menu(F, F->mnu_View, Prepare_View_Menu, View_Rules);
    Rule_Menu(F, F->mnu_Catalog, Prepare_Catalog_Menu, Catalog_Rules);

    // File.
    Take(F, F->mnu_New_From_Template, [] { New_Catalog_Wizard(); });
    Take(F, F->mnu_New_From_Source, [] { New_From_Source(); });
    Take(F, F->mnu_Open, [] { Open_File_Dialog(); });
    Take(F, F->mnu_Revert, [F] { F->Reload_Catalog(); });
    Take(F, F->mnu_Save, [] { Save_Catalog(); });
    Take(F, F->mnu_Save_As, [] { Save_As(QStringLiteral("PO")); });
    Take(F, F->mnu_Save_As_Mo, [] { Save_As_Mo(); });
    Take(F, F->mnu_Sava_As_Pot, [] { Save_As(QStringLiteral("POT")); });
    Take(F, F->mnu_Save_As_CSV, [] { Save_As_Csv(); });
    Take(F, F->mnu_Save_As_Text, [] { Save_As_Text(); });
    Take(F, F->mnu_Array_File, [] { Show_Form(frm_Array_Generate); });
    Take(F, F->mnu_Import_Delimited_Text, [] { Show_Import_Text(); });
    Take(F, F->mnu_Open_in_Editor, [] { Open_Catalog_In_Editor(); });
    Take(F, F->mnu_View_Po_Source, [] { View_Catalog_Source(); });
    Take(F, F->mnu_View_Result, [] { View_Pre_Saved_Catalog(); });
    Take(F, F->mnu_Properties, [] { Show_Catalog_Properties(); });
    Take(F, F->mnu_Exit, [F] { F->close(); });
    Take(F, F->mnu_Manage_Recent, [] { Show_Form(frm_Recent_Files_Manage); });

    // Edit (Go to belongs to the navigation's own wiring).
    Take(F, F->mnu_Find, [F] { F->txtFind->setFocus(); });
    Take(F, F->mnu_Find_In_files, [] { Show_Find_In_Files(); });
    Take(F, F->mnu_Find_And_Replace, [] { Show_Form(frm_FindAndReplace); });
    Take(F, F->mnu_Find_And_Translate, [] { Show_Form(frm_FindAndTranslate); });
    Take(F, F->mnu_Clear_Selected, [] { Clear_Selection(); });

    // View: the ten filter items clear the whole filter and set their one field.
    const std::pair<QAction *, bool TView_Option::*> Filter_Items[] = {
        {F->mnu_view_Hide_Obsolete, &TView_Option::Hide_Obsolete}, {F->mnu_view_Show_All, &TView_Option::Show_All},
        {F->mnu_View_Translated, &TView_Option::Translated},       {F->mnu_View_Untranslated, &TView_Option::Untranslated},
        {F->mnu_View_Plural, &TView_Option::Plural},               {F->mnu_View_Fuzzy, &TView_Option::Fuzzy},
        {F->mnu_View_Error, &TView_Option::Error},                 {F->mnu_View_Warning, &TView_Option::Warning},
        {F->mnu_View_Modified, &TView_Option::Modified},           {F->mnu_View_Selected, &TView_Option::Selected}};
    for (const auto &[Item, Field] : Filter_Items)
        Take(F, Item, [Item = Item, Field = Field] { Set_Filter(Field, Item); });
    Take(F, F->mnu_View_Domain, [] { Choose_Domain_Filter(); });
    Take(F, F->mnu_View_Reference, [] { Choose_Reference_Filter(); });
    Take(F, F->mnu_View_Keyword, [] { Show_Form(frm_Keyword_Filter); });
    Take(F, F->mnu_Message_Editor, [] { Show_In_Message_Editor(); });
    Take(F, F->mnu_Message_Segments, [] { Show_In_Segment_Editor(); });
    Take(F, F->mnu_Prity_Text_View, [] { Show_Pretty_Text(Current_Index); });
    Take(F, F->mnu_Show_Intro, [] {
        if (frm_Intro)
            frm_Intro->ShowModal();
    });

    // Catalog.
    Take(F, F->mnu_Compile, [] {
        if (Po_List)
            Show_Verify_Results(true, 1);
    });
    Take(F, F->mnu_Translation_Suggest, [] {
        if (!frm_MT)
            return;
        frm_MT->Show();
        frm_MT->Refresh();
    });
    Take(F, F->mnu_Compare, [] {
        if (Po_List)
            Show_Merge(QString());
    });
    Take(F, F->mnu_Copy_All_to_Translations, [] { Copy_All_To_Translations(); });
    Take(F, F->mnu_Remove_Comments, [] { Remove_Translator_Comments(); });
    Take(F, F->mnu_Remove_Previous, [] { Remove_Previous_Tags(); });
    Take(F, F->mnu_Unset_All_Fuzzy, [] { Clear_All_Fuzzy_Marks(); });
    Take(F, F->mnu_Clear_All_Fuzzy_Translation, [] { Delete_Fuzzy_Translations(); });
    Take(F, F->mnu_Remove_All_Obsole, [] { Remove_Obsolete_Messages(); });
    Take(F, F->mnu_Copy_Obsolet_To_File, [] {
        if (Po_List)
            Show_Form(frm_Obsolet_Save);
    });
    Take(F, F->mnu_Set_All_As_Approved, [] { Set_All_Approved(); });
    Take(F, F->mnu_Set_All_As_UnApproved, [] { Set_All_Unapproved(); });
    Take(F, F->mnu_Clear_Review_Flags, [] { Reset_Review_Flags(); });
    Take(F, F->mnu_Remove_Message, [] { Remove_Selected_Messages(); });
    Take(F, F->mnu_Save_Selecte, [] { Save_Selected_Messages(); });
    Take(F, F->mnu_Set_String_Wrapping, [] { Show_Line_Wrapping_Dialog(); });
    Take(F, F->mnu_Create_Pot, [] { Create_Pot(); });
    Take(F, F->mnu_Create_Mo, [] { Save_As_Mo(); });

    // Tools and Help.
    Take(F, F->mnu_TM_Load, [] { Load_TM_From_Dialog(); });
    Take(F, F->mnu_TM_Manager_Show, [] {
        if (!frm_TM_Manager)
            return;
        frm_TM_Manager->Show();
        frm_TM_Manager->Open();
    });
    Take(F, F->mnu_Project_Manager, [] { Show_Form(frm_Project_Files_Manage); });
    Take(F, F->mnu_Template_Editor, [] { Show_Form(frm_Array_Generate); });
    Take(F, F->mnu_Options, [] {
        if (frm_Options)
            frm_Options->ShowModal();
    });
    Take(F, F->mnu_Help_Show, [] { Show_Help(); });
    Take(F, F->mnu_About, [] { Show_About(); });
}
}

void Connect_Menu_Commands(Tfrm_main *Form)
{
    Connect_Main_Menu(Form);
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

TMenu_States Main_Menu_States()
{
    TMenu_States All = File_Rules();
    All.insert(Edit_Rules());
    All.insert(View_Rules());
    All.insert(Catalog_Rules());
    return All;
}

bool Command_Enabled(const QAction *Item)
{
    const TMenu_States All = Main_Menu_States();
    QStringList Names = Enclosing_Menus(Item);
    Names.prepend(Item->menu() ? Item->menu()->objectName() : Item->objectName());
    for (const QString &Name : Names) {
        const auto It = All.constFind(Name);
        if (It != All.cend() && !It->Enabled)
            return false;
    }
    return true;
}

void Prepare_File_Menu()
{
    if (!frm_main)
        return;
    Apply_Menu_States(frm_main->mnu_File, File_Rules());
    Rebuild_Recent_Menu();
}

void Prepare_Edit_Menu()
{
    if (frm_main)
        Apply_Menu_States(frm_main->mnu_Edit, Edit_Rules());
}

void Prepare_View_Menu()
{
    if (frm_main)
        Apply_Menu_States(frm_main->mnu_View, View_Rules());
}

void Prepare_Catalog_Menu()
{
    if (frm_main)
        Apply_Menu_States(frm_main->mnu_Catalog, Catalog_Rules());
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
    for (const TRecent_Item &R : Recent_Menu_Items(Recent_Files, [](const QString &Name) { return QFileInfo::exists(Name); })) {
        // An "&" in a file name is no accelerator.
        auto *A = new QAction(QString(R.Caption).replace(u'&', QStringLiteral("&&")), F->mnu_File);
        A->setProperty("Tag", R.Tag);
        A->setProperty("Hint", QStringLiteral("|"));
        A->setEnabled(R.Enabled);
        const qint64 Tag = R.Tag;
        QObject::connect(A, &QAction::triggered, F, [Tag] { Open_Recent_File(Tag); });
        F->mnu_File->insertAction(Before, A);
    }
    F->Recent_Menu_Dirty = false;
}

void Open_Recent_File(qint64 Tag)
{
    if (!Confirm_Save_Changes())
        return;
    if (Tag < 0 || Tag >= Recent_Files.size())
        return;
    const QString Name = Recent_Line_File(Recent_Files[Tag]);
    if (QFileInfo::exists(Name))
        Open_File(Name);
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
    frm_Message_Editor->Show();
    frm_Message_Editor->Load_Message(Current_Index);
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
        Foundation::Open_Document(Page);
}

void Show_About()
{
    if (!frm_About)
        return;
    frm_About->Show();
    if (frm_main)
        frm_main->activateWindow();
    Process_Messages();
    frm_About->setFocus();
}

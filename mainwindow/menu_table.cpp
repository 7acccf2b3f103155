// The rows of the main menu: File, Edit, View, Catalog, Tools and Help, with the command and the
// enable and tick rules of every item.
#include "mainwindow/menu_table.h"

#include "foundation/local_text.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_columns_to_show.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/navigation.h"
#include "mainwindow/save_export.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/tool_bar.h"
#include "mainwindow/translation_edit.h"

#include <QAction>
#include <QMenu>

namespace {
using enum TMenu_Kind;
using enum TCommand_Reach;
using F = Tfrm_main;

// A null form is skipped.
template <typename TForm>
void Show_Form(TForm *Form)
{
    if (Form)
        Form->Show();
}

// Each filter item clears the whole filter and sets its one field from its own tick.
template <bool TView_Option::*Field>
void Set_Filter(Tfrm_main &, QAction &Item)
{
    // Without a catalog nothing changes, not even the view.
    if (!Po_List)
        return;
    // A default-built TView_Option has every flag false, Hide_Obsolete included, and all three
    // text filters inactive. Choosing Fuzzy therefore leaves Fuzzy as the only field set and drops
    // any domain, reference or keyword filter.
    View_Option = TView_Option();
    // The field follows the item's own tick, so an item that is not ticked leaves every field
    // false.
    View_Option.*Field = Item.isChecked();
    Apply_View_Filter();
}

// Each field gets its own function from the member pointer in the template argument, so a row can
// hold it as a plain rule that reads the view.
template <bool TView_Option::*Field>
bool Ticked_By(const TView_Option &View)
{
    return View.*Field;
}

// Every catalog rule is false without a catalog, whatever the counts hold.
bool With_Catalog(const TMenu_Facts &C) { return C.Has_Catalog; }
// The counting rules need at least one entry of their kind. For example, Translated 0 greys out
// the Translated view.
bool Any_Translated(const TMenu_Facts &C) { return C.Has_Catalog && C.Translated >= 1; }
bool Any_Untranslated(const TMenu_Facts &C) { return C.Has_Catalog && C.Untranslated >= 1; }
bool Any_Plural(const TMenu_Facts &C) { return C.Has_Catalog && C.Plural >= 1; }
bool Any_Fuzzy(const TMenu_Facts &C) { return C.Has_Catalog && C.Fuzzy >= 1; }
bool Any_Obsolete(const TMenu_Facts &C) { return C.Has_Catalog && C.Obsolete >= 1; }
bool Any_Loaded_Error(const TMenu_Facts &C) { return C.Has_Catalog && C.Has_Loaded_Errors; }
bool Any_Warning(const TMenu_Facts &C) { return C.Has_Catalog && C.Has_Warnings; }
bool Is_Modified(const TMenu_Facts &C) { return C.Has_Catalog && C.Modified; }
bool Any_Reference(const TMenu_Facts &C) { return C.Has_Catalog && C.Has_References; }
bool Any_Domain(const TMenu_Facts &C) { return C.Has_Catalog && C.Has_Domains; }
// Removing messages is for a template that nobody has translated yet.
bool Untouched_Template(const TMenu_Facts &C) { return C.Has_Catalog && C.Is_Pot && C.Translated == 0 && C.Fuzzy == 0; }

// These tick rules read the view filter rather than the catalog, so a filter item shows ticked
// while its text filter is active.
bool Domain_Active(const TView_Option &V) { return V.Domain.Active; }
bool Reference_Active(const TView_Option &V) { return V.Reference.Active; }
bool Keyword_Active(const TView_Option &V) { return V.Keyword.Active; }

// The designated initializers in each row must follow TMenu_Row's member order, as C++20 requires.
// Each row finds its parent by Parent matching a Name, and Find_Menu_Row returns the first row
// with a given name, so names must stay unique.
const TMenu_Row Rows[] = {
    // ---- File ----
    {.Kind = Menu,
     .Name = "mnu_File",
     .Caption = Local_Text_Noop("File"),
     .Menu_Field = &F::mnu_File,
     .Opening = Rebuild_Recent_Menu,
     .Reach = Entry},
    {.Name = "mnu_New_From_Template",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("New from File"),
     .Added = "...",
     .Item_Field = &F::mnu_New_From_Template,
     .Run = [](F &, QAction &) { New_Catalog_Wizard(); },
     .Reach = Open},
    {.Name = "mnu_New_From_Source",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("New from Source Code Files"),
     .Added = "...",
     .Item_Field = &F::mnu_New_From_Source,
     .Run = [](F &, QAction &) { New_From_Source(); },
     .Reach = Open},
    {.Name = "mnu_Open",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("&Open"),
     .Added = "...",
     .Shortcut = "Ctrl+O",
     .Item_Field = &F::mnu_Open,
     .Run = [](F &, QAction &) { Open_File_Dialog(); },
     .Reach = Open},
    {.Name = "mnu_Revert",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Revert to Saved"),
     .Item_Field = &F::mnu_Revert,
     .Run = [](F &Form, QAction &) { Form.Reload_Catalog(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Save",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("&Save"),
     .Shortcut = "Ctrl+S",
     .Item_Field = &F::mnu_Save,
     .Run = [](F &, QAction &) { Save_Catalog(); },
     .Enabled = With_Catalog,
     .Reach = Catalog,
     .Separator_Before = true},
    {.Name = "mnu_Save_As",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Save &As"),
     .Added = "...",
     .Item_Field = &F::mnu_Save_As,
     .Run = [](F &, QAction &) { Save_As(QStringLiteral("PO")); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Kind = Menu,
     .Name = "mnu_Export",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Export"),
     .Menu_Field = &F::mnu_Export,
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Save_As_Mo",
     .Parent = "mnu_Export",
     .Caption = Local_Text_Noop("Gettext Mo File"),
     .Item_Field = &F::mnu_Save_As_Mo,
     .Run = [](F &, QAction &) { Save_As_Mo(); },
     .Reach = Catalog},
    {.Name = "mnu_Sava_As_Pot",
     .Parent = "mnu_Export",
     .Caption = Local_Text_Noop("Gettext Pot File"),
     .Item_Field = &F::mnu_Sava_As_Pot,
     .Run = [](F &, QAction &) { Save_As(QStringLiteral("POT")); },
     .Reach = Catalog},
    {.Name = "mnu_Save_As_CSV",
     .Parent = "mnu_Export",
     .Caption = Local_Text_Noop("CSV File"),
     .Item_Field = &F::mnu_Save_As_CSV,
     .Run = [](F &, QAction &) { Save_As_Csv(); },
     .Reach = Catalog},
    {.Name = "mnu_Save_As_Text",
     .Parent = "mnu_Export",
     .Caption = Local_Text_Noop("Text File"),
     .Item_Field = &F::mnu_Save_As_Text,
     .Run = [](F &, QAction &) { Save_As_Text(); },
     .Reach = Catalog},
    {.Name = "mnu_Array_File",
     .Parent = "mnu_Export",
     .Caption = Local_Text_Noop("Using Template"),
     .Item_Field = &F::mnu_Array_File,
     .Run = [](F &, QAction &) { Show_Form(frm_Array_Generate); },
     .Reach = Entry},
    {.Kind = Menu,
     .Name = "mnu_Import",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Import"),
     .Menu_Field = &F::mnu_Import,
     .Reach = Entry},
    {.Name = "mnu_Import_Delimited_Text",
     .Parent = "mnu_Import",
     .Caption = Local_Text_Noop("Delimited Text"),
     .Added = " ..",
     .Item_Field = &F::mnu_Import_Delimited_Text,
     .Run = [](F &, QAction &) { Show_Import_Text(); },
     .Reach = Open},
    {.Name = "mnu_Open_in_Editor",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Open in External Editor"),
     .Item_Field = &F::mnu_Open_in_Editor,
     .Run = [](F &, QAction &) { Open_Catalog_In_Editor(); },
     .Enabled = With_Catalog,
     .Reach = Entry,
     .Separator_Before = true},
    {.Kind = Menu,
     .Name = "mnu_File_view",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("File View"),
     .Menu_Field = &F::mnu_File_view,
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_View_Po_Source",
     .Parent = "mnu_File_view",
     .Caption = Local_Text_Noop("View Catalog Source"),
     .Item_Field = &F::mnu_View_Po_Source,
     .Run = [](F &, QAction &) { View_Catalog_Source(); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_View_Result",
     .Parent = "mnu_File_view",
     .Caption = Local_Text_Noop("Preview Pre-Saved Catalog"),
     .Item_Field = &F::mnu_View_Result,
     .Run = [](F &, QAction &) { View_Pre_Saved_Catalog(); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Properties",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Properties"),
     .Added = "...",
     .Item_Field = &F::mnu_Properties,
     .Run = [](F &, QAction &) { Show_Catalog_Properties(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    // The recent files are listed after this item, and Exit stays the last item of the menu.
    {.Name = "mnu_Manage_Recent",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("Recent Files"),
     .Added = "...",
     .Item_Field = &F::mnu_Manage_Recent,
     .Run = [](F &, QAction &) { Show_Form(frm_Recent_Files_Manage); },
     .Reach = Entry,
     .Separator_Before = true},
    {.Name = "mnu_Exit",
     .Parent = "mnu_File",
     .Caption = Local_Text_Noop("E&xit"),
     .Item_Field = &F::mnu_Exit,
     .Run = [](F &Form, QAction &) { Form.close(); },
     .Reach = Window,
     .Separator_Before = true},

    // ---- Edit ----
    {.Kind = Menu, .Name = "mnu_Edit", .Caption = Local_Text_Noop("Edit"), .Menu_Field = &F::mnu_Edit, .Reach = Entry},
    {.Name = "mnu_Find",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("Find"),
     .Shortcut = "Ctrl+F",
     .Item_Field = &F::mnu_Find,
     .Run = [](F &Form, QAction &) { Form.txtFind->setFocus(); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Find_In_files",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("Find in Files"),
     .Item_Field = &F::mnu_Find_In_files,
     .Run = [](F &, QAction &) { Show_Find_In_Files(); },
     .Reach = Entry},
    {.Name = "mnu_Find_And_Replace",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("&Replace"),
     .Added = "...",
     .Shortcut = "Ctrl+H",
     .Item_Field = &F::mnu_Find_And_Replace,
     .Run = [](F &, QAction &) { Show_Form(frm_FindAndReplace); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Find_And_Translate",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("Find && &Translate"),
     .Shortcut = "Ctrl+M",
     .Item_Field = &F::mnu_Find_And_Translate,
     .Run = [](F &, QAction &) { Show_Form(frm_FindAndTranslate); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_GoTo",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("Go to"),
     .Added = "...",
     .Shortcut = "Ctrl+G",
     .Item_Field = &F::mnu_GoTo,
     .Run = [](F &, QAction &) { Show_GoTo_Dialog(false); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Clear_Selected",
     .Parent = "mnu_Edit",
     .Caption = Local_Text_Noop("Clear Selection Marks"),
     .Item_Field = &F::mnu_Clear_Selected,
     .Run = [](F &, QAction &) { Clear_Selection(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},

    // ---- View: the ten filter items are one radio group ----
    {.Kind = Menu, .Name = "mnu_View", .Caption = Local_Text_Noop("View"), .Menu_Field = &F::mnu_View, .Reach = Entry},
    {.Kind = Radio,
     .Name = "mnu_view_Hide_Obsolete",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Show All (Hide Obsolete)"),
     .Item_Field = &F::mnu_view_Hide_Obsolete,
     .Run = Set_Filter<&TView_Option::Hide_Obsolete>,
     .Enabled = With_Catalog,
     .Checked = Ticked_By<&TView_Option::Hide_Obsolete>,
     .Reach = Catalog,
     .Ticked = true},
    {.Kind = Radio,
     .Name = "mnu_view_Show_All",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Show All"),
     .Item_Field = &F::mnu_view_Show_All,
     .Run = Set_Filter<&TView_Option::Show_All>,
     .Enabled = With_Catalog,
     .Checked = Ticked_By<&TView_Option::Show_All>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Translated",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Translated"),
     .Item_Field = &F::mnu_View_Translated,
     .Run = Set_Filter<&TView_Option::Translated>,
     .Enabled = Any_Translated,
     .Checked = Ticked_By<&TView_Option::Translated>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Untranslated",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Untranslated"),
     .Item_Field = &F::mnu_View_Untranslated,
     .Run = Set_Filter<&TView_Option::Untranslated>,
     .Enabled = Any_Untranslated,
     .Checked = Ticked_By<&TView_Option::Untranslated>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Plural",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Plural"),
     .Item_Field = &F::mnu_View_Plural,
     .Run = Set_Filter<&TView_Option::Plural>,
     .Enabled = Any_Plural,
     .Checked = Ticked_By<&TView_Option::Plural>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Fuzzy",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Fuzzy"),
     .Item_Field = &F::mnu_View_Fuzzy,
     .Run = Set_Filter<&TView_Option::Fuzzy>,
     .Enabled = Any_Fuzzy,
     .Checked = Ticked_By<&TView_Option::Fuzzy>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Error",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Errors"),
     .Item_Field = &F::mnu_View_Error,
     .Run = Set_Filter<&TView_Option::Error>,
     .Enabled = Any_Loaded_Error,
     .Checked = Ticked_By<&TView_Option::Error>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Warning",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Warnings"),
     .Item_Field = &F::mnu_View_Warning,
     .Run = Set_Filter<&TView_Option::Warning>,
     .Enabled = Any_Warning,
     .Checked = Ticked_By<&TView_Option::Warning>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Modified",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Modified"),
     .Item_Field = &F::mnu_View_Modified,
     .Run = Set_Filter<&TView_Option::Modified>,
     .Enabled = Is_Modified,
     .Checked = Ticked_By<&TView_Option::Modified>,
     .Reach = Catalog},
    {.Kind = Radio,
     .Name = "mnu_View_Selected",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Selected"),
     .Item_Field = &F::mnu_View_Selected,
     .Run = Set_Filter<&TView_Option::Selected>,
     .Enabled = With_Catalog,
     .Checked = Ticked_By<&TView_Option::Selected>,
     .Reach = Catalog},
    {.Kind = Check,
     .Name = "mnu_View_Domain",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Filter by Domain"),
     .Added = "..",
     .Item_Field = &F::mnu_View_Domain,
     .Run = [](F &, QAction &) { Choose_Domain_Filter(); },
     .Enabled = Any_Domain,
     .Checked = Domain_Active,
     .Reach = Catalog,
     .Separator_Before = true},
    {.Kind = Check,
     .Name = "mnu_View_Reference",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Filter by Reference"),
     .Added = "..",
     .Item_Field = &F::mnu_View_Reference,
     .Run = [](F &, QAction &) { Choose_Reference_Filter(); },
     .Enabled = Any_Reference,
     .Checked = Reference_Active,
     .Reach = Catalog},
    {.Kind = Check,
     .Name = "mnu_View_Keyword",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Filter by Keyword"),
     .Added = "..",
     .Item_Field = &F::mnu_View_Keyword,
     .Run = [](F &, QAction &) { Show_Form(frm_Keyword_Filter); },
     .Enabled = With_Catalog,
     .Checked = Keyword_Active,
     .Reach = Catalog},
    {.Name = "mnu_Show_Colomns",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Columns"),
     .Added = "..",
     .Item_Field = &F::mnu_Show_Colomns,
     .Run = [](F &, QAction &) { Show_Columns_Dialog(); },
     .Enabled = With_Catalog,
     .Reach = Catalog,
     .Separator_Before = true},
    {.Name = "mnu_Message_Editor",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Message Editor"),
     .Shortcut = "Ctrl+F5",
     .Item_Field = &F::mnu_Message_Editor,
     .Run = [](F &, QAction &) { Show_In_Message_Editor(); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Message_Segments",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Tagged Text Editor"),
     .Shortcut = "Ctrl+F6",
     .Item_Field = &F::mnu_Message_Segments,
     .Run = [](F &, QAction &) { Show_In_Segment_Editor(); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Prity_Text_View",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Pretty Text"),
     .Shortcut = "Ctrl+F7",
     .Item_Field = &F::mnu_Prity_Text_View,
     .Run = [](F &, QAction &) { Show_Pretty_Text(Current_Index); },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Show_Intro",
     .Parent = "mnu_View",
     .Caption = Local_Text_Noop("Introductory Window"),
     .Shortcut = "F8",
     .Item_Field = &F::mnu_Show_Intro,
     .Run =
         [](F &, QAction &) {
             // Without the start window the key or item does nothing.
             if (frm_Intro)
                 frm_Intro->ShowModal();
         },
     // Greyed in the View menu without a catalog like the rest of it, but F8 brings the start
     // window back when no catalog is open, which is when it is needed.
     .Enabled = With_Catalog,
     .Key_Ignores_Rule = true,
     .Reach = Catalog},

    // ---- Catalog ----
    {.Kind = Menu,
     .Name = "mnu_Catalog",
     .Caption = Local_Text_Noop("Catalog"),
     .Menu_Field = &F::mnu_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Compile",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Validate Translation"),
     .Added = "..",
     .Item_Field = &F::mnu_Compile,
     .Run =
         [](F &, QAction &) {
             // The item is disabled without a catalog, but F8-style keys and direct calls can
             // still arrive, so the run checks again.
             if (Po_List)
                 Show_Verify_Results(true, 1);
         },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Translation_Suggest",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Translation Suggestion"),
     .Added = "..",
     .Item_Field = &F::mnu_Translation_Suggest,
     .Run =
         [](F &, QAction &) {
             // Without the suggestion window the item does nothing.
             if (!frm_MT)
                 return;
             // Shown first, then refreshed, so the refresh works on the visible window.
             frm_MT->Show();
             frm_MT->Refresh();
         },
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Compare",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Update/Merge from File"),
     .Added = "..",
     .Item_Field = &F::mnu_Compare,
     .Run =
         [](F &, QAction &) {
             // The merge window is opened with an empty file name.
             if (Po_List)
                 Show_Merge(QString());
         },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Kind = Menu,
     .Name = "mnu_Catalog_Mangment",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Catalog Management"),
     .Menu_Field = &F::mnu_Catalog_Mangment,
     .Enabled = With_Catalog,
     .Reach = Entry},
    {.Name = "mnu_Copy_All_to_Translations",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Copy All Messages to Translations"),
     .Added = "..",
     .Item_Field = &F::mnu_Copy_All_to_Translations,
     .Run = [](F &, QAction &) { Copy_All_To_Translations(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Remove_Comments",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Remove All Comments"),
     .Added = "..",
     .Item_Field = &F::mnu_Remove_Comments,
     .Run = [](F &, QAction &) { Remove_Translator_Comments(); },
     .Reach = Catalog},
    {.Name = "mnu_Remove_Previous",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Remove Previous Tags"),
     .Added = "..",
     .Item_Field = &F::mnu_Remove_Previous,
     .Run = [](F &, QAction &) { Remove_Previous_Tags(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Kind = Menu,
     .Name = "mnu_Edit_Fuzzy",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Manage Fuzzy Translations"),
     .Menu_Field = &F::mnu_Edit_Fuzzy,
     .Enabled = Any_Fuzzy,
     .Reach = Entry},
    {.Name = "mnu_Unset_All_Fuzzy",
     .Parent = "mnu_Edit_Fuzzy",
     .Caption = Local_Text_Noop("Set All Fuzzy Translations as Not-Fuzzy"),
     .Added = "..",
     .Item_Field = &F::mnu_Unset_All_Fuzzy,
     .Run = [](F &, QAction &) { Clear_All_Fuzzy_Marks(); },
     .Reach = Catalog},
    {.Name = "mnu_Clear_All_Fuzzy_Translation",
     .Parent = "mnu_Edit_Fuzzy",
     .Caption = Local_Text_Noop("Remove All Fuzzy Translation"),
     .Added = "..",
     .Item_Field = &F::mnu_Clear_All_Fuzzy_Translation,
     .Run = [](F &, QAction &) { Delete_Fuzzy_Translations(); },
     .Reach = Catalog},
    {.Kind = Menu,
     .Name = "mnu_Edit_Obsolete",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Manage Obsolete Messages"),
     .Menu_Field = &F::mnu_Edit_Obsolete,
     .Enabled = Any_Obsolete,
     .Reach = Entry},
    {.Name = "mnu_Remove_All_Obsole",
     .Parent = "mnu_Edit_Obsolete",
     .Caption = Local_Text_Noop("Remove All Obsolete Messages"),
     .Added = "..",
     .Item_Field = &F::mnu_Remove_All_Obsole,
     .Run = [](F &, QAction &) { Remove_Obsolete_Messages(); },
     .Reach = Catalog},
    {.Name = "mnu_Copy_Obsolet_To_File",
     .Parent = "mnu_Edit_Obsolete",
     .Caption = Local_Text_Noop("Save Obsolete Messages to a Separate File"),
     .Added = "..",
     .Item_Field = &F::mnu_Copy_Obsolet_To_File,
     .Run =
         [](F &, QAction &) {
             // The save window opens only with a catalog. The item itself has no rule, and its
             // parents' rules apply through Menu_Row_Enabled.
             if (Po_List)
                 Show_Form(frm_Obsolet_Save);
         },
     .Reach = Catalog},
    {.Kind = Menu,
     .Name = "mnu_Manage_Approved",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Manage Approval / Rejection"),
     .Menu_Field = &F::mnu_Manage_Approved,
     .Reach = Entry},
    {.Name = "mnu_Set_All_As_Approved",
     .Parent = "mnu_Manage_Approved",
     .Caption = Local_Text_Noop("Set All As Approved"),
     .Added = "..",
     .Item_Field = &F::mnu_Set_All_As_Approved,
     .Run = [](F &, QAction &) { Set_All_Approved(); },
     .Reach = Catalog},
    {.Name = "mnu_Set_All_As_UnApproved",
     .Parent = "mnu_Manage_Approved",
     .Caption = Local_Text_Noop("Set All As Unapproved"),
     .Added = "..",
     .Item_Field = &F::mnu_Set_All_As_UnApproved,
     .Run = [](F &, QAction &) { Set_All_Unapproved(); },
     .Reach = Catalog},
    {.Name = "mnu_Clear_Review_Flags",
     .Parent = "mnu_Manage_Approved",
     .Caption = Local_Text_Noop("Clear All Review Flags"),
     .Added = "..",
     .Item_Field = &F::mnu_Clear_Review_Flags,
     .Run = [](F &, QAction &) { Reset_Review_Flags(); },
     .Reach = Catalog},
    {.Name = "mnu_Remove_Message",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Remove Selected Messages (Untranslated POT Only)"),
     .Added = "..",
     .Item_Field = &F::mnu_Remove_Message,
     .Run = [](F &, QAction &) { Remove_Selected_Messages(); },
     .Enabled = Untouched_Template,
     .Reach = Catalog},
    {.Name = "mnu_Save_Selecte",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Save Selected Messages"),
     .Added = "..",
     .Item_Field = &F::mnu_Save_Selecte,
     .Run = [](F &, QAction &) { Save_Selected_Messages(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Set_String_Wrapping",
     .Parent = "mnu_Catalog_Mangment",
     .Caption = Local_Text_Noop("Set Page Width of Catalog File"),
     .Added = "..",
     .Item_Field = &F::mnu_Set_String_Wrapping,
     .Run = [](F &, QAction &) { Show_Line_Wrapping_Dialog(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Create_Pot",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Create POT File"),
     .Added = "..",
     .Item_Field = &F::mnu_Create_Pot,
     .Run = [](F &, QAction &) { Create_Pot(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},
    {.Name = "mnu_Create_Mo",
     .Parent = "mnu_Catalog",
     .Caption = Local_Text_Noop("Create MO File"),
     .Added = "..",
     .Item_Field = &F::mnu_Create_Mo,
     .Run = [](F &, QAction &) { Save_As_Mo(); },
     .Enabled = With_Catalog,
     .Reach = Catalog},

    // ---- Tools ----
    {.Kind = Menu,
     .Name = "mnu_Tools",
     .Caption = Local_Text_Noop("Tools"),
     .Menu_Field = &F::mnu_Tools,
     .Reach = Entry},
    {.Kind = Menu,
     .Name = "mn_TM",
     .Parent = "mnu_Tools",
     .Caption = Local_Text_Noop("Translation Memory"),
     .Menu_Field = &F::mn_TM,
     .Reach = Entry},
    {.Name = "mnu_TM_Load",
     .Parent = "mn_TM",
     .Caption = Local_Text_Noop("Load"),
     .Added = "..",
     .Item_Field = &F::mnu_TM_Load,
     .Run = [](F &, QAction &) { Load_TM_From_Dialog(); },
     .Reach = Catalog},
    {.Name = "mnu_TM_Manager_Show",
     .Parent = "mn_TM",
     .Caption = Local_Text_Noop("Translation Memory Manager"),
     .Added = "..",
     .Item_Field = &F::mnu_TM_Manager_Show,
     .Run =
         [](F &, QAction &) {
             // Without the manager window the item does nothing.
             if (!frm_TM_Manager)
                 return;
             // Shown first, then Open is called on the visible window.
             frm_TM_Manager->Show();
             frm_TM_Manager->Open();
         },
     .Reach = Entry},
    {.Name = "mnu_Project_Manager",
     .Parent = "mnu_Tools",
     .Caption = Local_Text_Noop("Project Manager"),
     .Added = "..",
     .Item_Field = &F::mnu_Project_Manager,
     .Run = [](F &, QAction &) { Show_Form(frm_Project_Files_Manage); },
     .Reach = Entry},
    {.Name = "mnu_Template_Editor",
     .Parent = "mnu_Tools",
     .Caption = Local_Text_Noop("Template Editor"),
     .Added = "..",
     .Item_Field = &F::mnu_Template_Editor,
     .Run = [](F &, QAction &) { Show_Form(frm_Array_Generate); },
     .Reach = Entry},
    {.Name = "mnu_Options",
     .Parent = "mnu_Tools",
     .Caption = Local_Text_Noop("Options"),
     .Added = "..",
     .Item_Field = &F::mnu_Options,
     .Run =
         [](F &, QAction &) {
             // The options dialog is modal, and without it the item does nothing.
             if (frm_Options)
                 frm_Options->ShowModal();
         },
     .Reach = Catalog},

    // ---- Help ----
    {.Kind = Menu, .Name = "mnu_Help", .Caption = Local_Text_Noop("&Help"), .Menu_Field = &F::mnu_Help, .Reach = Entry},
    {.Name = "mnu_Help_Show",
     .Parent = "mnu_Help",
     .Caption = Local_Text_Noop("Help"),
     .Item_Field = &F::mnu_Help_Show,
     .Run = [](F &, QAction &) { Show_Help(); },
     .Reach = Entry},
    {.Name = "mnu_About",
     .Parent = "mnu_Help",
     .Caption = Local_Text_Noop("About Tarnelo"),
     .Item_Field = &F::mnu_About,
     .Run = [](F &, QAction &) { Show_About(); },
     .Reach = Entry},
};

// Linear search over Rows for the row whose Name equals this row's Parent. A Parent that names no
// row gives null, so that row counts as its own top.
const TMenu_Row *Parent_Row(const TMenu_Row &Row)
{
    // A Parent with no characters marks a top-level menu.
    if (!*Row.Parent)
        return nullptr;
    for (const TMenu_Row &Up : Rows)
        if (qstrcmp(Up.Name, Row.Parent) == 0)
            return &Up;
    return nullptr;
}
}

// A view over the static table, so it stays valid for the whole program.
std::span<const TMenu_Row> Main_Menu_Table() { return Rows; }

// Linear search by object name compared as Latin-1. The first match wins, and an unknown name
// gives null.
const TMenu_Row *Find_Menu_Row(QStringView Name)
{
    for (const TMenu_Row &Row : Rows)
        if (Name == QLatin1StringView(Row.Name))
            return &Row;
    return nullptr;
}

// Climbs Parent links to the top-level menu. For example, mnu_Unset_All_Fuzzy goes to
// mnu_Edit_Fuzzy, then mnu_Catalog_Mangment, then mnu_Catalog, and "mnu_Catalog" is returned. A
// top row returns its own name.
QString Top_Menu_Of(const TMenu_Row &Row)
{
    const TMenu_Row *Top = &Row;
    // Stops at the first row that has no parent row.
    while (const TMenu_Row *Up = Parent_Row(*Top))
        Top = Up;
    return QString::fromLatin1(Top->Name);
}

// Only Menu rows have a menu; item rows give null.
QMenu *Menu_Row_Menu(const Tfrm_main &Form, const TMenu_Row &Row)
{
    if (Row.Kind != TMenu_Kind::Menu)
        return nullptr;
    // Menu_Field is used when the row has one. Otherwise the form's children are searched by
    // object name, which can also give null.
    return Row.Menu_Field ? Form.*Row.Menu_Field : Form.findChild<QMenu *>(QString::fromLatin1(Row.Name));
}

// For a submenu this is the menu's menuAction, so submenus are enabled and ticked through the same
// QAction interface as items.
QAction *Menu_Row_Action(const Tfrm_main &Form, const TMenu_Row &Row)
{
    if (Row.Kind == TMenu_Kind::Menu) {
        QMenu *Menu = Menu_Row_Menu(Form, Row);
        // Null when the submenu could not be found.
        return Menu ? Menu->menuAction() : nullptr;
    }
    // Item_Field is used when set, otherwise a child QAction with the row's name. The result may
    // be null.
    return Row.Item_Field ? Form.*Row.Item_Field : Form.findChild<QAction *>(QString::fromLatin1(Row.Name));
}

// Only Caption goes through Local_Text; Added is appended as it stands. For example, "&Open" plus
// "..." becomes "&Open..." before translation of the first part.
QString Menu_Row_Text(const TMenu_Row &Row)
{
    return Local_Text(QString::fromUtf8(Row.Caption)) + QString::fromUtf8(Row.Added);
}

// Gives one state per row that has a rule, keyed by object name. Only the row's own rule is used
// here; the rules of its parent menus are not combined, unlike Menu_Row_Enabled.
TMenu_States Menu_Table_States(const TMenu_Facts &Facts, const TView_Option &View, const QString &Top)
{
    TMenu_States States;
    for (const TMenu_Row &Row : Rows) {
        // A row with neither rule gets no entry, so its item keeps whatever state it has.
        if (!Row.Enabled && !Row.Checked)
            continue;
        // A non-empty Top limits the result to the rows under that one top-level menu, such as
        // "mnu_View" when that menu opens.
        if (!Top.isEmpty() && Top_Menu_Of(Row) != Top)
            continue;
        TMenu_Item_State S;
        // Without an Enabled rule the row is enabled. For example, mnu_View_Fuzzy is disabled when
        // the catalog has Fuzzy 0.
        S.Enabled = !Row.Enabled || Row.Enabled(Facts);
        // Checked stays unset for rows with no tick rule, so their tick is left alone.
        if (Row.Checked)
            S.Checked = Row.Checked(View);
        States.insert(QString::fromLatin1(Row.Name), S);
    }
    return States;
}

// The main menu table is searched first, then the pop-up command table. A name in neither gives
// nullopt.
std::optional<TCommand_Reach> Command_Row_Reach(QStringView Name)
{
    if (const TMenu_Row *Row = Find_Menu_Row(Name))
        return Row->Reach.Value;
    for (const TCommand_Row &Row : Popup_Command_Table())
        if (Name == QLatin1StringView(Row.Name))
            return Row.Reach.Value;
    return std::nullopt;
}

// Every command connected here gets its reach from the tables, keyed by the action's object name.
void Connect_Row_Command(QAction *Item, std::function<void()> Work)
{
    // A null action is ignored.
    if (!Item)
        return;
    const std::optional<TCommand_Reach> Reach = Command_Row_Reach(Item->objectName());
    // A missing row is reported through qCritical but is not fatal: the command is still
    // connected, with Catalog reach.
    if (!Reach)
        qCritical("The command \"%s\" (%s) has no row in the command tables", qPrintable(Item->text()),
                  qPrintable(Item->objectName()));
    Connect_Command(Item, Reach.value_or(TCommand_Reach::Catalog), std::move(Work));
}

// A row is enabled only if its own rule and the rule of every menu above it pass. Key_Ignores_Rule
// lifts only the row's own rule. mnu_Show_Intro therefore passes without a catalog, because
// mnu_View above it has no rule, while mnu_Unset_All_Fuzzy fails whenever mnu_Edit_Fuzzy's
// Any_Fuzzy fails.
bool Menu_Row_Enabled(const TMenu_Row &Row, const TMenu_Facts &Facts)
{
    // The climb uses Parent_Row, so it ends at the top-level row or at a Parent that names no row.
    for (const TMenu_Row *R = &Row; R; R = Parent_Row(*R))
        if (R->Enabled && !(R == &Row && Row.Key_Ignores_Rule) && !R->Enabled(Facts))
            return false;
    return true;
}

// The table of the long-lived windows: each with how it is made, the window it belongs to, the
// command that opens it and the procedure that puts it into the interface language. The program
// block, the language switch, the window gallery and the session tests all walk it, so a window
// added to it is made, freed, kept above its owner, switched, photographed and checked.
#include "mainwindow/long_lived_windows.h"

#include "controls/frm_font_dialog.h"
#include "controls/zel_dialog.h"
#include "foundation/ui/form_utils.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <type_traits>

namespace {
// The tool bar's Ctrl+Shift click, as the mouse makes it.
void Local_Test_Gesture()
{
    QWidget *Bar = frm_main->pnl_ToolBar;
    const QPointF At(5, 5);
    const Qt::KeyboardModifiers Keys = Qt::ControlModifier | Qt::ShiftModifier;
    QMouseEvent Press(QEvent::MouseButtonPress, At, Bar->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton, Keys);
    QApplication::sendEvent(Bar, &Press);
    QMouseEvent Release(QEvent::MouseButtonRelease, At, Bar->mapToGlobal(At), Qt::LeftButton, Qt::NoButton, Keys);
    QApplication::sendEvent(Bar, &Release);
}

// The translation tabs' menu item that adds a plural form to the current message.
void Add_Plural()
{
    if (auto *Add = frm_main->findChild<QAction *>(QStringLiteral("mnu_Add_Plural")))
        Add->trigger();
}

// The window's own localization, then that of the base dialog's frame where it has one, then what
// the window made from the catalog or its files where it shows some (results, titles, counts); last
// its controls' names, from the texts now in the new language.
template <class T>
void Localize_Window(T *Form)
{
    Form->Localize();
    if constexpr (std::is_base_of_v<TZelDialog, T>)
        Form->Localize_Frame();
    if constexpr (requires { Form->Localize_Content(); })
        Form->Localize_Content();
    uCommon::Name_Controls(Form);
}

// Makes the window into its global with the rules every window keeps (Escape closes it unless it is
// the main window; its controls are named in words each time it shows).
template <class T>
void Make_Window(T *&Global, uCommon::TEscape Escape)
{
    Global = new T();
    uCommon::Keep_Window_Rules(Global, Escape);
}

// Makes, frees and gives the window of a global. The global names the window until its destructor
// has run, as while it lived.
#define WINDOW_WITH(Global, Escape)                                                                 \
    [] { Make_Window(Global, Escape); }, [] { delete Global; Global = nullptr; },                   \
        []() -> QWidget * { return Global; }
#define WINDOW(Global) WINDOW_WITH(Global, uCommon::TEscape::Closes)
#define LOCALIZE(Global) [] { Localize_Window(Global); }
#define MENU(Item) [] { frm_main->Item->trigger(); }

using P = TWindow_Place;

// The main window first, as every other window may look at it while it is made; the options and the
// xgettext manager next, as they carry texts beyond their dialogs; an owner before its windows.
const std::vector<TLong_Lived_Window> Table = {
    // Escape in the main window never ends the program.
    {"main", P::Main, WINDOW_WITH(frm_main, uCommon::TEscape::Stays), nullptr, nullptr, [] {}, LOCALIZE(frm_main)},
    {"options", P::Modal, WINDOW(frm_Options), nullptr, nullptr, MENU(mnu_Options), LOCALIZE(frm_Options)},
    {"xgettext_manager", P::Beside, WINDOW(frm_GetText_Manager), "main", nullptr, MENU(mnu_New_From_Source),
     LOCALIZE(frm_GetText_Manager)},
    // A developer's window of source code and translation units, in English in any language.
    {"local_test", P::Beside, WINDOW(frm_Local_Test), "main", nullptr, Local_Test_Gesture, nullptr},
    {"start", P::Modal, WINDOW(frm_Intro), nullptr, nullptr, MENU(mnu_Show_Intro), LOCALIZE(frm_Intro)},
    {"properties", P::Modal, WINDOW(frm_Property), nullptr, nullptr, MENU(mnu_Properties), LOCALIZE(frm_Property)},
    {"find_in_files", P::Beside, WINDOW(frm_Find_List), "main", nullptr, MENU(mnu_Find_In_files),
     LOCALIZE(frm_Find_List)},
    {"suggestions", P::Beside, WINDOW(frm_MT), "main", nullptr, MENU(mnu_Translation_Suggest), LOCALIZE(frm_MT)},
    {"verification", P::Beside, WINDOW(frmShow_Verify), "main", nullptr, MENU(mnu_Compile), LOCALIZE(frmShow_Verify)},
    {"source_view", P::Beside, WINDOW(frm_View_Source), "main", nullptr, MENU(mnu_View_Po_Source),
     LOCALIZE(frm_View_Source)},
    {"pretty_text", P::Beside, WINDOW(frm_Pretty_Text), "main", nullptr, MENU(mnu_Prity_Text_View),
     LOCALIZE(frm_Pretty_Text)},
    {"update", P::Beside, WINDOW(frm_Merge), "main", nullptr, MENU(mnu_Compare), LOCALIZE(frm_Merge)},
    {"about", P::Beside, WINDOW(frm_About), "main", nullptr, MENU(mnu_About), LOCALIZE(frm_About)},
    {"plural_action", P::Modal, WINDOW(frm_Plural_Action_Option), nullptr, nullptr, Add_Plural,
     LOCALIZE(frm_Plural_Action_Option)},
    {"result_view", P::Beside, WINDOW(frm_View_Result), "main", nullptr, MENU(mnu_View_Result),
     LOCALIZE(frm_View_Result)},
    {"columns", P::Transient, WINDOW(frmColumns_To_Show), nullptr, nullptr, MENU(mnu_Show_Colomns),
     LOCALIZE(frmColumns_To_Show)},
    {"find_translate", P::Beside, WINDOW(frm_FindAndTranslate), "main", nullptr, MENU(mnu_Find_And_Translate),
     LOCALIZE(frm_FindAndTranslate)},
    {"find_replace", P::Beside, WINDOW(frm_FindAndReplace), "main", nullptr, MENU(mnu_Find_And_Replace),
     LOCALIZE(frm_FindAndReplace)},
    {"message_editor", P::Beside, WINDOW(frm_Message_Editor), "main", nullptr, MENU(mnu_Message_Editor),
     LOCALIZE(frm_Message_Editor)},
    {"recent_files", P::Beside, WINDOW(frm_Recent_Files_Manage), "main", nullptr, MENU(mnu_Manage_Recent),
     LOCALIZE(frm_Recent_Files_Manage)},
    {"project_manager", P::Beside, WINDOW(frm_Project_Files_Manage), "main", nullptr, MENU(mnu_Project_Manager),
     LOCALIZE(frm_Project_Files_Manage)},
    {"tm_manager", P::Beside, WINDOW(frm_TM_Manager), "main", nullptr, MENU(mnu_TM_Manager_Show),
     LOCALIZE(frm_TM_Manager)},
    {"keyword_picker", P::Beside, WINDOW(frm_Keywords_Select), "xgettext_manager", "xgettext_manager",
     [] { frm_GetText_Manager->bt_Select_Keyword->click(); }, LOCALIZE(frm_Keywords_Select)},
    {"extension_picker", P::Modal, WINDOW(frm_Extension_Select), nullptr, "xgettext_manager",
     [] { frm_GetText_Manager->bt_Select_Extension->click(); }, LOCALIZE(frm_Extension_Select)},
    {"new_catalog", P::Modal, WINDOW(frm_New_Catalog), nullptr, nullptr, MENU(mnu_New_From_Template),
     LOCALIZE(frm_New_Catalog)},
    {"language_list_options", P::Modal, WINDOW(frm_Language_List), nullptr, "options",
     [] { frm_Options->bt_Brows_Langs->click(); }, LOCALIZE(frm_Language_List)},
    {"font_dialog", P::Modal, WINDOW(frm_Font_Dialog), nullptr, "options",
     [] { frm_Options->fram_Grid_Font->SpeedButton1->click(); }, LOCALIZE(frm_Font_Dialog)},
    // The tip comes by itself over a marked cell of the grid, its text and direction from the catalog.
    {"tip", P::Transient, WINDOW(frm_TipWindow), nullptr, nullptr, nullptr, nullptr},
    {"segments", P::Beside, WINDOW(frm_HTML_Segments), "main", nullptr, MENU(mnu_Message_Segments),
     LOCALIZE(frm_HTML_Segments)},
    {"reference_list", P::Modal, WINDOW(frm_Reference_List), nullptr, nullptr, MENU(mnu_View_Reference),
     LOCALIZE(frm_Reference_List)},
    {"domain_list", P::Modal, WINDOW(frm_Domain_List), nullptr, nullptr, MENU(mnu_View_Domain),
     LOCALIZE(frm_Domain_List)},
    {"template_editor", P::Beside, WINDOW(frm_Array_Generate), "main", nullptr, MENU(mnu_Template_Editor),
     LOCALIZE(frm_Array_Generate)},
    {"escape_characters", P::Beside, WINDOW(frm_Escape_Manage), "template_editor", "template_editor",
     [] { frm_Array_Generate->bt_Show_Escape->click(); }, LOCALIZE(frm_Escape_Manage)},
    {"save_selected", P::Modal, WINDOW(frm_Message_Save), nullptr, nullptr, MENU(mnu_Save_Selecte),
     LOCALIZE(frm_Message_Save)},
    {"line_wrapping", P::Modal, WINDOW(frm_Line_Wrapping), nullptr, nullptr, MENU(mnu_Set_String_Wrapping),
     LOCALIZE(frm_Line_Wrapping)},
    {"remove_selected", P::Modal, WINDOW(frm_Message_Remove), nullptr, nullptr, MENU(mnu_Remove_Message),
     LOCALIZE(frm_Message_Remove)},
    {"text_export_options", P::Modal, WINDOW(frm_Save_Option), nullptr, nullptr, MENU(mnu_Save_As_Text),
     LOCALIZE(frm_Save_Option)},
    {"batch_copy", P::Modal, WINDOW(frm_Batch_Copy_Option), nullptr, nullptr, MENU(mnu_Copy_All_to_Translations),
     LOCALIZE(frm_Batch_Copy_Option)},
    {"goto", P::Beside, WINDOW(frm_GoTo), "main", nullptr, MENU(mnu_GoTo), LOCALIZE(frm_GoTo)},
    {"keyword_filter", P::Beside, WINDOW(frm_Keyword_Filter), "main", nullptr, MENU(mnu_View_Keyword),
     LOCALIZE(frm_Keyword_Filter)},
    // The start window's "Update a catalog file".
    {"update_and_merge", P::Modal, WINDOW(frm_Merg_Select_File), nullptr, "start", [] { Update_And_Merge(); },
     LOCALIZE(frm_Merg_Select_File)},
    {"save_obsolete", P::Beside, WINDOW(frm_Obsolet_Save), "main", nullptr, MENU(mnu_Copy_Obsolet_To_File),
     LOCALIZE(frm_Obsolet_Save)},
    {"tm_new", P::Modal, WINDOW(frm_TM_New), nullptr, "tm_manager", [] { frm_TM_Manager->mnu_New->trigger(); },
     LOCALIZE(frm_TM_New)},
    // The update window's Update button, once a reference catalog is compared.
    {"update_options", P::Modal, WINDOW(frm_Update), nullptr, "update", [] { frm_Merge->bt_Update->click(); },
     LOCALIZE(frm_Update)},
    {"import_text", P::Beside, WINDOW(frm_Import_Text), "main", nullptr, MENU(mnu_Import_Delimited_Text),
     LOCALIZE(frm_Import_Text)},
};
}

const std::vector<TLong_Lived_Window> &Long_Lived_Windows() { return Table; }

const TLong_Lived_Window *Long_Lived_Window(const char *Name)
{
    for (const TLong_Lived_Window &Row : Table)
        if (qstrcmp(Row.Name, Name) == 0)
            return &Row;
    return nullptr;
}

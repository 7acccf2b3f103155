// Every long-lived window of the program with its global instance: the dialogs, production tools and
// translation-memory windows, and the main window's own start, go-to, column and tip windows.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_option_dialogs.h"
#include "foundation/languages.h"
#include "mainwindow/frm_columns_to_show.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/frm_tip_window.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/frm_local_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

// Only the class name is declared here, so pointers and references to QAction can be declared
// without including its header.
class QAction;

// ---- The main window's own windows, built with later parts of the main window ----

// ---- Catalog dialogs and viewers ----
#include "dialogs/frm_options.h"

#include "dialogs/frm_show_verify.h"

#include "dialogs/frm_pretty_text.h"

#include "dialogs/frm_html_segments.h"

#include "dialogs/frm_view_result.h"

#include "dialogs/frm_view_source.h"

#include "dialogs/frm_property.h"

#include "dialogs/frm_message_editor.h"

#include "dialogs/frm_reference_list.h"

#include "dialogs/frm_domain_list.h"

#include "dialogs/frm_keyword_filter.h"

#include "dialogs/frm_find_replace.h"

#include "dialogs/frm_find_translate.h"

#include "dialogs/frm_obsolet_save.h"

#include "dialogs/frm_about.h"

#include "dialogs/frm_message_remove.h"

#include "dialogs/frm_message_save.h"

#include "dialogs/frm_line_wrapping.h"

#include "dialogs/frm_language_list.h"

// ---- Catalog production ----
#include "production/frm_import_text.h"

#include "production/frm_merg_select_file.h"

#include "production/frm_merge.h"

#include "production/frm_new_catalog.h"

#include "production/frm_gettext_manager.h"

#include "production/frm_keywords_select.h"

#include "production/frm_extension_select.h"

#include "production/frm_array_generate.h"

#include "production/frm_escape_manage.h"

#include "production/frm_update.h"

// ---- Translation memory, projects and file lists ----
#include "memory/ui/frm_mt.h"

#include "memory/ui/frm_tm_manager.h"

#include "memory/ui/frm_tm_new.h"

#include "memory/ui/frm_find_list.h"

#include "memory/ui/frm_recent_files_manage.h"

#include "memory/ui/frm_project_files_manage.h"

// The default project file of the find-in-files window.
extern QString Default_Project;

// Each line only declares a window's global pointer, so exactly one source file must define it or
// the program fails to link. Callers treat these pointers as possibly null: Save_As_Text checks
// frm_Save_Option, and frm_main, before it shows the dialog.
extern Tfrm_Local_Test *frm_Local_Test;
extern Tfrm_Intro *frm_Intro;
extern Tfrm_Property *frm_Property;
extern Tfrm_Find_List *frm_Find_List;
extern Tfrm_MT *frm_MT;
extern TfrmShow_Verify *frmShow_Verify;
extern Tfrm_View_Source *frm_View_Source;
extern Tfrm_Pretty_Text *frm_Pretty_Text;
extern Tfrm_Merge *frm_Merge;
extern Tfrm_About *frm_About;
extern Tfrm_Plural_Action_Option *frm_Plural_Action_Option;
extern Tfrm_View_Result *frm_View_Result;
extern TfrmColumns_To_Show *frmColumns_To_Show;
extern Tfrm_FindAndTranslate *frm_FindAndTranslate;
extern Tfrm_FindAndReplace *frm_FindAndReplace;
extern Tfrm_Message_Editor *frm_Message_Editor;
extern Tfrm_Recent_Files_Manage *frm_Recent_Files_Manage;
extern Tfrm_Project_Files_Manage *frm_Project_Files_Manage;
extern Tfrm_TM_Manager *frm_TM_Manager;
extern Tfrm_Options *frm_Options;
extern Tfrm_Keywords_Select *frm_Keywords_Select;
extern Tfrm_Extension_Select *frm_Extension_Select;
extern Tfrm_GetText_Manager *frm_GetText_Manager;
extern Tfrm_New_Catalog *frm_New_Catalog;
extern Tfrm_Language_List *frm_Language_List;
extern Tfrm_TipWindow *frm_TipWindow;
extern Tfrm_HTML_Segments *frm_HTML_Segments;
extern Tfrm_Reference_List *frm_Reference_List;
extern Tfrm_Domain_List *frm_Domain_List;
extern Tfrm_Array_Generate *frm_Array_Generate;
extern Tfrm_Escape_Manage *frm_Escape_Manage;
extern Tfrm_Message_Save *frm_Message_Save;
extern Tfrm_Line_Wrapping *frm_Line_Wrapping;
extern Tfrm_Message_Remove *frm_Message_Remove;
// Save_As_Text sets Options to {2, 1, 1} before every ShowModal, so a text export never starts
// from the previous export's choices. It writes the file only when Accepted is true afterwards,
// using the Options the dialog left.
extern Tfrm_Save_Option *frm_Save_Option;
extern Tfrm_Batch_Copy_Option *frm_Batch_Copy_Option;
extern Tfrm_GoTo *frm_GoTo;
extern Tfrm_Keyword_Filter *frm_Keyword_Filter;
extern Tfrm_Merg_Select_File *frm_Merg_Select_File;
extern Tfrm_Obsolet_Save *frm_Obsolet_Save;
extern Tfrm_TM_New *frm_TM_New;
extern Tfrm_Update *frm_Update;
extern Tfrm_Import_Text *frm_Import_Text;

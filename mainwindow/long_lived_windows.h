// The classes of every long-lived window of the program, for the code that makes, shows and frees
// them: the dialogs, production tools and translation-memory windows, and the main window's own
// start, go-to, column and tip windows. Their instances are in workspace/window_instances.h; the
// table at the end names each one with its command and its localization.
#pragma once
#include "workspace/window_instances.h"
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

#include <vector>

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

// ---- The table of the long-lived windows ----

// How a long-lived window stands beside the main window.
enum class TWindow_Place {
    Main,       // the main window itself
    Beside,     // stays open beside the main window while the user works there
    Modal,      // waits for its answer
    Transient,  // shows over the main window and goes when it loses the mouse or the activation
};

struct TLong_Lived_Window {
    const char *Name;
    TWindow_Place Place;
    // Makes the window into its global, and frees it and empties the global; the program block
    // makes every window once, in the table's order, and frees them the other way round.
    void (*Make)();
    void (*Free)();
    // The window; null while it does not exist.
    QWidget *(*Form)();
    // The row whose window this one belongs to, which the window manager keeps it above; null
    // for a window that belongs to none. It comes before this row, so it is freed after it.
    const char *Owner;
    // The window that holds the command: the name of another row, or null for the main window.
    const char *Through;
    // The user's command that opens the window, run once its Through window shows; null for a
    // window that comes by itself (the tip over the grid).
    void (*Command)();
    // Applies the current interface language to the window, and to what it shows that it made
    // from the catalog or its files; null for a window whose texts are English whatever the
    // language.
    void (*Localize)();
};

// Every long-lived window, the main window first, the options and the xgettext manager next.
const std::vector<TLong_Lived_Window> &Long_Lived_Windows();
// The row named Name; null when there is none.
const TLong_Lived_Window *Long_Lived_Window(const char *Name);

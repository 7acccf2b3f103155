// The main window's own state: the view filter, the grid column model and its start-up work, over
// the state it shares with the other windows (workspace/workspace_state.h).
#pragma once
#include "catalog/po_list.h"
#include "workspace/workspace_state.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// One data column of the main grid.
// What a main grid column shows; the grid finds its columns by this, as captions follow the language.
enum class TGrid_Col_Id { None, Index, Source, Translation, Line, Reference, Length, Context };

struct TGrid_Col {
    QString Caption;
    qint64 Width = 0;  // pixels
    TGrid_Col_Id Id = TGrid_Col_Id::None;
};

struct TView_Reference {
    bool Active = false;
    QString Text;
};
struct TView_Domain {
    bool Active = false;
    QString Text;
};
struct TView_Keyword {
    bool Active = false;
    QString Text;
};

// The main grid's view filter. Hide_Obsolete marks the unfiltered default view.
struct TView_Option {
    bool Show_All = false;
    bool Translated = false;
    bool Untranslated = false;
    bool Fuzzy = false;
    bool Plural = false;
    bool Hide_Obsolete = false;
    bool Error = false;
    bool Warning = false;
    bool Modified = false;
    TView_Reference Reference;
    TView_Domain Domain;
    TView_Keyword Keyword;
    bool Selected = false;
};

// Every field false or empty, then Hide_Obsolete.
void Reset_View_Option(TView_Option &Option);

// The status bar shows the detailed counts.
extern bool Show_Details;
// The translation was edited since the row was selected.
extern bool Warn_Pending;
// Folder of the last opened file, with a final "/"; the open dialog starts there.
extern QString Last_Folder;
// A catalog finished loading; Fill_Grid does nothing while it is false.
extern bool Loaded_Flag;
// Set while captions and column titles are rebuilt; the grid's handlers stand still meanwhile.
extern bool Grid_Rebuilding;
extern TView_Option View_Option;
// The main grid's data columns in display order.
extern QList<TGrid_Col> Grid_Cols;
// Column captions in the interface language (English until the window is localized).
extern QString Col_Index;
extern QString Col_Message;
extern QString Col_Translation;
extern QString Col_Line_No;
extern QString Col_Reference;
extern QString Col_Text_Length;
extern QString Col_Context;

// Start-up work of the main window's first activation (reads the command line).
void Init_Main_Window();
// Remembers the layout at start and picks the layout for typing translations.
void Setup_Keyboard_Layouts();
// Creates user/ and lets the options dialog write its icon files.
void Prepare_User_Folder();
// Defaults, then user/options.sml over them.
void Init_Options();
// Grid_Cols from the column options.
void Build_Grid_Columns();
// After every load: offers the Tifinagh font for a catalog in that language.
void Offer_Tifinagh_Font();

// The program's command line (arguments after the program name); set by the program block.
void Set_Command_Line(const QStringList &Args);
QStringList Command_Line();

// Every global above back to its state at program start (the catalog freed).
void Reset_Main_State();

// What the other windows ask of the main window: showing and moving to entries, refreshing its grid
// and status bar, storing a translation, opening and saving catalogs, and the commands it runs for
// them. The main window implements the services and registers them when it is made; the windows
// call them through Main_Window() and never reach into its widgets. Until a main window registers
// them, each call does nothing and gives an empty value.
#pragma once
#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWindow;
class TKeyboardLayout;
class TZelRichEdit;
struct TCatalog_Change;
struct TChosen_Font;
struct TPoEntry;

// The panels of the main window's status bar, from its leading edge.
enum TStatus_Panel : int {
    Panel_Keyboard,      // the box of the translation's keyboard layout, drawn without text
    Panel_Caret,         // line and column of the editor with the caret; the find box's notes
    Panel_Modified,      // "Modified" or "Saved"
    Panel_Counts,        // the catalog's counts
    Panel_Source_Check,  // msgfmt's verdict on the file as saved; the progress of a load
    Panel_Loaded_Check,  // msgfmt's verdict on the catalog as loaded
    Panel_Save_Hint,     // "Save.." when saving would mend what msgfmt found in the file
    Panel_Warnings,      // how many warnings the program's own checks gave
};

class TMain_Window_Services {
public:
    virtual ~TMain_Window_Services() = default;

    // True while the main window exists.
    virtual bool Exists() const;
    // Its frame and client rectangles on the screen, and its native window, for placing others.
    virtual QRect Frame_Geometry() const;
    virtual QRect Geometry() const;
    virtual QWindow *Window_Handle() const;

    // ---- The current entry ----
    // Fills the editors from entry Index; leaves Updating_Editors set.
    virtual void Show_Entry(qint64 Index);
    // Makes entry Index current again and shows it after a change made around the editors.
    virtual void Reshow_Entry(qint64 Index);
    virtual void Goto_Entry(qint64 Index);
    // Selects the entry that stands at that line of the catalog file.
    virtual void Goto_File_Line(qint64 Line);
    // The grid's current row one down or one up.
    virtual void Select_Next_Row();
    virtual void Select_Previous_Row();
    // Stores the display text Text as translation form PluralIndex of entry Index.
    virtual void Set_Translation(qint64 Index, qint64 PluralIndex, const QString &Text);
    // Translation form Tab (counted from 0) is shown again once the entry was redrawn.
    virtual void Show_Plural_Tab(qint64 Tab);
    // The translation editor's text as shown, and the fonts of the source and translation editors.
    virtual QString Translation_Text() const;
    // Where the translation editor's caret stands in that text; -1 without one.
    virtual int Translation_Caret() const;
    virtual QFont Source_Font() const;
    virtual QFont Translation_Font() const;

    // ---- The grid ----
    virtual void Fill_Grid();
    virtual void Setup_Main_Grid();
    virtual void Build_Grid_Columns();
    virtual void Apply_View_Filter();
    virtual void Select_Grid_Row(qint64 Row);
    // -1 when no row shows entry Index.
    virtual qint64 Grid_Row_Of_Entry(qint64 Index) const;
    // Rewrites the translation cell of entry Index's row.
    virtual void Refresh_Grid_Translation_Cell(qint64 Index);
    // One cell of the entry's row.
    virtual void Set_Grid_Source_Cell(const TPoEntry &Entry, qint64 Row);
    virtual void Set_Grid_Translation_Cell(const TPoEntry &Entry, qint64 Row);
    // The columns of the source and the translation; -1 when not shown.
    virtual qint64 Grid_Col_Source() const;
    virtual qint64 Grid_Col_Translation() const;
    // The grid's current row, and that row's text in column Col: of a long message, only the
    // beginning that fills a one-line edit.
    virtual int Grid_Row() const;
    virtual QString Current_Cell(int Col) const;
    // Sets the filter and applies it; an empty keyword clears its filter.
    virtual void Filter_By_Reference(const QString &Text);
    virtual void Filter_By_Domain(const QString &Text);
    virtual void Filter_By_Keyword(const QString &Text);
    // The reference and domain lists of the open catalog, offered for the filter.
    virtual void Choose_Reference_Filter();
    virtual void Choose_Domain_Filter();

    // ---- The status bar and the find box ----
    virtual void Update_Status_Bar();
    virtual void Set_Status_Panel(int Panel, const QString &Text);
    // The check panels say "Verifying" while the checks run: an earlier verdict is no verdict now.
    virtual void Show_Verifying();
    virtual void Set_Find_Text(const QString &Text);
    // Records Text in the search history, finds the next row, shows its entry and marks the text.
    virtual void Find_And_Remember(const QString &Text);

    // ---- Catalog files ----
    // Each of these asks to save the open catalog before it replaces it; Cancel keeps it open.
    // Loads Current_File and shows it. False when nothing was loaded because the file does not
    // exist or the user kept the open catalog; Current_File then names that catalog again.
    virtual bool Load_Current_File();
    // Opens any supported file by its extension.
    virtual void Open_File(const QString &FileName);
    // Before a command builds what replaces the open catalog: the save question (text typed in the
    // message editor asked about first). Replace runs only when the user goes on, after the answer
    // was carried out, and the loads it makes ask nothing more. False when the user kept the catalog.
    virtual bool Replace_Catalog(const std::function<void()> &Replace);
    // Saves the open catalog as the File menu's Save does (an unnamed one through Save As), through
    // the main window's door: every editor settled first, kept while a console program runs. False
    // when nothing was written now.
    virtual bool Save_Catalog();
    // Kind "PO", "POT", "CSV", "TXT" or "MO"; False when nothing was written.
    virtual bool Save_As(const QString &Kind);
    // A command of another window that changes the open catalog (Connect_Catalog_Change connects
    // the windows' controls to it), named by its Caption, through the main window's door: every
    // editor settled first (its text may belong to a message that moves), kept while a console
    // program runs and run once it is over, not on another catalog opened meanwhile nor over a
    // message of Change.Messages changed meanwhile. The status bar shows the counts after it. True
    // when Change ran now.
    virtual bool Change_Catalog(const QString &Caption, const TCatalog_Change &Change);
    // A second copy of the program opening the file at that line, or this window opening it.
    virtual void Open_Catalog_At_Line(const QString &FileName, qint64 Line, bool NewWindow);
    // The File menu's recent-file items are made again when it next opens.
    virtual void Recent_Files_Changed();
    // After the program itself wrote FileName: when that is the watched catalog file, the write is
    // the program's own and no other program's. Written_Hash: of the bytes written; empty reads them.
    virtual void Own_File_Written(const QString &FileName, const QByteArray &Written_Hash);

    // ---- Commands the main window runs for the other windows ----
    virtual void Activate_TM(const QString &FileName);
    virtual void Load_TM_From_Dialog();
    virtual void Select_Default_Project();
    virtual void Clear_Selection();
    virtual void Remove_Selected_Messages();
    virtual void Save_Selected_Messages();
    virtual void Show_Line_Wrapping_Dialog();
    virtual void Apply_Grid_Font(const TChosen_Font &Font);
    virtual void Apply_MsgId_Font(const TChosen_Font &Font);
    virtual void Apply_MsgStr_Font(const TChosen_Font &Font);
    // Re-applies the interface language to the open windows.
    virtual void Localize_Open_Forms();
    // Repaints the grid and gives the editors the open catalog's direction.
    virtual void Apply_Catalog_Direction();
    // The layout switcher of the main window; null without one.
    virtual TKeyboardLayout *Keyboard_Layout() const;
    // The program's icon as compiled into the program.
    virtual QByteArray Program_Icon_Svg() const;

    // ---- The editors' display, shared with the windows that show an entry's texts ----
    virtual void Set_Editor_BiDi(TZelRichEdit *Editor, bool RightToLeft);
    virtual void Set_Editor_Word_Wrap(TZelRichEdit *Editor, bool Wrap);
    virtual void Set_Editor_View_Options(TZelRichEdit *Editor, bool WordWrap, bool HighlightTags,
                                         bool HighlightPunctuation);
    // Opens Popup with the format tokens of Text at the editor's caret; nothing without a token.
    virtual void Show_Token_Menu(const QString &Text, TZelRichEdit *Editor, QMenu *Popup,
                                 const std::function<void(QAction *)> &OnClick);
};

// The services of the main window, or the ones that do nothing while none was registered.
TMain_Window_Services &Main_Window();
// The main window registers its services (null: none); they stay until replaced.
void Set_Main_Window_Services(TMain_Window_Services *Services);

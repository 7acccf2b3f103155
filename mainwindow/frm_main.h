// Tfrm_main: the program's one main window with the message grid, the source and translation
// editors, the side panes, the tool bar, the status bar, the menus and the file monitor.
#pragma once
#include "catalog/po_list.h"
#include "controls/collapse_panel.h"
#include "controls/keyboard_layout.h"
#include "controls/zel_grid.h"
#include "controls/zel_label.h"
#include "controls/zel_memo.h"
#include "controls/zel_panel.h"
#include "controls/zel_rich_edit.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/status_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>

#include <memory>

class Tfrm_main : public QMainWindow {
    Q_OBJECT
public:
    // FormCreate: builds the widget tree, hooks the grid's sort and the editor's undo/cut/clear,
    // creates the file monitor.
    explicit Tfrm_main(QWidget *Parent = nullptr);
    ~Tfrm_main() override;

    // ---- Fields ----
    bool First_Activation = false;
    // The start-up of the first activation has finished (the command-line file is open).
    bool Start_Up_Done = false;
    bool Swallow_Menu_Char = false;
    bool File_Changed_Pending = false;
    // Polls the open catalog file; freed when the window closes.
    std::unique_ptr<TFileMonitor> File_Monitor;
    QString Start_Layout;
    // The File menu must rebuild its recent-file items.
    bool Recent_Menu_Dirty = false;
    // The catalog whose replacement the user has agreed to, while that save question is in scope.
    const TPoList *Replace_Agreed = nullptr;
    // Its count of changes when the user agreed.
    quint64 Replace_Agreed_Changes = 0;
    qint64 Sort_Entry = -1;
    // The entry the source and translation editors show, and so the one the translation editor's
    // text is stored into; -1 while they show none.
    qint64 Editor_Entry = -1;
    // The side panes beside the editors are shown (the button offers "Less").
    bool Side_Panes_Shown = true;
    // The find box filters the list instead of finding the next row.
    bool Find_Box_Filters = false;

    // ---- Tool bar ----
    TZelPanel *pnl_ToolBar = nullptr;
    QToolButton *bt_Save = nullptr;
    QToolButton *bt_Validate = nullptr;
    QLabel *lbl_Filtered = nullptr;
    TZelLabel *lbl_Find = nullptr;
    QComboBox *txtFind = nullptr;
    // The find box's name for a screen reader, as its mode names it; shown nowhere.
    QLabel *lbl_Find_Name = nullptr;
    QToolButton *btFind = nullptr;
    QToolButton *bt_Find_Menu = nullptr;
    TZelPanel *pnl_Speed = nullptr;
    TZelLabel *lbl_Translated = nullptr;
    TZelLabel *lbl_Untaranslated = nullptr;
    TZelLabel *lbl_Fuzzy = nullptr;
    TZelLabel *lbl_Warning = nullptr;
    TZelLabel *lbl_Error = nullptr;
    TZelLabel *lbl_Obsolete = nullptr;
    TZelLabel *lbl_Commented = nullptr;
    TZelLabel *lbl_Plural = nullptr;
    TZelLabel *lbl_Modified = nullptr;
    TZelLabel *lbl_Accelerated = nullptr;
    TZelLabel *lbl_Selected = nullptr;
    TZelLabel *lbl_Percentage = nullptr;
    QToolButton *bt_Show_Collaps_Host = nullptr;
    QToolButton *btTest = nullptr;  // developer's button, hidden
    // Pictures the grid painting draws; never shown themselves.
    QLabel *img_Approved = nullptr;
    QLabel *img_Rejected = nullptr;
    QLabel *img_Note_Yellow = nullptr;
    QLabel *img_Note_Blue = nullptr;
    QLabel *img_Note_Blue_Light = nullptr;
    QLabel *Image2 = nullptr;

    // ---- Grid area ----
    QSplitter *splt_Collaps = nullptr;  // the main area | the side panes
    QWidget *pnl_Grid = nullptr;
    QSplitter *splt_Grid = nullptr;  // the grid over the edit pane
    TZelGrid *g = nullptr;
    QWidget *pnl_Edit = nullptr;
    QWidget *Panel6 = nullptr;  // the edit pane's inner host
    QSplitter *splt = nullptr;  // source part | translation part
    QWidget *pnl_Msg = nullptr;
    QTabBar *tab_MsgId = nullptr;
    QToolButton *bt_WordWrap_Id = nullptr;
    TZelRichEdit *txtMsgId = nullptr;
    TZelRichEdit *txtMsgId_Plural = nullptr;
    QWidget *pnl_MsgStr_Host = nullptr;
    QTabBar *tab_MsgStr = nullptr;
    QToolButton *bt_ToggleBidi = nullptr;
    QToolButton *bt_WordWrap = nullptr;
    TZelLabel *lbl_Trig_Fuzzy = nullptr;
    QToolButton *bt_Show_Editoe = nullptr;
    TZelRichEdit *txtMsgStr = nullptr;
    TZelMemo *txtItemError = nullptr;
    QWidget *pnl_Extra = nullptr;
    QToolButton *bt_Swap_Ver = nullptr;
    QToolButton *bt_Swap_Horz = nullptr;
    TZelPanel *bnl_ShowCol = nullptr;
    QLabel *bt_Columns = nullptr;

    // ---- Side panes ----
    QScrollArea *scrl_Collaps = nullptr;
    TCollapsePanel *clpCandidates = nullptr;
    TZelPanel *bt_TM = nullptr;
    QWidget *pnl_Suggestions = nullptr;
    TZelGrid *g_Sug = nullptr;
    QCheckBox *chk_Enable_Sugg = nullptr;
    QLabel *lbl_Active_TM_Label = nullptr;
    QLabel *lbl_Active_TM = nullptr;
    QCheckBox *chk_TM_Use_Catalog = nullptr;
    QCheckBox *chk_Progressive_TM = nullptr;
    TCollapsePanel *clpReference = nullptr;
    TZelRichEdit *txtReference = nullptr;
    TCollapsePanel *clpAttribures = nullptr;
    TZelRichEdit *txtFlag = nullptr;
    TCollapsePanel *clpAuto_Ccomments = nullptr;
    TZelRichEdit *txt_Comments_Auto = nullptr;
    TCollapsePanel *clpTranslator_Comments = nullptr;
    TZelPanel *bt_Comments = nullptr;
    TZelRichEdit *txtComments = nullptr;

    // ---- Status bar ----
    TStatus_Bar *StatusBar1 = nullptr;

    // ---- Main menu ----
    QMenuBar *MainMenu1 = nullptr;
    QMenu *mnu_File = nullptr;
    QAction *mnu_New_From_Template = nullptr;
    QAction *mnu_New_From_Source = nullptr;
    QAction *mnu_Open = nullptr;
    QAction *mnu_Revert = nullptr;
    QAction *mnu_Save = nullptr;
    QAction *mnu_Save_As = nullptr;
    QMenu *mnu_Export = nullptr;
    QAction *mnu_Save_As_Mo = nullptr;
    QAction *mnu_Sava_As_Pot = nullptr;
    QAction *mnu_Save_As_CSV = nullptr;
    QAction *mnu_Save_As_Text = nullptr;
    QAction *mnu_Array_File = nullptr;
    QMenu *mnu_Import = nullptr;
    QAction *mnu_Import_Delimited_Text = nullptr;
    QAction *mnu_Open_in_Editor = nullptr;
    QMenu *mnu_File_view = nullptr;
    QAction *mnu_View_Po_Source = nullptr;
    QAction *mnu_View_Result = nullptr;
    QAction *mnu_Properties = nullptr;
    QAction *mnu_Manage_Recent = nullptr;
    QAction *mnu_Exit = nullptr;

    QMenu *mnu_Edit = nullptr;
    QAction *mnu_Find = nullptr;
    QAction *mnu_Find_In_files = nullptr;
    QAction *mnu_Find_And_Replace = nullptr;
    QAction *mnu_Find_And_Translate = nullptr;
    QAction *mnu_GoTo = nullptr;
    QAction *mnu_Clear_Selected = nullptr;

    QMenu *mnu_View = nullptr;
    QAction *mnu_view_Hide_Obsolete = nullptr;
    QAction *mnu_view_Show_All = nullptr;
    QAction *mnu_View_Translated = nullptr;
    QAction *mnu_View_Untranslated = nullptr;
    QAction *mnu_View_Plural = nullptr;
    QAction *mnu_View_Fuzzy = nullptr;
    QAction *mnu_View_Error = nullptr;
    QAction *mnu_View_Warning = nullptr;
    QAction *mnu_View_Modified = nullptr;
    QAction *mnu_View_Selected = nullptr;
    QAction *mnu_View_Domain = nullptr;
    QAction *mnu_View_Reference = nullptr;
    QAction *mnu_View_Keyword = nullptr;
    QAction *mnu_Show_Colomns = nullptr;
    QAction *mnu_Message_Editor = nullptr;
    QAction *mnu_Message_Segments = nullptr;
    QAction *mnu_Prity_Text_View = nullptr;
    QAction *mnu_Show_Intro = nullptr;

    QMenu *mnu_Catalog = nullptr;
    QAction *mnu_Compile = nullptr;
    QAction *mnu_Translation_Suggest = nullptr;
    QAction *mnu_Compare = nullptr;
    QMenu *mnu_Catalog_Mangment = nullptr;
    QAction *mnu_Copy_All_to_Translations = nullptr;
    QAction *mnu_Remove_Comments = nullptr;
    QAction *mnu_Remove_Previous = nullptr;
    QMenu *mnu_Edit_Fuzzy = nullptr;
    QAction *mnu_Unset_All_Fuzzy = nullptr;
    QAction *mnu_Clear_All_Fuzzy_Translation = nullptr;
    QMenu *mnu_Edit_Obsolete = nullptr;
    QAction *mnu_Remove_All_Obsole = nullptr;
    QAction *mnu_Copy_Obsolet_To_File = nullptr;
    QMenu *mnu_Manage_Approved = nullptr;
    QAction *mnu_Set_All_As_Approved = nullptr;
    QAction *mnu_Set_All_As_UnApproved = nullptr;
    QAction *mnu_Clear_Review_Flags = nullptr;
    QAction *mnu_Remove_Message = nullptr;
    QAction *mnu_Save_Selecte = nullptr;
    QAction *mnu_Set_String_Wrapping = nullptr;
    QAction *mnu_Create_Pot = nullptr;
    QAction *mnu_Create_Mo = nullptr;

    QMenu *mnu_Tools = nullptr;
    QMenu *mn_TM = nullptr;
    QAction *mnu_TM_Load = nullptr;
    QAction *mnu_TM_Manager_Show = nullptr;
    QAction *mnu_Project_Manager = nullptr;
    QAction *mnu_Template_Editor = nullptr;
    QAction *mnu_Options = nullptr;

    QMenu *mnu_Help = nullptr;
    QAction *mnu_Help_Show = nullptr;
    QAction *mnu_About = nullptr;

    // ---- Pop-up menus ----
    QMenu *pop_Str = nullptr;
    QAction *mnu_Copy = nullptr;
    QAction *mnu_Paste = nullptr;
    QMenu *mnu_Edit_Grid = nullptr;
    QAction *mnu_Undo = nullptr;
    QAction *mnu_Cut = nullptr;
    QAction *mnu_Delete = nullptr;
    QAction *mnu_SelectAll = nullptr;
    QAction *mnu_Rtl = nullptr;
    QAction *mnu_WordWrap = nullptr;
    QAction *mnu_Fuzzy = nullptr;
    QAction *mnu_Approved = nullptr;
    QAction *mnu_Rejected = nullptr;
    QAction *mnu_MsgStr_Font = nullptr;
    QAction *mnu_Reset_Zoom = nullptr;
    QAction *mnu_Message_Editor_Str = nullptr;
    QAction *mnu_Tagged_Text_Editor = nullptr;
    QAction *mnu_Show_Pretty_Text = nullptr;
    QMenu *mnu_Insert_Tag = nullptr;
    QAction *mnu_Tag = nullptr;

    QMenu *pop_g = nullptr;
    QAction *mnu_Grid_Copy = nullptr;
    QMenu *mnu_Goto_Next = nullptr;
    QAction *mnu_Goto_Next_Translated = nullptr;
    QAction *mnu_Goto_Next_Untranslated = nullptr;
    QAction *mnu_Goto_Next_Fuzzy = nullptr;
    QAction *mnu_Goto_Next_Approved = nullptr;
    QAction *mnu_Goto_Next_Rejected = nullptr;
    QAction *mnu_Next_Plural = nullptr;
    QAction *mnu_Next_Commented = nullptr;
    QAction *mnu_Next_Accelerator = nullptr;
    QAction *mnu_Next_Error = nullptr;
    QAction *mnu_Next_Warning = nullptr;
    QAction *mnu_Next_Modified = nullptr;
    QAction *mnu_Next_Selected = nullptr;
    QAction *mnu_Copy_to_Translation = nullptr;
    QAction *mnu_Fuzzy_G = nullptr;
    QAction *mnu_Approved_G = nullptr;
    QAction *mnu_Rejected_G = nullptr;
    QAction *mnu_Edit_Message = nullptr;
    QAction *mnu_Bu_Segment = nullptr;
    QAction *mnu_Show_Pretty_Text_G = nullptr;
    QAction *mnu_Join_With_Previous = nullptr;
    QAction *mnu_Join_With_Next = nullptr;
    QAction *mnu_View_Item_in_Po_Source = nullptr;
    QAction *mnu_Locat_In_Editor = nullptr;
    QAction *mnu_Add_to_TM = nullptr;
    QAction *mnu_G_Font = nullptr;
    QMenu *mnu_BookMarks = nullptr;
    QAction *mnu_Bokkmark_Clear = nullptr;

    QMenu *pop_Find_in_Files = nullptr;
    QAction *mnu_Find_in_Recent = nullptr;
    QAction *mnu_Find_in_Project = nullptr;

    QMenu *pop_Segment = nullptr;
    QAction *mnu_Segment_Split = nullptr;
    QAction *mnu_Segment_Join_with_Prev = nullptr;
    QAction *mnu_Segment_Join_with_Next = nullptr;

    QMenu *pop_Header = nullptr;
    QAction *mnu_Delete_Msg_Index = nullptr;
    QAction *mnu_Add_Plural = nullptr;
    QMenu *pop_Str_Insert = nullptr;

    // ---- Dialogs and non-visual parts ----
    TFile_Dialog dlgOpen{TFile_Dialog::Open, QStringLiteral(".po"),
                         QStringLiteral("GNU GetText Catalog Files (*.po; *.pot; *.mo)|*.po; *.pot; *.mo|"
                                        "Document files (*.txt; *.rtf; *.doc; *.docx)|*.txt; *.rtf; *.doc; *.docx|"
                                        "All Files (*.*)|*.*")};
    TFile_Dialog dlgSave{TFile_Dialog::Save, QStringLiteral(".po"),
                         QStringLiteral("GNU Gettext Catalog Files (*.po)|*.po|"
                                        "GNU Gettext Catalog Template Files (*.pot)|*.pot")};
    TFile_Dialog dlgExport{TFile_Dialog::Save, QStringLiteral(".po"),
                           QStringLiteral("Machine Object File (*.mo)|*.mo|CSV (Comma delimited) Files(*.csv)|*.csv|"
                                          "Text Files (*.txt)|*.txt")};
    TFile_Dialog dlgOpen_TM{TFile_Dialog::Open, QStringLiteral(".po"),
                            QStringLiteral("GNU GetText Catalogs (*.po)|*.po")};
    TFile_Dialog dlgOpen_Project{TFile_Dialog::Open, QStringLiteral(".sml"), QStringLiteral("SML Files (*.sml)|*.sml")};
    TKeyboardLayout *KeyboardLayout = nullptr;

    // ---- Lifecycle ----
    // FormShow: sizes the panes, initializes the application once, places and localizes the window.
    void FormShow();
    // FormResize: grid columns, and the edit pane at most half the window.
    void FormResize();
    // FormClose: the close question; False when the window stays open.
    bool FormClose();
    // Closes as Exit does, but a modified catalog is left unsaved without a question (a logout).
    void Close_Without_Asking();
    // The application's activation: the first one finishes the start-up; every one asks about a
    // pending outside change of the catalog file.
    void ApplicationEvents1Activate();
    // Dropped files: the first one is opened after the save question. False when nothing was opened
    // for want of a name, a Cancel, or a busy window.
    bool Drop_Files(const QStringList &Names);

    // The file monitor's change event and the reload question. A change is asked about at once
    // while the window is active with no box, dialog or menu open, else at the next poll that
    // finds it so or at the window's next activation. A file that is gone is reported, not offered
    // for reloading: the catalog stays, modified, so a save writes the file again.
    void File_Monitor_Change();
    void Offer_Pending_File_Change();
    void Catalog_File_Changed();
    void Reload_Catalog();

    // The catalog's change event: "Modified" or "Saved" in panel 2.
    void Catalog_Change(TPoList *Sender);

    // Every caption and hint in the interface language, and the text direction.
    void Localize();

    // The message of a command whose window is not built yet.
    static void Not_Yet_Available(const QString &What);

protected:
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Build_Tool_Bar();
    void Build_Grid_Area();
    void Build_Side_Panes();
    void Build_Menus();
    void Wire_Commands();
    void Show_Collaps_Host_Click();
    void Swap_Horz_Click();
    void Close_Pending_Check();

    bool FShown_Once = false;
    bool FClose_Unasked = false;
    bool FClosed = false;
    bool FAsking_File_Change = false;
};

// Shows a path on one line of a narrow label, set apart as left to right and shortened in its
// middle where the label is too narrow for it, the whole path as its hint.
void Show_Path_On_Label(QLabel *Label, const QString &Path);

// Where the main window goes on a screen of that size: Top 80, height to 100 pixels above the bottom,
// at the left edge, or at the right edge for a right-to-left interface, and never wider than the screen.
QRect Main_Window_Placement(QSize Screen, int Natural_Width, bool Rtl);

// The one main window.
extern Tfrm_main *frm_main;

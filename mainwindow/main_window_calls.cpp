// What the other windows ask of the main window, answered by its procedures and widgets.
#include "foundation/ui/form_utils.h"
#include "mainwindow/main_window_calls.h"

#include "controls/charsets.h"
#include "foundation/write_door.h"
#include "mainwindow/app_local.h"
#include "mainwindow/catalog_commands.h"
#include "foundation/local_text.h"
#include "mainwindow/command_door.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/open_catalog.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/program.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/translation_edit.h"
#include "memory/translation_memory.h"
#include "memory/ui/frm_tm_manager.h"
#include "workspace/catalog_change.h"
#include "workspace/window_instances.h"

#include <QWindow>

namespace {

// Each call goes to the routine the main window's own commands use; what its widgets show is empty
// while there is no window.
class TMain_Window_Calls : public TMain_Window_Services {
public:
    // Other windows can check this first. Every getter below also copes with a missing window on
    // its own: it returns an empty rectangle, a null handle, an empty string, -1, 0 or a default
    // font, and the setters below drop their call.
    bool Exists() const override { return frm_main != nullptr; }
    // The outer rectangle as uCommon::Outer_Rect gives it for the window, beside Geometry below,
    // which is the widget's own geometry() and so leaves out the window frame.
    QRect Frame_Geometry() const override { return frm_main ? uCommon::Outer_Rect(frm_main) : QRect(); }
    QRect Geometry() const override { return frm_main ? frm_main->geometry() : QRect(); }
    QWindow *Window_Handle() const override { return frm_main ? frm_main->windowHandle() : nullptr; }
    // Each plain forwarder writes the call with a leading :: so it reaches the free routine of the
    // same name; without it the override would call itself.
    void Show_Entry(qint64 Index) override { ::Show_Entry(Index); }
    void Reshow_Entry(qint64 Index) override { ::Reshow_Entry(Index); }
    void Goto_Entry(qint64 Index) override { ::Goto_Entry(Index); }
    void Goto_File_Line(qint64 Line) override { ::Goto_File_Line(Line); }
    void Select_Next_Row() override { ::Select_Next_Row(); }
    void Select_Previous_Row() override { ::Select_Previous_Row(); }
    void Set_Translation(qint64 Index, qint64 PluralIndex, const QString &Text) override
    {
        ::Set_Translation(Index, PluralIndex, Text);
    }
    // Tab 0 is never selected here, and a Tab past the last page is ignored. For example, with
    // three plural tabs, Tab 2 selects the third and Tab 3 does nothing.
    void Show_Plural_Tab(qint64 Tab) override
    {
        if (frm_main && Tab > 0 && frm_main->tab_MsgStr->count() > Tab)
            frm_main->tab_MsgStr->setCurrentIndex(int(Tab));
    }
    QString Translation_Text() const override
    {
        // Empty when there is no window or no translation editor.
        return frm_main && frm_main->txtMsgStr ? frm_main->txtMsgStr->Text() : QString();
    }
    int Translation_Caret() const override
    {
        // The caret as a character offset into the translation editor's document, or -1 when there
        // is no window or no editor.
        return frm_main && frm_main->txtMsgStr ? frm_main->txtMsgStr->textCursor().position() : -1;
    }
    QFont Source_Font() const override { return frm_main && frm_main->txtMsgId ? frm_main->txtMsgId->font() : QFont(); }
    QFont Translation_Font() const override
    {
        return frm_main && frm_main->txtMsgStr ? frm_main->txtMsgStr->font() : QFont();
    }
    void Fill_Grid() override { ::Fill_Grid(); }
    void Setup_Main_Grid() override { ::Setup_Main_Grid(); }
    void Build_Grid_Columns() override { ::Build_Grid_Columns(); }
    void Apply_View_Filter() override { ::Apply_View_Filter(); }
    void Select_Grid_Row(qint64 Row) override { ::Select_Grid_Row(Row); }
    qint64 Grid_Row_Of_Entry(qint64 Index) const override { return ::Grid_Row_Of_Entry(Index); }
    void Refresh_Grid_Translation_Cell(qint64 Index) override { ::Refresh_Grid_Translation_Cell(Index); }
    void Set_Grid_Source_Cell(const TPoEntry &Entry, qint64 Row) override { ::Set_Grid_Source_Cell(Entry, Row); }
    void Set_Grid_Translation_Cell(const TPoEntry &Entry, qint64 Row) override
    {
        ::Set_Grid_Translation_Cell(Entry, Row);
    }
    qint64 Grid_Col_Source() const override { return ::Grid_Col_Source(); }
    qint64 Grid_Col_Translation() const override { return ::Grid_Col_Translation(); }
    // Row 0 is returned when there is no window or no grid, the same value as the first row.
    int Grid_Row() const override { return frm_main && frm_main->g ? frm_main->g->Row() : 0; }
    QString Current_Cell(int Col) const override { return ::Current_Cell_Text(Col, Cell_Taken_Size); }
    void Filter_By_Reference(const QString &Text) override { ::Filter_By_Reference(Text); }
    void Filter_By_Domain(const QString &Text) override { ::Filter_By_Domain(Text); }
    void Filter_By_Keyword(const QString &Text) override { ::Filter_By_Keyword(Text); }
    void Choose_Reference_Filter() override { ::Choose_Reference_Filter(); }
    void Choose_Domain_Filter() override { ::Choose_Domain_Filter(); }
    void Update_Status_Bar() override { ::Update_Status_Bar(); }
    void Show_Verifying() override { ::Show_Verifying(); }
    // Without a window or a status bar the text is dropped.
    void Set_Status_Panel(int Panel, const QString &Text) override
    {
        if (frm_main && frm_main->StatusBar1)
            frm_main->StatusBar1->Set_Panel_Text(Panel, Text);
    }
    void Set_Find_Text(const QString &Text) override
    {
        // Only the window is checked here; txtFind is used as the window has it.
        if (frm_main)
            frm_main->txtFind->setCurrentText(Text);
    }
    void Find_And_Remember(const QString &Text) override { ::Find_And_Remember(Text); }
    bool Load_Current_File() override { return ::Load_Current_File(); }
    void Open_File(const QString &FileName) override { ::Open_File(FileName); }
    // Whether to go ahead is the truth value of a TReplace_Question built on the spot. Replace
    // runs only when it is true, and the result tells the caller whether Replace ran.
    bool Replace_Catalog(const std::function<void()> &Replace) override
    {
        const TReplace_Question Asked;
        if (!Asked)
            return false;
        Replace();
        return true;
    }
    // Another window's save waits for a run on the catalog as the window's own would.
    bool Save_Catalog() override
    {
        // The door gets Request reach, the localized "&Save" command name and the save as its
        // work. Only when the pass is granted does the && go on to save here; its result is
        // returned.
        const TDoor_Pass Pass = Enter_Command_Door(TCommand_Reach::Request, Command_Name(Local_Text(QStringLiteral("&Save"))),
                                                   [] { ::Save_Catalog(); });
        return Pass && ::Save_Catalog();
    }
    bool Save_As(const QString &Kind) override
    {
        // Kind is captured by value, so the work handed to the door still holds it after this call
        // returns.
        const TDoor_Pass Pass = Enter_Command_Door(TCommand_Reach::Request,
                                                   Command_Name(Local_Text(QStringLiteral("Save &As"))),
                                                   [Kind] { ::Save_As(Kind); });
        return Pass && ::Save_As(Kind);
    }
    // Every change brings the counts up to date at once (an Apply clears a fuzzy mark).
    bool Change_Catalog(const QString &Caption, const TCatalog_Change &Change) override
    {
        // Change.Work is copied into the lambda, so the work outlives Change. The status bar
        // update always follows it inside the same door pass, and Change's arguments and messages
        // go to the door unchanged.
        return Pass_Command_Door(TCommand_Reach::Request, Command_Name(Caption),
                                 [Work = Change.Work] {
                                     Work();
                                     ::Update_Status_Bar();
                                 },
                                 {Change.Arguments, Change.Messages});
    }
    void Open_Catalog_At_Line(const QString &FileName, qint64 Line, bool NewWindow) override
    {
        ::Open_Catalog_At_Line(FileName, Line, NewWindow);
    }
    // Only marks the recent-files menu as dirty. Without a window the mark is dropped.
    void Recent_Files_Changed() override
    {
        if (frm_main)
            frm_main->Recent_Menu_Dirty = true;
    }
    void Own_File_Written(const QString &FileName, const QByteArray &Written_Hash) override
    {
        // The monitor takes Written_Hash only when the written file is the one it watches, as
        // uWrite_Door::Same_File decides. Writes to other files leave it alone.
        if (frm_main && frm_main->File_Monitor && uWrite_Door::Same_File(frm_main->File_Monitor->FileName(), FileName))
            frm_main->File_Monitor->Reset(Written_Hash);
    }
    void Activate_TM(const QString &FileName) override { ::Activate_TM(FileName); }
    void Load_TM_From_Dialog() override { ::Load_TM_From_Dialog(); }
    void Select_Default_Project() override { ::Select_Default_Project(); }
    void Clear_Selection() override { ::Clear_Selection(); }
    void Remove_Selected_Messages() override { ::Remove_Selected_Messages(); }
    void Save_Selected_Messages() override { ::Save_Selected_Messages(); }
    void Show_Line_Wrapping_Dialog() override { ::Show_Line_Wrapping_Dialog(); }
    void Apply_Grid_Font(const TChosen_Font &Font) override { ::Apply_Grid_Font(Font); }
    void Apply_MsgId_Font(const TChosen_Font &Font) override { ::Apply_MsgId_Font(Font); }
    void Apply_MsgStr_Font(const TChosen_Font &Font) override { ::Apply_MsgStr_Font(Font); }
    void Localize_Open_Forms() override { ::Localize_Open_Forms(); }
    void Apply_Catalog_Direction() override { ::Apply_Catalog_Direction(); }
    // Null when there is no window.
    TKeyboardLayout *Keyboard_Layout() const override { return frm_main ? frm_main->KeyboardLayout : nullptr; }
    QByteArray Program_Icon_Svg() const override { return ::Program_Icon_Svg(); }
    void Set_Editor_BiDi(TZelRichEdit *Editor, bool RightToLeft) override { ::Set_Editor_BiDi(Editor, RightToLeft); }
    void Set_Editor_Word_Wrap(TZelRichEdit *Editor, bool Wrap) override { ::Set_Editor_Word_Wrap(Editor, Wrap); }
    void Set_Editor_View_Options(TZelRichEdit *Editor, bool WordWrap, bool HighlightTags,
                                 bool HighlightPunctuation) override
    {
        ::Set_Editor_View_Options(Editor, WordWrap, HighlightTags, HighlightPunctuation);
    }
    void Show_Token_Menu(const QString &Text, TZelRichEdit *Editor, QMenu *Popup,
                         const std::function<void(QAction *)> &OnClick) override
    {
        ::Show_Token_Menu(Text, Editor, Popup, OnClick);
    }
};

}  // namespace

// Hands every caller the same object.
TMain_Window_Services &Main_Window_Calls()
{
    // A function-local static is built once, on the first call, with initialization that is
    // thread-safe in C++11 and later. It lives until the program ends.
    static TMain_Window_Calls Calls;
    return Calls;
}

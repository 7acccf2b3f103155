// Tfrm_main::Localize: the main window in the interface language. Every text is looked up by its
// English source, then gets its fixed addition; running it again gives the same window.
#include "mainwindow/main_localize.h"

#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "memory/translation_memory.h"

#include <QMenu>
#include <QSignalBlocker>

namespace {
// A menu item, or the item that opens a submenu.
struct TMenu_Text {
    TMenu_Text(QAction *Item, const QString &Text, const QString &After) : Item(Item), Text(Text + After) {}
    TMenu_Text(QMenu *Menu, const QString &Text, const QString &After) : Item(Menu->menuAction()), Text(Text + After) {}
    QAction *Item;
    QString Text;
};

void Localize_Menus(Tfrm_main *F)
{
    // The main menu from its table, then pop_Str, pop_g, pop_Find_in_Files, pop_Segment and pop_Header.
    for (const TMenu_Row &Row : Main_Menu_Table())
        Menu_Row_Action(*F, Row)->setText(Menu_Row_Text(Row));
    const TMenu_Text Items[] = {
        {F->mnu_Copy, Local_Text(QStringLiteral("Copy")), QString()},
        {F->mnu_Paste, Local_Text(QStringLiteral("Paste")), QString()},
        {F->mnu_Edit_Grid, Local_Text(QStringLiteral("Edit")), QString()},
        {F->mnu_Undo, Local_Text(QStringLiteral("Undo")), QString()},
        {F->mnu_Cut, Local_Text(QStringLiteral("Cut")), QString()},
        {F->mnu_Delete, Local_Text(QStringLiteral("Delete")), QString()},
        {F->mnu_SelectAll, Local_Text(QStringLiteral("Select All")), QString()},
        {F->mnu_Rtl, Local_Text(QStringLiteral("Right to Left Reading Order")), QString()},
        {F->mnu_WordWrap, Local_Text(QStringLiteral("Word Wrap")), QString()},
        {F->mnu_Fuzzy, Local_Text(QStringLiteral("Toggle Translation as Not Ready (Fuzzy)")),
         QStringLiteral("  Alt+Z")},
        {F->mnu_Approved, Local_Text(QStringLiteral("Approved")), QString()},
        {F->mnu_Rejected, Local_Text(QStringLiteral("Rejected")), QString()},
        {F->mnu_MsgStr_Font, Local_Text(QStringLiteral("Font")), QStringLiteral("..")},
        {F->mnu_Reset_Zoom, Local_Text(QStringLiteral("Reset Zoom")), QString()},
        {F->mnu_Message_Editor_Str, Local_Text(QStringLiteral("Message Editor")), QString()},
        {F->mnu_Tagged_Text_Editor, Local_Text(QStringLiteral("Tagged Text Editor")), QString()},
        {F->mnu_Show_Pretty_Text, Local_Text(QStringLiteral("Pretty Text")), QString()},
        {F->mnu_Insert_Tag, Local_Text(QStringLiteral("Insert Tag")), QString()},
        {F->mnu_Tag, Local_Text(QStringLiteral("Tag")), QString()},
        {F->mnu_Grid_Copy, Local_Text(QStringLiteral("Copy")), QString()},
        {F->mnu_Goto_Next, Local_Text(QStringLiteral("Go to Next")), QString()},
        {F->mnu_Goto_Next_Translated, Local_Text(QStringLiteral("Translated")), QStringLiteral("  Ctrl+Alt+T")},
        {F->mnu_Goto_Next_Untranslated, Local_Text(QStringLiteral("Untranslated")), QStringLiteral("  Ctrl+Alt+N")},
        {F->mnu_Goto_Next_Fuzzy, Local_Text(QStringLiteral("Fuzzy")), QStringLiteral("  Ctrl+Alt+Z")},
        {F->mnu_Goto_Next_Approved, Local_Text(QStringLiteral("Approved")), QString()},
        {F->mnu_Goto_Next_Rejected, Local_Text(QStringLiteral("Rejected")), QString()},
        {F->mnu_Next_Plural, Local_Text(QStringLiteral("Plural")), QStringLiteral("  Ctrl+Alt+J")},
        {F->mnu_Next_Commented, Local_Text(QStringLiteral("Comment")), QStringLiteral("  Ctrl+Alt+C")},
        {F->mnu_Next_Accelerator, Local_Text(QStringLiteral("Accelerator")), QStringLiteral("  Ctrl+Alt+L")},
        {F->mnu_Next_Error, Local_Text(QStringLiteral("Error")), QStringLiteral("  Ctrl+Alt+E")},
        {F->mnu_Next_Warning, Local_Text(QStringLiteral("Warning")), QStringLiteral("  Ctrl+Alt+W")},
        {F->mnu_Next_Modified, Local_Text(QStringLiteral("Modified")), QStringLiteral("  Ctrl+Alt+M")},
        {F->mnu_Next_Selected, Local_Text(QStringLiteral("Selected")), QStringLiteral("  Ctrl+Alt+S")},
        {F->mnu_Copy_to_Translation, Local_Text(QStringLiteral("Copy Original to Translation")), QString()},
        {F->mnu_Fuzzy_G, Local_Text(QStringLiteral("Toggle Translation as Not Ready (Fuzzy)")),
         QStringLiteral("  Alt+Z")},
        {F->mnu_Approved_G, Local_Text(QStringLiteral("Approved")), QString()},
        {F->mnu_Rejected_G, Local_Text(QStringLiteral("Rejected")), QString()},
        {F->mnu_Edit_Message, Local_Text(QStringLiteral("Message Editor")), QString()},
        {F->mnu_Bu_Segment, Local_Text(QStringLiteral("Tagged Text Editor")), QString()},
        {F->mnu_Show_Pretty_Text_G, Local_Text(QStringLiteral("Pretty Text")), QString()},
        {F->mnu_Join_With_Previous, Local_Text(QStringLiteral("Join with Previous")), QString()},
        {F->mnu_Join_With_Next, Local_Text(QStringLiteral("Join with Next")), QString()},
        {F->mnu_View_Item_in_Po_Source, Local_Text(QStringLiteral("View Message in Po Source File")), QString()},
        {F->mnu_Locat_In_Editor, Local_Text(QStringLiteral("Locate in External Editor")), QString()},
        {F->mnu_Add_to_TM, Local_Text(QStringLiteral("Add to Translation Memory")), QString()},
        {F->mnu_G_Font, Local_Text(QStringLiteral("Font")), QString()},
        {F->mnu_BookMarks, Local_Text(QStringLiteral("Bookmarks")), QString()},
        {F->mnu_Bokkmark_Clear, Local_Text(QStringLiteral("Clear All Bookmarks")), QStringLiteral("..")},
        {F->mnu_Find_in_Recent, Local_Text(QStringLiteral("Find in Recent Files")), QString()},
        {F->mnu_Find_in_Project, Local_Text(QStringLiteral("Find in Project Files")), QString()},
        {F->mnu_Segment_Split, Local_Text(QStringLiteral("Split Here")), QString()},
        {F->mnu_Segment_Join_with_Prev, Local_Text(QStringLiteral("Join with Previous")), QString()},
        {F->mnu_Segment_Join_with_Next, Local_Text(QStringLiteral("Join with Next")), QString()},
        {F->mnu_Delete_Msg_Index, Local_Text(QStringLiteral("Remove This Translation")), QStringLiteral(" ...")},
        {F->mnu_Add_Plural, Local_Text(QStringLiteral("Add Plural")), QString()},
    };
    for (const TMenu_Text &M : Items)
        M.Item->setText(M.Text);
}

void Localize_Controls(Tfrm_main *F)
{
    const QString Three(3, u' ');
    const QString Four(4, u' ');
    F->clpAttribures->SetTitle(Three + Local_Text(QStringLiteral("Attributes")));
    F->clpAuto_Ccomments->SetTitle(Three + Local_Text(QStringLiteral("Auto Comments")));
    F->clpCandidates->SetTitle(Three + Local_Text(QStringLiteral("Translation Candidates")));
    F->clpReference->SetTitle(Three + Local_Text(QStringLiteral("   Reference")));
    F->clpTranslator_Comments->SetTitle(Three + Local_Text(QStringLiteral("Translator Comments")));
    // The panes' fields and lists are named by the panes' titles, the grid by what it lists.
    F->txtFlag->setAccessibleName(Local_Text(QStringLiteral("Attributes")));
    F->txt_Comments_Auto->setAccessibleName(Local_Text(QStringLiteral("Auto Comments")));
    F->g_Sug->setAccessibleName(Local_Text(QStringLiteral("Translation Candidates")));
    F->txtReference->setAccessibleName(Local_Text(QStringLiteral("Reference")));
    F->txtComments->setAccessibleName(Local_Text(QStringLiteral("Translator Comments")));
    F->txtItemError->setAccessibleName(Local_Text(QStringLiteral("Errors and warnings")));
    F->g->setAccessibleName(Local_Text(QStringLiteral("Messages")));
    F->lbl_Filtered->setText(Local_Text(QStringLiteral("Filtered")));
    F->lbl_Find->SetCaption(Local_Text(QStringLiteral("Find")) + u':');
    F->lbl_Find_Name->setText(Local_Text(QStringLiteral("Find")));
    // The tab bars of a message's plural forms, named apart from the editors below them.
    F->tab_MsgId->setAccessibleName(Local_Text(QStringLiteral("Forms of the original text")));
    F->tab_MsgStr->setAccessibleName(Local_Text(QStringLiteral("Forms of the translation")));

    // The source tabs, kept in place so that their handlers see no change of tab.
    {
        const QSignalBlocker Quiet(F->tab_MsgId);
        const QString Tabs[] = {Local_Text(QStringLiteral("Single")), Local_Text(QStringLiteral("Plural"))};
        const int Current = F->tab_MsgId->currentIndex();
        while (F->tab_MsgId->count() > 0)
            F->tab_MsgId->removeTab(0);
        for (const QString &Tab : Tabs)
            F->tab_MsgId->addTab(Tab);
        F->tab_MsgId->setCurrentIndex(qMax(0, Current));
    }

    // The button names the action it offers: "More" while the side panes are hidden.
    F->bt_Show_Collaps_Host->setText(F->Side_Panes_Shown ? Local_Text(QStringLiteral("Less"))
                                                 : Local_Text(QStringLiteral("More")));
    F->bt_Comments->SetCaption(Four + Local_Text(QStringLiteral("Comments")));
    F->btTest->setText(Local_Text(QStringLiteral("Test")));
    F->chk_Enable_Sugg->setText(Local_Text(QStringLiteral("Enable")));
    F->chk_Progressive_TM->setText(Local_Text(QStringLiteral("Progressive")));
    F->chk_TM_Use_Catalog->setText(Local_Text(QStringLiteral("Use catalog")));
    F->bt_TM->SetCaption(Four + Local_Text(QStringLiteral("Translation candidates")));
    F->lbl_Trig_Fuzzy->SetCaption(Local_Text(QStringLiteral("Ready")));
    F->lbl_Active_TM_Label->setText(Local_Text(QStringLiteral("Active TM")));
    if (!TM_Catalog)
        F->lbl_Active_TM->setText(Local_Text(QStringLiteral("None (Double click to load TM)")));
    else if (const QString Path = F->lbl_Active_TM->toolTip(); !Path.isEmpty())
        Show_Path_On_Label(F->lbl_Active_TM, Path);  // set apart for the new direction

    // Words that stand where the tool buttons would show pictures.
    F->bt_Save->setText(Local_Text(QStringLiteral("Save")));
    F->btFind->setText(Local_Text(QStringLiteral("Find")));
    F->bt_ToggleBidi->setText(Local_Text(QStringLiteral("BiDi")));
    F->bt_Validate->setText(Local_Text(QStringLiteral("Validate")));
    F->bt_WordWrap_Id->setText(Local_Text(QStringLiteral("Wrap")));
    F->bt_WordWrap->setText(Local_Text(QStringLiteral("Wrap")));
    F->bt_Show_Editoe->setText(Local_Text(QStringLiteral("Editor")));
    // A picture, once the label has one, stays: setText would drop it.
    if (F->bt_Columns->pixmap().isNull())
        F->bt_Columns->setText(Local_Text(QStringLiteral("Columns")));
}

void Localize_Hints(Tfrm_main *F)
{
    const std::pair<QWidget *, QString> Hints[] = {
        {F->bt_Show_Collaps_Host, Local_Text(QStringLiteral("Show more properties and tools"))},
        {F->bt_Columns, Local_Text(QStringLiteral("Columns to show"))},
        {F->bt_Find_Menu, Local_Text(QStringLiteral("Find in files"))},
        {F->bt_Save, Local_Text(QStringLiteral("Save"))},
        {F->bt_Show_Editoe, Local_Text(QStringLiteral("Show in Message Editor"))},
        {F->bt_Swap_Horz, Local_Text(QStringLiteral("Swap panes vertically"))},
        {F->bt_Swap_Ver, Local_Text(QStringLiteral("Swap panes horizontally"))},
        {F->bt_WordWrap_Id, Local_Text(QStringLiteral("Toggle word wrapping"))},
        {F->bt_WordWrap, Local_Text(QStringLiteral("Toggle word wrapping"))},
        {F->btFind, Local_Text(QStringLiteral("Find next"))},
        {F->bt_ToggleBidi, Local_Text(QStringLiteral("Toggle BIDI mode"))},
        {F->bt_Validate, Local_Text(QStringLiteral("Validate translations"))},
        {F->lbl_Accelerated, Local_Text(QStringLiteral("Accelerated"))},
        {F->lbl_Commented, Local_Text(QStringLiteral("Commented"))},
        {F->lbl_Error, Local_Text(QStringLiteral("Error"))},
        {F->lbl_Filtered, Local_Text(QStringLiteral("Double-click to reset filter"))},
        {F->lbl_Find, Local_Text(QStringLiteral("Click to toggle between Find mode and Filter mode"))},
        {F->lbl_Fuzzy, Local_Text(QStringLiteral("Fuzzy"))},
        {F->lbl_Modified, Local_Text(QStringLiteral("Modified"))},
        {F->lbl_Obsolete, Local_Text(QStringLiteral("Obsolete"))},
        {F->lbl_Percentage, Local_Text(QStringLiteral("Translation Percentage"))},
        {F->lbl_Plural, Local_Text(QStringLiteral("Plural"))},
        {F->lbl_Selected, Local_Text(QStringLiteral("Selected"))},
        {F->lbl_Translated, Local_Text(QStringLiteral("Translated"))},
        {F->lbl_Untaranslated, Local_Text(QStringLiteral("Untranslated"))},
        {F->lbl_Warning, Local_Text(QStringLiteral("Warning"))},
        {F->lbl_Active_TM_Label, Local_Text(QStringLiteral("Use current catalog translations"))},
        {F->txtMsgId, Local_Text(QStringLiteral("Original text"))},
        {F->txtMsgId_Plural, Local_Text(QStringLiteral("Original text"))},
        {F->txtMsgStr, Local_Text(QStringLiteral("Translated text"))},
    };
    for (const auto &[Control, Hint] : Hints)
        Control->setToolTip(Hint);
    // The editors are named by their hints for a screen reader.
    for (QWidget *Editor : {static_cast<QWidget *>(F->txtMsgId), static_cast<QWidget *>(F->txtMsgId_Plural),
                            static_cast<QWidget *>(F->txtMsgStr)})
        Editor->setAccessibleName(Editor->toolTip());
    // The two Wrap buttons, one over each editor, are told apart by the editor they wrap.
    const std::pair<QWidget *, QWidget *> Wraps[] = {{F->bt_WordWrap_Id, F->txtMsgId}, {F->bt_WordWrap, F->txtMsgStr}};
    for (const auto &[Button, Editor] : Wraps)
        Button->setAccessibleName(Local_Text(QStringLiteral("Wrap")) + QStringLiteral(": ") + Editor->toolTip());
}

// The grid gets its new titles; the columns come from the options. Returns the entry that was shown.
qint64 Rebuild_Grid_Columns()
{
    Col_Index = Local_Text(QStringLiteral("Index"));
    Col_Message = Local_Text(QStringLiteral("Message text"));
    Col_Translation = Local_Text(QStringLiteral("Translated text"));
    Col_Line_No = Local_Text(QStringLiteral("Line No."));
    Col_Reference = Local_Text(QStringLiteral("Reference"));
    Col_Text_Length = Local_Text(QStringLiteral("Text length"));
    Col_Context = Local_Text(QStringLiteral("Msg Context"));
    Build_Grid_Columns();
    const qint64 Keep = Current_Index;
    if (Loaded_Flag && Po_List)
        Fill_Grid();
    else
        Setup_Main_Grid();
    return Keep;
}

// The entry shown before the refill is selected again once the grid's handlers listen. When the
// view filter no longer lists it, the editors take the row the grid stands on, as at a change of the
// filter: they never keep a message the list does not show.
void Show_Kept_Entry(qint64 Keep)
{
    if (!Loaded_Flag || !Po_List)
        return;
    if (Keep > 0 && Keep < Po_List->Count())
        Goto_Entry(Keep);
    const qint64 Listed = Current_Row_Entry_Index();
    if (Listed < 1 || Current_Index != Listed)
        Select_Grid_Row(frm_main->g->Row());
}
}

bool Main_Window_Rtl() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

void Tfrm_main::Localize()
{
    Grid_Rebuilding = true;
    // Layouts mirror with the window's direction, so a second run in the same language moves nothing.
    const Qt::LayoutDirection Direction = Main_Window_Rtl() ? Qt::RightToLeft : Qt::LeftToRight;
    setLayoutDirection(Direction);
    // Pop-ups are windows of their own and do not take the direction from the main window.
    MainMenu1->setLayoutDirection(Direction);
    for (QMenu *Menu : findChildren<QMenu *>())
        Menu->setLayoutDirection(Direction);
    // Source texts, the comments extracted with them and references read in the source's direction
    // whatever the interface language: an English comment keeps its full stop at its end.
    for (QWidget *Source : std::initializer_list<QWidget *>{txtMsgId, txtMsgId_Plural, txtReference, txt_Comments_Auto})
        Source->setLayoutDirection(Source_Direction());
    // The attributes pane's captions are in the interface language: it reads as the window does.
    txtFlag->setLayoutDirection(Direction);
    QelUtil::Keep_Splitters_Inside(this);
    uCommon::Set_Bidi_Anchors(Panel6);
    uCommon::Set_Bidi_Anchors(pnl_ToolBar);

    const qint64 Keep = Rebuild_Grid_Columns();
    Localize_Menus(this);
    Localize_Controls(this);
    Localize_Hints(this);
    // The status bar's words change with the rest, not at the next opening.
    StatusBar1->Localize();
    Update_Status_Bar();
    // The catalog's path in the title is set apart for the new direction.
    Update_Caption();
    // The recent files' paths are isolated for the new direction when the File menu next opens.
    Recent_Menu_Dirty = true;
    Grid_Rebuilding = false;
    Show_Kept_Entry(Keep);
}

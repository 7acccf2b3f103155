// The pop-up menus of the editors, the plural tabs and the grid editor, the grid pop-up's own
// commands, and the font commands.
#include "mainwindow/popup_menus.h"

#include "catalog/entry_operations.h"
#include "catalog/po_header.h"
#include "catalog/recent_files.h"
#include "controls/frm_font_dialog.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/command_door.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/grid_popup_state.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/navigation.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/suggestions.h"
#include "mainwindow/translation_edit.h"
#include "controls/grid_editor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTextCursor>

#include <functional>

namespace {

// The editor pop_Str opened on, kept on the menu itself.
const char *const Popup_Component = "PopupComponent";

QAction *Form_Action(Tfrm_main *F, QMenu *Menu, const QString &Name, const QString &Caption)
{
    if (auto *A = F->findChild<QAction *>(Name))
        return A;
    auto *A = new QAction(Caption, F);
    A->setObjectName(Name);
    Menu->addAction(A);
    return A;
}

// The menu key opens the plural tabs' pop-up on the form shown, at its tab: the keyboard's
// context-menu event stands at the middle of the bar, where another form's tab may be.
class TTabs_Menu_Key : public QObject {
public:
    TTabs_Menu_Key(QTabBar *Tabs, QMenu *Menu) : QObject(Tabs), Tabs(Tabs), Menu(Menu)
    {
        setObjectName(QStringLiteral("tabs_menu_key"));
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != Tabs || Event->type() != QEvent::ContextMenu ||
            static_cast<QContextMenuEvent *>(Event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        const int Tab = Tabs->currentIndex();
        Prepare_Header_Popup(Tab);
        Menu->popup(Tabs->mapToGlobal(Tab >= 0 ? Tabs->tabRect(Tab).center() : Tabs->rect().center()));
        return true;
    }

private:
    QTabBar *Tabs;
    QMenu *Menu;
};

// The item runs Handler only, through the door as far as its row says: the window's own placeholder
// connections go first.
void Take(Tfrm_main *, QAction *Item, std::function<void()> Handler) { Connect_Row_Command(Item, std::move(Handler)); }

// Runs Do on the editor pop_Str opened on.
void On_Editor(Tfrm_main *F, QAction *Item, std::function<void(TZelRichEdit *)> Do)
{
    Take(F, Item, [Do = std::move(Do)] {
        if (TZelRichEdit *E = Editor_Popup_Component())
            Do(E);
    });
}

void Popup_On_Editor(Tfrm_main *F, TZelRichEdit *Editor)
{
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(Editor, &QWidget::customContextMenuRequested, F, nullptr);
    QObject::connect(Editor, &QWidget::customContextMenuRequested, F, [F, Editor](const QPoint &Pos) {
        Prepare_Editor_Popup(Editor);
        F->pop_Str->popup(Editor->viewport()->mapToGlobal(Pos));
    });
}

void Connect_Editor_Popup(Tfrm_main *F)
{
    Popup_On_Editor(F, F->txtMsgId);
    Popup_On_Editor(F, F->txtMsgStr);
    for (QAction *A : {F->mnu_Rtl, F->mnu_WordWrap, F->mnu_Fuzzy, F->mnu_Approved, F->mnu_Rejected})
        A->setCheckable(true);
    On_Editor(F, F->mnu_Copy, [](TZelRichEdit *E) { E->Copy(); });
    On_Editor(F, F->mnu_Paste, [](TZelRichEdit *E) { E->Paste(); });
    On_Editor(F, F->mnu_Undo, [](TZelRichEdit *E) { E->Undo(); });
    On_Editor(F, F->mnu_Cut, [](TZelRichEdit *E) { E->Cut(); });
    On_Editor(F, F->mnu_Delete, [](TZelRichEdit *E) { E->Clear_Selection(); });
    On_Editor(F, F->mnu_SelectAll, [](TZelRichEdit *E) { E->selectAll(); });
    On_Editor(F, F->mnu_Rtl, [F](TZelRichEdit *E) { E->SetRightToLeft(F->mnu_Rtl->isChecked()); });
    On_Editor(F, F->mnu_WordWrap, [F](TZelRichEdit *E) {
        const bool Keep = Updating_Editors;
        Set_Editor_Word_Wrap(E, F->mnu_WordWrap->isChecked());
        Updating_Editors = Keep;
    });
    On_Editor(F, F->mnu_Reset_Zoom, [](TZelRichEdit *E) { E->SetZoom(1.0f); });
    Take(F, F->mnu_Fuzzy, [] { Toggle_Fuzzy(); });
    Take(F, F->mnu_Approved, [] { Toggle_Approved(); });
    Take(F, F->mnu_Rejected, [] { Toggle_Rejected(); });
    Take(F, F->mnu_MsgStr_Font, [] { Editor_Font_Command(); });
    Take(F, F->mnu_Message_Editor_Str, [] { Show_In_Message_Editor(); });
    Take(F, F->mnu_Tagged_Text_Editor, [] { Show_In_Segment_Editor(); });
    Take(F, F->mnu_Show_Pretty_Text, [] { Show_Pretty_Text(Current_Index); });
    // The items show the keys that reach the same commands through the window; the keys belong to
    // the window, so inside the menu only the open menu's own item takes them.
    const std::pair<QAction *, const char *> Keys[] = {{F->mnu_Message_Editor_Str, "Ctrl+D"},
                                                       {F->mnu_Tagged_Text_Editor, "Ctrl+F6"},
                                                       {F->mnu_Show_Pretty_Text, "Ctrl+F7"}};
    for (const auto &[Item, Key] : Keys) {
        Item->setShortcut(QKeySequence(QString::fromLatin1(Key)));
        Item->setShortcutContext(Qt::WidgetShortcut);
    }
    // The design's sample item of "Insert tag" never shows; the source's tokens take its place.
    F->mnu_Tag->setVisible(false);
    Take(F, F->mnu_Tag, [F] { Insert_Tag_Token(F->mnu_Tag); });
}

void Connect_Header_Popup(Tfrm_main *F)
{
    QAction *Remove = Form_Action(F, F->pop_Header, QStringLiteral("mnu_Delete_Msg_Index"),
                                  QStringLiteral("Remove This Translation ..."));
    QAction *Add = Form_Action(F, F->pop_Header, QStringLiteral("mnu_Add_Plural"), QStringLiteral("Add Plural"));
    Take(F, Remove, [] { Remove_Translation(); });
    // A new form may change the header's count of forms and refit every message.
    Take(F, Add, [] {
        if (Po_List)
            Add_Plural_Form();
    });
    QTabBar *Tabs = F->tab_MsgStr;
    Tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(Tabs, &QWidget::customContextMenuRequested, F, nullptr);
    QObject::connect(Tabs, &QWidget::customContextMenuRequested, F, [F, Tabs](const QPoint &Pos) {
        Prepare_Header_Popup(Tabs->tabAt(Pos));
        F->pop_Header->popup(Tabs->mapToGlobal(Pos));
    });
    if (!Tabs->findChild<TTabs_Menu_Key *>(QStringLiteral("tabs_menu_key"), Qt::FindDirectChildrenOnly))
        Tabs->installEventFilter(new TTabs_Menu_Key(Tabs, F->pop_Header));
}

void Connect_Segment_Popup(Tfrm_main *F)
{
    // The position is where the caret stands in the grid's editor.
    const auto Position = [F]() -> qint64 {
        return F->g->Editor() ? F->g->Editor()->textCursor().selectionStart() : 0;
    };
    Take(F, F->mnu_Segment_Split, [Position] { Split_Segment(Current_Index, Position()); });
    Take(F, F->mnu_Segment_Join_with_Prev, [Position] { Join_Segment_With_Previous(Current_Index, Position()); });
    Take(F, F->mnu_Segment_Join_with_Next, [Position] { Join_Segment_With_Next(Current_Index, Position()); });
}

// The grid pop-up's own commands; its opening, "Go to next" and the bookmarks are the navigation's.
void Connect_Grid_Popup(Tfrm_main *F)
{
    for (QAction *A : {F->mnu_Fuzzy_G, F->mnu_Approved_G, F->mnu_Rejected_G})
        A->setCheckable(true);
    Take(F, F->mnu_Grid_Copy, [F] { F->g->Copy_To_Clipboard(); });
    Take(F, F->mnu_Copy_to_Translation, [] { Copy_Source_To_Translation(true); });
    Take(F, F->mnu_Fuzzy_G, [] { Toggle_Fuzzy(); });
    Take(F, F->mnu_Approved_G, [] { Toggle_Approved(); });
    Take(F, F->mnu_Rejected_G, [] { Toggle_Rejected(); });
    Take(F, F->mnu_Bu_Segment, [] { Show_In_Segment_Editor(); });
    Take(F, F->mnu_Show_Pretty_Text_G, [] { Show_Pretty_Text(Current_Index); });
    Take(F, F->mnu_Join_With_Previous, [] { Join_With_Previous(); });
    Take(F, F->mnu_Join_With_Next, [] { Join_With_Next(); });
    Take(F, F->mnu_View_Item_in_Po_Source, [] { View_Catalog_Source(); });
    Take(F, F->mnu_Locat_In_Editor, [] { Locate_In_Editor(); });
    Take(F, F->mnu_Add_to_TM, [] { Add_To_TM(); });
    Take(F, F->mnu_G_Font, [] { Grid_Font_Command(); });

    // Ctrl+D opens the message editor from anywhere in the window; the grid's and the editors' items
    // show the key and run the same action.
    QAction *Act = F->findChild<QAction *>(QStringLiteral("act_Show_Message_Editor"));
    if (!Act) {
        Act = new QAction(F);
        Act->setObjectName(QStringLiteral("act_Show_Message_Editor"));
        Act->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
        F->addAction(Act);
    }
    Take(F, Act, [] {
        if (Po_List)
            Show_In_Message_Editor();
    });
    Take(F, F->mnu_Edit_Message, [] {
        if (Po_List)
            Show_In_Message_Editor();
    });
}

qint64 Font_Size(const TChosen_Font &Font, const QFont &Old) { return Font.Size > 0 ? Font.Size : Old.pointSize(); }

// The editor's font replaced while it keeps its text.
void Replace_Editor_Font(TZelRichEdit *Editor, const TChosen_Font &Font)
{
    const QString Text = Editor->Text();
    Editor->clear();
    QFont New(Font.Name);
    New.setPointSize(int(Font_Size(Font, Editor->font())));
    Editor->setFont(New);
    Editor->SetText(Text);
}
}

std::span<const TCommand_Row> Popup_Command_Table()
{
    using enum TCommand_Reach;
    // Most pop-up commands act on the message under them or show a window; a new plural form changes
    // the header and every message; joins and splits add or remove messages at the current one.
    static const TCommand_Row Rows[] = {
        // The editors' menu.
        {"mnu_Copy", Entry},
        {"mnu_Paste", Entry},
        {"mnu_Undo", Entry},
        {"mnu_Cut", Entry},
        {"mnu_Delete", Entry},
        {"mnu_SelectAll", Entry},
        {"mnu_Rtl", Entry},
        {"mnu_WordWrap", Entry},
        {"mnu_Reset_Zoom", Entry},
        {"mnu_Fuzzy", Entry},
        {"mnu_Approved", Entry},
        {"mnu_Rejected", Entry},
        {"mnu_MsgStr_Font", Entry},
        {"mnu_Message_Editor_Str", Entry},
        {"mnu_Tagged_Text_Editor", Entry},
        {"mnu_Show_Pretty_Text", Entry},
        {"mnu_Tag", Entry},
        // The tokens of "Insert tag" and of Ctrl+I's menu, made from the source text.
        {"mnu_Tag_Token", Entry},
        // The plural tabs' menu.
        {"mnu_Delete_Msg_Index", Entry},
        {"mnu_Add_Plural", Catalog},
        // The grid editor's segment menu.
        {"mnu_Segment_Split", Message},
        {"mnu_Segment_Join_with_Prev", Message},
        {"mnu_Segment_Join_with_Next", Message},
        // The grid's menu.
        {"mnu_Grid_Copy", Entry},
        {"mnu_Goto_Next_Translated", Entry},
        {"mnu_Goto_Next_Untranslated", Entry},
        {"mnu_Goto_Next_Fuzzy", Entry},
        {"mnu_Goto_Next_Approved", Entry},
        {"mnu_Goto_Next_Rejected", Entry},
        {"mnu_Next_Plural", Entry},
        {"mnu_Next_Commented", Entry},
        {"mnu_Next_Accelerator", Entry},
        {"mnu_Next_Error", Entry},
        {"mnu_Next_Warning", Entry},
        {"mnu_Next_Modified", Entry},
        {"mnu_Next_Selected", Entry},
        {"mnu_Copy_to_Translation", Entry},
        {"mnu_Fuzzy_G", Entry},
        {"mnu_Approved_G", Entry},
        {"mnu_Rejected_G", Entry},
        {"mnu_Edit_Message", Entry},
        {"mnu_Bu_Segment", Entry},
        {"mnu_Show_Pretty_Text_G", Entry},
        {"mnu_Join_With_Previous", Message},
        {"mnu_Join_With_Next", Message},
        {"mnu_View_Item_in_Po_Source", Entry},
        {"mnu_Locat_In_Editor", Entry},
        {"mnu_Add_to_TM", Entry},
        {"mnu_G_Font", Entry},
        {"mnu_Bokkmark_Clear", Entry},
        // The bookmark items, made as the grid's menu opens: a free slot's, a set slot's three, and the
        // quick item of a set slot at the end of the menu.
        {"mnu_Bookmark_Set", Entry},
        {"mnu_Bookmark_Go_To", Entry},
        {"mnu_Bookmark_Assign", Entry},
        {"mnu_Bookmark_Reset", Entry},
        {"mnu_Bookmark_Quick", Entry},
        // The find box's menu.
        {"mnu_Find_in_Recent", Entry},
        {"mnu_Find_in_Project", Entry},
        // The window's own Ctrl+D.
        {"act_Show_Message_Editor", Entry},
        // The recent files listed in the File menu as it opens.
        {"mnu_Recent_File", Open},
    };
    return Rows;
}

TZelRichEdit *Editor_Popup_Component()
{
    if (!frm_main)
        return nullptr;
    return qobject_cast<TZelRichEdit *>(frm_main->pop_Str->property(Popup_Component).value<QObject *>());
}

void Prepare_Editor_Popup(TZelRichEdit *Editor)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    F->pop_Str->setProperty(Popup_Component, QVariant::fromValue<QObject *>(Editor));
    TEditor_Popup_Facts Facts;
    Facts.Has_Catalog = bool(Po_List);
    Facts.Has_Entry = Po_List && Current_Index >= 0 && Current_Index < Po_List->Count();
    if (Facts.Has_Entry) {
        const TPoEntry &E = Po_List->Entry(Current_Index);
        Facts.Translated = Is_Translated(E);
        Facts.Fuzzy = E.Fuzzy;
        Facts.Approved = E.Approved;
        Facts.Rejected = E.Rejected;
        Facts.Obsolete = E.Obsolete;
    }
    Facts.Translation_Rtl = F->txtMsgStr->GetRightToLeft();
    Facts.On_Rich_Edit = Editor != nullptr;
    Facts.On_Translation = Editor && Editor->objectName() == QLatin1String("txtMsgStr");
    Facts.Word_Wrap = Editor && Editor->lineWrapMode() != QTextEdit::NoWrap;

    // The token items are made anew from the source text.
    QMenu *Tags = F->mnu_Insert_Tag;
    for (QAction *A : Tags->actions())
        if (A->property("Hint").toString() == QLatin1String("|")) {
            Tags->removeAction(A);
            delete A;
        }
    QStringList Tokens;
    Format_Tokens_For_Menu(F->txtMsgId->Text(), Tokens);
    for (const QString &Token : Tokens) {
        auto *A = new QAction(Token, Tags);
        A->setObjectName(QStringLiteral("mnu_Tag_Token"));
        A->setProperty("Hint", QStringLiteral("|"));
        Connect_Row_Command(A, [A] { Insert_Tag_Token(A); });
        Tags->addAction(A);
    }
    Facts.Has_Tokens = !Tokens.isEmpty();
    Apply_Menu_States(F->pop_Str, Editor_Popup_States(Facts));
}

void Prepare_Header_Popup(int Tab)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    if (Tab >= 0 && Tab != F->tab_MsgStr->currentIndex())
        F->tab_MsgStr->setCurrentIndex(Tab);
    const qint64 NPlurals = Po_List ? Header_NPlurals(*Po_List) : 0;
    if (QAction *Remove = F->findChild<QAction *>(QStringLiteral("mnu_Delete_Msg_Index")))
        Remove->setVisible(Remove_Translation_Visible(NPlurals, qint64(F->tab_MsgStr->currentIndex()) + 1));
}

void Insert_Tag_Token(QAction *Item)
{
    if (!Po_List || !frm_main || !Item)
        return;
    QString Token = Item->text();
    Token.replace(QStringLiteral("&&"), QStringLiteral("&"));
    TZelRichEdit *E = frm_main->txtMsgStr;
    // Inserted at the caret; a selection stays in the text.
    QTextCursor C = E->textCursor();
    C.setPosition(C.selectionStart());
    C.insertText(Token);
    E->setTextCursor(C);
}

void Locate_In_Editor()
{
    if (!Po_List)
        return;
    if (Po_List->FileName.trimmed().isEmpty() && Po_List->Source_Text_File.trimmed().isEmpty()) {
        Show_Info(Local_Text(QStringLiteral("File note saved")) + u'.');
        return;
    }
    const qint64 Line =
        Current_Index >= 0 && Current_Index < Po_List->Count() ? Po_List->Entry(Current_Index).Source_Line : 1;
    Open_In_External_Editor(Po_List->FileName, Line);
}

QString Grid_Font_Sample(const QString &Cell)
{
    const QString Text = Cell.trimmed();
    return Text.size() >= 30 ? Text.left(30) + QStringLiteral(" ...") : Text;
}

void Grid_Font_Command()
{
    Tfrm_main *F = frm_main;
    if (!F || !frm_Font_Dialog)
        return;
    TZelGrid *G = F->g;
    const qint64 Source_Col = Grid_Col_Source();
    const qint64 Col = G->Col() == Source_Col ? Source_Col : Grid_Col_Translation();
    // The sample is the cell's beginning: a long message is not converted whole for it.
    const QString Cell = Current_Cell_Text(Col, Cell_Taken_Size);
    frm_Font_Dialog->On_Apply = Grid_Font_Apply;
    frm_Font_Dialog->Font = TChosen_Font::From_QFont(G->font());
    frm_Font_Dialog->Sample_Text = Grid_Font_Sample(Cell);
    if (frm_Font_Dialog->Execute())
        Apply_Grid_Font(frm_Font_Dialog->Font);
}

void Editor_Font_Command()
{
    Tfrm_main *F = frm_main;
    if (!F || !frm_Font_Dialog)
        return;
    QWidget *Active = QApplication::focusWidget();
    if (!Active || (Active != F->txtMsgStr && Active != F->txtMsgId))
        Active = Editor_Popup_Component();
    auto *Editor = qobject_cast<TZelRichEdit *>(Active);
    if (Editor != F->txtMsgStr && Editor != F->txtMsgId) {
        // Not one of the two editors: the dialog opens unprepared and nothing is applied.
        frm_Font_Dialog->On_Apply = nullptr;
        frm_Font_Dialog->Execute();
        return;
    }
    const bool Translation = Editor == F->txtMsgStr;
    frm_Font_Dialog->Font = TChosen_Font::From_QFont(Editor->font());
    frm_Font_Dialog->On_Apply = Translation ? MsgStr_Font_Apply : MsgId_Font_Apply;
    frm_Font_Dialog->Sample_Text = Editor->Text().left(30);
    if (!frm_Font_Dialog->Execute())
        return;
    if (Translation)
        Apply_MsgStr_Font(frm_Font_Dialog->Font);
    else
        Apply_MsgId_Font(frm_Font_Dialog->Font);
}

void Apply_Grid_Font(const TChosen_Font &Font)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    Updating_Editors = true;
    QFont New(Font.Name);
    New.setPointSize(int(Font_Size(Font, F->g->font())));
    F->g->setFont(New);
    F->g->SetDefaultRowHeight(QFontMetrics(New).height() + 6);
    Updating_Editors = false;
}

void Apply_MsgId_Font(const TChosen_Font &Font)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    const bool Keep = Updating_Editors;
    Updating_Editors = true;
    Replace_Editor_Font(F->txtMsgId, Font);
    if (frm_Message_Editor)
        frm_Message_Editor->Set_Source_Font(F->txtMsgId->font());
    Updating_Editors = Keep;
}

void Apply_MsgStr_Font(const TChosen_Font &Font)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    const bool Keep = Updating_Editors;
    Updating_Editors = true;
    Replace_Editor_Font(F->txtMsgStr, Font);
    if (frm_Message_Editor)
        frm_Message_Editor->Set_Translation_Font(F->txtMsgStr->font());
    Updating_Editors = Keep;
}

void Grid_Font_Apply(const TChosen_Font &Font) { Apply_Grid_Font(Font); }
void MsgId_Font_Apply(const TChosen_Font &Font) { Apply_MsgId_Font(Font); }
void MsgStr_Font_Apply(const TChosen_Font &Font) { Apply_MsgStr_Font(Font); }

void Connect_Popup_Menus(Tfrm_main *Form)
{
    Connect_Editor_Popup(Form);
    Connect_Header_Popup(Form);
    Connect_Segment_Popup(Form);
    Connect_Grid_Popup(Form);
}

namespace {
// A set bookmark reads "slot text"; the message text keeps its own order inside a right-to-left
// menu, so "5 %d file" does not come out as "d file% 5".
QString Shown_Caption(const TBookMark &B)
{
    const qsizetype Space = B.Caption.indexOf(u' ');
    if (B.Index < 0 || Space < 0)
        return B.Caption;
    return B.Caption.left(Space + 1) + Ltr_Isolate(B.Caption.mid(Space + 1));
}

// The Bookmarks submenu after its fixed items, and the quick items at the end of the grid pop-up.
void Rebuild_Bookmark_Items(Tfrm_main *F, qint64 Entry_Under_Mouse)
{
    QMenu *Marks = F->mnu_BookMarks;
    const QList<QAction *> Fixed = Marks->actions();
    for (qsizetype k = 2; k < Fixed.size(); ++k) {
        Marks->removeAction(Fixed[k]);
        Fixed[k]->deleteLater();
    }
    if (Marks->actions().size() < 2)
        Marks->addSeparator();
    for (QAction *A : F->pop_g->actions())
        if (A->property("Hint").toString() == QLatin1String("|")) {
            F->pop_g->removeAction(A);
            A->deleteLater();
        }
    const auto Repaint = [F] { F->g->viewport()->update(); };
    for (qsizetype Slot = 0; Slot < Bookmarks.size() && Slot < 10; ++Slot) {
        const TBookMark &B = Bookmarks[Slot];
        if (B.Index < 0) {
            QAction *Item = Marks->addAction(B.Caption);
            Item->setObjectName(QStringLiteral("mnu_Bookmark_Set"));
            Connect_Row_Command(Item, [Slot, Entry_Under_Mouse, Repaint] {
                if (Slot < Bookmarks.size() && Bookmarks[Slot].Index < 0 && Entry_Under_Mouse >= 1) {
                    Toggle_Bookmark(Slot, Entry_Under_Mouse);
                    Repaint();
                }
            });
            continue;
        }
        QMenu *Sub = Marks->addMenu(Shown_Caption(B));
        const auto Made = [Sub](const char *Name, const QString &Caption) {
            QAction *Item = Sub->addAction(Caption);
            Item->setObjectName(QString::fromLatin1(Name));
            return Item;
        };
        Connect_Row_Command(Made("mnu_Bookmark_Go_To", Local_Text(QStringLiteral("Go to"))),
                            [Slot] { Goto_Bookmark(Slot); });
        Connect_Row_Command(Made("mnu_Bookmark_Assign", Local_Text(QStringLiteral("Assign"))),
                            [Slot, Entry_Under_Mouse, Repaint] {
                                if (Slot >= Bookmarks.size() || Entry_Under_Mouse < 1)
                                    return;
                                Bookmarks[Slot].Index = -1;
                                Toggle_Bookmark(Slot, Entry_Under_Mouse);
                                Repaint();
                            });
        Connect_Row_Command(Made("mnu_Bookmark_Reset", Local_Text(QStringLiteral("Reset"))), [Slot, Repaint] {
            if (Slot >= Bookmarks.size())
                return;
            Bookmarks[Slot].Index = -1;
            Bookmarks[Slot].Caption = QString::number(Slot);
            Repaint();
        });
        QAction *Quick = F->pop_g->addAction(Shown_Caption(B));
        Quick->setObjectName(QStringLiteral("mnu_Bookmark_Quick"));
        Quick->setProperty("Hint", QStringLiteral("|"));
        Connect_Row_Command(Quick, [Slot] { Goto_Bookmark(Slot); });
    }
}
}

void Prepare_Grid_Popup(int X, int Y)
{
    Tfrm_main *F = frm_main;
    TZelGrid *G = F ? F->g : nullptr;
    if (!G)
        return;
    int Row = G->Row_At_Pos(X, Y);
    if (Row == 0)
        return;  // the title row
    if (Row < 0)
        Row = G->Row();
    const zelGrid::TGridRect Sel = G->Selection();
    const bool Single = Sel.Top == Sel.Bottom;
    // The commands act on the current entry: the row clicked becomes current first.
    if (Single && Row != G->Row())
        G->SetRow(Row);
    const qint64 Index = Entry_Index_Of_Row(Row);
    for (QAction *A : F->pop_g->actions())
        A->setEnabled(true);
    Build_Grid_Popup(Index);
    if (Single) {
        F->mnu_G_Font->setEnabled(true);
    } else {
        for (QAction *A : F->pop_g->actions())
            if (A != F->mnu_Grid_Copy && !A->isSeparator())
                A->setEnabled(false);
    }
    Rebuild_Bookmark_Items(F, Index);
}

void Clear_All_Bookmarks_Command()
{
    if (uMsgBox::Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Clear all bookmarks?")),
                                 Local_Text(QStringLiteral("Clear bookmarks")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    Clear_Bookmarks();
    if (frm_main)
        frm_main->g->viewport()->update();
}

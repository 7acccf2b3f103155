// Translation editing in the main window: what the editors, the grid and the editing commands store
// into the open catalog.
#include "mainwindow/translation_edit.h"

#include "catalog/checks.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/segments.h"
#include "controls/command_keys.h"
#include "controls/grid_editor.h"
#include "controls/text_in_part.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/message_text_editing.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"
#include "workspace/catalog_events.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

bool Is_Live_Entry(qint64 Index)
{
    return Po_List && Index >= 1 && Index < Po_List->Count() && !Po_List->Entry(Index).Obsolete;
}

void Repaint_Grid()
{
    if (frm_main)
        frm_main->g->viewport()->update();
}

qint64 Shown_Entry() { return frm_main ? frm_main->Editor_Entry : -1; }

// The entry's review marks changed; the fuzzy label follows at once.
void Show_Review_Label(qint64 Index)
{
    if (!frm_main || Index != Shown_Entry() || !Po_List || Index >= Po_List->Count())
        return;
    const bool Fuzzy = Po_List->Entry(Index).Fuzzy;
    frm_main->lbl_Trig_Fuzzy->SetCaption(Local_Text(Fuzzy ? QStringLiteral("Fuzzy") : QStringLiteral("Ready")));
    frm_main->lbl_Trig_Fuzzy->SetFontColor(Fuzzy ? Entry_Colors::Fuzzy_Text : Entry_Colors::Ready_Text);
    frm_main->lbl_Trig_Fuzzy->SetShadowColor(Fuzzy ? Entry_Colors::Fuzzy_Shadow : Entry_Colors::Ready_Shadow);
}

// After entries were joined, split or moved: the filter again, and the panes show the current entry.
void After_Entries_Changed()
{
    Apply_View_Filter();
    Repaint_Grid();
    if (Po_List)
        Po_List->Compute_Statistics();
    Update_Status_Bar();
}

void Hide_Grid_Editor()
{
    if (frm_main && frm_main->g->Editor())
        frm_main->g->Editor()->hide();
}

}  // namespace

bool Set_Translation(qint64 Index, qint64 PluralIndex, const QString &Text)
{
    if (!Po_List || Index < 0 || Index >= Po_List->Count())
        return false;
    TPoEntry &E = Po_List->Entry(Index);
    if (E.Obsolete)
        return false;
    bool NoWrap = false;
    qint64 Width = 80;
    const qint64 Line_Width = Po_List->Props.Line_Width;
    if (Line_Width < 0)
        NoWrap = E.Msgid.Lines.isEmpty();  // wrapped only like a wrapped msgid
    else if (Line_Width == 0)
        NoWrap = true;
    else
        Width = Line_Width;

    const bool Plural = Has_Msgid_Plural(E);
    TPoMessage Typed;
    if (!Plural || PluralIndex >= 0)
        Text_To_Message(Text, Typed, NoWrap, Width, QStringLiteral("msgstr"));
    const TPoMessage *Held = !Plural                               ? &E.Msgstr
                             : PluralIndex < 0                     ? nullptr
                             : PluralIndex < E.Msgstr_Forms.size() ? &E.Msgstr_Forms[PluralIndex]
                                                                   : nullptr;
    // Every editor stores through here: a text stored as it stands already (a Return the store
    // cuts, a letter typed and erased, an edit undone) changes nothing, no mark included.
    if (Message_Text(Typed) == (Held ? Message_Text(*Held) : QString()))
        return false;
    const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(E);
    // What a fuzzy mark stands on, kept should an edit bring it back.
    const QStringList Before = E.Fuzzy ? Translation_Texts(E) : QStringList();
    if (!Plural) {
        E.Msgstr = std::move(Typed);
    } else {
        if (PluralIndex >= E.Msgstr_Forms.size()) {
            const qsizetype Old = E.Msgstr_Forms.size();
            E.Msgstr_Forms.resize(PluralIndex + 1);
            for (qsizetype i = Old; i < E.Msgstr_Forms.size(); ++i)
                E.Msgstr_Forms[i].Value = QStringLiteral("\"\"");
        }
        E.Msgstr_Forms[PluralIndex] = std::move(Typed);
    }
    E.Edited = true;
    E.Modified = true;
    Translation_Length(E);
    E.Translated = Is_Translated(E);
    // The check warnings describe the text as it stands now, never a text retyped since.
    Recheck_Entry(*Po_List, Index);
    Review_Edited_Translation(*Po_List, E, Before);
    // The counts follow this entry alone: a keystroke costs the same in a catalog of any size.
    Po_List->Restate_Entry(Counted_Before, Index);
    return true;
}

bool Store_Translation_Text()
{
    if (!Po_List || !frm_main || Current_Index < 1)
        return true;
    // A message shown in part is never written from the beginning the editor shows: whatever
    // command changed that beginning (every one of them comes here to store it) is refused and
    // says why, and the editor shows the beginning again.
    if (Shown_In_Part(frm_main->txtMsgStr)) {
        if (Undo_Change_Of_Part(frm_main->txtMsgStr))
            Show_Info_Bidi(Part_Shown_Note(), Localization.Is_Rtl);
        return false;
    }
    const qint64 Index = Shown_Entry();
    // The header entry is never written from the editor.
    if (Index < 1 || Index >= Po_List->Count())
        return true;
    if (!Set_Translation(Index, Plural_Tab, frm_main->txtMsgStr->Text()))
        return true;
    Po_List->Set_Modified(true);
    Refresh_Grid_Translation_Cell(Index);
    Show_Review_Label(Index);
    Show_Entry_Errors(Po_List->Entry(Index));
    return true;
}

bool Store_Editor_Translation()
{
    if (!Po_List)
        return true;
    const bool Stored = Store_Translation_Text();
    Warn_Pending = Warn_Pending || Stored;
    Update_Status_Bar();
    return Stored;
}

void Set_Translation_From_Grid(qint64 Index, const QString &Text)
{
    if (!Is_Live_Entry(Index) || Current_Index < 0)
        return;
    // A text stored as it stands already (a line break the store cuts) leaves the cell as stored.
    if (!Set_Translation(Index, 0, Text)) {
        Refresh_Grid_Translation_Cell(Index);
        return;
    }
    Po_List->Set_Modified(true);
    Update_Status_Bar();
    // The editors show the stored text, never a stale one that a later keystroke would write back.
    if (Index == Current_Index) {
        const qint64 Keep_Tab = Plural_Tab;
        Show_Entry(Index);
        if (Has_Msgid_Plural(Po_List->Entry(Index)) && Keep_Tab > 0 && frm_main->tab_MsgStr->count() > Keep_Tab) {
            Plural_Tab = Keep_Tab;
            const QSignalBlocker Quiet(frm_main->tab_MsgStr);
            frm_main->tab_MsgStr->setCurrentIndex(int(Keep_Tab));
            Show_Plural_Translation(Keep_Tab);
        }
        Updating_Editors = false;
    }
}

void Store_Editor_Comment()
{
    // Comments shown in part are never written back from their beginning.
    if (!Po_List || !frm_main || !Is_Live_Entry(Current_Index) || Shown_In_Part(frm_main->txtComments))
        return;
    Set_Entry_Comment(Current_Index, frm_main->txtComments->Text());
    Po_List->Set_Modified(true);
}

void Set_Entry_Comment(qint64 Index, const QString &Text)
{
    if (!Is_Live_Entry(Index))
        return;
    // One comment line for each line the translator sees, without the blanks that end it; empty
    // lines at the end are no part of it. A line as the entry holds it already was not typed in:
    // it stays as it is, the blanks that end it (a no-break space) included.
    TPoEntry &E = Po_List->Entry(Index);
    const QSet<QString> Held(E.Comments.begin(), E.Comments.end());
    QStringList Lines = QString(Text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').split(u'\n');
    for (QString &Line : Lines) {
        if (Held.contains(Line))
            continue;
        qsizetype End = Line.size();
        while (End > 0 && Line.at(End - 1).isSpace())
            --End;
        Line.truncate(End);
    }
    while (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    E.Comments.clear();
    for (const QString &Line : Lines)
        E.Comments.append(Line);
}

void Refresh_After_Review(qint64 Index)
{
    if (!Po_List)
        return;
    // A mark changes no text: the editors go on with the caret, the selection and the undo steps
    // the translator had, and only what shows the marks follows.
    if (Index == Shown_Entry()) {
        Show_Entry_Marks(Index);
    } else {
        Show_Entry(Index);
        Updating_Editors = false;
    }
    Po_List->Set_Modified(true);
    Repaint_Grid();
    Update_Status_Bar();
}

namespace {
// The review commands' common gate: a live, translated entry.
TPoEntry *Reviewable_Entry(qint64 Index)
{
    if (!Is_Live_Entry(Index))
        return nullptr;
    TPoEntry &E = Po_List->Entry(Index);
    return Is_Translated(E) ? &E : nullptr;
}
}

void Set_Entry_Fuzzy(qint64 Index, bool Value)
{
    TPoEntry *E = Reviewable_Entry(Index);
    if (!E)
        return;
    const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(*E);
    Set_Fuzzy(*E, Value);
    if (Value)
        Set_Approved(*E, false);
    // Set by hand, the mark stays as the translator left it through any later undo.
    Forget_Taken_Mark(*Po_List, *E);
    E->Modified = true;
    Po_List->Restate_Entry(Counted_Before, Index);
    Refresh_After_Review(Index);
}

void Set_Entry_Approved(qint64 Index, bool Value)
{
    TPoEntry *E = Reviewable_Entry(Index);
    if (!E)
        return;
    const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(*E);
    Set_Approved(*E, Value);
    if (Value) {
        Set_Fuzzy(*E, false);
        Set_Rejected(*E, false);
        Forget_Taken_Mark(*Po_List, *E);
    }
    E->Modified = true;
    Po_List->Restate_Entry(Counted_Before, Index);
    Refresh_After_Review(Index);
}

void Set_Entry_Rejected(qint64 Index, bool Value)
{
    TPoEntry *E = Reviewable_Entry(Index);
    if (!E)
        return;
    const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(*E);
    Set_Rejected(*E, Value);
    if (Value)
        Set_Approved(*E, false);
    E->Modified = true;
    Po_List->Restate_Entry(Counted_Before, Index);
    Refresh_After_Review(Index);
}

void Toggle_Fuzzy()
{
    if (Is_Live_Entry(Current_Index))
        Set_Entry_Fuzzy(Current_Index, !Po_List->Entry(Current_Index).Fuzzy);
}

void Toggle_Approved()
{
    if (Is_Live_Entry(Current_Index))
        Set_Entry_Approved(Current_Index, !Po_List->Entry(Current_Index).Approved);
}

void Toggle_Rejected()
{
    if (Is_Live_Entry(Current_Index))
        Set_Entry_Rejected(Current_Index, !Po_List->Entry(Current_Index).Rejected);
}

namespace {
// Copy source erases a translation: the translation editor keeps it one undo away. The editor's
// history starts at the text it showed before and holds the copy as one step; the undo that brings
// that text back gives the entry back all the copy changed (every form, the fuzzy mark), not only
// the form shown. A step of its own for each copy, gone with the message or the catalog.
class TCopy_Source_Step : public QObject {
public:
    TCopy_Source_Step(TZelRichEdit *Editor, qint64 Index, const TPoEntry &Before, const QString &Shown)
        : QObject(Editor), FCatalog(Po_List.get()), FIndex(Index), FMsgid(Before.Msgid.Value),
          FMsgstr(Before.Msgstr), FForms(Before.Msgstr_Forms), FFuzzy(Before.Fuzzy), FShown(Shown)
    {
        setObjectName(QStringLiteral("Copy_Source_Step"));
        connect(Editor, &TZelRichEdit::OnUndo, this, [this, Editor] {
            if (Editor->Text() == FShown)
                Give_Back();
        });
        connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, &QObject::deleteLater);
        connect(&Catalog_Events(), &TCatalog_Events::Current_Entry_Changed, this, [this](qint64 Index) {
            if (Index != FIndex)
                deleteLater();
        });
    }

private:
    void Give_Back()
    {
        deleteLater();
        if (Po_List.get() != FCatalog || FIndex != Current_Index || !Is_Live_Entry(FIndex) ||
            Po_List->Entry(FIndex).Msgid.Value != FMsgid)
            return;
        TPoEntry &E = Po_List->Entry(FIndex);
        const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(E);
        E.Msgstr = FMsgstr;
        E.Msgstr_Forms = FForms;
        // The undo stored the form shown as an edit, which takes the fuzzy mark; the copy never did.
        std::erase_if(Po_List->Taken_Marks, [&E](const TPoList::TTaken_Mark &M) { return M.Entry == &E; });
        Set_Fuzzy(E, FFuzzy);
        E.Modified = true;
        E.Translated = Is_Translated(E);
        Translation_Length(E);
        Recheck_Entry(*Po_List, FIndex);
        Po_List->Restate_Entry(Counted_Before, FIndex);
        Po_List->Set_Modified(true);
        Refresh_Grid_Translation_Cell(FIndex);
        Show_Review_Label(FIndex);
        Show_Entry_Errors(E);
        Update_Status_Bar();
    }

    const TPoList *FCatalog;
    qint64 FIndex;
    QString FMsgid;
    TPoMessage FMsgstr;
    QList<TPoMessage> FForms;
    bool FFuzzy;
    QString FShown;  // the editor's text before the copy
};

// The text the translation editor shows first for an entry (Show_Entry).
QString First_Shown_Translation(const TPoEntry &E)
{
    return Editor_Text(E.Msgstr_Forms.isEmpty() ? E.Msgstr : E.Msgstr_Forms.first());
}
}  // namespace

void Copy_Source_To_Translation(bool From_Grid_Popup)
{
    if (!Po_List)
        return;
    const qint64 Index = Current_Row_Entry_Index();
    if (!Is_Live_Entry(Index))
        return;
    if (Is_Translated(Po_List->Entry(Index)) &&
        Ask_Yes_No_Bidi(
            Local_Text(QStringLiteral(
                "Message already translated. Copy from original will erase the translation.|Are you sure?")),
            From_Grid_Popup ? Local_Text(QStringLiteral("Translation Found"))
                            : Local_Text(QStringLiteral("Copy to translation")),
            Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    const TPoEntry Before = Po_List->Entry(Index);
    Po_List->Copy_Source_To_Translation(Index);
    Po_List->Set_Modified(true);
    Po_List->Compute_Statistics();
    Update_Status_Bar();
    Refresh_Grid_Translation_Cell(Index);
    Show_Entry(Index);
    // Show_Entry left Updating_Editors set: the step below is shown, not stored again.
    TZelRichEdit *Str = frm_main ? frm_main->txtMsgStr : nullptr;
    const QString Shown_Before = First_Shown_Translation(Before);
    if (Str && Shown_Entry() == Index && !Str->isReadOnly() && !Shown_In_Part(Str) &&
        Shown_Before.size() <= Editable_Size && Str->Text() != Shown_Before) {
        delete Str->findChild<TCopy_Source_Step *>(QStringLiteral("Copy_Source_Step"), Qt::FindDirectChildrenOnly);
        const QString Copied = Str->Text();
        Show_Editor_Text(Str, Shown_Before);
        Str->selectAll();
        Str->SetSelText(Copied);
        new TCopy_Source_Step(Str, Index, Before, Shown_Before);
        Str->Clear_Highlights();
        Highlight_Tokens_And_Spaces(Str);
        Str->SetSelStart(0);
        Str->ensureCursorVisible();
    }
    Updating_Editors = false;
}

void Copy_All_To_Translations()
{
    if (!Po_List || !frm_Batch_Copy_Option)
        return;
    if (frm_Batch_Copy_Option->ShowModal() != QDialog::Accepted)
        return;
    const Tfrm_Batch_Copy_Option::TChoice Choice = frm_Batch_Copy_Option->Choice();
    Po_List->Copy_Source_To_Translation_All(Choice.Untranslated_Only, Choice.Mark_Fuzzy);
    // The copies are unsaved changes like any other edit.
    Po_List->Set_Modified(true);
    const qint64 Keep = Current_Index;
    Fill_Grid();
    Po_List->Compute_Statistics();
    Update_Status_Bar();
    Reshow_Entry(Keep);
}

void Remove_Translation()
{
    if (!Is_Live_Entry(Current_Index) || Plural_Tab < 0)
        return;
    const qint64 N = Header_NPlurals(*Po_List);
    if (Plural_Tab + 1 <= N)
        return;
    // Asked in the interface language, mirrored for a right-to-left one, as the plural action is.
    if (Ask_Ok_Cancel_Buttons(Local_Text_Fmt(QStringLiteral("Remove Translation %* ?"), {QString::number(Plural_Tab + 1)}),
                              Local_Text(QStringLiteral("Remove Translation")), QString(),
                              Localization.Is_Rtl) != uMsgBox::IDOK)
        return;
    Po_List->Delete_Plural_Translation(Current_Index, Plural_Tab);
    Po_List->Set_Modified(true);
    Show_Entry(Current_Index);
    Updating_Editors = false;
}

void Add_Plural_Form()
{
    if (!frm_main || !Is_Live_Entry(Current_Index))
        return;
    const qint64 N = Header_NPlurals(*Po_List);
    const qint64 K = Po_List->Entry(Current_Index).Msgstr_Forms.size() + 1;
    if (K > N) {
        if (!frm_Plural_Action_Option)
            return;
        if (frm_Plural_Action_Option->ShowModal() != QDialog::Accepted)
            return;
        const Tfrm_Plural_Action_Option::TChoice Choice = frm_Plural_Action_Option->Choice();
        if (!Choice.Add)
            return;
        if (Choice.Modify_Plural_Count) {
            Set_Plural_Count(*Po_List, K);
            Po_List->Set_Modified(true);
        }
        if (Choice.Adjust_Plural_Entries) {
            Po_List->Apply_Plural_Count();
            Po_List->Set_Modified(true);
        }
    }
    QTabBar *Tabs = frm_main->tab_MsgStr;
    {
        const QSignalBlocker Quiet(Tabs);
        // Named as the catalog's other forms are, marked by colons beyond the header's count.
        const QString Caption = Local_Text(QStringLiteral("Plural")) + QString::number(K);
        Tabs->addTab(K <= Header_NPlurals(*Po_List) ? Caption : u':' + Caption + u':');
        Tabs->setCurrentIndex(Tabs->count() - 1);
    }
    Tabs->show();
    Plural_Tab = K - 1;
    Show_Plural_Translation(K - 1);
    Updating_Editors = false;
}

void Format_Tokens_For_Menu(const QString &Text, QStringList &Tokens)
{
    Tokens.clear();
    Format_Tokens(Text, Tokens);
    for (QString &Token : Tokens)
        Token.replace(u'&', QLatin1String("&&"));
}

void Show_Token_Menu(const QString &Text, TZelRichEdit *Editor, QMenu *Popup,
                     const std::function<void(QAction *)> &OnClick)
{
    if (!Popup)
        return;
    for (QAction *Item : Popup->actions()) {
        if (Item->property("Hint").toString() == QLatin1String("|")) {
            Popup->removeAction(Item);
            delete Item;
        }
    }
    QStringList Tokens;
    Format_Tokens_For_Menu(Text, Tokens);
    if (Tokens.isEmpty())
        return;
    for (qsizetype i = 0; i < Tokens.size(); ++i) {
        auto *Item = new QAction(Tokens[i], Popup);
        Item->setObjectName(QStringLiteral("mnu_Tag_Token"));
        Item->setData(qint64(i));
        Item->setProperty("Hint", QStringLiteral("|"));
        if (OnClick)
            QObject::connect(Item, &QAction::triggered, Popup, [OnClick, Item] { OnClick(Item); });
        Popup->addAction(Item);
    }
    QAction *First = nullptr;
    for (QAction *Item : Popup->actions())
        if (!First && Item->isVisible() && Item->isEnabled() && !Item->isSeparator())
            First = Item;
    if (Editor)
        Popup->popup(Editor->viewport()->mapToGlobal(Editor->Caret_Point()) + QPoint(5, 0));
    // Opened from the keyboard, it starts on its first item so that Enter inserts a token.
    if (First && Popup->isVisible())
        Popup->setActiveAction(First);
}

void Join_With_Previous()
{
    if (!Po_List || Current_Index - 1 <= 0 || !Is_Live_Entry(Current_Index) || !Is_Live_Entry(Current_Index - 1))
        return;
    const qint64 Previous = Current_Index - 1;
    if (!Join_Entries(Po_List->Entry(Previous), Po_List->Entry(Current_Index), true))
        return;
    Po_List->Delete_Entry(Current_Index);
    Po_List->Set_Modified(true);
    Po_List->Entry(Previous).Added = true;
    Po_List->Entry(Previous).Modified = true;
    Current_Index = Previous;
    After_Entries_Changed();
}

void Join_With_Next()
{
    if (!Po_List || Current_Index + 1 >= Po_List->Count() || !Is_Live_Entry(Current_Index) ||
        !Is_Live_Entry(Current_Index + 1))
        return;
    if (!Join_Entries(Po_List->Entry(Current_Index + 1), Po_List->Entry(Current_Index), false))
        return;
    Po_List->Delete_Entry(Current_Index);
    Po_List->Set_Modified(true);
    Po_List->Entry(Current_Index).Added = true;
    Po_List->Entry(Current_Index).Modified = true;
    After_Entries_Changed();
}

namespace {
// The segment commands work on the current entry; a refused move changes nothing.
void Segment_Command(const std::function<bool()> &Work)
{
    if (!Is_Live_Entry(Current_Index))
        return;
    Updating_Editors = true;
    const bool Changed = Work();
    if (Changed) {
        Hide_Grid_Editor();
        // A re-cut catalog is an unsaved change like any edit.
        Po_List->Set_Modified(true);
        After_Entries_Changed();
    }
    Updating_Editors = false;
}
}

void Split_Segment(qint64, qint64 Position)
{
    Segment_Command([Position] {
        Po_List->Split_Entry(Current_Index, Position);
        return true;
    });
}

void Join_Segment_With_Next(qint64, qint64 Position)
{
    Segment_Command([Position] { return Po_List->Move_Text(Current_Index, Position, 1); });
}

void Join_Segment_With_Previous(qint64, qint64 Position)
{
    Segment_Command([Position] { return Po_List->Move_Text(Current_Index, Position, 0); });
}

bool Settle_Editors() { return Settle_Translation_Editors(); }

namespace {
// The translation editor stores each change as it comes; it may still show a text the catalog
// lacks (changed while the editors were being filled). A message shown in part never is pending.
bool Translation_Editor_Unstored()
{
    if (!frm_main || Updating_Editors || !Is_Live_Entry(Current_Index) || Shown_Entry() != Current_Index ||
        Shown_In_Part(frm_main->txtMsgStr))
        return false;
    const TPoEntry &E = Po_List->Entry(Current_Index);
    // An entry whose forms and source disagree shows one text and stores another: left alone.
    if (Has_Msgid_Plural(E) == E.Msgstr_Forms.isEmpty())
        return false;
    const qint64 Form = Has_Msgid_Plural(E) ? qMax<qint64>(Plural_Tab, 0) : -1;
    const TPoMessage *Stored = Form < 0 ? &E.Msgstr : Form < E.Msgstr_Forms.size() ? &E.Msgstr_Forms[Form] : nullptr;
    // Pending is a text other than the one the editor was filled with that stores as another text:
    // a stored text the editor would write otherwise (a stray backslash) is left as the file has it.
    const QString Shown = frm_main->txtMsgStr->Text();
    return Shown != (Stored ? Editor_Text(*Stored) : QString()) &&
           Display_To_Stored(Shown) != (Stored ? Message_Text(*Stored) : QString());
}

// Such a text is stored now.
bool Settle_Translation_Editor()
{
    if (Translation_Editor_Unstored())
        Store_Editor_Translation();
    return true;
}

// The grid's cell editor stores what it shows into its entry and closes, so it never holds a text
// the entry no longer has.
bool Settle_Grid_Editor(TZelGrid *Grid)
{
    Grid->Editor()->Leave();
    return true;
}

bool Grid_Editor_Unstored(const TZelGrid *Grid)
{
    const TGridEditor *Editor = Grid->Editor();
    return Editor->Has_Typed_Text() && !Editor->isReadOnly() && Grid->Col() == Grid_Col_Translation() &&
           Is_Live_Entry(Entry_Index_Of_Row(Grid->Row()));
}
}  // namespace

void Reshow_Entry(qint64 Index)
{
    if (!frm_main)
        return;
    if (Po_List && Index >= 1 && Index < Po_List->Count()) {
        Goto_Entry(Index);
        Select_Grid_Row(frm_main->g->Row());
    } else {
        Clear_Editors();
    }
    Updating_Editors = false;
}

void Reshow_Current_Entry() { Reshow_Entry(Current_Index); }

void Connect_Entry_Editing(Tfrm_main *Form)
{
    if (!Form || Form->property("Entry_Editing_Connected").toBool())
        return;
    Form->setProperty("Entry_Editing_Connected", true);

    // Every change of the text is stored once, by its change event; keys that change nothing store
    // nothing. The editors show what they store: an edit settles at once into that display form.
    Edit_As_Stored(Form->txtMsgStr, [] { return !Updating_Editors && Is_Live_Entry(Current_Index); },
                   {Settle_Translation_Editor, Translation_Editor_Unstored});
    TZelGrid *Grid = Form->g;
    Edit_As_Stored(Grid->Editor(),
                   [Grid] { return Grid->Editor()->Showing() && Is_Live_Entry(Entry_Index_Of_Row(Grid->Row())); },
                   {[Grid] { return Settle_Grid_Editor(Grid); }, [Grid] { return Grid_Editor_Unstored(Grid); }});
    // A comment keeps its typed lines; only command keys are kept out of it.
    Controls::Keep_Command_Keys_Out(Form->txtComments);
    QObject::connect(Form->txtMsgStr, &TZelRichEdit::OnChange, Form, [] {
        if (!Updating_Editors && Is_Live_Entry(Current_Index))
            Store_Editor_Translation();
    });
    QObject::connect(Form->txtComments, &TZelRichEdit::OnChange, Form, [] {
        if (!Updating_Editors && Is_Live_Entry(Current_Index))
            Store_Editor_Comment();
    });
    QObject::connect(Form->tab_MsgStr, &QTabBar::currentChanged, Form, [](int Index) {
        // Obsolete entries show their forms too; they are only never stored.
        if (Index < 0 || !Po_List || Current_Index < 1 || Current_Index >= Po_List->Count())
            return;
        Plural_Tab = Index;
        Show_Plural_Translation(Index);
        Updating_Editors = false;
    });
    QObject::connect(Form->tab_MsgId, &QTabBar::currentChanged, Form, [Form](int Index) {
        Form->txtMsgId->setVisible(Index != 1);
        Form->txtMsgId_Plural->setVisible(Index == 1);
    });
    if (!Form->g->AfterEdit) {
        Form->g->AfterEdit = [Form](QObject *, int ACol, int ARow, const QString &Value) {
            if (!Po_List || ARow != Form->g->Row() || ACol != Grid_Col_Translation())
                return;
            const qint64 Index = Entry_Index_Of_Row(ARow);
            if (Index >= 1)
                Set_Translation_From_Grid(Index, Value);
        };
    }
}

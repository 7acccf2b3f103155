// Go-to-next by message state, the go-to commands and the numbered bookmarks of the main window.
#include "mainwindow/navigation.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "catalog/validate.h"
#include "controls/zel_rich_edit.h"
#include "foundation/text_utils.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"

QString Goto_Key;

namespace {
// Null while the main window does not exist, so every caller that uses the grid checks for null
// first.
TZelGrid *Grid() { return frm_main ? frm_main->g : nullptr; }

// A message counts as blank only when its unquoted value is empty and it also has no Lines.
bool Blank_Message(const TPoMessage &Msg) { return Unquote_Po_String(Msg.Value).isEmpty() && Msg.Lines.isEmpty(); }

// Selects the first Marker in the editor's text (one character); False when it holds none.
bool Select_First(TZelRichEdit *Editor, QChar Marker)
{
    if (!Editor)
        return false;
    // Only the first occurrence is selected, and its length is always one character.
    const qsizetype At = Editor->toPlainText().indexOf(Marker);
    if (At < 0)
        return false;
    Editor->SetSelStart(int(At));
    Editor->SetSelLength(1);
    return true;
}

// Runs after the row is shown. Only the Commented and Accelerator kinds do more than select the
// row.
void Extra_Action(TGoto_Kind Kind)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    if (Kind == TGoto_Kind::Commented) {
        // Focus goes to the comments editor only when it is visible in the window and enabled.
        // Otherwise focus stays where it is.
        if (F->txtComments->isVisibleTo(F) && F->txtComments->isEnabled())
            F->txtComments->setFocus();
    } else if (Kind == TGoto_Kind::Accelerator && Po_List) {
        const QChar Marker = Catalog_Accelerator(*Po_List);
        // The marker is looked for in the source text, then in the plural source when the source
        // has none. The translation editor gets its own selection either way.
        if (!Select_First(F->txtMsgId, Marker))
            Select_First(F->txtMsgId_Plural, Marker);
        Select_First(F->txtMsgStr, Marker);
    }
}

// The count comes from the list's actual size rather than a fixed ten, so a shorter list limits
// the valid slots.
qint64 Slot_Count() { return Bookmarks.size(); }
}

QString Goto_Kind_Name(TGoto_Kind Kind)
{
    switch (Kind) {
    case TGoto_Kind::Fuzzy:
        return QStringLiteral("Fuzzy");
    case TGoto_Kind::Approved:
        return QStringLiteral("Approved");
    case TGoto_Kind::Rejected:
        return QStringLiteral("Rejected");
    case TGoto_Kind::Plural:
        return QStringLiteral("Plural");
    case TGoto_Kind::Modified:
        return QStringLiteral("Modified");
    case TGoto_Kind::Selected:
        return QStringLiteral("Selected");
    case TGoto_Kind::Commented:
        return QStringLiteral("Commented");
    case TGoto_Kind::Accelerator:
        return QStringLiteral("Accelerator");
    case TGoto_Kind::UnTranslated:
        return QStringLiteral("UnTranslated");
    case TGoto_Kind::Translated:
        return QStringLiteral("Translated");
    case TGoto_Kind::Error:
        return QStringLiteral("Error");
    case TGoto_Kind::Warning:
        return QStringLiteral("Warning");
    case TGoto_Kind::Obsolete:
        return QStringLiteral("Obsolete");
    }
    return {};
}

QChar Catalog_Accelerator(const TPoList &Catalog)
{
    // A null marker in the catalog's properties means the catalog set none, so "&" stands in for
    // it.
    return Catalog.Props.Accelerator.isNull() ? QChar(u'&') : Catalog.Props.Accelerator;
}

bool Entry_Is_Of_Kind(const TPoEntry &Entry, TGoto_Kind Kind, QChar Accelerator)
{
    switch (Kind) {
    case TGoto_Kind::Fuzzy:
        return Entry.Fuzzy;
    case TGoto_Kind::Approved:
        return Entry.Approved;
    case TGoto_Kind::Rejected:
        return Entry.Rejected;
    case TGoto_Kind::Plural:
        return !Blank_Message(Entry.Msgid_Plural);
    case TGoto_Kind::Modified:
        return Entry.Modified;
    case TGoto_Kind::Selected:
        return Entry.Selected;
    case TGoto_Kind::Commented:
        // Matches when the entry has translator comments, when its extracted comments contain
        // "TRANSLAT" in any letter case, or when its source starts with "_:".
        return !Entry.Comments.isEmpty() ||
               (!Entry.Extracted->isEmpty() &&
                uCommon::Upper_Text(Entry.Extracted->join(QString())).contains(QLatin1String("TRANSLAT"))) ||
               Message_Text(Entry.Msgid).startsWith(QLatin1String("_:"));
    case TGoto_Kind::Accelerator:
        // Tests the raw source text, then the translation joined with every plural translation.
        return MsgId_Raw_Text(Entry).contains(Accelerator) ||
               (MsgStr_Text(Entry) + All_Plural_Text(Entry)).contains(Accelerator);
    case TGoto_Kind::UnTranslated:
        return !Is_Translated(Entry);
    case TGoto_Kind::Translated:
        return Is_Translated(Entry);
    case TGoto_Kind::Error:
        return Has_Msgfmt_Error(*Entry.Error);
    case TGoto_Kind::Warning:
        return !Entry.Error->Warning_Text.isEmpty();
    case TGoto_Kind::Obsolete:
        return Entry.Obsolete;
    }
    return false;
}

qint64 Next_Row_Passing(qint64 Current_Row, qint64 Row_Count, const std::function<bool(qint64 Row)> &Passes)
{
    // Row 0 is never tested. Example with Row_Count 5 (rows 1 to 4): from row 2 the order is 3, 4,
    // then 1, 2, 3, 4. From row 4 the start becomes 1 and rows 1 to 4 are searched.
    qint64 Start = Current_Row + 1;
    // From the second-to-last row the last row is searched first, then the top.
    if (Start > Row_Count - 1)
        Start = 1;
    for (qint64 r = Start; r <= Row_Count - 1; ++r)
        if (Passes(r))
            return r;
    // The wrap pass rescans from row 1, including the current row. So when only the current row
    // passes, it is returned again.
    for (qint64 r = 1; r <= Row_Count - 1; ++r)
        if (Passes(r))
            return r;
    return -1;
}

void Goto_Next(TGoto_Kind Kind)
{
    TZelGrid *G = Grid();
    if (!Po_List || !G)
        return;
    // The kind is remembered before the search, so a later repeat uses it even when this search
    // finds nothing.
    Goto_Key = Goto_Kind_Name(Kind);
    // Obsolete entries can only be reached with everything shown. The view is reset to its
    // defaults plus Show_All, which drops any other view option that was set.
    if (Kind == TGoto_Kind::Obsolete && !View_Option.Show_All) {
        View_Option = TView_Option();
        View_Option.Show_All = true;
        Apply_View_Filter();
    }
    const TPoList &Catalog = *Po_List;
    const QChar Marker = Catalog_Accelerator(Catalog);
    const qint64 Row = Next_Row_Passing(G->Row(), G->RowCount(), [&](qint64 R) {
        const qint64 Index = Entry_Index_Of_Row(R);
        // Rows whose entry index is 0 or outside the catalog never pass.
        return Index >= 1 && Index < Catalog.Count() && Entry_Is_Of_Kind(Catalog.Entry(Index), Kind, Marker);
    });
    if (Row < 1)
        return;
    Show_Grid_Row(Row);
    Extra_Action(Kind);
}

void Goto_Next_Translated() { Goto_Next(TGoto_Kind::Translated); }
void Goto_Next_Untranslated() { Goto_Next(TGoto_Kind::UnTranslated); }
void Goto_Next_Fuzzy() { Goto_Next(TGoto_Kind::Fuzzy); }
void Goto_Next_Approved() { Goto_Next(TGoto_Kind::Approved); }
void Goto_Next_Rejected() { Goto_Next(TGoto_Kind::Rejected); }
void Goto_Next_Plural() { Goto_Next(TGoto_Kind::Plural); }
void Goto_Next_Commented() { Goto_Next(TGoto_Kind::Commented); }
void Goto_Next_Accelerator() { Goto_Next(TGoto_Kind::Accelerator); }
void Goto_Next_Modified() { Goto_Next(TGoto_Kind::Modified); }
void Goto_Next_Selected() { Goto_Next(TGoto_Kind::Selected); }
void Goto_Next_Error() { Goto_Next(TGoto_Kind::Error); }
void Goto_Next_Warning() { Goto_Next(TGoto_Kind::Warning); }
void Goto_Next_Obsolete() { Goto_Next(TGoto_Kind::Obsolete); }

void Goto_Next_Of_Kind()
{
    if (!Po_List)
        return;
    // Approved, Rejected and Obsolete are left out, so a remembered key of those kinds makes this
    // do nothing.
    const TGoto_Kind Repeatable[] = {TGoto_Kind::Accelerator,  TGoto_Kind::Fuzzy,     TGoto_Kind::Modified,
                                     TGoto_Kind::Selected,     TGoto_Kind::Commented, TGoto_Kind::Translated,
                                     TGoto_Kind::UnTranslated, TGoto_Kind::Error,     TGoto_Kind::Warning,
                                     TGoto_Kind::Plural};
    for (const TGoto_Kind Kind : Repeatable)
        if (Goto_Key == Goto_Kind_Name(Kind)) {
            Goto_Next(Kind);
            return;
        }
}

void Goto_File_Line(qint64 Line)
{
    // An entry number of zero or below means no entry was found, and nothing happens.
    const qint64 E = Po_List ? Po_List->Entry_At_Line(Line) : 0;
    if (E > 0)
        Goto_Entry(E);
}

qint64 Bookmark_Slot_Of(const QList<TBookMark> &Slots, qint64 Index)
{
    for (qsizetype k = 0; k < Slots.size(); ++k)
        if (Slots[k].Index == Index)
            return k;
    // -2 rather than -1, so that looking up the free marker -1 can tell "no free slot" apart from
    // a slot index.
    return -2;
}

qint64 Free_Bookmark_Slot(const QList<TBookMark> &Slots)
{
    // Free slots are the ones holding index -1. The "none" result of -2 is turned into -1 here.
    const qint64 Slot = Bookmark_Slot_Of(Slots, -1);
    return Slot >= 0 ? Slot : -1;
}

qint64 Bookmark_Slot_Of(qint64 Index) { return Bookmark_Slot_Of(Bookmarks, Index); }
qint64 Free_Bookmark_Slot() { return Free_Bookmark_Slot(Bookmarks); }

void Clear_Bookmarks()
{
    // The ten slots exist from start-up; a list that lost them gets them back.
    if (Bookmarks.size() < 10)
        Bookmarks.resize(10);
    // Each slot keeps its own number, and its caption is just that number. Slots beyond ten are
    // cleared the same way.
    for (qsizetype k = 0; k < Bookmarks.size(); ++k)
        Bookmarks[k] = TBookMark{-1, k, QString::number(k)};
}

QString Bookmark_Caption(qint64 Slot, const QString &Text)
{
    QString Shown = Text;
    // Example: a 45-character text in slot 3 gives "3 " followed by its first 40 characters and
    // "...".
    if (Shown.size() > 40)
        Shown = Shown.left(40) + QStringLiteral("...");
    return QString::number(Slot) + u' ' + Shown;
}

void Toggle_Bookmark(QList<TBookMark> &Slots, qint64 Slot, qint64 EntryIndex, const QString &Text)
{
    if (Slot < 0 || Slot >= Slots.size())
        return;
    // Example: entry 7 in slot 2, toggled at slot 2, is only cleared. Toggled at slot 5, slot 2 is
    // cleared and slot 5 takes entry 7, replacing whatever slot 5 held.
    const qint64 Old = Bookmark_Slot_Of(Slots, EntryIndex);
    if (Old >= 0)
        Slots[Old] = TBookMark{-1, Old, QString::number(Old)};
    if (Old != Slot)
        Slots[Slot] = TBookMark{EntryIndex, Slot, Bookmark_Caption(Slot, Text)};
}

void Toggle_Bookmark(qint64 Slot, qint64 EntryIndex)
{
    TZelGrid *G = Grid();
    if (!Po_List || EntryIndex < 1 || EntryIndex >= Po_List->Count() || Slot < 0 || Slot >= Slot_Count())
        return;
    const TPoEntry &Entry = Po_List->Entry(EntryIndex);
    const bool On_Translation = G && G->Col() == Grid_Col_Translation();
    // The previous holder of the slot is read before the toggle overwrites it, so its row can be
    // repainted after it loses the bookmark.
    const qint64 Old_Holder = Bookmarks[Slot].Index;
    Toggle_Bookmark(Bookmarks, Slot, EntryIndex, On_Translation ? MsgStr_Text(Entry) : MsgId_Text(Entry));
    if (!G)
        return;
    for (const qint64 Index : {EntryIndex, Old_Holder}) {
        // A holder of -1 (free slot) is skipped. Entries hidden by the filter have no visible row
        // and are not repainted.
        const qint64 Row = Index >= 1 ? Visible_Grid_Row_Of_Entry(Index) : -1;
        if (Row > 0)
            G->Refresh_Row(int(Row));
    }
}

void Goto_Bookmark(qint64 Slot)
{
    // A free slot (index below 0) has nothing to go to and is ignored.
    if (Slot < 0 || Slot >= Slot_Count() || Bookmarks[Slot].Index < 0)
        return;
    Select_Bookmark_Row(Bookmarks[Slot]);
}

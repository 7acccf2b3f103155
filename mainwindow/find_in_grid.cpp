// Find in the main grid: searches the texts the grid shows (so rows the view filter hides are never
// found), current column first, then source and translation. A message is searched in the text the
// catalog stores, its escapes read as the grid shows them, so a search over a large catalog copies
// almost nothing and a message of megabytes costs one pass over its text, never its shown text.
#include "mainwindow/find_in_grid.h"

#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "controls/zel_rich_edit.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar.h"

#include <QSignalBlocker>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr Graphics::TColor Find_Mark_Color = 0x00FFFF;  // yellow
// The status bar panel of the caret position, free while the find box has the focus.
constexpr int Find_Note_Panel = Panel_Caret;

TZelGrid *Grid() { return frm_main ? frm_main->g : nullptr; }

QString No_Match_Note() { return Local_Text(QStringLiteral("No match found")) + u'.'; }

// Whether a cell of the main grid holds the text. The source and translation of a message are
// searched in the catalog's stored text (unquoted, its lines joined); every other column is read as
// the grid shows it.
class TCell_Search {
public:
    TCell_Search(const TZelGrid &Grid, const TFind_Cell_Match &Match) : FGrid(Grid), FMatch(Match) {}
    bool Holds(int Col, int Row)
    {
        const qint64 Key = FGrid.Row_Key(Row);
        if (Po_List && Key >= 1 && Key < Po_List->Count() && Col >= 0 && Col < int(FGrid.ColumnTags.size())) {
            const TPoEntry &E = Po_List->Entry(Key);
            const TGrid_Col_Id Id = TGrid_Col_Id(FGrid.ColumnTags[size_t(Col)]);
            if (Id == TGrid_Col_Id::Source || Id == TGrid_Col_Id::Translation) {
                QStringView Text = Stored(Id == TGrid_Col_Id::Source ? E.Msgid : E.Msgstr);
                // An empty msgstr of a plural entry shows its first form.
                if (Id == TGrid_Col_Id::Translation && Text.isEmpty() && !E.Msgstr_Forms.isEmpty())
                    Text = Stored(E.Msgstr_Forms.first());
                return FMatch.In_Stored(Text);
            }
        }
        return FMatch(FGrid.Cells(Col, Row));
    }

private:
    QStringView Stored(const TPoMessage &Msg)
    {
        if (Msg.Lines.isEmpty())
            return Unquote_Po_View(Msg.Value);
        FText.resize(0);  // keeps its room for the next message
        FText += Unquote_Po_View(Msg.Value);
        for (const QString &Line : Msg.Lines)
            FText += Unquote_Po_View(Line);
        return FText;
    }

    const TZelGrid &FGrid;
    const TFind_Cell_Match &FMatch;
    QString FText;
};
}

void Remember_Search(QStringList &History, const QString &Text)
{
    History.removeAll(Text);
    History.insert(0, Text);
}

bool Find_Cell_Matches(const QString &Cell, const QString &Text) { return TFind_Cell_Match(Text)(Cell); }

TFind_Cell_Match::TFind_Cell_Match(const QString &Text)
    // Accelerator marks must not break a match, unless the user searches for one.
    : FIgnore_Marks(uCommon::Not_Blank(Text) && !Text.contains(u'&'))
{
    FUpper.reserve(Text.size());
    for (const QChar C : Text)
        FUpper += uCommon::Ascii_Upper(C);
    if (!FUpper.isEmpty()) {
        FFirst_Upper = FUpper.front();
        FFirst_Lower = FFirst_Upper >= u'A' && FFirst_Upper <= u'Z' ? QChar(FFirst_Upper.unicode() + 32) : FFirst_Upper;
    }
}

bool TFind_Cell_Match::operator()(QStringView Cell) const { return !FUpper.isEmpty() && Search(Cell); }

bool TFind_Cell_Match::In_Stored(QStringView Stored) const
{
    if (FUpper.isEmpty())
        return false;
    // Most texts hold no escape and show as they are stored, without a line break at their end.
    if (!Stored.contains(u'\\'))
        return Search(Stored.endsWith(u"\r\n") ? Stored.chopped(2) : Stored);
    // The shown text a stretch at a time, made as Stored_To_Display makes it (\" shows as a bare
    // quote, \n gains a line break) with the marks the search steps over left out. The last
    // characters of a stretch go on in front of the next, so a hit may span two; its very last one
    // is searched with the next, as it may belong to the line break the shown text ends without.
    constexpr qsizetype Stretch = 64 * 1024;
    const qsizetype Keep = FUpper.size();
    QVarLengthArray<char16_t, 1> Shown(Stretch + Keep + 4);  // a stored unit shows as 4 at most
    char16_t *const Out = Shown.data();
    qsizetype Size = 0;
    char16_t Last = 0, Before_Last = 0;  // the last two characters shown, marks included
    const auto Put = [&](char16_t C) {
        Before_Last = std::exchange(Last, C);
        if (!(FIgnore_Marks && C == u'&'))
            Out[Size++] = C;
    };
    const char16_t *const Data = Stored.utf16();
    const qsizetype N = Stored.size();
    for (qsizetype I = 0;;) {
        while (I < N && Size < Stretch + Keep) {
            const char16_t C = Data[I++];
            if (C != u'\\' || I == N) {
                Put(C);
                continue;
            }
            const char16_t Next = Data[I++];
            if (Next != u'"')
                Put(C);
            Put(Next);
            if (Next == u'n') {
                Put(u'\r');
                Put(u'\n');
            }
        }
        if (I == N) {
            if (Before_Last == u'\r' && Last == u'\n')
                Size -= 2;
            return Search(QStringView(Out, Size));
        }
        if (Search(QStringView(Out, Size - 1)))
            return true;
        std::memmove(Out, Out + Size - Keep, size_t(Keep) * sizeof(char16_t));
        Size = Keep;
    }
}

// The search of the find box: a to z compared without case, every other character as it is. An
// ignored "&" of the text is stepped over, as if it were not there.
bool TFind_Cell_Match::Search(QStringView Cell) const
{
    const qsizetype N = FUpper.size(), Size = Cell.size();
    const QChar *Text = Cell.data();
    const QChar *Wanted = FUpper.constData();
    for (qsizetype i = 0; i < Size; ++i) {
        // The search text holds no "&" when marks are ignored: a match never starts on one.
        if (Text[i] != FFirst_Upper && Text[i] != FFirst_Lower)
            continue;
        qsizetype k = 1, j = i + 1;
        while (k < N) {
            if (j == Size)
                return false;  // too few characters left for any later start too
            const QChar C = Text[j++];
            if (FIgnore_Marks && C == u'&')
                continue;
            if (uCommon::Ascii_Upper(C) != Wanted[k])
                break;
            ++k;
        }
        if (k == N)
            return true;
    }
    return false;
}

void Show_Grid_Row(qint64 R)
{
    TZelGrid *G = Grid();
    if (!G || R < 1 || R >= G->RowCount())
        return;
    G->SetRow(int(R));
    const qint64 Top = G->TopRow();
    if (!(R > Top && R < Top + G->VisibleRowCount() - 1))
        G->SetTopRow(R <= 1 ? 1 : int(R - 1));
}

bool Find_In_Rows(qint64 Start, qint64 End, qint64 Col, qint64 &Last, const QString &Text)
{
    TZelGrid *G = Grid();
    if (!G)
        return false;
    End = std::min<qint64>(End, G->RowCount() - 1);
    const TFind_Cell_Match Match(Text);
    TCell_Search Cells(*G, Match);
    const qint64 Cols[] = {Col, Grid_Col_Source(), Grid_Col_Translation()};
    for (size_t Pass = 0; Pass < std::size(Cols); ++Pass) {
        const qint64 C = Cols[Pass];
        if (C < 0 || C >= G->ColCount())
            continue;
        // The current column may be the source or the translation column: its rows hold no hit.
        if (std::find(Cols, Cols + Pass, C) != Cols + Pass) {
            Last = std::max(Last, End);
            continue;
        }
        for (qint64 r = Start; r <= End; ++r) {
            Last = r;
            if (Cells.Holds(int(C), int(r))) {
                Show_Grid_Row(r);
                return true;
            }
        }
    }
    return false;
}

bool Find_Next_In_Grid(const QString &Text)
{
    TZelGrid *G = Grid();
    if (!G)
        return false;
    const qint64 Col = G->Col();
    const qint64 Rows = G->RowCount();
    qint64 Start = G->Row() + 1;
    if (Start > Rows - 1)
        Start = 1;  // from the last row the search starts over at the top
    qint64 Last = -1;
    bool Found = Find_In_Rows(Start, Rows - 1, Col, Last, Text);
    // A search that ran to the end without a hit starts again at the top; the rows it has searched
    // already hold no hit, so the rows above the start are enough.
    if (!Found && Last >= Rows - 1 && Start > 1)
        Found = Find_In_Rows(1, Start - 1, Col, Last, Text);
    // An emptied find box looks for nothing: no note.
    if (!Found && !Text.isEmpty())
        frm_main->StatusBar1->Set_Panel_Text(Find_Note_Panel, No_Match_Note());
    else
        Clear_Find_Note();
    return Found;
}

void Clear_Find_Note()
{
    TStatus_Bar *Bar = frm_main ? frm_main->StatusBar1 : nullptr;
    if (Bar && Bar->Panel_Text(Find_Note_Panel) == No_Match_Note())
        Bar->Set_Panel_Text(Find_Note_Panel, QString());
}

void Highlight_Find_Text(TZelRichEdit *Editor, const QString &Text)
{
    if (!Editor)
        return;
    Updating_Editors = true;
    Editor->Highlight_All(Text, Find_Mark_Color);
    Updating_Editors = false;
}

void Find_And_Remember(const QString &Text)
{
    if (!frm_main)
        return;
    Remember_Search(Search_History, Text);
    {
        // Rebuilding the list must not count as typing in the find box.
        QComboBox *Box = frm_main->txtFind;
        const QSignalBlocker Quiet(Box);
        Box->clear();
        for (const QString &Item : std::as_const(Search_History))
            if (!Item.isEmpty())
                Box->addItem(Item);
        Box->setCurrentIndex(0);
    }
    Find_Next_In_Grid(Text);
    Show_Found_Row(Text);
}

void Show_Found_Row(const QString &Text)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    const qint64 Entry = Current_Row_Entry_Index();
    if (Entry >= 1 && Entry == Current_Index && F->Editor_Entry == Entry && !Updating_Editors) {
        for (TZelRichEdit *Editor : {F->txtMsgId, F->txtMsgStr})
            Editor->Clear_Highlights(Find_Mark_Color);
    } else {
        Select_Grid_Row(F->g->Row());
    }
    Highlight_Find_Text(F->txtMsgId, Text);
    Highlight_Find_Text(F->txtMsgStr, Text);
}

// Filling the main grid from the open catalog under the view filter, its columns, and the mapping
// between grid rows and catalog entries. The grid keeps one key per row, the entry's index, and asks
// the catalog for a cell's text when it paints it: a large catalog costs the grid its row order only.
#include "mainwindow/grid_fill.h"

#include "catalog/message_text.h"
#include "catalog/references.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "workspace/catalog_events.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/view_filter.h"

#include <QAction>

#include <algorithm>
#include <vector>

namespace {

TZelGrid *Grid() { return frm_main ? frm_main->g : nullptr; }

// The display text of a message. A one-line string without escapes shows as it is stored, so most
// cells of a large catalog take one copy instead of the full conversion.
namespace {
constexpr qsizetype Long_Cell_Text = 4096;
}

QString Cell_Display_Text(const TPoMessage &Msg)
{
    if (Msg.Lines.isEmpty() && !Msg.Value.contains(u'\\'))
        return Unquote_Po_String(Msg.Value);
    return Message_Display_Text(Msg);
}

// The whole display text (Chars below 0) or its beginning.
QString Cell_Display_Text(const TPoMessage &Msg, qsizetype Chars)
{
    return Chars < 0 ? Cell_Display_Text(Msg) : Message_Cell_Part(Msg, Chars);
}

QString Source_Cell_Text(const TPoEntry &Entry, qsizetype Chars = -1) { return Cell_Display_Text(Entry.Msgid, Chars); }

QString Translation_Cell_Text(const TPoEntry &Entry, qsizetype Chars = -1)
{
    const QString Text = Cell_Display_Text(Entry.Msgstr, Chars);
    if (Text.isEmpty() && !Entry.Msgstr_Forms.isEmpty())
        return Cell_Display_Text(Entry.Msgstr_Forms.first(), Chars);
    return Text;
}

QString Reference_Cell_Text(const TPoEntry &Entry)
{
    QStringList Refs;
    Split_References(Entry, Refs);
    return Refs.join(u'\n');
}

QString Reference_Or_Empty(const TPoEntry &Entry)
{
    return Entry.References.isEmpty() ? QString() : Reference_Cell_Text(Entry);
}

// The text of a cell of entry Key in the grid column ACol, read from the open catalog: whole, or
// the beginning the grid paints (see TGridData::TCell_Source for Chars).
QString Main_Cell_Text(int ACol, qint64 Key, qsizetype Chars)
{
    const TZelGrid *G = Grid();
    if (!G || !Po_List || Key < 1 || Key >= Po_List->Count() || ACol < 0 || ACol >= int(G->ColumnTags.size()))
        return {};
    const TPoEntry &Entry = Po_List->Entry(Key);
    switch (TGrid_Col_Id(G->ColumnTags[size_t(ACol)])) {
    case TGrid_Col_Id::Index:
        return QString::number(Key);
    case TGrid_Col_Id::Source:
        return Source_Cell_Text(Entry, Chars);
    case TGrid_Col_Id::Translation:
        return Translation_Cell_Text(Entry, Chars);
    case TGrid_Col_Id::Reference:
        return Reference_Or_Empty(Entry);
    case TGrid_Col_Id::Context:
        return MsgCtxt_Text(Entry);
    case TGrid_Col_Id::Line:
        return QString::number(Entry.Source_Line);
    case TGrid_Col_Id::Length:
        return QString::number(Entry.Source_Length);
    case TGrid_Col_Id::None:
        break;
    }
    return {};
}

qint64 Grid_Col_Of(TGrid_Col_Id Id)
{
    const TZelGrid *G = Grid();
    if (!G)
        return -1;
    const int Count = std::min(G->ColCount(), int(G->ColumnTags.size()));
    for (int C = 1; C < Count; ++C)
        if (G->ColumnTags[size_t(C)] == int(Id))
            return C;
    return -1;
}

void Set_Cell(TZelGrid *G, qint64 Col, qint64 Row, const QString &Text)
{
    if (Col >= 0 && Row >= 0)
        G->SetCells(int(Col), int(Row), Text);
}

// A row the catalog serves shows the entry as it is now: it only needs painting again.
void Show_Entry_Cell(TZelGrid *G, qint64 Col, qint64 Row, const QString &Text)
{
    if (Row >= 1 && Row < G->RowCount() && G->Row_Key(int(Row)) >= 0)
        G->Refresh_Row(int(Row));
    else
        Set_Cell(G, Col, Row, Text);
}

// 0 for a row that lists no entry, as an empty Index cell read.
qint64 Read_Row_Entry(const TZelGrid *G, qint64 Row)
{
    if (Row < 1 || Row >= G->RowCount())
        return 0;
    return std::max<qint64>(0, G->Row_Key(int(Row)));
}

TGrid_Rows_View Rows_View(const TZelGrid *G) { return {G->Row(), G->TopRow(), G->VisibleRowCount(), G->RowCount()}; }

void Set_Filter_Item_Checked(QAction *Item)
{
    if (Item) {
        Item->setCheckable(true);
        Item->setChecked(true);
    }
}

}  // namespace

QString Message_Cell_Part(const TPoMessage &Msg, qsizetype Chars)
{
    // A short message shows as its cell shows it whole.
    QString Part = Message_Display_Beginning(Msg, Chars);
    return Part.size() <= qMax<qsizetype>(0, Chars) ? Cell_Display_Text(Msg) : Part;
}

QString Current_Cell_Text(qint64 Col, qsizetype Chars)
{
    const TZelGrid *G = Grid();
    if (!G || Col < 0 || Col >= G->ColCount() || G->Row() < 0 || G->Row() >= G->RowCount())
        return {};
    const qint64 Key = G->Row_Key(G->Row());
    QString Text = Key < 0 ? G->Cells(int(Col), G->Row()) : Main_Cell_Text(int(Col), Key, Chars);
    if (Chars >= 0 && Text.size() > Chars + 1)
        Text.truncate(Chars + 1);
    return Text;
}

qint64 Grid_Col_By_Caption(const QString &Caption)
{
    const TZelGrid *G = Grid();
    if (!G)
        return -1;
    const QString Wanted = uCommon::Upper_Text(Caption);
    for (int C = 0; C < G->ColCount(); ++C)
        if (uCommon::Upper_Text(G->Cells(C, 0)) == Wanted)
            return C;
    return -1;
}

qint64 Grid_Col_Index() { return Grid_Col_Of(TGrid_Col_Id::Index); }
qint64 Grid_Col_Source() { return Grid_Col_Of(TGrid_Col_Id::Source); }
qint64 Grid_Col_Translation() { return Grid_Col_Of(TGrid_Col_Id::Translation); }
qint64 Grid_Col_Reference() { return Grid_Col_Of(TGrid_Col_Id::Reference); }
qint64 Grid_Col_Context() { return Grid_Col_Of(TGrid_Col_Id::Context); }
qint64 Grid_Col_Line() { return Grid_Col_Of(TGrid_Col_Id::Line); }
qint64 Grid_Col_Length() { return Grid_Col_Of(TGrid_Col_Id::Length); }

void Setup_Main_Grid()
{
    TZelGrid *G = Grid();
    if (!G)
        return;
    G->SetColCount(int(Grid_Cols.size()) + 1);
    G->SetRowCount(2);
    G->SetFixedRows(1);

    const TFontOption &Option = Options.Grid.Font;
    QFont Font = G->font();
    Font.setFamily(uCommon::Is_Blank(Option.Face) ? QStringLiteral("Tahoma") : Option.Face);
    // The script's character set is kept in the options only; Qt fonts carry none.
    Font.setPointSize(Option.Size == 0 ? 8 : int(Option.Size));
    if (Font != G->font())
        G->setFont(Font);
    G->SetDefaultRowHeight(G->Canvas().Text_Height(QStringLiteral("|")) + 6);

    G->ColumnTags.assign(size_t(G->ColCount()), int(TGrid_Col_Id::None));
    for (qsizetype i = 0; i < Grid_Cols.size(); ++i) {
        G->SetCells(int(i + 1), 0, Grid_Cols[i].Caption);
        G->ColumnTags[size_t(i + 1)] = int(Grid_Cols[i].Id);
    }
    G->Set_Cell_Source(Main_Cell_Text);
    G->SetAllowPaste(false);
    G->SetAutoRowHeight(Options.Grid.Auto_Row_Height);
    Resize_Grid_Columns();
}

void Resize_Grid_Columns()
{
    TZelGrid *G = Grid();
    if (!G)
        return;
    for (qsizetype i = 0; i < Grid_Cols.size() && i + 1 < G->ColCount(); ++i)
        G->SetColWidths(int(i + 1), int(Grid_Cols[i].Width));
    // Source and translation share three quarters of the grid's width.
    const qint64 W = G->width();
    const qint64 Q = uCommon::Round_Int(double(W) * 0.25);
    const qint64 Half = (W - Q) / 2;
    const qint64 Source = Grid_Col_Source();
    const qint64 Translation = Grid_Col_Translation();
    if (Source >= 0)
        G->SetColWidths(int(Source), int(Half));
    if (Translation >= 0)
        G->SetColWidths(int(Translation), int(Half));
}

void Fill_Grid()
{
    TZelGrid *G = Grid();
    if (!Loaded_Flag || !Po_List || !G)
        return;
    TBusy_Guard Busy;
    Current_Index = -1;
    Setup_Main_Grid();
    if (!Loaded_Flag || !Po_List)
        return;
    const TPoList &Catalog = *Po_List;

    std::vector<qint64> Listed;
    Listed.reserve(size_t(std::max<qint64>(0, Catalog.Count() - 1)));
    const TView_Filter Filter(View_Option);
    for (qint64 i = 1; i < Catalog.Count(); ++i)
        if (Filter.Passes(Catalog.Entry(i)))
            Listed.push_back(i);

    // One repaint at the end, not one for each change of the rows.
    struct TPaint_Pause {
        TZelGrid *Grid;
        bool Was_Enabled;
        explicit TPaint_Pause(TZelGrid *G) : Grid(G), Was_Enabled(G->updatesEnabled()) { G->setUpdatesEnabled(false); }
        ~TPaint_Pause() { Grid->setUpdatesEnabled(Was_Enabled); }
    } Pause(G);

    const qint64 Rows = qint64(Listed.size());
    G->SetRowCount(int(std::max<qint64>(Rows + 1, 2)));
    G->SetFixedRows(1);
    G->Clear_Cells();
    for (qint64 R = 0; R < Rows; ++R)
        G->Set_Row_Key(int(R + 1), Listed[size_t(R)]);
    G->SetPopupMenu(Rows > 0 ? frm_main->pop_g : nullptr);
    G->SetColWidths(0, G->Canvas().Text_Width(QString::number(G->RowCount())) + 6);
}

void Set_Grid_Source_Cell(const TPoEntry &Entry, qint64 Row)
{
    if (TZelGrid *G = Grid())
        Show_Entry_Cell(G, Grid_Col_Source(), Row, Source_Cell_Text(Entry));
}

void Set_Grid_Translation_Cell(const TPoEntry &Entry, qint64 Row)
{
    if (TZelGrid *G = Grid())
        Show_Entry_Cell(G, Grid_Col_Translation(), Row, Translation_Cell_Text(Entry));
}

void Set_Grid_Context_Cell(const TPoEntry &Entry, qint64 Row)
{
    if (TZelGrid *G = Grid())
        Show_Entry_Cell(G, Grid_Col_Context(), Row, MsgCtxt_Text(Entry));
}
void Refresh_Grid_Translation_Cell(qint64 Index)
{
    TZelGrid *G = Grid();
    if (!Po_List || !G || Index < 0 || Index >= Po_List->Count() || G->EditorMode())
        return;
    const qint64 Row = Grid_Row_Of_Entry(Index);
    if (Row < 0)
        return;
    const TPoEntry &Entry = Po_List->Entry(Index);
    // Laying out a long translation's cell costs more than the key typed into it: the cell follows
    // once the typing pauses.
    const auto Size_Of = [](const TPoMessage &Msg) {
        qsizetype Size = Msg.Value.size();
        for (const QString &Line : *Msg.Lines)
            Size += Line.size();
        return Size;
    };
    qsizetype Size = Size_Of(Entry.Msgstr);
    if (!Entry.Msgstr_Forms.isEmpty())
        Size = qMax(Size, Size_Of(Entry.Msgstr_Forms.first()));
    if (Size > Long_Cell_Text && G->Row_Key(int(Row)) >= 0)
        G->Refresh_Row_Soon(int(Row));
    else
        Set_Grid_Translation_Cell(Entry, Row);
}

void Apply_View_Filter()
{
    TZelGrid *G = Grid();
    if (!G)
        return;
    {
        TBusy_Guard Busy;
        if (Current_Index < 1)
            Current_Index = 1;
        qint64 Keep = Current_Index;
        // An index past the end (entries were removed) is not read; Goto_Entry ignores it.
        if (Po_List && Po_List->Count() > 1 && Keep < Po_List->Count() && Po_List->Entry(Keep).Obsolete)
            Keep = 1;
        Fill_Grid();
        Goto_Entry(Keep);
        Select_Grid_Row(G->Row());
    }
    if (frm_main->lbl_Filtered)
        frm_main->lbl_Filtered->setVisible(Is_Filtered_View(View_Option));
}

void Clear_View_Filter()
{
    Reset_View_Option(View_Option);
    Apply_View_Filter();
}

void Filter_By_Reference(const QString &Text)
{
    View_Option = TView_Option();
    View_Option.Reference = {true, Text};
    if (frm_main)
        Set_Filter_Item_Checked(frm_main->mnu_View_Reference);
    Apply_View_Filter();
}

void Filter_By_Domain(const QString &Text)
{
    View_Option = TView_Option();
    View_Option.Domain = {true, Text};
    if (frm_main)
        Set_Filter_Item_Checked(frm_main->mnu_View_Domain);
    Apply_View_Filter();
}

void Filter_By_Keyword(const QString &Text)
{
    if (Text.isEmpty()) {
        Clear_View_Filter();
        return;
    }
    View_Option = TView_Option();
    View_Option.Keyword = {true, Text};
    if (frm_main)
        Set_Filter_Item_Checked(frm_main->mnu_View_Keyword);
    Apply_View_Filter();
    if (TZelGrid *G = Grid())
        G->SetTopRow(1);
}

qint64 Entry_Index_Of_Row(qint64 Row)
{
    const TZelGrid *G = Grid();
    if (!G || Row < 1 || Grid_Col_Index() < 0)
        return -1;
    return Read_Row_Entry(G, Row);
}

qint64 Current_Row_Entry_Index()
{
    const TZelGrid *G = Grid();
    return G ? Entry_Index_Of_Row(G->Row()) : -1;
}

qint64 Entry_Index_At_Mouse(int X, int Y)
{
    const TZelGrid *G = Grid();
    return G ? Entry_Index_Of_Row(G->Row_At_Pos(X, Y)) : -1;
}

qint64 Visible_Grid_Row_Of_Entry(qint64 Index)
{
    const TZelGrid *G = Grid();
    if (!G || Grid_Col_Index() < 0)
        return -1;
    return Find_Visible_Entry_Row(Index, Rows_View(G), [&](qint64 Row) { return Read_Row_Entry(G, Row); });
}

qint64 Grid_Row_Of_Entry(qint64 Index)
{
    const TZelGrid *G = Grid();
    if (!G || Grid_Col_Index() < 0)
        return -1;
    // An entry is listed once at most, so its one row is looked up; asking for no entry finds the
    // first row that lists none.
    if (Index >= 1)
        return G->Row_Of_Key(Index);
    return Find_Entry_Row(Index, Rows_View(G), [&](qint64 Row) { return Read_Row_Entry(G, Row); });
}

void Select_Grid_Row(qint64 Row)
{
    TZelGrid *G = Grid();
    // Whatever path this takes, the windows that follow the current entry hear of the outcome.
    struct TAnnounce {
        ~TAnnounce() { emit Catalog_Events().Current_Entry_Changed(Current_Index); }
    } Announce;
    Updating_Editors = true;
    Clear_Editors();
    if (Po_List && Current_Index > 0 && Current_Index < Po_List->Count())
        Po_List->Entry(Current_Index).Edited = false;  // the mark lives only while its entry is current
    Current_Index = -1;
    if (!G || Grid_Col_Index() <= 0 || Row < 0 || Row >= G->RowCount() || G->Row_Key(int(Row)) < 0)
        return;
    const qint64 Idx = G->Row_Key(int(Row));
    if (Idx < 1 || !Po_List || Idx >= Po_List->Count()) {
        Updating_Editors = false;
        return;
    }
    Current_Index = Idx;
    Plural_Tab = -1;
    Show_Entry(Idx);
    const bool Read_Only = Po_List->Count() > 1 ? Po_List->Entry(Idx).Obsolete : true;
    frm_main->txtMsgStr->setReadOnly(Read_Only);
    frm_main->txtComments->setReadOnly(Read_Only);
    Updating_Editors = false;
    Update_Status_Bar();
}

void Goto_Entry(qint64 Index)
{
    TZelGrid *G = Grid();
    if (!G || !Po_List || Po_List->Count() < 2 || Index < 1 || Index > Po_List->Count() - 1)
        return;
    if (Grid_Col_Index() >= 0 && Read_Row_Entry(G, G->Row()) == Index) {
        G->SetTopRow(G->Row() == 1 ? 1 : G->Row() - 1);
        return;
    }
    if (Po_List->Entry(Index).Obsolete && !View_Option.Show_All) {
        // Obsolete entries are listed only when everything is.
        View_Option = TView_Option();
        View_Option.Show_All = true;
        Apply_View_Filter();
    }
    const qint64 Row = Grid_Row_Of_Entry(Index);
    if (Row <= 0 || Row == G->Row())
        return;
    G->SetRow(int(Row));
    G->SetTopRow(Row == 1 ? 1 : int(Row - 1));
    // Switching row selection on and off again repaints the row as selected.
    G->SetOptions(G->Options() | zelGrid::goRowSelect);
    G->viewport()->repaint();
    G->SetOptions(G->Options() & ~unsigned(zelGrid::goRowSelect));
}

void Goto_Line_Or_Index(qint64 N, bool ByIndex)
{
    if (ByIndex)
        Goto_Entry(N);
    else
        Goto_File_Line(N);
}

void Select_Bookmark_Row(const TBookMark &Bookmark)
{
    TZelGrid *G = Grid();
    if (!G || Bookmark.Index < 0)
        return;
    qint64 Row = Grid_Row_Of_Entry(Bookmark.Index);
    if (Row == -1 && frm_main->mnu_view_Show_All) {
        frm_main->mnu_view_Show_All->trigger();
        Row = Grid_Row_Of_Entry(Bookmark.Index);
    }
    if (Row > 0)
        G->SetRow(int(Row));
}

bool Entry_Has_No_Plural(qint64 Index)
{
    if (!Po_List || Current_Index < 0 || Index < 0 || Index >= Po_List->Count())
        return false;
    const TPoEntry &Entry = Po_List->Entry(Index);
    return !Entry.Obsolete && uCommon::Is_Blank(Unquote_Po_String(Entry.Msgid_Plural->Value));
}

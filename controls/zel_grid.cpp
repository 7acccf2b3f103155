// TZelGrid: a table view over the grid's own cell storage. The view's own selection, editing,
// copying and type-to-search are replaced: the grid keeps its current cell and selection itself and
// paints every cell, the fixed ones through its own headers.
#include "controls/zel_grid.h"

#include "controls/cell_markup.h"
#include "controls/clipboard_seam.h"
#include "controls/grid_delimited.h"
#include "controls/grid_editor.h"
#include "controls/grid_sort.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zelGrid {

// One flag for every grid of the program: Title_Click_Sort flips it when the sorted column is
// clicked again and clears it for a new column, and SortByColumn reads it.
bool Sort_Descending = false;

using namespace Graphics;

namespace {

// The sizes of the rows or columns between From and To as they stand once From has moved to To.
template <typename TSize_Of>
std::vector<int> Sizes_After_Move(int From, int To, TSize_Of Size_Of)
{
    std::vector<int> Sizes;
    for (int I = std::min(From, To); I <= std::max(From, To); ++I)
        Sizes.push_back(Size_Of(I));
    // From 2 to 4, with sizes a, b, c for rows 2 to 4, the list rotates left to b, c, a: row 2
    // takes the size of the old row 3, and row 4 takes the moved row's. From 4 to 2 it rotates
    // right to c, a, b.
    if (From < To)
        std::rotate(Sizes.begin(), Sizes.begin() + 1, Sizes.end());
    else
        std::rotate(Sizes.rbegin(), Sizes.rbegin() + 1, Sizes.rend());
    return Sizes;
}

int Round_Half_Even(double X) { return int(std::nearbyint(X)); }

// The hourglass for the length of a scope.
class TBusy_Cursor {
public:
    // Override cursors stack and each restore drops one, so nested busy scopes end balanced.
    TBusy_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy_Cursor() { QApplication::restoreOverrideCursor(); }
    TBusy_Cursor(const TBusy_Cursor &) = delete;
    TBusy_Cursor &operator=(const TBusy_Cursor &) = delete;
};

bool Ascii_Equal(const QString &A, const QString &B)
{
    // Texts of different lengths never match; others are compared character by character after
    // uCommon::Ascii_Upper.
    if (A.size() != B.size())
        return false;
    for (qsizetype I = 0; I < A.size(); ++I)
        if (uCommon::Ascii_Upper(A[I]) != uCommon::Ascii_Upper(B[I]))
            return false;
    return true;
}

// A header font keeps every attribute it has: a painter would otherwise fill the ones never set
// from the grid's own font (a fixed-width font in some grids), so titles would be drawn in another
// font than they are measured in.
TFont Whole_Font(TFont Font)
{
    Font.setResolveMask(QFont::AllPropertiesResolved);
    return Font;
}

// Tells a listener that a data cell of the grid (a model index) got the focus, or joined or left the
// selection.
void Tell_Cell(QAbstractItemView *Grid, QAccessible::Event Type, const QModelIndex &Index)
{
    // With no accessibility client active nothing is looked up; an invalid index, such as a fixed
    // cell's, tells nothing.
    if (!QAccessible::isActive() || !Index.isValid())
        return;
    QAccessibleInterface *Table = QAccessible::queryAccessibleInterface(Grid);
    QAccessibleTableInterface *Cells = Table ? Table->tableInterface() : nullptr;
    if (QAccessibleInterface *Cell = Cells ? Cells->cellAt(Index.row(), Index.column()) : nullptr) {
        QAccessibleEvent Event(Cell, Type);
        QAccessible::updateAccessibility(&Event);
    }
}

// The key of a cell in the grid's record of cut texts.
qint64 Cell_Key(int ACol, int ARow) { return (qint64(ACol) << 32) | quint32(ARow); }

QString Qt_Breaks(QString Text)
{
    // CR LF first, so that it becomes one LF and not two.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    return Text;
}

}  // namespace

// ---- The parts of the view ----

// The table model the view sees: data rows and columns only, counted by the grid.
class TZelGridModel : public QAbstractTableModel {
public:
    explicit TZelGridModel(TZelGrid *Grid) : QAbstractTableModel(Grid), FGrid(Grid) {}

    // The counts are those Set_Counts or Reset last stored, not read from the grid's storage, so
    // every change of FData's size must be followed by Sync_Model or the view keeps the old size.
    int rowCount(const QModelIndex &Parent = QModelIndex()) const override { return Parent.isValid() ? 0 : Rows; }
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override { return Parent.isValid() ? 0 : Cols; }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (!Index.isValid())
            return {};
        // Model index (0, 0) is the grid cell (FixedCols, FixedRows): the fixed row and column
        // live in the headers, not in the model.
        const int Col = FGrid->FixedCols() + Index.column(), Row = FGrid->FixedRows() + Index.row();
        // The tip of a cell drawn shortened is its whole text; an empty tip puts a shown one away.
        if (Role == Qt::ToolTipRole)
            return FGrid->Cut_Text(Col, Row);
        // A listener hears the beginning of a long text, as the cell shows it: a name is no document.
        if (Role == Qt::AccessibleTextRole) {
            bool Whole = true;
            // At most Heard_Chars characters are read; a text cut there gets an ellipsis.
            const QString Part = Strip_Markup(FGrid->FData.Cell_Part(Col, Row, Heard_Chars, &Whole));
            return Whole ? Part : Part + u'\u2026';
        }
        if (Role != Qt::DisplayRole)
            return {};
        return Strip_Markup(FGrid->Cells(Col, Row));
    }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Role == Qt::ToolTipRole)
            return Orientation == Qt::Horizontal ? FGrid->Cut_Text(FGrid->FixedCols() + Section, 0)
                                                 : FGrid->Cut_Text(0, FGrid->FixedRows() + Section);
        if (Role != Qt::DisplayRole)
            return {};
        if (Orientation == Qt::Horizontal)
            return Strip_Markup(FGrid->Cells(FGrid->FixedCols() + Section, 0));
        // The row header's text is returned with its markup kept, unlike a title's.
        return FGrid->Cells(0, FGrid->FixedRows() + Section);
    }
    Qt::ItemFlags flags(const QModelIndex &Index) const override
    {
        // No ItemIsEditable, so the view never opens an editor of its own.
        return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Columns are settled before rows, and only the tail is inserted or removed, so existing
    // indexes keep their cells: growing from 3 to 5 columns inserts columns 3 and 4.
    void Set_Counts(int New_Rows, int New_Cols)
    {
        if (New_Cols > Cols) {
            beginInsertColumns({}, Cols, New_Cols - 1);
            Cols = New_Cols;
            endInsertColumns();
        } else if (New_Cols < Cols) {
            beginRemoveColumns({}, New_Cols, Cols - 1);
            Cols = New_Cols;
            endRemoveColumns();
        }
        if (New_Rows > Rows) {
            beginInsertRows({}, Rows, New_Rows - 1);
            Rows = New_Rows;
            endInsertRows();
        } else if (New_Rows < Rows) {
            beginRemoveRows({}, New_Rows, Rows - 1);
            Rows = New_Rows;
            endRemoveRows();
        }
    }
    // A full reset, for when the fixed counts shift every index by one; the callers save the
    // section sizes before it and put them back after.
    void Reset(int New_Rows, int New_Cols)
    {
        beginResetModel();
        Rows = New_Rows;
        Cols = New_Cols;
        endResetModel();
    }

    // Public so that Sync_View_Selection can skip an empty model.
    int Rows = 0;
    int Cols = 0;

private:
    // The most characters a listener is given of one cell.
    static constexpr qsizetype Heard_Chars = 1000;
    TZelGrid *FGrid;
};

// The title row (horizontal) and the row-header column (vertical), painted and clicked as grid cells.
class TZelGridHeader : public QHeaderView {
public:
    TZelGridHeader(Qt::Orientation Orientation, TZelGrid *Grid) : QHeaderView(Orientation, Grid), FGrid(Grid)
    {
        // Sections are not clickable, so the header neither selects nor sorts by itself; clicks
        // reach the grid through Header_Mouse. Minimum size 0 lets a section be dragged down to
        // nothing, and mouse tracking brings moves without a button to Header_Mouse.
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setMouseTracking(true);
    }

    // The title height and the row-header width come from the grid's fields, not from measuring
    // the header's texts.
    QSize sizeHint() const override
    {
        if (orientation() == Qt::Horizontal)
            return QSize(length(), FGrid->Title_Height());
        return QSize(FGrid->FRow_Header_Col_Width, length());
    }

protected:
    void paintSection(QPainter *Painter, const QRect &Rect, int Logical) const override
    {
        // Logical section N stands for data column FixedCols+N or data row FixedRows+N; the fixed
        // cells are row 0 and column 0.
        if (orientation() == Qt::Horizontal)
            FGrid->Paint_Fixed_Cell(Painter, FGrid->FixedCols() + Logical, 0, Rect);
        else
            FGrid->Paint_Fixed_Cell(Painter, 0, FGrid->FixedRows() + Logical, Rect);
    }
    void mousePressEvent(QMouseEvent *Event) override
    {
        // The grid hears the press before the base, so FDown_State and FMove_Pending are set
        // before the header begins a resize or a move.
        FGrid->Header_Mouse(viewport(), orientation() == Qt::Horizontal, Event, On_Handle(Event->position().toPoint()));
        QHeaderView::mousePressEvent(Event);
    }
    void mouseMoveEvent(QMouseEvent *Event) override
    {
        FGrid->Header_Mouse(viewport(), orientation() == Qt::Horizontal, Event, false);
        QHeaderView::mouseMoveEvent(Event);
    }
    void mouseReleaseEvent(QMouseEvent *Event) override
    {
        // The base finishes its resize or move first; Mouse_Up then reads FDown_State for
        // Title_Click_Sort and clears it.
        QHeaderView::mouseReleaseEvent(Event);
        FGrid->Header_Mouse(viewport(), orientation() == Qt::Horizontal, Event, false);
    }
    void mouseDoubleClickEvent(QMouseEvent *Event) override
    {
        // The base is not called, so the header emits none of its own double-click signals.
        FGrid->Header_Mouse(viewport(), orientation() == Qt::Horizontal, Event, On_Handle(Event->position().toPoint()));
    }

private:
    // Whether a press there starts resizing a section.
    bool On_Handle(QPoint P) const
    {
        // Section 0's mode stands for all, since Update_Options sets one mode for every section. A
        // point is on a handle when the sections one grip margin to either side differ: with a
        // margin of 4 and a boundary at 100, a press at 98 reads 94 and 102, two sections, so
        // true.
        if (sectionResizeMode(0) != QHeaderView::Interactive || count() == 0)
            return false;
        const int Pos = orientation() == Qt::Horizontal ? P.x() : P.y();
        const int Margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
        return logicalIndexAt(Pos - Margin) != logicalIndexAt(Pos + Margin);
    }

    TZelGrid *FGrid;
};

// Hands every data cell to the grid's painting.
class TZelGridDelegate : public QAbstractItemDelegate {
public:
    explicit TZelGridDelegate(TZelGrid *Grid) : QAbstractItemDelegate(Grid), FGrid(Grid) {}
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The rectangle comes from the view; Option's state is not read, since the grid tracks its
        // own selection and focus.
        FGrid->Paint_Data_Cell(Painter, FGrid->FixedCols() + Index.column(), FGrid->FixedRows() + Index.row(),
                               Option.rect);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Every item asks for the default sizes, whatever its text.
        return QSize(FGrid->DefaultColWidth(), FGrid->DefaultRowHeight());
    }

private:
    TZelGrid *FGrid;
};

// ---- Unit functions ----

TColor Blend_Colors(TColor Color1, TColor Color2, quint8 Percent)
{
    const TColor C1 = Color_To_RGB(Color1), C2 = Color_To_RGB(Color2);
    // Percent is scaled to 0..255 and the result is Color2 plus A/256 of the difference: at 50 per
    // cent A is 128 (127.5 rounded to even), and mixing 255 with 0 gives (128 × 255) >> 8 = 127.
    const int A = Round_Half_Even(Percent * 2.55) & 0xFF;
    auto Mix = [A](int V1, int V2) { return (V2 + ((A * (V1 - V2)) >> 8)) & 0xFF; };
    return RGB_Color(Mix(Get_R_Value(C1), Get_R_Value(C2)), Mix(Get_G_Value(C1), Get_G_Value(C2)),
                     Mix(Get_B_Value(C1), Get_B_Value(C2)));
}

bool Set_Clipboard_Data(quint16 Format, const void *Buffer, int Size)
{
    // Only UTF-16 text is taken, and Size counts bytes: 8 bytes hold four code units.
    if (Format != CF_UNICODETEXT || !Buffer || Size < 0)
        return false;
    QString Text = QString::fromUtf16(static_cast<const char16_t *>(Buffer), Size / 2);
    // A terminating NUL counted in Size is dropped: "abc" with its terminator in 8 bytes comes
    // back as "abc".
    while (Text.endsWith(QChar(0)))
        Text.chop(1);
    Controls::Set_Clipboard_Text(Text);
    return true;
}

QString Get_Clipboard_Text() { return Controls::Clipboard_Text(); }

// ---- Creation ----

TZelGrid::TZelGrid(QWidget *Owner) : QTableView(Owner)
{
    FModel = new TZelGridModel(this);
    FTitle_Header = new TZelGridHeader(Qt::Horizontal, this);
    FRow_Header = new TZelGridHeader(Qt::Vertical, this);
    setHorizontalHeader(FTitle_Header);
    setVerticalHeader(FRow_Header);
    setItemDelegate(new TZelGridDelegate(this));
    setModel(FModel);
    FEditor = new TGridEditor(this);
    // QTableView ties a double-click on a section's handle to fitting that column or row to its
    // contents; cutting those connections leaves every size to the grid.
    disconnect(FTitle_Header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    disconnect(FRow_Header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    FTitle_Header->setDefaultSectionSize(FDefault_Col_Width);

    // The view selects and edits nothing itself: the grid keeps FSelection and its current cell
    // and only mirrors them into the selection model, for listeners.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    // Scrolling by items makes the scroll bars' values counts of rows and columns, which TopRow
    // and LeftCol rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setAutoScroll(false);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The only direct button child of a table view is its corner button; the filter paints it as
    // fixed cell (0, 0) and routes its mouse to Header_Mouse.
    for (QAbstractButton *Button : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        FCorner = Button;
        Button->installEventFilter(this);
    }

    // Any width change may leave the last column too wide or too narrow, so it is fitted first;
    // the change is reported unless a batch has raised FSuppress_Resize_Events.
    connect(FTitle_Header, &QHeaderView::sectionResized, this, [this] {
        Fit_Last_Col();
        if (!FSuppress_Resize_Events)
            ColWidthsChanged();
    });
    connect(FTitle_Header, &QHeaderView::sectionCountChanged, this, [this] { Fit_Last_Col(); });
    connect(FRow_Header, &QHeaderView::sectionResized, this, [this] {
        if (!FSuppress_Resize_Events)
            RowHeightsChanged();
    });
    // A column or row the user drags moves its texts; the headers' own order never changes.
    connect(FTitle_Header, &QHeaderView::sectionMoved, this, [this](int, int Old_Visual, int New_Visual) {
        // Blocking the header's signals keeps moveSection from emitting sectionMoved again. The
        // section goes back, so visual and logical order stay equal, and the texts move instead:
        // dragging visual column 1 to 3 calls MoveColumn(FixedCols+1, FixedCols+3).
        QSignalBlocker Block(FTitle_Header);
        FTitle_Header->moveSection(New_Visual, Old_Visual);
        MoveColumn(FFixedCols + Old_Visual, FFixedCols + New_Visual);
    });
    connect(FRow_Header, &QHeaderView::sectionMoved, this, [this](int, int Old_Visual, int New_Visual) {
        QSignalBlocker Block(FRow_Header);
        FRow_Header->moveSection(New_Visual, Old_Visual);
        MoveRow(FFixedRows + Old_Visual, FFixedRows + New_Visual);
    });

    // The storage starts at 5 columns and 5 rows; Sync_Model hands the counts to the view.
    FData.Set_Col_Count(5);
    FData.Set_Row_Count(5);
    Sync_Model();
    FOptions =
        goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing | goDrawFocusSelected;
    FRow_Header_Col_Width = FRow_Header_Width;
    FTitle_Height = FCol_Header_Height;
    FRow_Header->setMinimumSectionSize(0);
    FTitle_Header->setMinimumSectionSize(0);
    SetDefaultRowHeight(17);
    FRow_Header_Font = Whole_Font(GridFont());
    FCol_Header_Font = Whole_Font(GridFont());
    Update_Least_Heights();
    // Both row backgrounds start as the grid colour, so alternate rows look alike until one is
    // set.
    FAlternating_Back_Color = FColor;
    FBack_Color = FColor;
    Compute_Shades();
    FSelect_Color = Lighter_Color(clHighlight, 68);
    // Canvas() hands out this canvas when no cell is being painted.
    FMeasure_Canvas = std::make_unique<TCanvas>();
    // Refresh_Row_Soon restarts the timer with every row it adds, so the rows are repainted once
    // 250 ms pass without a new one; std::exchange empties the set before the repaints.
    FRefresh_Soon.setSingleShot(true);
    FRefresh_Soon.setInterval(250);
    connect(&FRefresh_Soon, &QTimer::timeout, this, [this] {
        for (const int Row : std::exchange(FRows_Due, {}))
            Refresh_Row(Row);
    });
    Update_Options();
    Update_Header_Geometry();
}

TZelGrid::~TZelGrid() = default;

// ---- Storage and structure ----

void TZelGrid::Sync_Model()
{
    // Model counts first, then the column arrays, then the current cell is clamped into the new
    // bounds. Example: with FRow 9, shrinking to 5 rows moves it to row 4 and the anchor with it;
    // the selection is then rebuilt from anchor and current cell.
    FModel->Set_Counts(std::max(0, RowCount() - FFixedRows), std::max(0, ColCount() - FFixedCols));
    Grow_Column_Arrays();
    const int Old_Col = FCol, Old_Row = FRow;
    FCol = std::clamp(FCol, FFixedCols, std::max(FFixedCols, ColCount() - 1));
    FRow = std::clamp(FRow, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    if (FCol != Old_Col || FRow != Old_Row)
        FAnchor = {FCol, FRow};
    FAnchor.X = std::min(FAnchor.X, ColCount() - 1);
    FAnchor.Y = std::min(FAnchor.Y, RowCount() - 1);
    SetSelection(
        {std::min(FAnchor.X, FCol), std::min(FAnchor.Y, FRow), std::max(FAnchor.X, FCol), std::max(FAnchor.Y, FRow)});
    Data_Changed();
}

void TZelGrid::Grow_Column_Arrays()
{
    // The arrays only grow; entries of columns that go away stay.
    if (int(ColumnTags.size()) < ColCount())
        ColumnTags.resize(ColCount(), 0);
    if (int(FieldStates.size()) < ColCount())
        FieldStates.resize(ColCount());
}

// Rebuilds the view's model when the fixed rows or columns change, keeping every size.
void TZelGrid::Reset_Model()
{
    FModel->Reset(std::max(0, RowCount() - FFixedRows), std::max(0, ColCount() - FFixedCols));
}

void TZelGrid::SetColCount(int Value)
{
    // At least one column beyond the fixed one: with a fixed column, 0 becomes 2. SetRowCount
    // keeps the same rule for rows.
    Value = std::max(Value, FFixedCols + 1);
    if (Value == ColCount())
        return;
    FData.Set_Col_Count(Value);
    Sync_Model();
}

void TZelGrid::SetRowCount(int Value)
{
    Value = std::max(Value, FFixedRows + 1);
    if (Value == RowCount())
        return;
    FData.Set_Row_Count(Value);
    Sync_Model();
}

void TZelGrid::SetFixedRows(int Value)
{
    Value = std::clamp(Value, 0, 1);
    if (Value == FFixedRows)
        return;
    // Every height and width is saved because Reset_Model rebuilds the headers; they are put back
    // under the new fixed count, so row R's height goes to section R less the new FFixedRows. Rows
    // at the default height are skipped, the fixed row never, and the resizes are not reported one
    // by one.
    std::vector<int> Heights(RowCount());
    for (int R = 0; R < RowCount(); ++R)
        Heights[R] = RowHeights(R);
    std::vector<int> Widths(ColCount());
    for (int C = 0; C < ColCount(); ++C)
        Widths[C] = ColWidths(C);
    FFixedRows = Value;
    FData.Set_Row_Count(std::max(RowCount(), FFixedRows + 1));
    ++FSuppress_Resize_Events;
    Reset_Model();
    for (int C = 0; C < ColCount(); ++C)
        SetColWidths(C, Widths[C]);
    for (int R = 0; R < int(Heights.size()); ++R)
        if (Heights[R] != DefaultRowHeight() || R < FFixedRows)
            SetRowHeights(R, Heights[R]);
    --FSuppress_Resize_Events;
    FTitle_Header->setVisible(FFixedRows > 0);
    Sync_Model();
    Update_Header_Geometry();
}

// Works as SetFixedRows does, for the fixed column, restoring the widths only.
void TZelGrid::SetFixedCols(int Value)
{
    Value = std::clamp(Value, 0, 1);
    if (Value == FFixedCols)
        return;
    std::vector<int> Widths(ColCount());
    for (int C = 0; C < ColCount(); ++C)
        Widths[C] = ColWidths(C);
    FFixedCols = Value;
    FData.Set_Col_Count(std::max(ColCount(), FFixedCols + 1));
    ++FSuppress_Resize_Events;
    Reset_Model();
    for (int C = 0; C < int(Widths.size()); ++C)
        SetColWidths(C, Widths[C]);
    --FSuppress_Resize_Events;
    // The row header shows only while there is a fixed column.
    FRow_Header->setVisible(FFixedCols > 0);
    Sync_Model();
    Update_Header_Geometry();
}

// Old and new texts are both checked, since taking markup out of a title can let the titles
// shrink.
void TZelGrid::SetCells(int ACol, int ARow, const QString &Value)
{
    // Only a title with markup can change the titles' height; the others need no measuring.
    const bool Markup = ARow < FFixedRows && (Value.contains(u'<') || Cells(ACol, ARow).contains(u'<'));
    FData.Set_Cell(ACol, ARow, Value);
    if (Markup)
        Update_Least_Heights();
    Data_Changed();
}

void TZelGrid::Set_Cell_Source(TGridData::TCell_Source Source)
{
    FData.Set_Cell_Source(std::move(Source));
    Data_Changed();
}

QStringList TZelGrid::Rows(int ARow) const
{
    QStringList Texts;
    for (int C = 0; C < ColCount(); ++C)
        Texts.append(Cells(C, ARow));
    return Texts;
}

void TZelGrid::SetRows(int ARow, const QStringList &Texts)
{
    // The list is cut or padded to ColCount, and the write starts at column 0: with 5 columns, 3
    // texts get two empty ones and 7 lose their last two.
    QStringList Row = Texts.mid(0, ColCount());
    Row.resize(ColCount());
    FData.Set_Cells(ARow, 0, Row);
    if (ARow < FFixedRows)
        Update_Least_Heights();
    Data_Changed();
}

QStringList TZelGrid::Cols(int ACol) const
{
    QStringList Texts;
    for (int R = 0; R < RowCount(); ++R)
        Texts.append(Cells(ACol, R));
    return Texts;
}

int TZelGrid::ColWidths(int ACol) const
{
    // 0 outside the grid, -1 for a hidden column; the fixed column's width is the row-header width
    // field.
    if (ACol < 0 || ACol >= ColCount())
        return 0;
    if (ACol < FFixedCols)
        return FRow_Header_Col_Width;
    const int Section = ACol - FFixedCols;
    return FTitle_Header->isSectionHidden(Section) ? -1 : FTitle_Header->sectionSize(Section);
}

void TZelGrid::SetColWidths(int ACol, int Value)
{
    if (ACol < 0 || ACol >= ColCount())
        return;
    // The fixed column is the row header, no section of the title header, so its change is
    // reported here; a data column's change reaches ColWidthsChanged through sectionResized.
    if (ACol < FFixedCols) {
        if (Value == FRow_Header_Col_Width)
            return;
        FRow_Header_Col_Width = std::max(0, Value);
        Update_Header_Geometry();
        if (!FSuppress_Resize_Events)
            ColWidthsChanged();
        return;
    }
    const int Section = ACol - FFixedCols;
    // A negative width hides the section and leaves its size untouched; setting any width later
    // unhides it first.
    if (Value < 0) {
        FTitle_Header->setSectionHidden(Section, true);
        return;
    }
    if (FTitle_Header->isSectionHidden(Section))
        FTitle_Header->setSectionHidden(Section, false);
    FTitle_Header->resizeSection(Section, Value);
}

int TZelGrid::RowHeights(int ARow) const
{
    // 0 outside the grid; the fixed row's height is the title height.
    if (ARow < 0 || ARow >= RowCount())
        return 0;
    if (ARow < FFixedRows)
        return Title_Height();
    return FRow_Header->sectionSize(ARow - FFixedRows);
}

void TZelGrid::SetRowHeights(int ARow, int Value)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    // Unlike widths, heights never hide: negatives become 0.
    Value = std::max(0, Value);
    if (ARow < FFixedRows) {
        if (Value == FTitle_Height)
            return;
        FTitle_Height = Value;
        Update_Header_Geometry();
        if (!FSuppress_Resize_Events)
            RowHeightsChanged();
        return;
    }
    FRow_Header->resizeSection(ARow - FFixedRows, Value);
}

void TZelGrid::SetDefaultColWidth(int Value)
{
    // Resizes the header reports during the change are held back, and one change is reported
    // afterwards.
    FDefault_Col_Width = std::max(0, Value);
    ++FSuppress_Resize_Events;
    FTitle_Header->setDefaultSectionSize(FDefault_Col_Width);
    --FSuppress_Resize_Events;
    ColWidthsChanged();
}

void TZelGrid::SetDefaultRowHeight(int Value)
{
    // At least 1. The header gets DefaultRowHeight(), which also depends on the least heights
    // Update_Least_Heights keeps, not on the stored value alone.
    FDefault_Row_Height = std::max(1, Value);
    ++FSuppress_Resize_Events;
    FRow_Header->setDefaultSectionSize(DefaultRowHeight());
    --FSuppress_Resize_Events;
    RowHeightsChanged();
}

// A data cell's text starts 2 pixels below its row's top (3 where a form paints the cell itself) and
// ends a pixel above its bottom; a title is drawn from its cell's top with its shade a pixel lower.
constexpr int Row_Text_Margins = 4;
constexpr int Title_Text_Margins = 3;

// A data row needs one line of the bold grid font plus Row_Text_Margins, and a title one line of
// the header font plus Title_Text_Margins, more when a title's markup changes the font. Example: a
// header font 13 pixels high gives a least title height of 16. Nothing happens when both are
// unchanged; when the default row height moves with them, the header's default follows without
// reports.
void TZelGrid::Update_Least_Heights()
{
    QFont Bold = font();
    Bold.setBold(true);
    const int Row = QFontMetrics(Bold).height() + Row_Text_Margins;
    int Title = QFontMetrics(FCol_Header_Font).height();
    for (int C = 0; FFixedRows > 0 && C < ColCount(); ++C) {
        QString Text = Cells(C, 0);
        if (!Text.contains(u'<'))
            continue;
        TCanvas Measure(nullptr);
        Measure.Font = FCol_Header_Font;
        int Flags = 0;
        bool Frame_On = false;
        TColor Frame_Color = clBlack;
        int Frame_Width = 1;
        Apply_Markup(Measure, Text, Flags, QRect(), Frame_On, Frame_Color, Frame_Width);
        Title = std::max(Title, QFontMetrics(Measure.Font).height());
    }
    Title += Title_Text_Margins;
    if (Row == FLeast_Row_Height && Title == FLeast_Title_Height)
        return;
    const int Old_Default = DefaultRowHeight();
    FLeast_Row_Height = Row;
    FLeast_Title_Height = Title;
    if (DefaultRowHeight() != Old_Default) {
        ++FSuppress_Resize_Events;
        FRow_Header->setDefaultSectionSize(DefaultRowHeight());
        --FSuppress_Resize_Events;
    }
    Update_Header_Geometry();
}

// Visible data rows only grow here, to the tallest markup font in them; cells without markup are
// skipped. FFitting_Rows keeps Ensure_Visible and paintEvent from fitting again while heights
// change.
void TZelGrid::Fit_Markup_Rows()
{
    FFitting_Rows = true;
    const int Height = viewport()->height();
    int Y = 0;
    for (int R = TopRow(); R >= FFixedRows && R < RowCount() && Y < Height; ++R) {
        int Need = 0;
        for (int C = FFixedCols; C < ColCount(); ++C) {
            if (ColWidths(C) <= 0)
                continue;
            QString Text = Shown_Cell(C, R, QSize(ColWidths(C), Height));
            if (!Text.contains(u'<'))
                continue;
            TCanvas Measure(nullptr);
            Measure.Font = GridFont();
            int Flags = 0;
            bool Frame_On = false;
            TColor Frame_Color = clBlack;
            int Frame_Width = 1;
            Apply_Markup(Measure, Text, Flags, QRect(), Frame_On, Frame_Color, Frame_Width);
            Need = std::max(Need, QFontMetrics(Measure.Font).height() + Row_Text_Margins);
        }
        if (Need > RowHeights(R))
            SetRowHeights(R, Need);
        // The loop stops once the rows passed fill the viewport's height.
        Y += RowHeights(R);
    }
    FFitting_Rows = false;
}

void TZelGrid::Update_Header_Geometry()
{
    // Geometry first, so the headers take their new size hints before the repaint is queued.
    FTitle_Header->updateGeometry();
    FRow_Header->updateGeometry();
    updateGeometries();
    Data_Changed();
}

void TZelGrid::SetOptions(TGridOptions Value)
{
    if (Value == FOptions)
        return;
    FOptions = Value;
    Update_Options();
}

void TZelGrid::Update_Options()
{
    // One resize mode for all sections, which On_Handle relies on; the selection is set again
    // because goRowSelect widens it.
    FTitle_Header->setSectionResizeMode((FOptions & goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    FRow_Header->setSectionResizeMode((FOptions & goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    FTitle_Header->setSectionsMovable(FOptions & goColMoving);
    FRow_Header->setSectionsMovable(FOptions & goRowMoving);
    setShowGrid(FOptions & (goVertLine | goHorzLine));
    setTabKeyNavigation(FOptions & goTabs);
    SetSelection(FSelection);
    Data_Changed();
}

// One repaint for any number of cell changes.
void TZelGrid::Data_Changed()
{
    // The flag stays set until the queued call runs, and every call meanwhile returns here: a
    // thousand SetCells in a loop bring one repaint once control is back in the event loop.
    if (FUpdate_Posted)
        return;
    FUpdate_Posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FUpdate_Posted = false;
            viewport()->update();
            FTitle_Header->viewport()->update();
            FRow_Header->viewport()->update();
            if (FCorner)
                FCorner->update();
        },
        Qt::QueuedConnection);
}

// ---- Current cell and selection ----

bool TZelGrid::SelectCell(int ACol, int ARow)
{
    // The title row repaints when the column changes and the row header always, to move their
    // highlight. The editor leaves before OnSelectCell is asked, also when the handler then
    // refuses the cell.
    if (ACol != FCol)
        FTitle_Header->viewport()->update();
    if (FFixedCols > 0)
        FRow_Header->viewport()->update();
    FEditor->Leave();
    bool CanSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, CanSelect);
    return CanSelect;
}

bool TZelGrid::Move_Current(int ACol, int ARow, bool Move_Anchor, bool Show)
{
    // Fixed cells, cells outside the grid and cells OnSelectCell turns down are refused, and
    // nothing changes.
    if (ACol < FFixedCols || ARow < FFixedRows || ACol >= ColCount() || ARow >= RowCount())
        return false;
    if (!SelectCell(ACol, ARow))
        return false;
    FCol = ACol;
    FRow = ARow;
    // The anchor stays only to extend a range: anchor (1, 1) and a move to (3, 4) select columns 1
    // to 3 of rows 1 to 4.
    if (Move_Anchor || !(FOptions & goRangeSelect))
        FAnchor = {FCol, FRow};
    SetSelection(
        {std::min(FAnchor.X, FCol), std::min(FAnchor.Y, FRow), std::max(FAnchor.X, FCol), std::max(FAnchor.Y, FRow)});
    if (Show)
        Ensure_Visible(FCol, FRow);
    FTitle_Header->viewport()->update();
    FRow_Header->viewport()->update();
    return true;
}

void TZelGrid::SetCol(int Value)
{
    // Moves the anchor too, so the selection shrinks to the one cell.
    if (Value != FCol)
        Move_Current(Value, FRow, true, true);
}

void TZelGrid::SetRow(int Value)
{
    if (Value != FRow)
        Move_Current(FCol, Value, true, true);
}

void TZelGrid::SetSelection(const TGridRect &Value)
{
    TGridRect S = Value;
    // With goRowSelect the selection always spans every data column, whatever columns were asked.
    if (FOptions & goRowSelect) {
        S.Left = FFixedCols;
        S.Right = std::max(FFixedCols, ColCount() - 1);
    }
    FSelection = S;
    viewport()->update();
    Sync_View_Selection();
}

void TZelGrid::Sync_View_Selection()
{
    QItemSelectionModel *View = selectionModel();
    // Nothing to mirror without a selection model, or with an empty model, where every index would
    // be invalid. Clamping keeps both mirrored corners on data cells.
    if (!View || FModel->Rows == 0 || FModel->Cols == 0)
        return;
    const auto Clamped = [this](int ACol, int ARow) {
        return Model_Index(std::clamp(ACol, FFixedCols, ColCount() - 1), std::clamp(ARow, FFixedRows, RowCount() - 1));
    };
    // The selection first, then the current cell, as Qt's own views move them: a listener hears the
    // cell it comes to last.
    const QItemSelection Selection(Clamped(FSelection.Left, FSelection.Top),
                                   Clamped(FSelection.Right, FSelection.Bottom));
    if (View->selection() != Selection)
        View->select(Selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex Current = Clamped(FCol, FRow);
    if (View->currentIndex() != Current)
        View->setCurrentIndex(Current, QItemSelectionModel::NoUpdate);
}

void TZelGrid::currentChanged(const QModelIndex &Current, const QModelIndex &Previous)
{
    // Qt's table gives a listener's focus to its new current cell even while it has no focus; the
    // grid's row also moves while the user types elsewhere (the main window's editors), and the
    // listener's focus stays there.
    if (hasFocus())
        Tell_Cell(this, QAccessible::Focus, Current);
    QAbstractItemView::currentChanged(Current, Previous);
}

void TZelGrid::selectionChanged(const QItemSelection &Selected, const QItemSelection &Deselected)
{
    // The grid repaints its selection itself. A listener is told of the first cell each change adds
    // or drops, as Qt's table tells it, without listing every cell of a range of many rows.
    if (!Selected.isEmpty())
        Tell_Cell(this, QAccessible::SelectionAdd, Selected.first().topLeft());
    if (!Deselected.isEmpty())
        Tell_Cell(this, QAccessible::SelectionRemove, Deselected.first().topLeft());
}

// Neither the current cell nor the anchor moves, so the next move or click builds a new selection
// from them.
void TZelGrid::Select_All() { SetSelection({FFixedCols, FFixedRows, ColCount() - 1, RowCount() - 1}); }

// With per-item scrolling the scroll value counts the data rows scrolled past.
int TZelGrid::TopRow() const { return FFixedRows + verticalScrollBar()->value(); }

void TZelGrid::SetTopRow(int Value) { verticalScrollBar()->setValue(std::max(0, Value - FFixedRows)); }

int TZelGrid::LeftCol() const { return FFixedCols + horizontalScrollBar()->value(); }

void TZelGrid::SetLeftCol(int Value) { horizontalScrollBar()->setValue(std::max(0, Value - FFixedCols)); }

int TZelGrid::VisibleRowCount() const
{
    // Only rows seen whole count: rows of 30 pixels in a 100-pixel view count 3, since the fourth
    // would end at 120.
    const int Height = viewport()->height();
    int Count = 0, Y = 0;
    for (int R = TopRow(); R < RowCount(); ++R) {
        Y += RowHeights(R);
        if (Y > Height)
            break;
        ++Count;
    }
    return Count;
}

int TZelGrid::VisibleColCount() const
{
    const int Width = viewport()->width();
    int Count = 0, X = 0;
    for (int C = LeftCol(); C < ColCount(); ++C) {
        // A hidden column adds no width but is still counted.
        X += std::max(0, ColWidths(C));
        if (X > Width)
            break;
        ++Count;
    }
    return Count;
}

void TZelGrid::Ensure_Visible(int ACol, int ARow)
{
    const QModelIndex Index = Model_Index(ACol, ARow);
    if (!Index.isValid())
        return;
    if (FAuto_Row_Height && !FFitting_Rows) {
        // Rows are fitted when they are painted. The rows that will stand above this one are fitted
        // first, and the scroll range is brought up to date, or the scroll is measured with heights
        // that then grow and push the row off screen.
        FFitting_Rows = true;
        int Y = 0;
        // Fitting runs from the row upward until the viewport's height is filled.
        for (int R = ARow; R >= FFixedRows && Y < viewport()->height(); --R) {
            Fit_Row_Height(R);
            Y += RowHeights(R);
        }
        FFitting_Rows = false;
        updateGeometries();
    }
    scrollTo(Index, QAbstractItemView::EnsureVisible);
}

QModelIndex TZelGrid::Model_Index(int ACol, int ARow) const
{
    // A fixed cell gives negative model coordinates, an invalid index.
    return FModel->index(ARow - FFixedRows, ACol - FFixedCols);
}

QRect TZelGrid::Viewport_Cell_Rect(int ACol, int ARow) const { return visualRect(Model_Index(ACol, ARow)); }

// Points of a child (the viewport, a header's viewport, the corner) come into the grid's
// coordinates, where MouseCoord works.
QPoint TZelGrid::To_Client(const QWidget *From, QPoint P) const { return From == this ? P : From->mapTo(this, P); }

TGridCoord TZelGrid::MouseCoord(int X, int Y) const
{
    TGridCoord Cell{-1, -1};
    const QPoint P(X, Y);
    // Hidden headers give empty areas. The row-header area is column 0, the title area row 0, and
    // where both meet the corner; in the cells area the header's section at that offset decides. A
    // point past the last section, or outside the grid, gives (-1, -1).
    const QRect Rows_Area = FRow_Header->isHidden() ? QRect() : FRow_Header->geometry();
    const QRect Titles_Area = FTitle_Header->isHidden() ? QRect() : FTitle_Header->geometry();
    const QRect Cells_Area = viewport()->geometry();
    if (Rows_Area.isValid() && X >= Rows_Area.left() && X <= Rows_Area.right())
        Cell.X = 0;
    else if (X >= Cells_Area.left() && X <= Cells_Area.right()) {
        const int Section = FTitle_Header->logicalIndexAt(X - Cells_Area.left());
        Cell.X = Section < 0 ? -1 : FFixedCols + Section;
    }
    if (Titles_Area.isValid() && Y >= Titles_Area.top() && Y <= Titles_Area.bottom())
        Cell.Y = 0;
    else if (Y >= Cells_Area.top() && Y <= Cells_Area.bottom()) {
        const int Section = FRow_Header->logicalIndexAt(Y - Cells_Area.top());
        Cell.Y = Section < 0 ? -1 : FFixedRows + Section;
    }
    if (Cell.X < 0 || Cell.Y < 0 || !rect().contains(P))
        return {-1, -1};
    return Cell;
}

QRect TZelGrid::CellRect(int ACol, int ARow) const
{
    // Grid coordinates, empty outside the grid. A data cell's rect is the view's, moved by the
    // viewport's offset; a fixed cell's comes from its header section's viewport position, and the
    // corner's from the button.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    if (ACol >= FFixedCols && ARow >= FFixedRows) {
        const QRect R = Viewport_Cell_Rect(ACol, ARow);
        return R.isValid() ? R.translated(viewport()->geometry().topLeft()) : QRect();
    }
    QRect R;
    if (ARow < FFixedRows && ACol < FFixedCols)
        R = FCorner ? FCorner->geometry() : QRect();
    else if (ARow < FFixedRows) {
        const int Section = ACol - FFixedCols;
        R = QRect(FTitle_Header->sectionViewportPosition(Section), 0, FTitle_Header->sectionSize(Section),
                  FTitle_Header->height())
                .translated(FTitle_Header->geometry().topLeft());
    } else {
        const int Section = ARow - FFixedRows;
        R = QRect(0, FRow_Header->sectionViewportPosition(Section), FRow_Header->width(),
                  FRow_Header->sectionSize(Section))
                .translated(FRow_Header->geometry().topLeft());
    }
    return R;
}

int TZelGrid::Col_At_Pos(int X, int Y) const { return MouseCoord(X, Y).X; }

int TZelGrid::Row_At_Pos(int X, int Y) const { return MouseCoord(X, Y).Y; }

void TZelGrid::Get_Mouse_Cell(qint64 &ACol, qint64 &ARow) const
{
    // Uses the cursor's position now, not that of an event.
    const QPoint P = mapFromGlobal(QCursor::pos());
    const TGridCoord Cell = MouseCoord(P.x(), P.y());
    ACol = Cell.X;
    ARow = Cell.Y;
}

bool TZelGrid::EditorMode() const { return FEditor->Showing(); }

void TZelGrid::SetEditorMode(bool Value)
{
    // Only false does anything, by leaving the editor; it is opened through ShowAt.
    if (!Value)
        FEditor->Leave();
}

// ---- Plain operations ----

void TZelGrid::InitColumns()
{
    // Tags and field states go back to empty, the default row height becomes the bold grid font's
    // height plus 6, and column 0 and row 0 take the row-header width and title height. With auto
    // column widths, a column no wider than its title text plus 10 is widened to that. Column 1
    // then becomes current, and row 1.
    std::fill(ColumnTags.begin(), ColumnTags.end(), 0);
    std::fill(FieldStates.begin(), FieldStates.end(), TFieldState());
    QFont Bold = font();
    Bold.setBold(true);
    const QFontMetrics Metrics(Bold);
    SetDefaultRowHeight(Metrics.height() + 6);
    SetColWidths(0, FRow_Header_Width);
    SetRowHeights(0, FCol_Header_Height);
    if (ColCount() < 2)
        SetColCount(2);
    if (FAuto_Col_Width)
        for (int C = 1; C < ColCount(); ++C) {
            const int Wanted = Metrics.horizontalAdvance(Cells(C, 0)) + 10;
            if (ColWidths(C) <= Wanted)
                SetColWidths(C, Wanted);
        }
    SetCol(1);
    if (RowCount() > 1)
        SetRow(1);
}

void TZelGrid::Clear_Cells()
{
    // Data texts from the first data column on, and row objects, go; titles and the row count
    // stay. Setting the default height again reports a height change.
    for (int R = RowCount() - 1; R >= FFixedRows; --R) {
        FData.Clear_Row_Texts(R, FFixedCols);
        FData.Set_Row_Object(R, QVariant());
    }
    SetDefaultRowHeight(FDefault_Row_Height);
    Data_Changed();
}

bool TZelGrid::Cell_Is_Rtl(int ACol, int ARow) const
{
    // Cell_Direction decides per cell; without it, or where it answers Auto, the grid's own
    // direction decides.
    const Qt::LayoutDirection Own = Cell_Direction ? Cell_Direction(ACol, ARow) : Qt::LayoutDirectionAuto;
    return Own == Qt::LayoutDirectionAuto ? isRightToLeft() : Own == Qt::RightToLeft;
}

QString TZelGrid::Cell_Name(int ACol, int ARow) const
{
    // With one fixed row and the title "Name", grid row 3 is named "Name, row 3"; without a title,
    // "Row 3". Titles lose their markup and outer blanks.
    const QString Row = QString::number(ARow - FixedRows() + 1);
    const QString Title = FixedRows() > 0 ? Strip_Markup(Cells(ACol, 0)).trimmed() : QString();
    if (Title.isEmpty())
        return Local_Text_Fmt(QStringLiteral("Row %*"), {Row});
    return Local_Text_Fmt(QStringLiteral("%*, row %*"), {Title, Row});
}

void TZelGrid::Set_Titles(const QStringList &Titles)
{
    // "@" keeps a column's title: {"", "@", "Price"} empties column 0, keeps column 1 and titles
    // column 2. Titles beyond ColCount are dropped.
    for (int I = 0; I < Titles.size() && I < ColCount(); ++I)
        if (Titles[I] != u"@")
            FData.Set_Cell(I, 0, Titles[I]);
    Update_Least_Heights();
    Data_Changed();
}

void TZelGrid::Set_Col_Widths(const std::vector<int> &Widths)
{
    // The header places its sections once, after the last width, instead of after each.
    const bool Updates = FTitle_Header->updatesEnabled();
    FTitle_Header->setUpdatesEnabled(false);
    ++FSuppress_Resize_Events;
    // -2 skips a column, -1 hides it, anything else is its width.
    for (int I = 0; I < int(Widths.size()) && I < ColCount(); ++I)
        if (Widths[I] != -2)
            SetColWidths(I, Widths[I]);
    --FSuppress_Resize_Events;
    FTitle_Header->setUpdatesEnabled(Updates);
    Update_Header_Geometry();
    ColWidthsChanged();
}

int TZelGrid::Find_Col(const QString &Title) const
{
    // Row 0 is searched, the fixed column included, with any markup as it stands; -1 when no title
    // matches.
    for (int C = 0; C < ColCount(); ++C)
        if (Ascii_Equal(Cells(C, 0), Title))
            return C;
    return -1;
}

QString TZelGrid::Shown_Cell(int ACol, int ARow, QSize Room, bool *Whole) const
{
    // A row shows from its top (the grid scrolls by rows): what lies below the view never shows.
    Room.setHeight(std::min(Room.height(), viewport()->height()));
    QFont Least = font();
    Least.setPointSize(Least_Markup_Points);
    // Shown_Size gets the smaller line spacing of the grid font and of a font at
    // Least_Markup_Points.
    const int Line = std::min(QFontMetrics(Least).lineSpacing(), QFontMetrics(font()).lineSpacing());
    return FData.Cell_Part(ACol, ARow, Shown_Size(Room, Line), Whole);
}

int TZelGrid::Cell_Text_Height(int ACol, int ARow)
{
    const int Height = DefaultRowHeight();
    // A margin above 200 is dropped to 0, and the width is at least 1.
    if (MeasureMargin > 200)
        MeasureMargin = 0;
    const int Width = std::max<qint64>(1, ColWidths(ACol) - MeasureMargin);
    // A row shows from its top (the grid scrolls by rows): no taller than the view it needs measuring.
    const QSize Room(Width, viewport()->height());
    const QString Text = Shown_Cell(ACol, ARow, Room);
    if (Text.isEmpty())
        return Height;
    QFont Bold = font();
    Bold.setBold(true);
    const QFontMetrics Metrics(Bold);
    const QString Shown = Shown_Part(Qt_Breaks(Text), Room, Metrics.lineSpacing());
    const QRect Needed = Metrics.boundingRect(QRect(0, 0, Width, 100), Qt::TextWordWrap, Shown);
    // A text that fits the default height keeps it. Otherwise the height is the wrapped text's
    // height plus one and a half times the bold font's point size: 60 pixels in a 9-point font
    // give 73.5, rounded to 74. A font set in pixels counts 0.75 points per pixel.
    if (Needed.height() <= Height)
        return Height;
    const double Points = Bold.pointSizeF() > 0 ? Bold.pointSizeF() : Bold.pixelSize() * 0.75;
    return Round_Half_Even(Needed.height() + Points * 1.5);
}

void TZelGrid::Widen_Col_To_Texts(int ACol)
{
    if (ACol < 0 || ACol >= ColCount() || ColWidths(ACol) < 0)
        return;
    // Widths only grow, and a hidden column is skipped. A title needs 18 pixels of margin where
    // sort arrows are drawn (Paint_Fixed_Cell keeps 2 on the left and 16 on the right), else 4,
    // plus 1.
    const bool Row_Header = ACol < FFixedCols;
    int Width = ColWidths(ACol);
    // The margins Paint_Fixed_Cell and Paint_Data_Cell leave, and a pixel for rounding.
    if (FFixedRows > 0 && !Cells(ACol, 0).isEmpty()) {
        const QFontMetrics Title(Row_Header ? FRow_Header_Font : FCol_Header_Font);
        const int Margins = (!Row_Header && FAllow_Sorting ? 18 : 4) + 1;
        Width = std::max(Width, Title.horizontalAdvance(Strip_Markup(Cells(ACol, 0))) + Margins);
    }
    // Measured bold: a cell's markup may ask for it.
    QFont Font = Row_Header ? QFont(FRow_Header_Font) : QFont(GridFont());
    Font.setBold(true);
    const QFontMetrics Texts(Font);
    const int Margins = Row_Header ? 5 : 10;
    // While row numbers are drawn automatically, the row-number column's cells are not measured,
    // since they are not what it shows.
    if (!(Row_Header && FAuto_Row_Number))
        for (int R = FFixedRows; R < RowCount(); ++R)
            if (!Cells(ACol, R).isEmpty())
                Width = std::max(Width, Texts.horizontalAdvance(Strip_Markup(Cells(ACol, R))) + Margins);
    SetColWidths(ACol, Width);
}

void TZelGrid::Adjust_Row_Height(int ARow, bool Fit)
{
    // Fit off sets the default height; fit on never goes below the row's current height or the
    // default.
    if (ARow < FFixedRows || ARow >= RowCount())
        return;
    if (!Fit) {
        SetRowHeights(ARow, DefaultRowHeight());
        return;
    }
    int Height = std::max(DefaultRowHeight(), RowHeights(ARow));
    for (int C = FFixedCols; C < ColCount(); ++C)
        Height = std::max(Height, Cell_Text_Height(C, ARow));
    SetRowHeights(ARow, Height);
}

void TZelGrid::Fit_Row_Height(int ARow)
{
    // Without auto heights the row goes back to the default; with them it only grows, to the
    // tallest cell of a shown column.
    if (ARow < FFixedRows || ARow >= RowCount())
        return;
    if (!FAuto_Row_Height) {
        SetRowHeights(ARow, DefaultRowHeight());
        return;
    }
    for (int C = FFixedCols; C < ColCount(); ++C) {
        if (ColWidths(C) <= 0)
            continue;
        const int Height = Cell_Text_Height(C, ARow);
        if (Height > RowHeights(ARow))
            SetRowHeights(ARow, Height);
    }
}

// Rows grow to their text only where they are seen.
void TZelGrid::Fit_Visible_Rows()
{
    FFitting_Rows = true;
    const int Height = viewport()->height();
    int Y = 0;
    for (int R = TopRow(); R < RowCount() && Y < Height; ++R) {
        Fit_Row_Height(R);
        Y += RowHeights(R);
    }
    FFitting_Rows = false;
}

void TZelGrid::Remove_Row(int ARow)
{
    if (ARow < FFixedRows || ARow >= RowCount())
        return;
    // BeforeRowDelete may refuse. The row is emptied, moved to the end through MoveRow, and the
    // count cut; an only data row stays as an empty row. Example: removing row 2 of rows 1 to 4
    // moves it to 4, cuts to 4 rows, and row 2 becomes current.
    bool Accept = true;
    if (BeforeRowDelete)
        BeforeRowDelete(this, ARow, Accept);
    if (!Accept)
        return;
    const QModelIndex Current = selectionModel()->currentIndex();
    FData.Clear_Row_Texts(ARow);
    FData.Set_Row_Object(ARow, QVariant());
    if (ARow == FFixedRows && ARow == RowCount() - 1) {
        Data_Changed();
    } else {
        MoveRow(ARow, RowCount() - 1);
        SetRowCount(RowCount() - 1);
        if (ARow < RowCount())
            SetRow(ARow);
    }
    Tell_Current_Anew(Current);
    if (AfterRowDelete)
        AfterRowDelete(this, ARow);
}

void TZelGrid::InsertRowAt(int ARow)
{
    bool Accept = true;
    // BeforeRowInsert sees the row asked for; AfterRowInsert gets the row used, at least the first
    // data row.
    if (BeforeRowInsert)
        BeforeRowInsert(this, ARow, Accept);
    if (!Accept)
        return;
    ARow = std::max(ARow, FFixedRows);
    const QModelIndex Current = selectionModel()->currentIndex();
    SetRowCount(RowCount() + 1);
    FData.Clear_Row_Texts(RowCount() - 1);
    FData.Set_Row_Object(RowCount() - 1, QVariant());
    // The rows below move down one by one, each move reported as the user's would be.
    const int Last = RowCount() - 1;
    if (ARow < Last) {
        std::vector<int> Heights;
        for (int R = ARow; R <= Last; ++R)
            Heights.push_back(RowHeights(R));
        for (int R = Last; R > ARow; --R) {
            FData.Move_Row(R, R - 1);
            if (OnRowMoved)
                OnRowMoved(this, R, R - 1);
        }
        ++FSuppress_Resize_Events;
        // The new last row's height goes to ARow with its text: inserting at 2 with rows up to 5
        // turns heights h2, h3, h4, h5 into h5, h2, h3, h4.
        std::rotate(Heights.rbegin(), Heights.rbegin() + 1, Heights.rend());
        for (int R = ARow; R <= Last; ++R)
            if (RowHeights(R) != Heights[R - ARow])
                SetRowHeights(R, Heights[R - ARow]);
        --FSuppress_Resize_Events;
    }
    Data_Changed();
    Tell_Current_Anew(Current);
    if (AfterRowInsert)
        AfterRowInsert(this, ARow);
}

void TZelGrid::Tell_Current_Anew(const QModelIndex &Before)
{
    // A move of the current cell was told as it came; one that stayed holds another row's text now.
    const QModelIndex Current = selectionModel()->currentIndex();
    if (hasFocus() && Current == Before)
        Tell_Cell(this, QAccessible::Focus, Current);
}

void TZelGrid::MoveRow(int FromIndex, int ToIndex)
{
    // Fixed rows and rows outside the grid cannot move. Heights follow their texts, and RowMoved
    // reports the move last.
    if (FromIndex == ToIndex || FromIndex < FFixedRows || ToIndex < FFixedRows || FromIndex >= RowCount() ||
        ToIndex >= RowCount())
        return;
    const int Lo = std::min(FromIndex, ToIndex), Hi = std::max(FromIndex, ToIndex);
    const std::vector<int> Heights = Sizes_After_Move(FromIndex, ToIndex, [this](int R) { return RowHeights(R); });
    FData.Move_Row(FromIndex, ToIndex);
    ++FSuppress_Resize_Events;
    for (int R = Lo; R <= Hi; ++R)
        if (RowHeights(R) != Heights[R - Lo])
            SetRowHeights(R, Heights[R - Lo]);
    --FSuppress_Resize_Events;
    Data_Changed();
    RowMoved(FromIndex, ToIndex);
}

void TZelGrid::MoveColumn(int FromIndex, int ToIndex)
{
    // Same rules as MoveRow, for columns; widths follow their texts.
    if (FromIndex == ToIndex || FromIndex < FFixedCols || ToIndex < FFixedCols || FromIndex >= ColCount() ||
        ToIndex >= ColCount())
        return;
    const int Lo = std::min(FromIndex, ToIndex), Hi = std::max(FromIndex, ToIndex);
    const std::vector<int> Widths = Sizes_After_Move(FromIndex, ToIndex, [this](int C) { return ColWidths(C); });
    FData.Move_Column(FromIndex, ToIndex);
    ++FSuppress_Resize_Events;
    for (int C = Lo; C <= Hi; ++C)
        SetColWidths(C, Widths[C - Lo]);
    --FSuppress_Resize_Events;
    Data_Changed();
    ColumnMoved(FromIndex, ToIndex);
}

void TZelGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // The handler hears the move before the tags turn, so it sees them in the old order. Moving 1
    // to 3 turns tags a, b, c, d into a, c, d, b.
    if (OnColumnMoved)
        OnColumnMoved(this, FromIndex, ToIndex);
    Grow_Column_Arrays();
    auto First = ColumnTags.begin();
    if (FromIndex < ToIndex)
        std::rotate(First + FromIndex, First + FromIndex + 1, First + ToIndex + 1);
    else
        std::rotate(First + ToIndex, First + FromIndex, First + FromIndex + 1);
}

void TZelGrid::RowMoved(int FromIndex, int ToIndex)
{
    if (OnRowMoved)
        OnRowMoved(this, FromIndex, ToIndex);
}

void TZelGrid::ColWidthsChanged()
{
    // The editor sits over its cell, which may have moved.
    FEditor->Place();
    if (OnColumnResize)
        OnColumnResize(this);
}

void TZelGrid::RowHeightsChanged()
{
    FEditor->Place();
    if (OnRowResize)
        OnRowResize(this);
}

void TZelGrid::Refresh_Row(int ARow)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    // A fixed row repaints the whole title row; a data row repaints the band it takes in the
    // viewport and in the row header. Out-of-range rows are ignored.
    if (ARow < FFixedRows) {
        FTitle_Header->viewport()->update();
        return;
    }
    const int Section = ARow - FFixedRows;
    const int Y = FRow_Header->sectionViewportPosition(Section);
    const int H = FRow_Header->sectionSize(Section);
    viewport()->update(QRect(0, Y, viewport()->width(), H));
    FRow_Header->viewport()->update(QRect(0, Y, FRow_Header->width(), H));
}

void TZelGrid::Refresh_Row_Soon(int ARow)
{
    // The set keeps each row once however often it is asked.
    FRows_Due.insert(ARow);
    FRefresh_Soon.start();
}

void TZelGrid::Swap_Cells(TGridCoord Cell1, TGridCoord Cell2)
{
    // Only texts change places; row objects stay.
    const QString First = Cells(Cell1.X, Cell1.Y);
    FData.Set_Cell(Cell1.X, Cell1.Y, Cells(Cell2.X, Cell2.Y));
    FData.Set_Cell(Cell2.X, Cell2.Y, First);
    Data_Changed();
}

void TZelGrid::Empty_Selection_Cells()
{
    // One empty text per selected column, written over each selected row: Left 2 to Right 4 writes
    // three per row.
    const QStringList Empty(std::max(0, FSelection.Right - FSelection.Left + 1));
    for (int R = FSelection.Top; R <= FSelection.Bottom; ++R)
        FData.Set_Cells(R, FSelection.Left, Empty);
    Data_Changed();
}

void TZelGrid::BeginDrag(bool Immediate, int Threshold)
{
    // Nothing starts here: Mouse_Move starts the drag once the left button moves, at once if
    // Immediate, else after Threshold pixels, or the system's drag distance when Threshold is
    // negative.
    FDrag_Pending = true;
    FDrag_Immediate = Immediate;
    FDrag_Threshold = Threshold;
    FDrag_Start = mapFromGlobal(QCursor::pos());
}

void TZelGrid::EndDrag(bool) { FDrag_Pending = false; }

void TZelGrid::Start_Drag()
{
    FDrag_Pending = false;
    FGrid_State = gsNormal;
    auto *Mime = new QMimeData;
    Mime->setText(Cells(FCol, FRow));
    auto *Drag = new QDrag(this);
    Drag->setMimeData(Mime);
    // exec blocks until the drop ends; copying is the default action.
    Drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

// ---- Colours ----

TColor TZelGrid::Lighter_Color(TColor Color, int Percent)
{
    const TColor C = Color_To_RGB(Color);
    // Each channel moves Percent of its distance to 255, rounded half to even and kept in 0..255:
    // channel 0 at 68 per cent becomes 173.
    Percent = std::min(Percent, 100);
    auto Lift = [Percent](int V) { return std::clamp(Round_Half_Even(V + (255 - V) * Percent / 100.0), 0, 255); };
    return RGB_Color(Lift(Get_R_Value(C)), Lift(Get_G_Value(C)), Lift(Get_B_Value(C)));
}

TColor TZelGrid::DarkerColor(TColor Color, int Amount)
{
    const TColor C = Color_To_RGB(Color);
    // Green loses 2 less than red and blue: (200, 200, 200) darkened by 60 gives (140, 142, 140).
    return RGB_Color(std::clamp(Get_R_Value(C) - Amount, 0, 255), std::clamp(Get_G_Value(C) - Amount + 2, 0, 255),
                     std::clamp(Get_B_Value(C) - Amount, 0, 255));
}

void TZelGrid::Compute_Shades()
{
    // The shades Draw_Fixed_Frame draws raised fixed cells with.
    Shade_Dark = DarkerColor(FFixed_Color, 60);
    Shade_Darkest = DarkerColor(FFixed_Color, 99);
    Shade_Light = Lighter_Color(FFixed_Color, 60);
    Shade_Light_Edge = DarkerColor(Shade_Light, 10);
}

void TZelGrid::SetColor(TColor Value)
{
    FColor = Value;
    Data_Changed();
}

void TZelGrid::SetFontColor(TColor Value)
{
    FFont_Color = Value;
    Data_Changed();
}

void TZelGrid::SetAlternatingBackColor(TColor Value)
{
    FAlternating_Back_Color = Value;
    Data_Changed();
}

void TZelGrid::SetBackColor(TColor Value)
{
    FBack_Color = Value;
    Data_Changed();
}

void TZelGrid::SetFixedColor(TColor Value)
{
    FFixed_Color = Value;
    Compute_Shades();
    Data_Changed();
}

void TZelGrid::SetSelectColor(TColor Value)
{
    FSelect_Color = Value;
    Data_Changed();
}

void TZelGrid::SetGridLineColor(TColor Value)
{
    FGrid_Line_Color = Value;
    Data_Changed();
}

void TZelGrid::SetFlat(bool Value)
{
    FFlat = Value;
    Data_Changed();
}

void TZelGrid::SetAutoRowNumber(bool Value)
{
    FAuto_Row_Number = Value;
    Data_Changed();
}

void TZelGrid::SetAutoRowHeight(bool Value)
{
    // Rows from the top row down to 100 below it are handled now: turned on they grow to their
    // texts, turned off they go back to the default height.
    if (Value == FAuto_Row_Height)
        return;
    FAuto_Row_Height = Value;
    Data_Changed();
    const int Last = std::min(TopRow() + 100, RowCount() - 1);
    for (int R = TopRow(); R <= Last; ++R)
        Fit_Row_Height(R);
}

void TZelGrid::SetFitLastCol(bool Value)
{
    FFit_Last_Col = Value;
    Fit_Last_Col();
}

void TZelGrid::Fit_Last_Col()
{
    // FFitting_Last_Col stops the recursion resizeSection would start through sectionResized. The
    // last shown column takes the viewport width the others leave: 600 less 450 gives 150, while
    // 600 less 580 gives the least, 50.
    if (!FFit_Last_Col || FFitting_Last_Col)
        return;
    // The last column shown; hidden ones after it take no room.
    int Last = ColCount() - 1;
    while (Last >= FFixedCols && ColWidths(Last) < 0)
        --Last;
    if (Last < FFixedCols)
        return;
    int Others = 0;
    for (int C = FFixedCols; C < Last; ++C)
        Others += std::max(0, ColWidths(C));
    // Too little room left: the column keeps a width to read a few letters in, and the grid scrolls.
    constexpr int Least = 50;
    const int Width = std::max(Least, viewport()->width() - Others);
    if (Width == ColWidths(Last))
        return;
    FFitting_Last_Col = true;
    FTitle_Header->resizeSection(Last - FFixedCols, Width);
    FFitting_Last_Col = false;
}

bool TZelGrid::viewportEvent(QEvent *Event)
{
    // The base handles the resize first, so the viewport's width is already the new one.
    const bool Result = QTableView::viewportEvent(Event);
    if (Event->type() == QEvent::Resize)
        Fit_Last_Col();
    return Result;
}

void TZelGrid::SetRowHeaderWidth(int Value)
{
    if (Value == FRow_Header_Width)
        return;
    // Column 0 is the row header while there is a fixed column; otherwise the first data column
    // takes the width.
    FRow_Header_Width = Value;
    SetColWidths(0, Value);
}

void TZelGrid::SetColHeaderHeight(int Value)
{
    if (Value == FCol_Header_Height)
        return;
    FCol_Header_Height = Value;
    SetRowHeights(0, Value);
}

void TZelGrid::SetRowHeaderFont(const TFont &Value)
{
    // Kept whole, so headers paint in the font they are measured in.
    FRow_Header_Font = Whole_Font(Value);
    Data_Changed();
}

void TZelGrid::SetColHeaderFont(const TFont &Value)
{
    FCol_Header_Font = Whole_Font(Value);
    Update_Least_Heights();
    Data_Changed();
}

void TZelGrid::SetSampleData(bool Value)
{
    FSample_Data = Value;
    // Sample titles fill row 0 and sample texts rows 1 to 4; turning it off clears every text,
    // titles included.
    if (Value) {
        const QStringList Titles = {QString(), QStringLiteral("Caption_A"), QStringLiteral(" Caption_B"),
                                    QStringLiteral(" Caption_D"), QStringLiteral(" Caption_C")};
        const QStringList Row = {QString(), QStringLiteral("Column1"), QStringLiteral(" Column2"),
                                 QStringLiteral(" Column3"), QStringLiteral(" Column4")};
        SetRows(0, Titles);
        for (int R = 1; R <= 4 && R < RowCount(); ++R)
            SetRows(R, Row);
    } else {
        for (int R = 0; R < RowCount(); ++R)
            FData.Clear_Row_Texts(R);
        Data_Changed();
    }
}

void TZelGrid::SetReadonly(bool Value)
{
    FReadonly = Value;
    FEditor->setReadOnly(Value);
}

TCanvas &TZelGrid::Canvas()
{
    // During a cell's painting this is the painting canvas, which OnDrawCell draws on; otherwise
    // the measuring canvas with the grid font.
    if (FCanvas)
        return *FCanvas;
    FMeasure_Canvas->Font = GridFont();
    return *FMeasure_Canvas;
}

// ---- Painting ----

void TZelGrid::paintEvent(QPaintEvent *Event)
{
    // Only cells on screen are asked for their tips: the record keeps no others.
    const int First = TopRow(), Last = First + VisibleRowCount() + 1;
    FCut_Texts.removeIf([First, Last, this](const QHash<qint64, QString>::iterator &I) {
        // The row is the low 32 bits of the key. Fixed-row tips stay; data rows outside the shown
        // ones plus one are dropped: top row 10 with 20 rows shown keeps rows 10 to 31.
        const int Row = int(quint32(I.key()));
        return Row >= FFixedRows && (Row < First || Row > Last);
    });
    // Rows are fitted before the base paints, so cells are laid out with their final heights.
    if (!FFitting_Rows) {
        if (FAuto_Row_Height)
            Fit_Visible_Rows();
        Fit_Markup_Rows();
    }
    QTableView::paintEvent(Event);
}

// Empty when the cell was drawn whole, which hides a shown tip.
QString TZelGrid::Cut_Text(int ACol, int ARow) const { return FCut_Texts.value(Cell_Key(ACol, ARow)); }

void TZelGrid::Record_Cuts(TCanvas &Canvas, int ACol, int ARow)
{
    const qint64 Key = Cell_Key(ACol, ARow);
    // The old tip goes, and the callback stores any text it is handed under this cell's key.
    FCut_Texts.remove(Key);
    Canvas.On_Cut = [this, Key](const QString &Whole) { FCut_Texts.insert(Key, Whole); };
}

void TZelGrid::Paint_Data_Cell(QPainter *Painter, int ACol, int ARow, const QRect &Rect)
{
    // The grid has focus when the window's focus widget is the grid or its viewport. A cell inside
    // FSelection is selected, and it is focused when it is the current one, or lies in the current
    // row of a row-select grid, while the grid has focus.
    const QWidget *Focus = window()->focusWidget();
    const bool Focused = Focus == this || Focus == viewport();
    TGridDrawState State = 0;
    if (ACol >= FSelection.Left && ACol <= FSelection.Right && ARow >= FSelection.Top && ARow <= FSelection.Bottom)
        State |= gdSelected;
    if (Focused && ARow == FRow && (ACol == FCol || (FOptions & goRowSelect)))
        State |= gdFocused;

    TCanvas Canvas(Painter, palette());
    FCanvas = &Canvas;
    Record_Cuts(Canvas, ACol, ARow);
    const bool Rtl = Cell_Is_Rtl(ACol, ARow);
    Canvas.Font = GridFont();
    Canvas.Font.setBold(false);
    Canvas.Font.setItalic(false);
    Canvas.Font.setUnderline(false);
    Canvas.Font.setStrikeOut(false);
    Canvas.Font.Color = clBlack;
    int Flags = Rtl ? DT_RTLREADING | DT_RIGHT : 0;
    Canvas.Brush.Style = bsSolid;
    // A selected row of a row-select grid is filled before its text is drawn, never over it.
    const bool Row_Focus_Fill = (State & gdFocused) && (FOptions & goDrawFocusSelected) && (FOptions & goRowSelect);
    // The selection colour fills a selected cell that is not focused, and the focused row of a
    // row-select grid that draws focus selected; other cells go by row parity, odd rows
    // FBack_Color and even rows FAlternating_Back_Color.
    if (Row_Focus_Fill || ((State & gdSelected) && !(State & gdFocused)))
        Canvas.Brush.Color = FSelect_Color;
    else
        Canvas.Brush.Color = (ARow % 2) ? FBack_Color : FAlternating_Back_Color;
    FPainting = true;
    Canvas.Fill_Rect(Rect);
    const int L = Rect.left(), T = Rect.top(), R = Rect_Right(Rect), B = Rect_Bottom(Rect);
    // The text keeps 5 pixels from its starting edge and 3 or 4 from the other, depending on
    // direction, 2 from the top and 1 from the bottom.
    QRect Text_Rect = Rtl ? Graphics::Rect(L + 3, T + 2, R - 5, B - 1) : Graphics::Rect(L + 5, T + 2, R - 4, B - 1);
    Canvas.Font = GridFont();
    bool Whole = true;
    // The text is read only as far as the cell can show it; when it is cut, the tip becomes that
    // part with an ellipsis.
    QString Text = Shown_Cell(ACol, ARow, Rect.size(), &Whole);
    if (!Whole) {
        // The tip of a text read in part ends where the part does.
        const qint64 Key = Cell_Key(ACol, ARow);
        Canvas.On_Cut = [this, Key](const QString &Part) { FCut_Texts.insert(Key, Part + u'\u2026'); };
    }
    bool Frame_On = false;
    TColor Frame_Color = clBlack;
    int Frame_Width = 1;
    // Markup may change the text, the flags, the font and the frame.
    Apply_Markup(Canvas, Text, Flags, Rect, Frame_On, Frame_Color, Frame_Width);
    // A row taller than twice the text's height wraps it; a single line that does not wrap is
    // ended with an ellipsis instead.
    if (RowHeights(ARow) > 2 * Canvas.Text_Height(Text))
        Flags |= DT_WORDBREAK;
    // A line too long for its cell loses its end, marked, whichever edge the text starts from.
    else if (!Text.contains(u'\n') && !Text.contains(u'\r'))
        Flags |= DT_END_ELLIPSIS;
    // With Default_Cell_Text off the text is left to OnDrawCell.
    if (Default_Cell_Text)
        Canvas.Draw_Text(Text, Text_Rect, Flags | DT_NOPREFIX);
    if (Frame_On) {
        Canvas.Pen.Color = Frame_Color;
        Canvas.Pen.Width = Frame_Width;
        Canvas.Pen.Style = psSolid;
        Canvas.Frame_Rect(Graphics::Rect(L + 1, T + 1, R - 1, B - 2));
    }
    // The focus frame is drawn unless the row fill already shows focus: the double frame with
    // goDrawFocusSelected, else a dotted one in the selection colour.
    if ((State & gdFocused) && !Row_Focus_Fill) {
        if (FOptions & goDrawFocusSelected) {
            Draw_Focus_Frame(ACol, ARow);
        } else {
            Canvas.Pen = {FSelect_Color, 1, psDot};
            Canvas.Frame_Rect(Rect);
        }
    }
    FPainting = false;
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, Rect, State);
    // FCanvas points at this stack canvas only until here, OnDrawCell included.
    FCanvas = nullptr;
}

void TZelGrid::Draw_Focus_Frame(int ACol, int ARow)
{
    // Works only inside a cell's painting, where FCanvas is set. A row-select grid fills the cell;
    // otherwise two frames are drawn, the outer darker by 60 and the inner by 30, a pixel further
    // left in a right-to-left grid.
    if (!FCanvas)
        return;
    TCanvas &Canvas = *FCanvas;
    QRect Cell = Viewport_Cell_Rect(ACol, ARow);
    if (!Cell.isValid())
        return;
    if (FOptions & goRowSelect) {
        Canvas.Brush = {FSelect_Color, bsSolid};
        Canvas.Fill_Rect(Cell);
    } else {
        if (isRightToLeft())
            Cell.translate(-1, 0);
        const int L = Cell.left(), T = Cell.top(), R = Rect_Right(Cell), B = Rect_Bottom(Cell);
        Canvas.Pen = {DarkerColor(FSelect_Color, 60), 1, psSolid};
        Canvas.Frame_Rect(Graphics::Rect(L, T + 1, R - 1, B - 1));
        Canvas.Pen.Color = DarkerColor(FSelect_Color, 30);
        Canvas.Frame_Rect(Graphics::Rect(L + 1, T + 2, R - 2, B - 2));
    }
    Canvas.Pen.Color = FBack_Color;
}

void TZelGrid::Draw_Fixed_Frame(TCanvas &Canvas, const QRect &Cell, int ACol, int ARow, bool IsCurrent)
{
    // In flat mode the current fixed cell takes the selection colour and only grid lines are
    // drawn. Raised, the current cell gets its darkest edges at right and bottom with a dark inner
    // line and a light top; other cells get light top and left edges and dark right and bottom
    // ones, where the options ask for lines or the cell borders the data.
    Canvas.Brush = {(FFlat && IsCurrent) ? FSelect_Color : FFixed_Color, bsSolid};
    Canvas.Fill_Rect(Cell);
    const int L = Cell.left(), T = Cell.top(), R = Rect_Right(Cell) - 1, B = Rect_Bottom(Cell) - 1;
    auto Line = [&Canvas](TColor Color, int X1, int Y1, int X2, int Y2) {
        Canvas.Pen = {Color, 1, psSolid};
        Canvas.Move_To(X1, Y1);
        Canvas.Line_To(X2, Y2);
    };
    const bool Vert = FOptions & goFixedVertLine;
    const bool Horz = FOptions & goFixedHorzLine;
    if (FFlat) {
        if (Vert || ACol < FFixedCols)
            Line(FGrid_Line_Color, R, T, R, B + 1);
        if (Horz || ARow < FFixedRows)
            Line(FGrid_Line_Color, L, B, R + 1, B);
        return;
    }
    if (IsCurrent) {
        Line(Shade_Darkest, R, T, R, B + 1);
        Line(Shade_Darkest, L, B, R + 1, B);
        Line(Shade_Dark, L + 1, B - 1, R, B - 1);
        if (Vert || ACol == FFixedCols - 1)
            Line(Shade_Dark, R - 1, T + 1, R - 1, B);
        Line(Shade_Light, L, T, R, T);
        if (Vert || ACol == 0)
            Line(Shade_Light, L, T, L, B);
        return;
    }
    if (Horz)
        Line(Shade_Light_Edge, L, T, R, T);
    if (Vert)
        Line(Shade_Light_Edge, L, T, L, B);
    if (Vert || ACol == FFixedCols - 1)
        Line(Shade_Dark, R, T, R, B + 1);
    if (Horz || ARow == FFixedRows - 1)
        Line(Shade_Dark, L, B, R + 1, B);
}

void TZelGrid::Draw_Sort_Arrows(TCanvas &Canvas, const QRect &Cell, TColor Color)
{
    QPainter *Painter = Canvas.Painter();
    if (!Painter)
        return;
    // Two triangles 10 pixels wide ending 4 pixels from the cell's right: one pointing up, from 3
    // to 8 pixels below the top, one pointing down, from 10 to 15. The painter's state is saved,
    // so the canvas's pen and brush stay as they were.
    const int X = Rect_Right(Cell) - 4, T = Cell.top();
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setPen(Canvas.Qt_Color(Color));
    Painter->setBrush(Canvas.Qt_Color(Color));
    const QPoint Up[] = {{X - 10, T + 8}, {X, T + 8}, {X - 5, T + 3}};
    const QPoint Down[] = {{X - 10, T + 10}, {X, T + 10}, {X - 5, T + 15}};
    Painter->drawPolygon(Up, 3);
    Painter->drawPolygon(Down, 3);
    Painter->restore();
}

void TZelGrid::Paint_Fixed_Cell(QPainter *Painter, int ACol, int ARow, const QRect &Cell)
{
    TCanvas Canvas(Painter, palette());
    FCanvas = &Canvas;
    Record_Cuts(Canvas, ACol, ARow);
    const bool Row_Header = ACol < FFixedCols;
    // A row-header cell is current on the current row, a title on the current column.
    const bool IsCurrent = Row_Header ? ARow == FRow : ACol == FCol;
    Draw_Fixed_Frame(Canvas, Cell, ACol, ARow, IsCurrent);
    const TColor Fill = Canvas.Brush.Color;
    const int L = Cell.left(), T = Cell.top(), R = Rect_Right(Cell), B = Rect_Bottom(Cell);
    // A title stands in the middle of its row: the marks above Arabic letters reach higher
    // than the font's ascent, and a title at the row's top edge would lose them.
    const int Title_Middle = ARow < FFixedRows ? DT_LINES_VCENTER : 0;
    if (Row_Header) {
        // Automatic row numbers count from 1 at the first data row.
        const QString Text = (FAuto_Row_Number && ACol == 0 && ARow >= FFixedRows)
                                 ? QString::number(ARow - FFixedRows + 1)
                                 : Cells(ACol, ARow);
        if (!Text.isEmpty()) {
            Canvas.Brush.Style = bsClear;
            Canvas.Font = FRow_Header_Font;
            Canvas.Font.Color = DarkerColor(Lighter_Color(Fill, 30), IsCurrent ? 80 : 30);
            QRect Text_Rect = Graphics::Rect(L + 2, T, R - 2, B - 2);
            Canvas.Draw_Text(Text, Text_Rect, DT_RIGHT | Title_Middle);
        }
    } else {
        int Flags = DT_CENTER | DT_WORDBREAK | Title_Middle;
        if (isRightToLeft())
            Flags |= DT_RTLREADING;
        const QString &Text = Cells(ACol, ARow);
        // The sort arrows keep the title's end; without them the title has the whole cell.
        const int Right = FAllow_Sorting ? R - 16 : R - 2;
        if (!Text.isEmpty()) {
            // An embossed title: a shade first, the title with its markup one pixel higher.
            Canvas.Brush.Style = bsClear;
            Canvas.Font = FCol_Header_Font;
            // The shade is the title without markup, in a colour darker than the fill, a pixel
            // lower than the title drawn over it.
            Canvas.Font.Color = DarkerColor(Fill, IsCurrent ? 90 : 3);
            const QString Plain = Strip_Markup(Text);
            QRect Text_Rect = Graphics::Rect(L + 2, T + 1, Right, B);
            Canvas.Draw_Text(Plain, Text_Rect, Flags);
            Canvas.Font = FCol_Header_Font;
            QString Shown = Text;
            bool Frame_On = false;
            TColor Frame_Color = clBlack;
            int Frame_Width = 1;
            Apply_Markup(Canvas, Shown, Flags, Cell, Frame_On, Frame_Color, Frame_Width);
            Canvas.Brush.Style = bsClear;
            Text_Rect = Graphics::Rect(L + 2, T, Right, B - 1);
            Canvas.Draw_Text(Shown, Text_Rect, Flags);
        }
        if (FAllow_Sorting)
            Draw_Sort_Arrows(Canvas, Cell, ACol == SortCol ? clBlack : clGray);
    }
    // After the cell is drawn the canvas gets the grid font and colours back, so OnDrawCell starts
    // from them.
    Canvas.Font = GridFont();
    Canvas.Brush = {FColor, bsSolid};
    Canvas.Pen.Color = FColor;
    if (OnDrawCell) {
        // Fixed cells reach OnDrawCell marked gdFixed, and gdSelected inside the selection.
        TGridDrawState State = gdFixed;
        if (ACol >= FSelection.Left && ACol <= FSelection.Right && ARow >= FSelection.Top && ARow <= FSelection.Bottom)
            State |= gdSelected;
        OnDrawCell(this, ACol, ARow, Cell, State);
    }
    FCanvas = nullptr;
}

// ---- Keys ----

bool TZelGrid::focusNextPrevChild(bool Next)
{
    // With goTabs keyPressEvent accepts every Tab and Backtab, so focus stays in the grid;
    // Ctrl+Tab is the way out.
    if (FOptions & goTabs) {
        QKeyEvent Tab(QEvent::KeyPress, Next ? Qt::Key_Tab : Qt::Key_Backtab,
                      Next ? Qt::NoModifier : Qt::ShiftModifier);
        keyPressEvent(&Tab);
        if (Tab.isAccepted())
            return true;
    }
    return QAbstractScrollArea::focusNextPrevChild(Next);
}

void TZelGrid::Key_Navigate(int Key, Qt::KeyboardModifiers Shift)
{
    const bool Ctrl = Shift & Qt::ControlModifier;
    const bool Row_Select = FOptions & goRowSelect;
    // In a right-to-left grid Left and Right swap, so the arrows follow the screen.
    if (isRightToLeft() && (Key == Qt::Key_Left || Key == Qt::Key_Right))
        Key = Key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    int C = FCol, R = FRow;
    // A page is the number of rows seen whole, at least 1.
    const int Page = std::max(1, VisibleRowCount());
    switch (Key) {
    case Qt::Key_Up:
        --R;
        break;
    case Qt::Key_Down:
        ++R;
        break;
    case Qt::Key_PageUp:
        R -= Page;
        break;
    case Qt::Key_PageDown:
        R += Page;
        break;
    case Qt::Key_Home:
        // Home and End go to the first or last row with Ctrl or under row select, else to the
        // first or last column.
        if (Ctrl || Row_Select)
            R = FFixedRows;
        else
            C = FFixedCols;
        break;
    case Qt::Key_End:
        if (Ctrl || Row_Select)
            R = RowCount() - 1;
        else
            C = ColCount() - 1;
        break;
    case Qt::Key_Left:
        // A row-select grid scrolls sideways instead of moving the current cell.
        if (Row_Select)
            SetLeftCol(LeftCol() - 1);
        else
            --C;
        break;
    case Qt::Key_Right:
        if (Row_Select)
            SetLeftCol(LeftCol() + 1);
        else
            ++C;
        break;
    case Qt::Key_Tab:
        // Tab past the last column wraps to the first data column of the next row: with 5 columns,
        // column 4 of row 3 goes to column 1 of row 4. At the last cell the clamp below keeps it
        // in place.
        if (++C >= ColCount()) {
            C = FFixedCols;
            ++R;
        }
        break;
    case Qt::Key_Backtab:
        if (--C < FFixedCols) {
            C = ColCount() - 1;
            --R;
        }
        break;
    default:
        return;
    }
    C = std::clamp(C, FFixedCols, ColCount() - 1);
    R = std::clamp(R, FFixedRows, RowCount() - 1);
    // Shift extends the range under goRangeSelect, except on Backtab, which carries Shift itself.
    const bool Extend = (Shift & Qt::ShiftModifier) && (FOptions & goRangeSelect) && Key != Qt::Key_Backtab;
    if (C != FCol || R != FRow)
        Move_Current(C, R, !Extend, true);
}

void TZelGrid::keyPressEvent(QKeyEvent *Event)
{
    int Key = Event->key();
    const Qt::KeyboardModifiers Shift = Event->modifiers();
    const bool Ctrl = Shift & Qt::ControlModifier;
    const bool Alt = Shift & Qt::AltModifier;
    const bool Sh = Shift & Qt::ShiftModifier;
    // Keys pressed here are recorded, so keyReleaseEvent finishes only keys that went down in the
    // grid.
    FKeys_Down.insert(Key);
    // Down on the last row adds a row first, so the navigation below moves into it.
    if (Key == Qt::Key_Down && FRow == RowCount() - 1 && FAuto_Row_Increment)
        SetRowCount(RowCount() + 1);
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
    // A key of 0 is accepted and goes no further.
    if (Key == 0) {
        Event->accept();
        return;
    }
    // Where Tab goes from cell to cell, Ctrl+Tab and Ctrl+Shift+Tab leave the grid, as they leave an
    // editor that types tabs: no grid is a trap for the keyboard.
    if ((Key == Qt::Key_Tab || Key == Qt::Key_Backtab) && (FOptions & goTabs) && Ctrl && !Alt &&
        !(Shift & Qt::MetaModifier)) {
        QAbstractScrollArea::focusNextPrevChild(Key == Qt::Key_Tab && !Sh);
        Event->accept();
        return;
    }
    static const int Navigation[] = {Qt::Key_Up,  Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                     Qt::Key_End, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Tab,      Qt::Key_Backtab};
    // Tab and Backtab count as navigation only with goTabs.
    bool Handled = std::find(std::begin(Navigation), std::end(Navigation), Key) != std::end(Navigation) &&
                   ((FOptions & goTabs) || (Key != Qt::Key_Tab && Key != Qt::Key_Backtab));
    if (Handled)
        Key_Navigate(Key, Shift);
    // Shift+Delete empties the selection, Ctrl+Delete removes the current row, and Alt+Insert
    // inserts a row at it.
    if (Key == Qt::Key_Delete && Sh && !FReadonly) {
        Empty_Selection_Cells();
        Handled = true;
    }
    if (Key == Qt::Key_Delete && Ctrl && FAllow_Row_Delete) {
        Remove_Row(FRow);
        Handled = true;
    }
    if (Key == Qt::Key_Insert && Alt && FAllow_Row_Insert) {
        InsertRowAt(FRow);
        Handled = true;
    }
    // Both Ctrl+Insert and Ctrl+C copy; both Shift+Insert and Ctrl+V paste.
    if ((Key == Qt::Key_Insert && Ctrl) || (Key == Qt::Key_C && Ctrl)) {
        Copy_To_Clipboard();
        Handled = true;
    }
    if ((Key == Qt::Key_Insert && Sh) || (Key == Qt::Key_V && Ctrl)) {
        PasteFromClipboard();
        Handled = true;
    }
    // The last of the three modifiers to go down is the key itself, not yet among the modifiers.
    const bool All_Three =
        (Ctrl || Key == Qt::Key_Control) && (Alt || Key == Qt::Key_Alt) && (Sh || Key == Qt::Key_Shift);
    // Ctrl+Alt+Shift swaps the grid's direction.
    if (All_Three) {
        setLayoutDirection(isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
        Handled = true;
    }
    // Ctrl+Alt is AltGr on many layouts and the program's go-to-next keys; neither selects.
    if (Key == Qt::Key_A && Ctrl && !Alt) {
        Select_All();
        Handled = true;
    }
    if (FAllow_Edit && (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_F2))
        Handled = true;  // the editor opens when the key is released
    const QString Typed = Event->text();
    // Printable text typed without Ctrl or Alt opens the editor on the current cell with that
    // text.
    if (FAllow_Edit && !Handled && !Ctrl && !Alt && !Typed.isEmpty() && Typed[0].isPrint()) {
        FEditor->ShowAt(FCol, FRow, false, Typed);
        Handled = true;
    }
    // Unhandled keys go on to the parent.
    Event->setAccepted(Handled);
}

void TZelGrid::keyReleaseEvent(QKeyEvent *Event)
{
    int Key = Event->key();
    // A key pressed elsewhere (the editor's Enter) is not this grid's to finish.
    if (Event->isAutoRepeat() || !FKeys_Down.remove(Key)) {
        Event->ignore();
        return;
    }
    if (OnKeyUp)
        OnKeyUp(this, Key, Event->modifiers());
    // Return, Enter and F2 open the editor here, when released.
    if (FAllow_Edit && (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_F2)) {
        FEditor->ShowAt(FCol, FRow, false);
        Event->accept();
        return;
    }
    Event->ignore();
}

void TZelGrid::focusInEvent(QFocusEvent *Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    viewport()->update();
    // Once Qt has told a listener of the grid's focus, the current cell is told: the grid is heard
    // with the row it stands on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                Tell_Cell(this, QAccessible::Focus, selectionModel()->currentIndex());
        },
        Qt::QueuedConnection);
}

void TZelGrid::focusOutEvent(QFocusEvent *Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    // A release that comes after the focus returns belongs to no press here.
    FKeys_Down.clear();
    viewport()->update();
}

void TZelGrid::changeEvent(QEvent *Event)
{
    QTableView::changeEvent(Event);
    // A font change sets new least heights; font and direction changes repaint.
    if (Event->type() == QEvent::FontChange)
        Update_Least_Heights();
    if (Event->type() == QEvent::LayoutDirectionChange || Event->type() == QEvent::FontChange)
        Data_Changed();
}

// ---- Mouse ----

void TZelGrid::Mouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P, bool)
{
    const TGridCoord Cell = MouseCoord(P.x(), P.y());
    // The editor stays when the click shares the current cell's row or column.
    if (Cell.X != FCol && Cell.Y != FRow)
        FEditor->Leave();
    if (!hasFocus() && focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    // A left click on a data cell moves the current cell, extending with Shift under
    // goRangeSelect, and starts selecting by dragging.
    if (Button == Qt::LeftButton && Cell.X >= FFixedCols && Cell.Y >= FFixedRows) {
        const bool Extend = (Shift & Qt::ShiftModifier) && (FOptions & goRangeSelect);
        if (Move_Current(Cell.X, Cell.Y, !Extend, true))
            FGrid_State = gsSelecting;
    }
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, P.x(), P.y());
}

void TZelGrid::Mouse_Move(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, QPoint P)
{
    // A pending drag wins over selecting.
    if (FDrag_Pending && (Buttons & Qt::LeftButton)) {
        const int Threshold = FDrag_Threshold >= 0 ? FDrag_Threshold : QApplication::startDragDistance();
        if (FDrag_Immediate || (P - FDrag_Start).manhattanLength() >= Threshold) {
            Start_Drag();
            return;
        }
    }
    // Dragging with the left button extends the range, keeping the anchor.
    if (FGrid_State == gsSelecting && (Buttons & Qt::LeftButton) && (FOptions & goRangeSelect)) {
        const TGridCoord Cell = MouseCoord(P.x(), P.y());
        if (Cell.X >= FFixedCols && Cell.Y >= FFixedRows && !(Cell == TGridCoord{FCol, FRow}))
            Move_Current(Cell.X, Cell.Y, false, true);
    }
    if (OnMouseMove)
        OnMouseMove(this, Shift, P.x(), P.y());
}

void TZelGrid::Mouse_Up(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P)
{
    // goEditing is cleared from the options on every release. Title_Click_Sort reads FDown_State
    // before it is reset below.
    FOptions &= ~goEditing;
    FGrid_State = gsNormal;
    FDrag_Pending = false;
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, P.x(), P.y());
    if (Button == Qt::LeftButton)
        Title_Click_Sort(P);
    FDown_State = gsNormal;
    FMove_Pending = false;
}

void TZelGrid::Title_Click_Sort(QPoint P)
{
    // A release that ended a resize or a move does not sort; only clicks on titles of data columns
    // do.
    if (!FAllow_Sorting || FDown_State == gsColSizing || FDown_State == gsColMoving)
        return;
    const TGridCoord Cell = MouseCoord(P.x(), P.y());
    if (FFixedRows < 1 || Cell.Y < 0 || Cell.Y >= FFixedRows || Cell.X < FFixedCols)
        return;
    // Only the last 20 pixels of a column sort, where the arrows are: for a column from 100 to
    // 199, a click at 150 tests 170, the same column, and is ignored; one at 185 tests 205 and
    // sorts.
    if (Col_At_Pos(P.x() + 20, P.y()) == Cell.X)
        return;
    // The sorted column clicked again reverses the order; another column starts ascending.
    if (Cell.X == SortCol)
        Sort_Descending = !Sort_Descending;
    else
        Sort_Descending = false;
    SortCol = Cell.X;
    SortByColumn(Cell.X);
    // The grid takes the focus after a title sort.
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
}

void TZelGrid::Double_Click()
{
    if (FAllow_Edit)
        FEditor->Show_At_Mouse();
    if (OnDblClick)
        OnDblClick(this);
}

void TZelGrid::mousePressEvent(QMouseEvent *Event)
{
    // A press in the viewport is no header press.
    FDown_State = gsNormal;
    FMove_Pending = false;
    Mouse_Down(Event->button(), Event->modifiers(), To_Client(viewport(), Event->position().toPoint()), false);
}

void TZelGrid::mouseMoveEvent(QMouseEvent *Event)
{
    Mouse_Move(Event->buttons(), Event->modifiers(), To_Client(viewport(), Event->position().toPoint()));
}

void TZelGrid::mouseReleaseEvent(QMouseEvent *Event)
{
    Mouse_Up(Event->button(), Event->modifiers(), To_Client(viewport(), Event->position().toPoint()));
}

void TZelGrid::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // A double click first acts as a press, then opens the editor at the mouse and tells
    // OnDblClick.
    Mouse_Down(Event->button(), Event->modifiers(), To_Client(viewport(), Event->position().toPoint()), true);
    Double_Click();
}

void TZelGrid::Header_Mouse(QWidget *Source, bool Titles, QMouseEvent *Event, bool On_Handle)
{
    const QPoint P = To_Client(Source, Event->position().toPoint());
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        // A press on a handle means resizing; a left press elsewhere on a movable header may
        // become a move.
        FDown_State = On_Handle ? (Titles ? gsColSizing : gsRowSizing) : gsNormal;
        // A press on a movable title is a click until the mouse travels as far as the header needs
        // to start moving the section; only then is it no title click.
        FMove_Pending =
            !On_Handle && Event->button() == Qt::LeftButton && (FOptions & (Titles ? goColMoving : goRowMoving));
        FMove_Titles = Titles;
        FMove_Start = P;
        Mouse_Down(Event->button(), Event->modifiers(), P, false);
        break;
    case QEvent::MouseButtonDblClick:
        Mouse_Down(Event->button(), Event->modifiers(), P, true);
        Double_Click();
        break;
    case QEvent::MouseMove:
        // The distance counts only along the header's axis, measured against the system's drag
        // distance; a smaller wiggle still ends in a title click.
        if (FMove_Pending && (Event->buttons() & Qt::LeftButton) &&
            std::abs(FMove_Titles ? P.x() - FMove_Start.x() : P.y() - FMove_Start.y()) >=
                QApplication::startDragDistance()) {
            FMove_Pending = false;
            FDown_State = FMove_Titles ? gsColMoving : gsRowMoving;
        }
        Mouse_Move(Event->buttons(), Event->modifiers(), P);
        break;
    case QEvent::MouseButtonRelease:
        Mouse_Up(Event->button(), Event->modifiers(), P);
        break;
    default:
        break;
    }
}

bool TZelGrid::eventFilter(QObject *Watched, QEvent *Event)
{
    // The corner paints as fixed cell (0, 0), its mouse goes to Header_Mouse as the row header's,
    // and its tip is cell (0, 0)'s cut text; returning true keeps the button's own handling out.
    if (Watched == FCorner && FCorner) {
        switch (Event->type()) {
        case QEvent::Paint: {
            QPainter Painter(FCorner);
            Paint_Fixed_Cell(&Painter, 0, 0, FCorner->rect());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            Header_Mouse(FCorner, false, static_cast<QMouseEvent *>(Event), false);
            return true;
        case QEvent::ToolTip:
            QToolTip::showText(static_cast<QHelpEvent *>(Event)->globalPos(), Cut_Text(0, 0), FCorner);
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(Watched, Event);
}

int TZelGrid::Zoom_Font(int Step)
{
    QFont F = font();
    // A font set in pixels has no point size of its own: the size it shows in is zoomed.
    const int Size = F.pointSize() > 0 ? F.pointSize() : QFontInfo(F).pointSize();
    // Sizes stay between 6 and 18 points: shrinking stops below 7 and growing at 18, and then the
    // size comes back unchanged. The default row height becomes the font's height plus 10.
    if (Step < 0 && Size < 7)
        return Size;
    if (Step > 0 && Size >= 18)
        return Size;
    F.setPointSize(Size + Step);
    setFont(F);
    SetDefaultRowHeight(QFontMetrics(F).height() + 10);
    return Size + Step;
}

void TZelGrid::wheelEvent(QWheelEvent *Event)
{
    const QPoint Angle = Event->angleDelta();
    const int Delta = Angle.y() != 0 ? Angle.y() : Angle.x();
    // Ctrl or Alt zooms by one step per event, whatever the delta's size; the horizontal delta
    // counts when there is no vertical one.
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        if (Delta != 0)
            Zoom_Font(Delta < 0 ? -1 : 1);
        Event->accept();
        return;
    }
    bool Handled = false;
    const QPoint Mouse = Event->globalPosition().toPoint();
    // The wheel handlers may take the event; otherwise the view scrolls.
    if (Delta < 0 && OnMouseWheelDown)
        OnMouseWheelDown(this, Event->modifiers(), Mouse, Handled);
    else if (Delta > 0 && OnMouseWheelUp)
        OnMouseWheelUp(this, Event->modifiers(), Mouse, Handled);
    if (Handled)
        Event->accept();
    else
        QTableView::wheelEvent(Event);
}

QVariant TZelGrid::inputMethodQuery(Qt::InputMethodQuery Query) const
{
    // The keyboard's menu (the menu key, Shift+F10) stands at the current cell, in the grid's own
    // coordinates as its context-menu event reads them; the base answers with the middle of the grid,
    // where another row may be.
    if (Query == Qt::ImCursorRectangle) {
        // The cell is clipped to the grid, so a cell out of view falls back to the base.
        const QRect Cell = CellRect(FCol, FRow).intersected(rect());
        if (!Cell.isEmpty())
            return Cell;
    }
    return QTableView::inputMethodQuery(Query);
}

void TZelGrid::contextMenuEvent(QContextMenuEvent *Event)
{
    // Without a menu the event goes on to the parent. FPopup_Point keeps where the menu opened, in
    // grid coordinates.
    if (FPopup_Menu) {
        QPoint At = Event->globalPos();
        // The keyboard's menu is the current row's, also when that row is scrolled out of the view.
        if (Event->reason() == QContextMenuEvent::Keyboard && FRow >= FFixedRows) {
            Ensure_Visible(FCol, FRow);
            if (const QRect Cell = CellRect(FCol, FRow); Cell.isValid())
                At = mapToGlobal(Cell.center());
        }
        FPopup_Point = mapFromGlobal(At);
        FPopup_Menu->popup(At);
        Event->accept();
    } else {
        Event->ignore();
    }
}

// ---- Dragging onto the grid ----

void TZelGrid::dragEnterEvent(QDragEnterEvent *Event)
{
    // Without OnDragOver nothing can be dropped here.
    if (!OnDragOver) {
        Event->ignore();
        return;
    }
    // Entering is always taken, so that the moves that follow can be accepted cell by cell.
    const QPoint P = To_Client(viewport(), Event->position().toPoint());
    bool Accept = false;
    // The handler's answer to entering is not read.
    OnDragOver(this, Event->source(), P.x(), P.y(), dsDragEnter, Accept);
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
}

void TZelGrid::dragMoveEvent(QDragMoveEvent *Event)
{
    const QPoint P = To_Client(viewport(), Event->position().toPoint());
    bool Accept = false;
    // OnDragOver accepts or refuses each position; an accepted drop is a copy.
    if (OnDragOver)
        OnDragOver(this, Event->source(), P.x(), P.y(), dsDragMove, Accept);
    if (Accept) {
        Event->setDropAction(Qt::CopyAction);
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TZelGrid::dragLeaveEvent(QDragLeaveEvent *Event)
{
    if (OnDragOver) {
        // The event has no position, so the cursor's is used, and no source is passed.
        const QPoint P = mapFromGlobal(QCursor::pos());
        bool Accept = false;
        OnDragOver(this, nullptr, P.x(), P.y(), dsDragLeave, Accept);
    }
    Event->accept();
}

void TZelGrid::dropEvent(QDropEvent *Event)
{
    const QPoint P = To_Client(viewport(), Event->position().toPoint());
    // A drop is always accepted as a copy, also without a handler.
    if (OnDragDrop)
        OnDragDrop(this, Event->source(), P.x(), P.y());
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
}

// ---- Sorting ----

void TZelGrid::SortByColumn(int ACol)
{
    // Fewer than two data rows need no sort.
    if (RowCount() - FFixedRows < 2)
        return;
    bool Cancel = false;
    const bool Ascending = !Sort_Descending;
    if (BeforeSort)
        BeforeSort(this, ACol, Ascending, Cancel);
    if (Cancel)
        return;
    // FPainting stays true through the sort; TRestore clears it and queues a repaint on every
    // exit, exceptions included.
    FPainting = true;
    struct TRestore {
        TZelGrid *Grid;
        ~TRestore()
        {
            Grid->FPainting = false;
            Grid->Data_Changed();
        }
    } Restore{this};
    uGridSort::Sort_Grid(this, ACol, Ascending);
    // AfterSort gets the same direction BeforeSort saw.
    if (AfterSort)
        AfterSort(this, ACol, Ascending, Cancel);
}

// ---- Clipboard ----

void TZelGrid::Copy_To_Clipboard()
{
    // With FAllow_Not_Copy set nothing is copied.
    if (FAllow_Not_Copy)
        return;
    // A selection that starts on the first data row brings the titles along.
    const int First_Row = (FFixedRows > 0 && FSelection.Top == FFixedRows) ? 0 : FSelection.Top;
    QStringList Lines;
    for (int R = First_Row; R <= FSelection.Bottom; ++R) {
        QStringList Fields;
        // Hidden and zero-width columns are left out and markup is stripped; lines are joined by
        // CR LF, with none after the last. Example: with one fixed row, a selection of rows 1 to 2
        // copies rows 0 to 2.
        for (int C = FSelection.Left; C <= FSelection.Right; ++C)
            if (ColWidths(C) > 0)
                Fields.append(Strip_Markup(Cells(C, R)));
        Lines.append(Fields.join(u'\t'));
    }
    Controls::Set_Clipboard_Text(Lines.join(QStringLiteral("\r\n")));
}

void TZelGrid::PasteFromClipboard()
{
    // Read-only grids, grids without paste permission and a clipboard without text paste nothing.
    if (!FAllow_Paste || FReadonly || !Controls::Clipboard_Has_Text())
        return;
    const QString Text = Get_Clipboard_Text();
    if (Text.isEmpty())
        return;
    const QStringList Lines = Split_Lines(Text);
    // Lines go to rows from the current one down and stop at the last row; each starts at the
    // current column.
    for (int I = 0; I < Lines.size(); ++I) {
        const int R = FRow + I;
        if (R >= RowCount())
            break;
        const QStringList Pieces = Lines[I].split(u'\t');
        // Pieces beyond the last column are dropped. Those before the line's last piece go in as
        // one write; the last is asked about first.
        const qsizetype Fit = std::min<qsizetype>(Pieces.size(), std::max(0, ColCount() - FCol));
        // Example with current column 3 of 5: "a\tb\tc" fits two pieces, so a and b are written
        // and c is dropped without asking; "a\tb" fits whole, so a is written and BeforePaste is
        // asked about b.
        const qsizetype Before_Last = Fit == Pieces.size() ? Fit - 1 : Fit;
        FData.Set_Cells(R, FCol, Pieces.mid(0, Before_Last));
        for (qsizetype P = 0; P < Before_Last && OnSetEditText; ++P)
            OnSetEditText(this, FCol + int(P), R, Pieces[P]);
        if (Before_Last < Fit) {
            const int C = FCol + int(Before_Last);
            bool Cancel = false;
            if (BeforePaste)
                BeforePaste(this, C, R, Pieces.last(), Cancel);
            if (!Cancel) {
                FData.Set_Cell(C, R, Pieces.last());
                if (OnSetEditText)
                    OnSetEditText(this, C, R, Pieces.last());
            }
        }
    }
    Data_Changed();
}

// ---- Delimited files ----

QString TZelGrid::DelimiterChar() const { return Delimiter_Of(FField_Delimiter); }

namespace {
// The grid's OnExport for each cell; none when it has no handler, so that empty cells are not visited.
TCell_Export Export_Handler(TZelGrid *Grid)
{
    if (!Grid->OnExport)
        return {};
    // Each cell goes out through OnExport as etText.
    return [Grid](int ACol, int ARow, QString &S, bool &Cancel) { Grid->OnExport(Grid, etText, ACol, ARow, S, Cancel); };
}
}  // namespace

bool TZelGrid::Load_Delimited_File(const QString &FileName, bool FirstLineIsTitle, QString *Error)
{
    TBusy_Cursor Busy;
    QString Text;
    if (!Read_Delimited_File(FileName, Text, Error))
        return false;
    // A .csv file is read with commas, whatever the grid's delimiter.
    const bool IsCsv = QFileInfo(FileName).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
    Clear_Cells();
    SetColCount(2);
    TDelimited_Layout Layout;
    Layout.Delimiter = IsCsv ? QStringLiteral(",") : DelimiterChar();
    Layout.CommentDelimiter = FComment_Delimiter;
    Layout.FixedCols = FFixedCols;
    // With one fixed row, a title line goes into row 0; without a title line, the first line goes
    // to row 1.
    Layout.FirstRow = std::max(0, FirstLineIsTitle ? FFixedRows - 1 : FFixedRows);
    // The load stops once the program is to end, and the program ends.
    TLong_Step Step(TPump::Paint, 100);
    bool Stopped = false;
    // The pump returns false to stop the fill once the step asks to stop or message boxes were
    // cancelled.
    const auto Pump = [&Step, &Stopped] {
        Stopped = Step.Give_Way() == TStep::Stop || uMsgBox::Boxes_Cancelled();
        return !Stopped;
    };
    Fill_From_Text(FData, Text, Layout, Pump);
    // The file's text is released before the model is synced.
    Text.clear();
    Sync_Model();
    // A stopped load keeps what was read but skips InitColumns and returns false.
    if (Stopped)
        return false;
    InitColumns();
    return true;
}

bool TZelGrid::Save_Delimited_File(const QString &FileName, int Options, QString *Error)
{
    std::vector<int> Widths(ColCount());
    for (int C = 0; C < ColCount(); ++C)
        Widths[C] = ColWidths(C);
    TDelimited_Output Output;
    Output.Delimiter = DelimiterChar();
    // Options 0 writes the title row too; any other value starts at the first data row.
    Output.StartRow = Options == 0 ? 0 : FFixedRows;
    Output.FixedCols = FFixedCols;
    return Write_Delimited_File(FileName, Delimited_File_Bytes(FData, Widths, Output, Export_Handler(this)), Error);
}

bool TZelGrid::Export_Delimited_File(const QString &FileName, int Options, bool AsCsv, QString *Error)
{
    // AsCsv sets the grid's own delimiter to COMMA, and it stays after the export.
    if (AsCsv)
        SetFieldDelimiter(QStringLiteral("COMMA"));
    std::vector<int> Widths(ColCount());
    for (int C = 0; C < ColCount(); ++C)
        Widths[C] = ColWidths(C);
    TDelimited_Output Output;
    Output.Delimiter = DelimiterChar();
    Output.Quote = AsCsv;
    Output.Trailing = false;
    Output.StartRow = Options == 0 ? 0 : FFixedRows;
    Output.FixedCols = FFixedCols;
    return Write_Delimited_File(FileName, Delimited_File_Bytes(FData, Widths, Output, Export_Handler(this)), Error);
}

}  // namespace zelGrid

// ---- The grid sort, which needs the whole grid ----

namespace uGridSort {

void Sort_Grid(zelGrid::TZelGrid *Grid, int ACol, bool Ascending)
{
    zelGrid::TBusy_Cursor Busy;
    // Only rows below the fixed ones are sorted, by column ACol.
    Sort_Rows(Grid->FData, Grid->FixedRows(), ACol, Ascending);
    // Setting the same default height applies it to the header again and reports a height change.
    Grid->SetDefaultRowHeight(Grid->DefaultRowHeight());
    Grid->Data_Changed();
    // The first data row becomes current, unless it already is.
    Grid->SetRow(Grid->FixedRows());
}

}  // namespace uGridSort

// TZelGrid: the string grid behind every list of the program. A table view over the grid's own cell
// storage, with its own painting, keys and mouse, title-click sorting, an in-place editor, clipboard
// copy and paste, and delimited text files. Cells are addressed (column, row) with the fixed title row
// and row-header column counted, as the program's forms address them.
#pragma once
#include "controls/canvas.h"
#include "controls/grid_model.h"
#include "controls/win_colors.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace zelGrid {
class TZelGrid;
}
namespace uGridSort {
void Sort_Grid(zelGrid::TZelGrid *Grid, int ACol, bool Ascending);
}

namespace zelGrid {

class TGridEditor;
class TZelGridModel;
class TZelGridHeader;
class TZelGridDelegate;

struct TGridCoord {
    int X = 0;  // column
    int Y = 0;  // row
    bool operator==(const TGridCoord &) const = default;
};

// Left and Right are columns, Top and Bottom rows, all inclusive.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect &) const = default;
};

enum TGridOption : unsigned {
    goFixedVertLine = 0x1,
    goFixedHorzLine = 0x2,
    goVertLine = 0x4,
    goHorzLine = 0x8,
    goRangeSelect = 0x10,
    goDrawFocusSelected = 0x20,
    goRowSizing = 0x40,
    goColSizing = 0x80,
    goRowMoving = 0x100,
    goColMoving = 0x200,
    goEditing = 0x400,  // kept for the forms that switch it; the grid's one editor is TGridEditor
    goTabs = 0x800,
    goRowSelect = 0x1000,
    goAlwaysShowEditor = 0x2000,
    goThumbTracking = 0x4000,
};
using TGridOptions = unsigned;

enum TGridDrawStateFlag : unsigned { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
using TGridDrawState = unsigned;

enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TExportTarget { etText, etCSV, etExcel, etWord, etHTML, etXML };

// Per-column record emptied by InitColumns (a value and two texts for the owner's use).
struct TFieldState {
    qint64 Value = 0;
    QString Name;
    QString Text;
};

using TBeforeRowEvent = std::function<void(QObject *Sender, int ARow, bool &Accept)>;
using TAfterRowEvent = std::function<void(QObject *Sender, int ARow)>;
using TBeforeEditEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QString &Value)>;
using TAfterEditEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QString &Value)>;
using TBeforePasteEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QString &Value, bool &Cancel)>;
using TEditChangeEvent = std::function<void(QObject *Sender)>;
using TExportEvent =
    std::function<void(QObject *Sender, TExportTarget Target, int ACol, int ARow, QString &S, bool &Cancel)>;
using TSortEvent = std::function<void(QObject *Sender, int ACol, bool Ascending, bool &Cancel)>;
using TNotifyEvent = std::function<void(QObject *Sender)>;

using TSelectCellEvent = std::function<void(QObject *Sender, int ACol, int ARow, bool &CanSelect)>;
// Draws on Grid->Canvas() after the grid painted the cell; Rect is in the painted widget's coordinates.
using TDrawCellEvent =
    std::function<void(QObject *Sender, int ACol, int ARow, const QRect &Rect, TGridDrawState State)>;
// X and Y are grid client coordinates (the title row and row headers included).
using TMouseEvent =
    std::function<void(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
// Key is a Qt::Key value; setting it to 0 stops the key there.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;
// Source is the widget the drag came from (a TZelGrid for a dragged cell), null from outside the program.
using TDragOverEvent =
    std::function<void(QObject *Sender, QObject *Source, int X, int Y, TDragState State, bool &Accept)>;
using TDragDropEvent = std::function<void(QObject *Sender, QObject *Source, int X, int Y)>;
// MousePos in screen coordinates.
using TMouseWheelUpDownEvent =
    std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool &Handled)>;
using TMovedEvent = std::function<void(QObject *Sender, int FromIndex, int ToIndex)>;
using TSetEditEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QString &Value)>;

// The direction of the next title-click sort, shared by every grid: False sorts ascending.
extern bool Sort_Descending;

// Each channel c2 + ((Percent * 2.55 rounded) * (c1 - c2)) >> 8, kept to 8 bits.
Graphics::TColor Blend_Colors(Graphics::TColor Color1, Graphics::TColor Color2, quint8 Percent);

// Puts Size bytes of Buffer on the clipboard; only CF_UNICODETEXT (13, UTF-16 text, a final zero
// character dropped) exists on this platform. False for any other format.
inline constexpr quint16 CF_UNICODETEXT = 13;
bool Set_Clipboard_Data(quint16 Format, const void *Buffer, int Size);
// The clipboard's Unicode text; empty when it holds none.
QString Get_Clipboard_Text();

class TZelGrid : public QTableView {
    Q_OBJECT
public:
    explicit TZelGrid(QWidget *Owner = nullptr);
    ~TZelGrid() override;

    // ---- The string grid underneath ----
    int ColCount() const { return FData.ColCount(); }
    void SetColCount(int Value);
    int RowCount() const { return FData.RowCount(); }
    void SetRowCount(int Value);
    // 0 or 1: a title row and a row-header column are the fixed cells the program uses.
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);

    QString Cells(int ACol, int ARow) const { return FData.Cell(ACol, ARow); }
    // What painting and measuring read of a cell: the beginning of its text that a room of Room
    // pixels can show, in the smallest font its markup can ask for (a short text whole), so that a
    // long text costs what its cell shows. Whole, when given, tells whether that is all of it.
    QString Shown_Cell(int ACol, int ARow, QSize Room, bool *Whole = nullptr) const;
    // A cell its source serves takes no text; the grid repaints it from the source.
    void SetCells(int ACol, int ARow, const QString &Value);
    // Virtual rows: a row that carries a key (0 or more) shows what Source gives for its cells and
    // key, read when painted; the key moves with its row (sorting, moving, inserting, deleting).
    void Set_Cell_Source(TGridData::TCell_Source Source);
    qint64 Row_Key(int ARow) const { return FData.Row_Key(ARow); }
    void Set_Row_Key(int ARow, qint64 Key) { FData.Set_Row_Key(ARow, Key); }
    // The first row carrying Key, -1 when none; a lookup, not a search, between changes of the rows.
    int Row_Of_Key(qint64 Key) const { return FData.Row_Of_Key(Key); }
    // One object per row; it moves with its row's texts (sorting, inserting, deleting).
    const QVariant &Row_Object(int ARow) const { return FData.Row_Object(ARow); }
    void Set_Row_Object(int ARow, const QVariant &Value) { FData.Set_Row_Object(ARow, Value); }
    // The texts of a row (Cols) or of a column (Rows) as a list.
    QStringList Rows(int ARow) const;
    void SetRows(int ARow, const QStringList &Texts);
    QStringList Cols(int ACol) const;

    // A width of 0 leaves only the column's line; a negative width hides it.
    int ColWidths(int ACol) const;
    void SetColWidths(int ACol, int Value);
    int RowHeights(int ARow) const;
    void SetRowHeights(int ARow, int Value);
    int DefaultColWidth() const { return FDefault_Col_Width; }
    // Every column takes the new width.
    void SetDefaultColWidth(int Value);
    // Never below Least_Row_Height: a row shows a whole line of its font whatever height was asked.
    int DefaultRowHeight() const { return std::max(FDefault_Row_Height, FLeast_Row_Height); }
    // Every row below the fixed rows returns to the new height.
    void SetDefaultRowHeight(int Value);
    // The height a data row needs for one whole line of the bold grid font with the cell's margins,
    // and the height the title row needs for its titles in their fonts (markup included).
    int Least_Row_Height() const { return FLeast_Row_Height; }
    int Least_Title_Height() const { return FLeast_Title_Height; }

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);

    // The current cell. Setting it runs SelectCell first, which may refuse.
    int Col() const { return FCol; }
    void SetCol(int Value);
    int Row() const { return FRow; }
    void SetRow(int Value);
    TGridRect Selection() const { return FSelection; }
    void SetSelection(const TGridRect &Value);
    int TopRow() const;
    void SetTopRow(int Value);
    int LeftCol() const;
    void SetLeftCol(int Value);
    // Data rows wholly visible from TopRow on.
    int VisibleRowCount() const;
    int VisibleColCount() const;
    // The cell under a grid client point, -1 each outside the cells.
    TGridCoord MouseCoord(int X, int Y) const;
    // The rectangle of a cell in grid client coordinates; empty when it is not on screen.
    QRect CellRect(int ACol, int ARow) const;
    // The whole text of a cell on screen whose painting had to shorten a text with "…" to keep it
    // inside the cell; its tip. Empty when the cell shows its texts whole.
    QString Cut_Text(int ACol, int ARow) const;

    // While the in-place editor is shown.
    bool EditorMode() const;
    // False leaves the editor (its text is stored); True changes nothing: the editor opens by key.
    void SetEditorMode(bool Value);

    // The canvas of the cell being painted; outside painting a canvas that only measures text.
    Graphics::TCanvas &Canvas();
    Graphics::TColor Color() const { return FColor; }
    void SetColor(Graphics::TColor Value);
    Graphics::TColor FontColor() const { return FFont_Color; }
    void SetFontColor(Graphics::TColor Value);
    Graphics::TFont GridFont() const { return Graphics::TFont(font(), FFont_Color); }
    bool UseRightToLeftAlignment() const { return isRightToLeft(); }
    QMenu *PopupMenu() const { return FPopup_Menu; }
    void SetPopupMenu(QMenu *Menu) { FPopup_Menu = Menu; }

    // ---- Properties of the program's grid ----
    Graphics::TColor AlternatingBackColor() const { return FAlternating_Back_Color; }
    void SetAlternatingBackColor(Graphics::TColor Value);
    bool AllowRowDelete() const { return FAllow_Row_Delete; }
    void SetAllowRowDelete(bool Value) { FAllow_Row_Delete = Value; }
    bool AllowRowInsert() const { return FAllow_Row_Insert; }
    void SetAllowRowInsert(bool Value) { FAllow_Row_Insert = Value; }
    bool AllowSorting() const { return FAllow_Sorting; }
    void SetAllowSorting(bool Value) { FAllow_Sorting = Value; }
    bool AllowPaste() const { return FAllow_Paste; }
    void SetAllowPaste(bool Value) { FAllow_Paste = Value; }
    bool AllowNotCopy() const { return FAllow_Not_Copy; }
    void SetAllowNotCopy(bool Value) { FAllow_Not_Copy = Value; }
    bool AllowEdit() const { return FAllow_Edit; }
    void SetAllowEdit(bool Value) { FAllow_Edit = Value; }
    bool AutoRowNumber() const { return FAuto_Row_Number; }
    void SetAutoRowNumber(bool Value);
    bool AutoColWidth() const { return FAuto_Col_Width; }
    void SetAutoColWidth(bool Value) { FAuto_Col_Width = Value; }
    bool AutoRowHeight() const { return FAuto_Row_Height; }
    void SetAutoRowHeight(bool Value);
    // While set, the last column ends where the visible cells end: it takes the room the other
    // columns leave, never less than a small least width. A right-to-left grid has its last column
    // at its left edge, where a wider column would hide the start of its texts.
    void SetFitLastCol(bool Value);
    bool AutoRowIncrement() const { return FAuto_Row_Increment; }
    void SetAutoRowIncrement(bool Value) { FAuto_Row_Increment = Value; }
    Graphics::TColor BackColor() const { return FBack_Color; }
    void SetBackColor(Graphics::TColor Value);
    QString CommentDelimiter() const { return FComment_Delimiter; }
    void SetCommentDelimiter(const QString &Value) { FComment_Delimiter = Value; }
    QString FieldDelimiter() const { return FField_Delimiter; }
    void SetFieldDelimiter(const QString &Value) { FField_Delimiter = Value; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    Graphics::TColor FixedColor() const { return FFixed_Color; }
    void SetFixedColor(Graphics::TColor Value);
    Graphics::TColor SelectColor() const { return FSelect_Color; }
    void SetSelectColor(Graphics::TColor Value);
    Graphics::TColor GridLineColor() const { return FGrid_Line_Color; }
    void SetGridLineColor(Graphics::TColor Value);
    QStringList Title;  // stored only
    int RowHeaderWidth() const { return FRow_Header_Width; }
    void SetRowHeaderWidth(int Value);
    int ColHeaderHeight() const { return FCol_Header_Height; }
    void SetColHeaderHeight(int Value);
    const Graphics::TFont &RowHeaderFont() const { return FRow_Header_Font; }
    void SetRowHeaderFont(const Graphics::TFont &Value);
    const Graphics::TFont &ColHeaderFont() const { return FCol_Header_Font; }
    void SetColHeaderFont(const Graphics::TFont &Value);
    bool SampleData() const { return FSample_Data; }
    void SetSampleData(bool Value);
    TGridEditor *Editor() const { return FEditor; }
    QString Caption;  // stored only
    bool Readonly() const { return FReadonly; }
    void SetReadonly(bool Value);

    // Events of the program's grid.
    TBeforeRowEvent BeforeRowDelete;
    TAfterRowEvent AfterRowDelete;
    TBeforeEditEvent BeforeEdit;
    TAfterEditEvent AfterEdit;
    TBeforePasteEvent BeforePaste;
    TEditChangeEvent EditChange;  // stored only
    TBeforeRowEvent BeforeRowInsert;
    TAfterRowEvent AfterRowInsert;
    TExportEvent OnExport;
    TSortEvent BeforeSort;
    TSortEvent AfterSort;
    TNotifyEvent OnColumnResize;
    TNotifyEvent OnRowResize;
    // Events of the string grid underneath.
    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;
    TSetEditEvent OnSetEditText;

    // The direction of a cell's text when it is not the grid's: paths, code and tool output read left
    // to right, a catalog's text in the catalog's direction. Qt::LayoutDirectionAuto, or no hook, is
    // the grid's direction.
    std::function<Qt::LayoutDirection(int ACol, int ARow)> Cell_Direction;
    // The direction a cell's text is drawn in, and edited in: its own, else the grid's.
    bool Cell_Is_Rtl(int ACol, int ARow) const;
    // False where OnDrawCell draws the data cells' texts itself: the grid only fills those cells.
    bool Default_Cell_Text = true;

    // Per-column state, as long as the column count.
    std::vector<int> ColumnTags;
    std::vector<TFieldState> FieldStates;
    // Pixels taken off a column's width when a cell's text height is measured (above 200 counts as 0).
    qint64 MeasureMargin = 0;
    // The last column sorted by a title click; -1 before the first.
    int SortCol = -1;
    bool Painting() const { return FPainting; }

    // ---- Operations ----
    void InitColumns();
    // Empties the data cells (row headers and titles stay), drops the row objects and gives the data
    // rows the default height; RowCount stays.
    void Clear_Cells();
    // Titles[i] into row 0 of column i below ColCount; "@" leaves that title.
    void Set_Titles(const QStringList &Titles);
    // Widths[i] for column i below ColCount; -2 leaves that width.
    void Set_Col_Widths(const std::vector<int> &Widths);
    // The first column whose title equals Title, ASCII letters compared without case; -1 when none.
    int Find_Col(const QString &Title) const;
    // What a listener hears for the data cell (ACol, ARow): its column's title and its row counted
    // from 1 ("Translation, row 3"), or the row alone in a grid without titles.
    QString Cell_Name(int ACol, int ARow) const;
    int Col_By_Title(const QString &Title) const { return Find_Col(Title); }
    // Widens the column to show its title and each of its texts whole on one line; never narrows
    // it. For short columns (numbers, names): every row is measured.
    void Widen_Col_To_Texts(int ACol);
    void Adjust_Row_Height(int ARow, bool Fit);
    void Fit_Row_Height(int ARow);
    int Cell_Text_Height(int ACol, int ARow);
    // Rows inside the fixed rows and beyond the last row are ignored.
    void Remove_Row(int ARow);
    void InsertRowAt(int ARow);
    void Refresh_Row(int ARow);
    // Refresh_Row once the calls stop coming for a moment: a row whose long text is typed into is
    // laid out again when the typing pauses, not at every key.
    void Refresh_Row_Soon(int ARow);
    // The column, and the row, of the cell at a grid client point; -1 outside the cells.
    int Col_At_Pos(int X, int Y) const;
    int Row_At_Pos(int X, int Y) const;
    // Where the pop-up menu last opened, in the grid's coordinates.
    QPoint Popup_Point() const { return FPopup_Point; }
    void Get_Mouse_Cell(qint64 &ACol, qint64 &ARow) const;
    void Swap_Cells(TGridCoord Cell1, TGridCoord Cell2);
    void Select_All();
    // Paints the focus mark of a data cell on the canvas being painted.
    void Draw_Focus_Frame(int ACol, int ARow);
    static Graphics::TColor Lighter_Color(Graphics::TColor Color, int Percent);
    static Graphics::TColor DarkerColor(Graphics::TColor Color, int Amount);
    // Moves a row or a column with its texts, size and tag, as the user's drag does.
    void MoveRow(int FromIndex, int ToIndex);
    void MoveColumn(int FromIndex, int ToIndex);
    // A drag of the current cell starts at the next mouse move with a button held.
    void BeginDrag(bool Immediate, int Threshold = -1);
    void EndDrag(bool Drop);
    bool Dragging() const { return FDrag_Pending; }

    // Sorting.
    void SortByColumn(int ACol);

    // Clipboard and delimited files.
    void Copy_To_Clipboard();
    void PasteFromClipboard();
    QString DelimiterChar() const;
    // The file's texts replace the grid's. False with a message when it cannot be read; the grid
    // is then unchanged.
    bool Load_Delimited_File(const QString &FileName, bool FirstLineIsTitle, QString *Error = nullptr);
    // Options 0 writes from row 0 (the titles), any other value from the first data row.
    bool Save_Delimited_File(const QString &FileName, int Options = 0, QString *Error = nullptr);
    bool Export_Delimited_File(const QString &FileName, int Options, bool AsCsv, QString *Error = nullptr);

protected:
    // The override point for a cell change: leaves the editor, then asks OnSelectCell.
    virtual bool SelectCell(int ACol, int ARow);
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();

    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    void keyboardSearch(const QString &) override {}
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dragLeaveEvent(QDragLeaveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    bool viewportEvent(QEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;
    // Qt's current index and selection are the grid's (Sync_View_Selection): what a screen reader
    // hears of their moves is told here.
    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override;
    void selectionChanged(const QItemSelection &Selected, const QItemSelection &Deselected) override;

private:
    QTimer FRefresh_Soon;
    QSet<int> FRows_Due;  // rows Refresh_Row_Soon waits to refresh
    friend class TZelGridModel;
    friend class TZelGridHeader;
    friend class TZelGridDelegate;
    friend class TGridEditor;
    friend void uGridSort::Sort_Grid(TZelGrid *Grid, int ACol, bool Ascending);

    void Fit_Last_Col();
    void Paint_Data_Cell(QPainter *Painter, int ACol, int ARow, const QRect &Rect);
    void Paint_Fixed_Cell(QPainter *Painter, int ACol, int ARow, const QRect &Rect);
    // Starts the record of what the canvas cuts while it paints this cell.
    void Record_Cuts(Graphics::TCanvas &Canvas, int ACol, int ARow);
    QPoint To_Client(const QWidget *From, QPoint P) const;
    void Header_Mouse(QWidget *Source, bool Titles, QMouseEvent *Event, bool On_Handle);
    // One repaint of the cells and fixed cells for any number of changes.
    void Data_Changed();
    bool Move_Current(int ACol, int ARow, bool Move_Anchor, bool Show);
    void Key_Navigate(int Key, Qt::KeyboardModifiers Shift);
    void Mouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P, bool Double);
    void Mouse_Move(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, QPoint P);
    void Mouse_Up(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
    void Double_Click();
    void Title_Click_Sort(QPoint P);
    void Start_Drag();
    void Sync_Model();
    void Reset_Model();
    // Makes the view's current index and selection the grid's current cell and selection, so that a
    // screen reader asking the table finds them and hears each move.
    void Sync_View_Selection();
    // A row removed or put in at the current one: the listener on the focused grid hears the current
    // cell anew when it stayed where it was before the change (Before), since it holds another text.
    void Tell_Current_Anew(const QModelIndex &Before);
    void Update_Header_Geometry();
    // Recomputes the least heights after a change of a font or a title; rows below them grow.
    void Update_Least_Heights();
    int Title_Height() const { return std::max(FTitle_Height, FLeast_Title_Height); }
    // Grows the rows on screen whose cell markup draws in a font taller than the row.
    void Fit_Markup_Rows();
    void Update_Options();
    void Fit_Visible_Rows();
    void Compute_Shades();
    void Draw_Fixed_Frame(Graphics::TCanvas &Canvas, const QRect &R, int ACol, int ARow, bool IsCurrent);
    void Draw_Sort_Arrows(Graphics::TCanvas &Canvas, const QRect &R, Graphics::TColor Color);
    void Ensure_Visible(int ACol, int ARow);
    void Grow_Column_Arrays();
    void Empty_Selection_Cells();
    QModelIndex Model_Index(int ACol, int ARow) const;
    QRect Viewport_Cell_Rect(int ACol, int ARow) const;
    int Zoom_Font(int Step);

    TGridData FData;
    TZelGridModel *FModel = nullptr;
    TZelGridHeader *FTitle_Header = nullptr;
    TZelGridHeader *FRow_Header = nullptr;
    TGridEditor *FEditor = nullptr;
    QWidget *FCorner = nullptr;
    int FFixedRows = 1;
    int FFixedCols = 1;
    int FCol = 1;
    int FRow = 1;
    TGridCoord FAnchor{1, 1};
    TGridRect FSelection{1, 1, 1, 1};
    QPoint FPopup_Point{-1, -1};
    TGridOptions FOptions = 0;
    int FDefault_Col_Width = 64;
    int FDefault_Row_Height = 24;
    int FTitle_Height = 24;  // height of row 0 as asked
    int FLeast_Row_Height = 0;
    int FLeast_Title_Height = 0;
    int FRow_Header_Col_Width = 64;  // width of column 0
    TGridState FGrid_State = gsNormal;
    TGridState FDown_State = gsNormal;
    // A press on a movable title or row header that has not yet travelled far enough to move it.
    bool FMove_Pending = false;
    bool FMove_Titles = false;
    QPoint FMove_Start;
    QSet<int> FKeys_Down;
    bool FDrag_Pending = false;
    bool FDrag_Immediate = false;
    int FDrag_Threshold = -1;
    QPoint FDrag_Start;
    QMenu *FPopup_Menu = nullptr;
    bool FUpdate_Posted = false;
    bool FFitting_Rows = false;
    int FSuppress_Resize_Events = 0;

    QHash<qint64, QString> FCut_Texts;  // by column and row
    Graphics::TCanvas *FCanvas = nullptr;
    std::unique_ptr<Graphics::TCanvas> FMeasure_Canvas;
    Graphics::TColor FColor = Graphics::clWindow;
    Graphics::TColor FFont_Color = Graphics::clWindowText;
    Graphics::TColor FAlternating_Back_Color = Graphics::clWindow;
    Graphics::TColor FBack_Color = Graphics::clWindow;
    Graphics::TColor FFixed_Color = Graphics::clBtnFace;
    Graphics::TColor FSelect_Color = Graphics::clHighlight;
    Graphics::TColor FGrid_Line_Color = Graphics::clBtnShadow;
    Graphics::TColor Shade_Dark = 0;
    Graphics::TColor Shade_Darkest = 0;
    Graphics::TColor Shade_Light = 0;
    Graphics::TColor Shade_Light_Edge = 0;
    bool FAllow_Row_Delete = false;
    bool FAllow_Row_Insert = false;
    bool FAllow_Sorting = false;
    bool FAllow_Paste = false;
    bool FAllow_Not_Copy = false;
    bool FAllow_Edit = false;
    bool FAuto_Row_Number = false;
    bool FAuto_Col_Width = false;
    bool FAuto_Row_Height = false;
    bool FFit_Last_Col = false;
    bool FFitting_Last_Col = false;
    bool FAuto_Row_Increment = false;
    bool FFlat = true;
    bool FSample_Data = false;
    bool FReadonly = false;
    bool FPainting = false;
    QString FComment_Delimiter = QStringLiteral(";");
    QString FField_Delimiter = QStringLiteral("TAB");
    int FRow_Header_Width = 35;
    int FCol_Header_Height = 17;
    Graphics::TFont FRow_Header_Font;
    Graphics::TFont FCol_Header_Font;
};

}  // namespace zelGrid

using zelGrid::TZelGrid;

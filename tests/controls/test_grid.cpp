// The grid control: its operations, the current cell and its selection events, keys, the mouse, and
// sorting by a click on a column title.
#include "controls/zel_grid.h"

#include "controls/grid_editor.h"
#include "controls/shown_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QWindow>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace zelGrid;

namespace {

// A shown grid with one fixed row and column, titles "#", "T1".. and cells "c<col>r<row>".
struct TShown_Grid : TShown_Grid_Base {
    // Row 0 and column 0 are fixed, and the corner cell gets "#".
    TShown_Grid(int Cols, int Rows) : TShown_Grid_Base(Cols, Rows) { Grid.SetCells(0, 0, "#"); }
    // Returns the texts of one column's data rows from row 1 down, without the title.
    QStringList Column(int ACol) const
    {
        QStringList Texts;
        for (int R = 1; R < Grid.RowCount(); ++R)
            Texts.append(Grid.Cells(ACol, R));
        return Texts;
    }
    // Where a cell is, in the coordinates of the widget that shows it.
    std::pair<QWidget *, QPoint> Spot(int ACol, int ARow, QPoint Offset = {}) const
    {
        // CellRect is in the grid's own coordinates.
        const QRect R = Grid.CellRect(ACol, ARow);
        // An offset of (0, 0) counts as none and gives the centre.
        const QPoint Client = (Offset.isNull() ? R.center() : R.topLeft() + Offset);
        // Titles are drawn by the horizontal header, so a point in row 0 is mapped into the
        // header's viewport, and any other cell into the grid's viewport.
        QWidget *Target = ARow == 0 ? Grid.horizontalHeader()->viewport() : Grid.viewport();
        return {Target, Target->mapFrom(&Grid, Client)};
    }
    void Click(int ACol, int ARow, Qt::KeyboardModifiers Keys = {}, QPoint Offset = {})
    {
        const auto [Target, P] = Spot(ACol, ARow, Offset);
        // Press and release come at the same point, so the grid sees a click, not a drag.
        QTest::mouseClick(Target, Qt::LeftButton, Keys, P);
    }
};

}  // namespace

TEST(Grid, CreatedWithTheProgramDefaults)
{
    TZelGrid Grid;
    // 17 pixels, or a whole line of the font when that is taller.
    EXPECT_EQ(Grid.DefaultRowHeight(), std::max(17, Grid.Least_Row_Height()));
    // The row header and column 0 have the same width.
    EXPECT_EQ(Grid.RowHeaderWidth(), 35);
    EXPECT_EQ(Grid.ColWidths(0), 35);
    EXPECT_EQ(Grid.ColHeaderHeight(), 17);
    // Row 0 holds the titles, so its height follows the title line, not the cell line.
    EXPECT_EQ(Grid.RowHeights(0), std::max(17, Grid.Least_Title_Height()));
    EXPECT_EQ(Grid.CommentDelimiter(), ";");
    EXPECT_EQ(Grid.FieldDelimiter(), "TAB");
    EXPECT_TRUE(Grid.Flat());
    EXPECT_TRUE(Grid.Options() & goColSizing);
    EXPECT_TRUE(Grid.Options() & goDrawFocusSelected);
    EXPECT_FALSE(Grid.Options() & goEditing);
    // The selection colour is derived from the platform highlight.
    EXPECT_EQ(Grid.SelectColor(), TZelGrid::Lighter_Color(Graphics::clHighlight, 68));
    // -1 means that no column is sorted.
    EXPECT_EQ(Grid.SortCol, -1);
    EXPECT_FALSE(Grid.Editor()->Showing());
}

TEST(Grid, TitlesAndWidthsSkipMarkedAndExcessEntries)
{
    TZelGrid Grid;
    Grid.SetColCount(4);
    Grid.SetCells(0, 0, "keep");
    Grid.SetColWidths(3, 77);
    // "@" leaves its title as it was, so cell 0,0 keeps "keep"; "beyond" has no column and is
    // dropped, and the count stays 4.
    Grid.Set_Titles({"@", "Name", "Value", "Note", "beyond"});
    EXPECT_EQ(Grid.Rows(0), QStringList({"keep", "Name", "Value", "Note"}));
    // -2 leaves a width as it was, 0 is a real width, and 500 has no column.
    Grid.Set_Col_Widths({-2, 100, 0, -2, 500});
    EXPECT_EQ(Grid.ColWidths(0), 35);
    EXPECT_EQ(Grid.ColWidths(1), 100);
    EXPECT_EQ(Grid.ColWidths(2), 0);
    EXPECT_EQ(Grid.ColWidths(3), 77);
    EXPECT_EQ(Grid.ColCount(), 4);

    // Both finds match a whole title regardless of case, column 0 included; part of a title, or an
    // empty title, finds nothing.
    const std::pair<const char *, int> Finds[] = {{"name", 1}, {"NOTE", 3}, {"KEEP", 0}, {"Nam", -1}, {"", -1}};
    for (const auto &[Title, Expected] : Finds) {
        EXPECT_EQ(Grid.Find_Col(Title), Expected) << Title;
        EXPECT_EQ(Grid.Col_By_Title(Title), Expected) << Title;
    }
}

TEST(Grid, ColourArithmetic)
{
    using namespace Graphics;
    EXPECT_EQ(TZelGrid::DarkerColor(0x808080, 60), RGB_Color(0x44, 0x46, 0x44));
    // Channels stop at 0.
    EXPECT_EQ(TZelGrid::DarkerColor(0x050505, 60), RGB_Color(0, 0, 0));
    // Lighter by more than 100 per cent stops at white.
    EXPECT_EQ(TZelGrid::Lighter_Color(clBlack, 150), clWhite);
    // Halves go to the even neighbour: 127.5 -> 128, 128.5 -> 128, 129.5 -> 130.
    EXPECT_EQ(TZelGrid::Lighter_Color(RGB_Color(0, 2, 4), 50), RGB_Color(128, 128, 130));
    // 50 * 2.55 is just below 127.5 in binary: the weight is 127.
    EXPECT_EQ(Blend_Colors(clRed, clBlue, 50), RGB_Color(126, 0, 128));
    EXPECT_EQ(Blend_Colors(clWhite, clBlack, 100), RGB_Color(254, 254, 254));
    // Darker by 0 changes nothing.
    EXPECT_EQ(TZelGrid::DarkerColor(clWhite, 0), RGB_Color(255, 255, 255));
}

TEST(Grid, RemovingRows)
{
    TZelGrid Grid;
    Grid.SetColCount(2);
    Grid.SetRowCount(2);
    Grid.SetCells(1, 1, "only");
    Grid.Set_Row_Object(1, 5);
    QStringList Events;
    Grid.BeforeRowDelete = [&](QObject *, int ARow, bool &) { Events << QStringLiteral("before %1").arg(ARow); };
    Grid.AfterRowDelete = [&](QObject *, int ARow) { Events << QStringLiteral("after %1").arg(ARow); };
    Grid.OnRowMoved = [&](QObject *, int From, int To) { Events << QStringLiteral("moved %1 %2").arg(From).arg(To); };

    // Rows inside the fixed rows and beyond the last row are ignored.
    for (int Row : {-1, 0, 2})
        Grid.Remove_Row(Row);
    EXPECT_TRUE(Events.isEmpty());
    // The ignored calls leave the title row untouched.
    EXPECT_EQ(Grid.Cells(0, 0), QString());

    // The only data row is emptied and stays.
    Grid.Remove_Row(1);
    // Before and after are still reported, and the row object is cleared too.
    EXPECT_EQ(Grid.RowCount(), 2);
    EXPECT_EQ(Grid.Cells(1, 1), QString());
    EXPECT_FALSE(Grid.Row_Object(1).isValid());
    EXPECT_EQ(Events, QStringList({"before 1", "after 1"}));

    // A row among others goes; the row that takes its place becomes current.
    Grid.SetRowCount(5);
    for (int R = 1; R < 5; ++R)
        Grid.SetCells(1, R, QString::number(R));
    Grid.SetRow(4);
    Events.clear();
    // The events show row 2 first moved to the end; rows 3 and 4 move up to 2 and 3, and the count
    // drops to 4.
    Grid.Remove_Row(2);
    EXPECT_EQ(Grid.Cols(1), QStringList({"", "1", "3", "4"}));
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Events, QStringList({"before 2", "moved 2 4", "after 2"}));

    // A refusal keeps the row.
    Grid.BeforeRowDelete = [](QObject *, int, bool &Accept) { Accept = false; };
    Grid.Remove_Row(1);
    // A refused removal leaves the count unchanged.
    EXPECT_EQ(Grid.RowCount(), 4);
}

TEST(Grid, InsertingRows)
{
    TZelGrid Grid;
    Grid.SetColCount(2);
    Grid.SetRowCount(3);
    Grid.SetCells(1, 1, "a");
    Grid.SetCells(1, 2, "b");
    Grid.Set_Row_Object(2, 7);
    Grid.SetRowHeights(2, 40);
    QStringList Events;
    Grid.BeforeRowInsert = [&](QObject *, int ARow, bool &) { Events << QStringLiteral("before %1").arg(ARow); };
    Grid.AfterRowInsert = [&](QObject *, int ARow) { Events << QStringLiteral("after %1").arg(ARow); };
    Grid.OnRowMoved = [&](QObject *, int From, int To) { Events << QStringLiteral("moved %1 %2").arg(From).arg(To); };

    // Row 0 is inside the fixed rows: the new row is the first data row.
    Grid.InsertRowAt(0);
    // The new row is added at the end and moved up one step at a time, as the events show, so "a"
    // and "b" move down.
    EXPECT_EQ(Grid.Cols(1), QStringList({"", "", "a", "b"}));
    // The row object and the height of the old row 2 travel with it to row 3.
    EXPECT_EQ(Grid.Row_Object(3).toInt(), 7);
    EXPECT_EQ(Grid.RowHeights(3), 40);
    // The new row gets the default height.
    EXPECT_EQ(Grid.RowHeights(1), Grid.DefaultRowHeight());
    EXPECT_EQ(Events, QStringList({"before 0", "moved 3 2", "moved 2 1", "after 1"}));

    Grid.BeforeRowInsert = [](QObject *, int, bool &Accept) { Accept = false; };
    Grid.InsertRowAt(1);
    // The refused insert leaves four rows.
    EXPECT_EQ(Grid.RowCount(), 4);
}

TEST(Grid, ClearCellsKeepsTitlesRowHeadersAndRowCount)
{
    TZelGrid Grid;
    Grid.SetColCount(3);
    Grid.SetRowCount(4);
    Grid.Set_Titles({"#", "A", "B"});
    Grid.SetCells(0, 2, "2");
    Grid.SetCells(2, 3, "x");
    Grid.Set_Row_Object(3, 1);
    Grid.SetRowHeights(3, 50);
    Grid.Clear_Cells();
    // The row count stays, and so does the row header text in column 0.
    EXPECT_EQ(Grid.RowCount(), 4);
    EXPECT_EQ(Grid.Rows(0), QStringList({"#", "A", "B"}));
    EXPECT_EQ(Grid.Cells(0, 2), "2");
    EXPECT_EQ(Grid.Cells(2, 3), QString());
    // Row objects are cleared and heights go back to the default.
    EXPECT_FALSE(Grid.Row_Object(3).isValid());
    EXPECT_EQ(Grid.RowHeights(3), Grid.DefaultRowHeight());
}

TEST(Grid, ColumnArraysGrowAndMoveWithTheColumns)
{
    TZelGrid Grid;
    Grid.SetColCount(300);
    // The column arrays grow with the column count, here to at least 300 entries.
    ASSERT_GE(Grid.ColumnTags.size(), 300u);
    ASSERT_GE(Grid.FieldStates.size(), 300u);
    Grid.ColumnTags[1] = 11;
    Grid.ColumnTags[299] = 99;
    Grid.SetCells(1, 1, "first");
    Grid.SetColWidths(1, 111);
    QList<QPair<int, int>> Moves;
    Grid.OnColumnMoved = [&](QObject *, int From, int To) { Moves.append({From, To}); };
    // Moving column 1 to 299 shifts columns 2 to 299 one place left, which is why tag 99 ends up
    // at 298.
    Grid.MoveColumn(1, 299);
    EXPECT_EQ(Grid.Cells(299, 1), "first");
    // The width and the tag go along with the texts.
    EXPECT_EQ(Grid.ColWidths(299), 111);
    EXPECT_EQ(Grid.ColumnTags[299], 11);
    EXPECT_EQ(Grid.ColumnTags[298], 99);
    EXPECT_EQ(Moves, (QList<QPair<int, int>>{{1, 299}}));
    Grid.InitColumns();
    // InitColumns clears the tags.
    EXPECT_EQ(Grid.ColumnTags[299], 0);
}

TEST(Grid, MovedRowsTakeTheirHeightsAlongBothWays)
{
    TZelGrid Grid;
    Grid.SetRowCount(6);
    for (int R = 1; R < 6; ++R) {
        Grid.SetCells(1, R, QString::number(R));
        Grid.SetRowHeights(R, 20 + R);
    }
    Grid.MoveRow(5, 2);  // backwards: 1 5 2 3 4
    Grid.MoveRow(1, 4);  // forwards:  5 2 3 1 4
    const int order[] = {5, 2, 3, 1, 4};
    for (int R = 1; R < 6; ++R) {
        EXPECT_EQ(Grid.Cells(1, R), QString::number(order[R - 1])) << R;
        // Each row's height went along with its text.
        EXPECT_EQ(Grid.RowHeights(R), 20 + order[R - 1]) << R;
    }
}

TEST(Grid, InitColumnsSizesHeadersAndSelectsTheFirstCellOnlyWhenItExists)
{
    TZelGrid Grid;
    Grid.SetColCount(1);
    Grid.SetRowCount(1);
    Grid.SetFixedRows(0);
    Grid.SetRowCount(1);
    Grid.SetAutoColWidth(true);
    Grid.SetCells(1, 0, "a rather long title");
    // InitColumns leaves two columns and sizes column 1 from its title; with no fixed rows, cell
    // 1,0 becomes current.
    Grid.InitColumns();
    EXPECT_EQ(Grid.ColCount(), 2);
    EXPECT_EQ(Grid.RowCount(), 1);
    EXPECT_EQ(Grid.Row(), 0);
    EXPECT_EQ(Grid.Col(), 1);
    // AutoColWidth makes the column wider than its title text.
    EXPECT_GT(Grid.ColWidths(1), QFontMetrics(Grid.font()).horizontalAdvance("a rather long title"));
    // The row height is more than one line of the font.
    EXPECT_GT(Grid.DefaultRowHeight(), QFontMetrics(Grid.font()).height());
}

TEST(Grid, SelectionEventsComeFirstAndMayRefuseByCodeKeyAndClick)
{
    TShown_Grid Shown(4, 8);
    TZelGrid &Grid = Shown.Grid;
    QStringList Events;
    int Refused_Row = -1;
    Grid.OnSelectCell = [&](QObject *, int ACol, int ARow, bool &CanSelect) {
        // The current cell has not moved yet.
        Events << QStringLiteral("select %1,%2 from %3,%4").arg(ACol).arg(ARow).arg(Grid.Col()).arg(Grid.Row());
        // Refused_Row starts at -1, so nothing is refused until it is set.
        CanSelect = ARow != Refused_Row;
    };
    Grid.OnMouseDown = [&](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { Events << "mouse down"; };

    Grid.SetRow(3);
    Grid.SetRow(3);  // no change, no event
    // Down from row 3 asks for 1,4.
    QTest::keyClick(&Grid, Qt::Key_Down);
    Shown.Click(2, 5);
    // The click asks about the cell before the mouse-down handler runs.
    EXPECT_EQ(Events, QStringList({"select 1,3 from 1,1", "select 1,4 from 1,3", "select 2,5 from 1,4", "mouse down"}));
    EXPECT_EQ(Grid.Col(), 2);
    EXPECT_EQ(Grid.Row(), 5);

    // Refusing row 6 blocks code, key and click alike, so the cell and its single-cell selection
    // stay at 2,5.
    Refused_Row = 6;
    Grid.SetRow(6);
    QTest::keyClick(&Grid, Qt::Key_Down);
    Shown.Click(3, 6);
    EXPECT_EQ(Grid.Row(), 5);
    EXPECT_EQ(Grid.Col(), 2);
    EXPECT_EQ(Grid.Selection(), (TGridRect{2, 5, 2, 5}));
}

TEST(Grid, KeysMoveAndExtendTheSelection)
{
    TShown_Grid Shown(4, 30);
    TZelGrid &Grid = Shown.Grid;
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Keys;
        int Col, Row;
        TGridRect Selection;
    } Cases[] = {
        {Qt::Key_Right, {}, 2, 1, {2, 1, 2, 1}},
        {Qt::Key_Down, Qt::ShiftModifier, 2, 2, {2, 1, 2, 2}},
        {Qt::Key_Left, Qt::ShiftModifier, 1, 2, {1, 1, 2, 2}},
        {Qt::Key_End, Qt::ControlModifier, 1, 29, {1, 29, 1, 29}},
        {Qt::Key_Down, {}, 1, 29, {1, 29, 1, 29}},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1, {1, 1, 1, 1}},
        {Qt::Key_End, {}, 3, 1, {3, 1, 3, 1}},
        {Qt::Key_Up, {}, 3, 1, {3, 1, 3, 1}},
    };
    // Cases run in order, each starting where the last left off: Shift+Down from 2,1 extends the
    // selection with 2,1 as anchor, and Shift+Left widens it to column 1; plain keys shrink it to
    // the current cell; Ctrl+End and Ctrl+Home go to the last and first data rows in the same
    // column, and End to the last column; a move past an edge stays put.
    for (const TCase &Case : Cases) {
        QTest::keyClick(&Grid, Case.Key, Case.Keys);
        EXPECT_EQ(Grid.Col(), Case.Col) << Case.Key;
        EXPECT_EQ(Grid.Row(), Case.Row) << Case.Key;
        EXPECT_EQ(Grid.Selection(), Case.Selection) << Case.Key;
    }
    QTest::keyClick(&Grid, Qt::Key_PageDown);
    // From row 1, PageDown moves down by one page of visible rows.
    EXPECT_EQ(Grid.Row(), 1 + Grid.VisibleRowCount());
    // The grid scrolls so that the new current row is shown.
    EXPECT_EQ(Grid.TopRow() + Grid.VisibleRowCount() - 1 >= Grid.Row(), true);

    Grid.SetSelection({1, 1, 1, 1});
    // Ctrl+A selects every data cell, leaving out the fixed row and column.
    QTest::keyClick(&Grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Grid.Selection(), (TGridRect{1, 1, 3, 29}));
}

TEST(Grid, KeysOfTheProgramsGrid)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetRow(2);

    // Row deletion and insertion only where allowed.
    QTest::keyClick(&Grid, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(&Grid, Qt::Key_Insert, Qt::AltModifier);
    // Neither key is allowed yet, so the count stays 4.
    EXPECT_EQ(Grid.RowCount(), 4);
    Grid.SetAllowRowDelete(true);
    Grid.SetAllowRowInsert(true);
    QTest::keyClick(&Grid, Qt::Key_Delete, Qt::ControlModifier);
    // Ctrl+Delete removes the current row, 2.
    EXPECT_EQ(Shown.Column(1), QStringList({"c1r1", "c1r3"}));
    QTest::keyClick(&Grid, Qt::Key_Insert, Qt::AltModifier);
    // Alt+Insert adds an empty row at the current row.
    EXPECT_EQ(Shown.Column(1), QStringList({"c1r1", "", "c1r3"}));

    // Shift+Delete empties the selection, unless the grid is read-only.
    Grid.SetRow(1);
    Grid.SetReadonly(true);
    QTest::keyClick(&Grid, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1");
    Grid.SetReadonly(false);
    // The selection is the single cell 1,1, so only that cell is emptied.
    QTest::keyClick(&Grid, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Grid.Cells(1, 1), QString());
    EXPECT_EQ(Grid.Cells(2, 1), "c2r1");

    // Down on the last row adds a row when asked to.
    Grid.SetRow(3);
    QTest::keyClick(&Grid, Qt::Key_Down);
    // Without auto increment, Down stays on the last row.
    EXPECT_EQ(Grid.RowCount(), 4);
    Grid.SetAutoRowIncrement(true);
    QTest::keyClick(&Grid, Qt::Key_Down);
    // With it, a row is added and becomes current.
    EXPECT_EQ(Grid.RowCount(), 5);
    EXPECT_EQ(Grid.Row(), 4);

    // A key handler that takes the key stops the grid's own handling.
    Grid.OnKeyDown = [](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Up)
            Key = 0;
    };
    // The handler set Key to 0, so Up did nothing.
    QTest::keyClick(&Grid, Qt::Key_Up);
    EXPECT_EQ(Grid.Row(), 4);

    // Any key while Ctrl, Alt and Shift are held turns the reading direction round.
    QKeyEvent Third_Modifier(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    // The event, sent straight to the grid, is a press of Shift while Ctrl and Alt are held.
    QCoreApplication::sendEvent(&Grid, &Third_Modifier);
    EXPECT_TRUE(Grid.UseRightToLeftAlignment());
}

// A grid in which Tab goes from cell to cell (the import's columns, the escape characters) is no trap
// for the keyboard: Ctrl+Tab and Ctrl+Shift+Tab leave it for the next and the previous control, as
// they leave an editor that types tabs. The keys go through the shown window.
TEST(Grid, CtrlTabLeavesAGridWhoseTabMovesBetweenCells)
{
    QWidget Window;
    auto *Before = new QLineEdit(&Window);
    auto *Grid = new TZelGrid(&Window);
    auto *After = new QLineEdit(&Window);
    Before->setGeometry(0, 0, 100, 20);
    Grid->setGeometry(0, 30, 400, 200);
    After->setGeometry(0, 240, 100, 20);
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    Grid->SetOptions(Grid->Options() | goTabs);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Keys go to the window, so the application's focus handling sees them as it would see real
    // keys.
    QWindow *W = Window.windowHandle();

    Grid->setFocus();
    Grid->SetCol(1);
    Grid->SetRow(2);
    // Plain Tab moves the current cell and keeps the focus in the grid.
    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_EQ(Grid->Col(), 2) << "Tab goes on to the next cell";
    EXPECT_TRUE(Grid->hasFocus());

    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Keys;
        QWidget *Reached;
    } Cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, After},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, Before},
    };
    for (const TCase &Case : Cases) {
        Grid->setFocus();
        const int Col = Grid->Col(), Row = Grid->Row();
        // The modifier keys are pressed and released on their own around the Tab, as a user would
        // press them.
        QTest::keyPress(W, Qt::Key_Control);
        if (Case.Keys & Qt::ShiftModifier)
            QTest::keyPress(W, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyClick(W, Case.Key, Case.Keys);
        // The release of Control carries the modifiers still held, which is Shift when it was
        // pressed.
        QTest::keyRelease(W, Qt::Key_Control, Case.Keys & ~Qt::ControlModifier);
        if (Case.Keys & Qt::ShiftModifier)
            QTest::keyRelease(W, Qt::Key_Shift);
        EXPECT_TRUE(Case.Reached->hasFocus()) << QKeySequence(Case.Key | Case.Keys).toString().toStdString();
        EXPECT_EQ(Grid->Col(), Col) << "the grid's cell stays where it was";
        EXPECT_EQ(Grid->Row(), Row);
    }
}

TEST(Grid, PointsToCells)
{
    TShown_Grid Shown(4, 30);
    TZelGrid &Grid = Shown.Grid;
    // CellRect gives grid coordinates, which is what the position queries take.
    const QPoint Inside = Grid.CellRect(2, 3).center();
    EXPECT_EQ(Grid.Col_At_Pos(Inside.x(), Inside.y()), 2);
    EXPECT_EQ(Grid.Row_At_Pos(Inside.x(), Inside.y()), 3);
    const QPoint Title = Grid.CellRect(3, 0).center();
    // MouseCoord also reports fixed cells: titles in row 0 and headers in column 0.
    EXPECT_EQ(Grid.MouseCoord(Title.x(), Title.y()), (TGridCoord{3, 0}));
    const QPoint Header = Grid.CellRect(0, 2).center();
    EXPECT_EQ(Grid.MouseCoord(Header.x(), Header.y()), (TGridCoord{0, 2}));
    // Right of the last column.
    const QRect Last = Grid.CellRect(3, 1);
    // A point right of the last column gives -1.
    EXPECT_EQ(Grid.Col_At_Pos(Last.right() + 20, Last.center().y()), -1);

    Grid.SetTopRow(10);
    EXPECT_EQ(Grid.TopRow(), 10);
    const QPoint First_Shown = Grid.CellRect(1, 10).center();
    // After scrolling, positions map to the rows now shown.
    EXPECT_EQ(Grid.Row_At_Pos(First_Shown.x(), First_Shown.y()), 10);
    EXPECT_GT(Grid.VisibleRowCount(), 5);
}

TEST(Grid, WheelZoomsWithCtrlWithinItsLimitsAndOtherwiseAsksTheOwner)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    auto Wheel = [&Grid](int Delta, Qt::KeyboardModifiers Keys) {
        const QPoint P = Grid.viewport()->rect().center();
        // An angle delta of 120 is one notch of a standard wheel.
        QWheelEvent Event(P, Grid.viewport()->mapToGlobal(P), QPoint(), QPoint(0, Delta), Qt::NoButton, Keys,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Grid.viewport(), &Event);
    };
    struct TCase {
        int Size, Delta, Expected;
    } Cases[] = {{17, 120, 18}, {18, 120, 18}, {7, -120, 6}, {6, -120, 6}};
    for (const TCase &Case : Cases) {
        QFont F = Grid.font();
        F.setPointSize(Case.Size);
        Grid.setFont(F);
        Wheel(Case.Delta, Qt::ControlModifier);
        EXPECT_EQ(Grid.font().pointSize(), Case.Expected) << Case.Size;
    }
    // The row height follows the zoomed font: one line plus 10.
    EXPECT_EQ(Grid.DefaultRowHeight(), QFontMetrics(Grid.font()).height() + 10);

    QStringList Asked;
    Grid.OnMouseWheelDown = [&](QObject *, Qt::KeyboardModifiers, QPoint, bool &Handled) {
        Asked << "down";
        Handled = true;
    };
    Grid.OnMouseWheelUp = [&](QObject *, Qt::KeyboardModifiers, QPoint, bool &) { Asked << "up"; };
    // Without Ctrl, a notch down asks OnMouseWheelDown and a notch up asks OnMouseWheelUp.
    Wheel(-120, {});
    Wheel(120, {});
    // With Alt held, the owner is not asked.
    Wheel(120, Qt::AltModifier);
    EXPECT_EQ(Asked, QStringList({"down", "up"}));
}

class GridSorting : public ::testing::Test {
protected:
    // Sort_Descending is shared by every grid and one test sets it, so resetting it here keeps
    // each test's first sort ascending.
    void SetUp() override { Sort_Descending = false; }
};

TEST_F(GridSorting, AClickNearTheRightEndOfATitleSortsAndASecondReverses)
{
    TShown_Grid Shown(3, 5);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowSorting(true);
    Grid.SetColWidths(1, 200);
    const QStringList Values = {"10", "9", "100", "1,000"};
    for (int R = 1; R < 5; ++R)
        Grid.SetCells(1, R, Values[R - 1]);
    Grid.SetRowHeights(2, 60);
    Grid.SetRow(3);
    QStringList Events;
    Grid.BeforeSort = [&](QObject *, int ACol, bool Ascending, bool &) {
        Events << QStringLiteral("before %1 %2").arg(ACol).arg(Ascending);
    };
    Grid.AfterSort = [&](QObject *, int ACol, bool Ascending, bool &) {
        Events << QStringLiteral("after %1 %2").arg(ACol).arg(Ascending);
    };

    // Only a click near the title's right end sorts.
    Shown.Click(1, 0);  // the middle of the title
    EXPECT_TRUE(Events.isEmpty());
    const QRect Title = Grid.CellRect(1, 0);
    const QPoint Near_End(Title.width() - 8, Title.height() / 2);
    Shown.Click(1, 0, {}, Near_End);
    // Values compare as numbers, with the thousands separator read: 9, 10, 100, 1,000.
    EXPECT_EQ(Shown.Column(1), QStringList({"9", "10", "100", "1,000"}));
    // The 1 in each event means ascending.
    EXPECT_EQ(Events, QStringList({"before 1 1", "after 1 1"}));
    EXPECT_EQ(Grid.SortCol, 1);
    // After a sort the first data row is current, and rows take the default height again.
    EXPECT_EQ(Grid.Row(), 1);
    EXPECT_EQ(Grid.RowHeights(2), Grid.DefaultRowHeight());
    // The other cells of each row went along.
    EXPECT_EQ(Grid.Cells(2, 1), "c2r2");

    // A second click on the same column reverses the order, and the after event reports 0 for
    // descending.
    Shown.Click(1, 0, {}, Near_End);
    EXPECT_EQ(Shown.Column(1), QStringList({"1,000", "100", "10", "9"}));
    EXPECT_EQ(Events.last(), "after 1 0");
}

TEST_F(GridSorting, OwnerMayCancelAndOneRowDoesNotSort)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    int Asked = 0;
    Grid.BeforeSort = [&](QObject *, int, bool, bool &Cancel) {
        ++Asked;
        Cancel = true;
    };
    Sort_Descending = true;
    // BeforeSort cancels, so the rows keep their order whatever direction was set.
    Grid.SortByColumn(1);
    EXPECT_EQ(Shown.Column(1), QStringList({"c1r1", "c1r2", "c1r3"}));
    EXPECT_EQ(Asked, 1);

    Grid.SetRowCount(2);
    // With one data row nothing is sorted and the owner is not asked.
    Grid.SortByColumn(1);
    EXPECT_EQ(Asked, 1);
}

TEST_F(GridSorting, NoSortWithoutPermissionOrWhenTheTitleIsResized)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    int Asked = 0;
    Grid.BeforeSort = [&](QObject *, int, bool, bool &) { ++Asked; };
    const QRect Title = Grid.CellRect(1, 0);
    Shown.Click(1, 0, {}, QPoint(Title.width() - 8, Title.height() / 2));
    // Sorting is not allowed, so the owner is not asked.
    EXPECT_EQ(Asked, 0);

    Grid.SetAllowSorting(true);
    // A press on the column's right edge starts a resize.
    Shown.Click(1, 0, {}, QPoint(Title.width() - 1, Title.height() / 2));
    EXPECT_EQ(Asked, 0);
}

TEST(Grid, UserDragsAColumnTitleAndTheTextsMove)
{
    TShown_Grid Shown(4, 3);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetOptions(Grid.Options() | goColMoving);
    Grid.SetColWidths(1, 90);
    QList<QPair<int, int>> Moves;
    Grid.OnColumnMoved = [&](QObject *, int From, int To) { Moves.append({From, To}); };
    const auto [Header, From] = Shown.Spot(1, 0);
    // Over the right half of the last title: the column goes after it.
    const QPoint To = Shown.Spot(3, 0, QPoint(Grid.ColWidths(3) - 5, 5)).second;
    QTest::mousePress(Header, Qt::LeftButton, {}, From);
    // Ten small moves make the press a drag rather than a click.
    for (int Step = 1; Step <= 10; ++Step)
        QTest::mouseMove(Header, From + (To - From) * Step / 10);
    QTest::mouseRelease(Header, Qt::LeftButton, {}, To);
    // One move is reported, from 1 to 3.
    EXPECT_EQ(Moves, (QList<QPair<int, int>>{{1, 3}}));
    EXPECT_EQ(Grid.Rows(0), QStringList({"#", "T2", "T3", "T1"}));
    EXPECT_EQ(Grid.Rows(1), QStringList({"", "c2r1", "c3r1", "c1r1"}));
    // The width moves with the column.
    EXPECT_EQ(Grid.ColWidths(3), 90);
    // The header keeps its own order: column 1 is shown first.
    EXPECT_EQ(Grid.horizontalHeader()->visualIndex(0), 0);
}

// A grid whose columns move still sorts by a click: only a press that becomes a drag is a move.
TEST_F(GridSorting, MovableColumnsSortByAClickAndADragOntoAnArrowOnlyMoves)
{
    TShown_Grid Shown(4, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowSorting(true);
    Grid.SetOptions(Grid.Options() | goColMoving);
    for (int C = 1; C < 4; ++C)
        Grid.SetColWidths(C, 120);
    const QStringList Values = {"pear", "apple", "fig"};
    for (int R = 1; R < 4; ++R)
        Grid.SetCells(2, R, Values[R - 1]);
    int Sorts = 0;
    Grid.BeforeSort = [&](QObject *, int, bool, bool &) { ++Sorts; };
    // This is the spot 8 pixels in from a title's right end, where a click sorts.
    const QPoint Arrow(Grid.ColWidths(2) - 8, Grid.RowHeights(0) / 2);

    Shown.Click(2, 0, {}, Arrow);
    // The first click sorts column 2 ascending and the second descending.
    EXPECT_EQ(Shown.Column(2), QStringList({"apple", "fig", "pear"}));
    Shown.Click(2, 0, {}, Arrow);
    EXPECT_EQ(Shown.Column(2), QStringList({"pear", "fig", "apple"}));
    EXPECT_EQ(Sorts, 2);

    // Title 1 dragged and let go on the arrows of title 3: it moves there, nothing sorts.
    const auto [Header, From] = Shown.Spot(1, 0);
    const QPoint To = Shown.Spot(3, 0, Arrow).second;
    QTest::mousePress(Header, Qt::LeftButton, {}, From);
    for (int Step = 1; Step <= 10; ++Step)
        QTest::mouseMove(Header, From + (To - From) * Step / 10);
    QTest::mouseRelease(Header, Qt::LeftButton, {}, To);
    // A drag only moves: columns 2 and 3 shift left and nothing sorts.
    EXPECT_EQ(Grid.Rows(0), QStringList({"#", "T2", "T3", "T1"}));
    EXPECT_EQ(Sorts, 2);
    // Column 1 now holds the texts that were sorted before the move.
    EXPECT_EQ(Shown.Column(1), QStringList({"pear", "fig", "apple"}));
}

TEST(Grid, ResizesAreReported)
{
    TZelGrid Grid;
    int Columns = 0, Rows = 0;
    Grid.OnColumnResize = [&](QObject *) { ++Columns; };
    Grid.OnRowResize = [&](QObject *) { ++Rows; };
    Grid.SetColWidths(2, 99);
    Grid.SetColWidths(0, 50);
    Grid.SetRowHeights(2, 40);
    // Each width set is reported, column 0 included, and the height once.
    EXPECT_EQ(Columns, 2);
    EXPECT_EQ(Rows, 1);
}

TEST(Grid, DraggingOverAndDroppingOnCells)
{
    TShown_Grid Shown(4, 5);
    TZelGrid &Grid = Shown.Grid;
    QStringList Events;
    // The handler's Accept decides whether the event is accepted, and only column 2 is.
    Grid.OnDragOver = [&](QObject *, QObject *, int X, int Y, TDragState State, bool &Accept) {
        Accept = Grid.Col_At_Pos(X, Y) == 2;
        Events << QStringLiteral("over %1 %2").arg(int(State)).arg(Grid.Col_At_Pos(X, Y));
    };
    Grid.OnDragDrop = [&](QObject *, QObject *, int X, int Y) {
        Events << QStringLiteral("drop %1,%2").arg(Grid.Col_At_Pos(X, Y)).arg(Grid.Row_At_Pos(X, Y));
    };
    QMimeData Mime;
    Mime.setText("dragged");
    const auto [Viewport, Target] = Shown.Spot(2, 3);
    QDragEnterEvent Enter(Target, Qt::CopyAction, &Mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport, &Enter);
    // Entering over column 2 is accepted.
    EXPECT_TRUE(Enter.isAccepted());
    QDragMoveEvent Refused(Shown.Spot(1, 3).second, Qt::CopyAction, &Mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport, &Refused);
    EXPECT_FALSE(Refused.isAccepted());
    QDragMoveEvent Accepted(Target, Qt::CopyAction, &Mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport, &Accepted);
    EXPECT_TRUE(Accepted.isAccepted());
    QDropEvent Drop(Target, Qt::CopyAction, &Mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport, &Drop);
    // Each over event gives the state, 0 on entering and 2 on moving, and the drop reports the
    // cell under its point.
    EXPECT_EQ(Events, QStringList({"over 0 2", "over 2 1", "over 2 2", "drop 2,3"}));
}

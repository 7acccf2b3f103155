// The grid as a screen reader asks it: the table's current cell and selection are the grid's, moved
// by the keys through the shown window, in a plain grid, a grid that selects whole rows and a right
// to left one; a cell is named by the beginning of its text. (What a listener hears of each move is
// tested on the accessibility bus: tests/session/x_grid_listener.cpp.)
#include "controls/zel_grid.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zelGrid;

namespace {

// A window with a field and a grid of 3 data columns and 5 data rows under titles.
struct TGrid_Window {
    explicit TGrid_Window(TGridOptions Extra = 0, Qt::LayoutDirection Direction = Qt::LeftToRight)
    {
        auto *Layout = new QVBoxLayout(&Window);
        Field = new QLineEdit(&Window);
        Grid = new TZelGrid(&Window);
        Layout->addWidget(Field);
        Layout->addWidget(Grid);
        Window.setLayoutDirection(Direction);
        Window.resize(500, 300);
        Grid->SetColCount(4);
        Grid->SetRowCount(6);
        Grid->SetOptions(Grid->Options() | Extra);
        for (int C = 1; C < 4; ++C)
            Grid->SetCells(C, 0, QStringLiteral("T%1").arg(C));
        for (int R = 1; R < 6; ++R)
            for (int C = 1; C < 4; ++C)
                Grid->SetCells(C, R, QStringLiteral("row %1 col %2").arg(R).arg(C));
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Grid->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Grid->hasFocus(); }, 5000));
    }
    QAccessibleTableInterface *Table() const
    {
        QAccessibleInterface *View = QAccessible::queryAccessibleInterface(Grid);
        return View ? View->tableInterface() : nullptr;
    }
    QWidget Window;
    QLineEdit *Field = nullptr;
    TZelGrid *Grid = nullptr;
};

// The cells the table reports selected, as "row,col" of the data cells.
QStringList Selected_Cells(QAccessibleTableInterface *Table)
{
    QStringList Cells;
    for (QAccessibleInterface *Cell : Table->selectedCells())
        if (QAccessibleTableCellInterface *C = Cell->tableCellInterface())
            Cells << QStringLiteral("%1,%2").arg(C->rowIndex()).arg(C->columnIndex());
    return Cells;
}

}  // namespace

// Down, Down, Up, End and Home through the window: after each, the table reports the grid's current
// cell as the one that has the focus and the grid's selection as its selection, named by its text.
TEST(Grid_Listener, the_table_reports_the_current_cell_the_keys_move_to)
{
    const struct {
        const char *Kind;
        TGridOptions Options;
        Qt::LayoutDirection Direction;
    } Kinds[] = {{"plain", 0, Qt::LeftToRight},
                 {"whole rows", goRowSelect, Qt::LeftToRight},
                 {"right to left", 0, Qt::RightToLeft}};
    const struct {
        Qt::Key Key;
        int Row;  // of the grid, titles counted
    } Moves[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_End, 5}, {Qt::Key_Home, 1}};
    for (const auto &Kind : Kinds) {
        SCOPED_TRACE(Kind.Kind);
        TGrid_Window W(Kind.Options, Kind.Direction);
        QAccessibleTableInterface *Table = W.Table();
        ASSERT_TRUE(Table);
        W.Grid->SetCol(2);
        for (const auto &Move : Moves) {
            const Qt::KeyboardModifiers Ctrl = Kind.Options & goRowSelect ? Qt::NoModifier : Qt::ControlModifier;
            QTest::keyClick(W.Window.windowHandle(), Move.Key,
                            Move.Key == Qt::Key_End || Move.Key == Qt::Key_Home ? Ctrl : Qt::NoModifier);
            ASSERT_EQ(W.Grid->Row(), Move.Row) << "the key did not move the grid";
            const int Row = Move.Row - 1, Col = 1;  // of the table: data cells only
            QAccessibleInterface *Cell = Table->cellAt(Row, Col);
            ASSERT_TRUE(Cell);
            EXPECT_TRUE(Cell->state().focused) << "row " << Move.Row << " is not reported current";
            EXPECT_TRUE(Cell->state().selected);
            EXPECT_EQ(Cell->text(QAccessible::Name), QStringLiteral("row %1 col 2").arg(Move.Row));
            EXPECT_FALSE(Table->cellAt(Row == 0 ? 1 : 0, Col)->state().focused);
            const QStringList Wanted = Kind.Options & goRowSelect
                                           ? QStringList{QStringLiteral("%1,0").arg(Row), QStringLiteral("%1,1").arg(Row),
                                                         QStringLiteral("%1,2").arg(Row)}
                                           : QStringList{QStringLiteral("%1,1").arg(Row)};
            EXPECT_EQ(Selected_Cells(Table), Wanted) << "row " << Move.Row;
        }
    }
}

// A range the keys select is the table's selection; the current cell stays the one the keys left.
TEST(Grid_Listener, a_range_selected_by_the_keys_is_the_table_s_selection)
{
    TGrid_Window W;
    QAccessibleTableInterface *Table = W.Table();
    ASSERT_TRUE(Table);
    QTest::keyClick(W.Window.windowHandle(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(W.Window.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Selected_Cells(Table),
              (QStringList{QStringLiteral("0,0"), QStringLiteral("0,1"), QStringLiteral("1,0"), QStringLiteral("1,1")}));
    EXPECT_TRUE(Table->cellAt(1, 1)->state().focused);
    QTest::keyClick(W.Window.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(Selected_Cells(Table), QStringList{QStringLiteral("2,1")});
}

// A long text is named by its beginning, as the cell shows it: a listener is not read a document.
TEST(Grid_Listener, a_cell_of_a_long_text_is_named_by_its_beginning)
{
    TGrid_Window W;
    const QString Long = QStringLiteral("<b>word ").repeated(1) + QStringLiteral("word ").repeated(100000);
    W.Grid->SetCells(1, 1, Long);
    const QString Name = W.Table()->cellAt(0, 0)->text(QAccessible::Name);
    EXPECT_TRUE(Name.startsWith(QStringLiteral("word word"))) << "the markup is heard";
    EXPECT_LT(Name.size(), 2000);
    EXPECT_TRUE(Name.endsWith(QChar(0x2026))) << "a name cut short does not say so";
    EXPECT_EQ(W.Table()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("row 2 col 1"));
}

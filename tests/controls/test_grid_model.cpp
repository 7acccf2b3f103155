// Cell storage of the grid: every change gives the cells a plain table of all cells would hold, with
// rows that keep gaps of empty cells between filled ones.
#include "controls/grid_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using zelGrid::TGridData;

namespace {

// The plain table: every cell of every row.
using TTable = std::vector<std::vector<QString>>;

TTable Cells_Of(const TGridData &Data)
{
    TTable Table(size_t(Data.RowCount()), std::vector<QString>(size_t(Data.ColCount())));
    for (int R = 0; R < Data.RowCount(); ++R)
        for (int C = 0; C < Data.ColCount(); ++C)
            Table[R][C] = Data.Cell(C, R);
    return Table;
}

void Move(std::vector<QString> &Row, int From, int To)
{
    const QString Moved = Row[From];
    Row.erase(Row.begin() + From);
    Row.insert(Row.begin() + To, Moved);
}

}  // namespace

TEST(GridModel, SparseRowsBehaveAsAFullTable)
{
    constexpr int Cols = 12;
    TGridData Data;
    Data.Set_Col_Count(Cols);
    Data.Set_Row_Count(3);
    TTable Table(3, std::vector<QString>(Cols));
    // Row 0 full, row 1 with gaps, row 2 empty.
    for (int C = 0; C < Cols; ++C) {
        const QString Text = QString::number(C);
        Data.Set_Cell(C, 0, Text);
        Table[0][C] = Text;
    }
    for (int C : {1, 4, 5, 9, 11}) {
        const QString Text = u'g' + QString::number(C);
        Data.Set_Cell(C, 1, Text);
        Table[1][C] = Text;
    }
    ASSERT_EQ(Cells_Of(Data), Table);
    EXPECT_EQ(Data.Stored_Cells(), Cols + 5);

    const std::pair<int, int> Moves[] = {{1, 9}, {11, 0}, {4, 5}, {5, 4}, {2, 3}, {0, 11}, {7, 2}, {3, 3}};
    for (const auto &[From, To] : Moves) {
        SCOPED_TRACE(testing::Message() << From << " -> " << To);
        Data.Move_Column(From, To);
        if (From != To)
            for (auto &Row : Table)
                Move(Row, From, To);
        ASSERT_EQ(Cells_Of(Data), Table);
    }

    // Emptying a cell stores nothing for it; writing one between others keeps the order.
    Data.Set_Cell(3, 1, QString());
    Table[1][3].clear();
    Data.Set_Cell(6, 1, QStringLiteral("new"));
    Table[1][6] = QStringLiteral("new");
    Data.Set_Cell(Cols, 1, QStringLiteral("outside"));
    Data.Set_Cell(-1, 1, QStringLiteral("outside"));
    EXPECT_EQ(Cells_Of(Data), Table);

    // A run written at once over filled cells and gaps, its end beyond the last column dropped.
    Data.Set_Cells(1, Cols - 4, {QStringLiteral("r1"), QString(), QStringLiteral("r3"), QStringLiteral("r4"),
                                 QStringLiteral("beyond")});
    Table[1][Cols - 4] = QStringLiteral("r1");
    Table[1][Cols - 3].clear();
    Table[1][Cols - 2] = QStringLiteral("r3");
    Table[1][Cols - 1] = QStringLiteral("r4");
    Data.Set_Cells(2, -1, {QStringLiteral("before"), QStringLiteral("first")});
    Table[2][0] = QStringLiteral("first");
    EXPECT_EQ(Cells_Of(Data), Table);

    Data.Clear_Row_Texts(0, 6);
    std::fill(Table[0].begin() + 6, Table[0].end(), QString());
    Data.Set_Col_Count(8);
    for (auto &Row : Table)
        Row.resize(8);
    EXPECT_EQ(Cells_Of(Data), Table);
    Data.Set_Col_Count(Cols);
    for (auto &Row : Table)
        Row.resize(Cols);
    EXPECT_EQ(Cells_Of(Data), Table);  // shrinking dropped the cells: growing brings none back

    int Filled = 0;
    for (const auto &Row : Table)
        Filled += int(std::count_if(Row.begin(), Row.end(), [](const QString &S) { return !S.isEmpty(); }));
    EXPECT_EQ(Data.Stored_Cells(), Filled);
}

// A grid whose rows carry keys and whose cells come from a source: what it reads, what it refuses
// to store, and how keys and their rows stay together through sorting, moving, inserting and removal.
#include "controls/grid_sort.h"
#include "controls/zel_grid.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

using zelGrid::TGridData;

namespace {

// A list kept outside the grid: key K's text is Items[K]; column 2 shows the key.
struct GridRowsByKey : ::testing::Test {
    QStringList Items{QStringLiteral("pear"), QStringLiteral("apple"), QStringLiteral("fig"), QStringLiteral("kiwi")};
    int Asked = 0;
    std::unique_ptr<TZelGrid> Grid;

    void SetUp() override
    {
        Grid = std::make_unique<TZelGrid>();
        Grid->SetColCount(3);
        Grid->SetRowCount(int(Items.size()) + 1);
        Grid->SetCells(1, 0, QStringLiteral("Name"));
        Grid->Set_Cell_Source([this](int ACol, qint64 Key, qsizetype) {
            ++Asked;
            if (ACol == 1)
                return Items.value(int(Key));
            return ACol == 2 ? QString::number(Key) : QString();
        });
        for (int R = 1; R < Grid->RowCount(); ++R)
            Grid->Set_Row_Key(R, R - 1);
    }

    QStringList Names() const
    {
        QStringList Texts;
        for (int R = 1; R < Grid->RowCount(); ++R)
            Texts << Grid->Cells(1, R);
        return Texts;
    }

    // Every keyed row is found again by its key.
    void Expect_Keys_Find_Their_Rows() const
    {
        for (int R = 1; R < Grid->RowCount(); ++R)
            if (Grid->Row_Key(R) >= 0) {
                EXPECT_EQ(Grid->Row_Of_Key(Grid->Row_Key(R)), R) << "row " << R;
            }
    }
};

}  // namespace

TEST_F(GridRowsByKey, CellsAreReadFromTheSourceWhenAskedAndNeverStored)
{
    EXPECT_EQ(Names(), Items);
    EXPECT_EQ(Grid->Cells(1, 0), QStringLiteral("Name")) << "the title row carries no key";
    Items[1] = QStringLiteral("apricot");
    EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("apricot")) << "the list's change shows without a refill";

    Grid->SetCells(1, 2, QStringLiteral("typed over"));
    EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("apricot"));

    // A row without a key stores its texts as any grid row does.
    Grid->SetRowCount(Grid->RowCount() + 1);
    const int Plain = Grid->RowCount() - 1;
    Grid->SetCells(1, Plain, QStringLiteral("stored"));
    EXPECT_EQ(Grid->Cells(1, Plain), QStringLiteral("stored"));
    EXPECT_EQ(Grid->Row_Of_Key(99), -1);
    EXPECT_EQ(Grid->Row_Of_Key(-1), -1);
}

TEST_F(GridRowsByKey, SortingMovesKeysWithTheirRowsAndAsksEachCellOnce)
{
    Asked = 0;
    uGridSort::Sort_Grid(Grid.get(), 1, true);
    EXPECT_EQ(Asked, int(Items.size()));
    EXPECT_EQ(Names(), (QStringList{"apple", "fig", "kiwi", "pear"}));
    EXPECT_EQ(Grid->Row_Of_Key(0), 4);
    EXPECT_EQ(Grid->Row_Of_Key(1), 1);
    Expect_Keys_Find_Their_Rows();

    uGridSort::Sort_Grid(Grid.get(), 1, false);
    EXPECT_EQ(Names(), (QStringList{"pear", "kiwi", "fig", "apple"}));
    Expect_Keys_Find_Their_Rows();
}

TEST_F(GridRowsByKey, MovingInsertingAndRemovingRowsKeepKeysWithTheirRows)
{
    Grid->MoveRow(1, 3);
    EXPECT_EQ(Names(), (QStringList{"apple", "fig", "pear", "kiwi"}));
    Expect_Keys_Find_Their_Rows();

    Grid->InsertRowAt(2);
    EXPECT_EQ(Grid->Row_Key(2), -1) << "a new row has no key";
    EXPECT_EQ(Names(), (QStringList{"apple", "", "fig", "pear", "kiwi"}));
    Expect_Keys_Find_Their_Rows();

    Grid->Remove_Row(3);
    EXPECT_EQ(Names(), (QStringList{"apple", "", "pear", "kiwi"}));
    EXPECT_EQ(Grid->Row_Of_Key(2), -1) << "the removed row's key is gone";
    Expect_Keys_Find_Their_Rows();

    Grid->Clear_Cells();
    EXPECT_EQ(Names(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Grid->Row_Of_Key(0), -1);
}

TEST_F(GridRowsByKey, TheFirstRowOfARepeatedKeyIsFound)
{
    Grid->Set_Row_Key(3, 0);
    EXPECT_EQ(Grid->Row_Of_Key(0), 1);
    Grid->Set_Row_Key(1, -5);
    EXPECT_EQ(Grid->Row_Key(1), -1) << "a negative key is no key";
    EXPECT_EQ(Grid->Row_Of_Key(0), 3);
}

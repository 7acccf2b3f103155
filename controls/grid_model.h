// Cell storage of the grid: the text of every cell, the fixed title row and row-header column included,
// and one object per row. Cells are addressed as the grid addresses them: (column, row).
#pragma once
#include <QString>
#include <QVariant>

#include <vector>

namespace zelGrid {

class TGridData {
public:
    int ColCount() const { return FColCount; }
    int RowCount() const { return int(FRows.size()); }
    // Growing adds empty cells; shrinking drops the cells beyond the new count.
    void Set_Col_Count(int Count);
    void Set_Row_Count(int Count);

    // The text of a cell; empty outside the grid.
    const QString &Cell(int ACol, int ARow) const;
    // Writes a cell; a cell outside the grid is ignored.
    void Set_Cell(int ACol, int ARow, const QString &Text);
    const QVariant &Row_Object(int ARow) const;
    void Set_Row_Object(int ARow, const QVariant &Value);

    // Empties the texts of columns FromCol.. of a row; the row object stays.
    void Clear_Row_Texts(int ARow, int FromCol = 0);
    // Row moves carry texts and object; column moves carry the texts of every row.
    void Move_Row(int From, int To);
    void Move_Column(int From, int To);
    // Puts the rows First.. in the order Order (Order[k] is the old row that lands at First + k).
    void Reorder_Rows(int First, const std::vector<int> &Order);
    void Clear();

    // The number of cells that hold text: what the storage keeps.
    qsizetype Stored_Cells() const;

private:
    struct TCell {
        int Col;
        QString Text;
    };
    // A row holds only its non-empty cells, by column: a file line of many empty fields before a
    // filled one costs nothing for the empty ones, and one wide row leaves the others small.
    struct TRow {
        std::vector<TCell> Cells;
        QVariant Object;
    };
    // The position of the first cell of column ACol or later.
    static size_t Cell_At_Or_After(const std::vector<TCell> &Cells, int ACol);
    bool Valid(int ACol, int ARow) const { return ACol >= 0 && ARow >= 0 && ACol < FColCount && ARow < RowCount(); }

    int FColCount = 0;
    std::vector<TRow> FRows;
};

}  // namespace zelGrid

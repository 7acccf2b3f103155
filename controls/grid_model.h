// Cell storage of the grid: the text of every cell, the fixed title row and row-header column included,
// and one object and one key per row. Cells are addressed as the grid addresses them: (column, row).
// With a cell source, a row that carries a key stores no text: its cells are asked of the source by
// that key when read, so a grid over a large list holds the list's order and nothing of its text.
#pragma once
#include <QString>
#include <QVariant>

#include <functional>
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
    QString Cell(int ACol, int ARow) const;
    // Writes a cell; a cell outside the grid, or one its source serves, is ignored.
    void Set_Cell(int ACol, int ARow, const QString &Text);
    const QVariant &Row_Object(int ARow) const;
    void Set_Row_Object(int ARow, const QVariant &Value);

    // The texts of the rows that carry a key; an empty source stores every text again.
    using TCell_Source = std::function<QString(int ACol, qint64 Key)>;
    void Set_Cell_Source(TCell_Source Source);
    bool Has_Cell_Source() const { return bool(FSource); }
    // A row's key, -1 for none; keys move with their rows.
    qint64 Row_Key(int ARow) const;
    void Set_Row_Key(int ARow, qint64 Key);
    // The first row carrying Key; -1 when none.
    int Row_Of_Key(qint64 Key) const;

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
        qint64 Key = -1;
    };
    // The position of the first cell of column ACol or later.
    static size_t Cell_At_Or_After(const std::vector<TCell> &Cells, int ACol);
    bool Valid(int ACol, int ARow) const { return ACol >= 0 && ARow >= 0 && ACol < FColCount && ARow < RowCount(); }
    bool Served(int ARow) const { return FSource && FRows[ARow].Key >= 0; }
    void Rows_Moved() { FKey_Rows_Valid = false; }

    int FColCount = 0;
    std::vector<TRow> FRows;
    TCell_Source FSource;
    // The row of each key, built when first asked for after the rows changed.
    mutable std::vector<int> FKey_Rows;
    mutable bool FKey_Rows_Valid = false;
};

}  // namespace zelGrid

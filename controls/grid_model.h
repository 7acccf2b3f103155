// Cell storage of the grid: the text of every cell, the fixed title row and row-header column included,
// and one object and one key per row. Cells are addressed as the grid addresses them: (column, row).
// With a cell source, a row that carries a key stores no text: its cells are asked of the source by
// that key when read, so a grid over a large list holds the list's order and nothing of its text.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zelGrid {

// The texts of one row on their way into the grid, by increasing column.
class TRow_Texts {
public:
    // Columns must come in increasing order; an empty text stores nothing.
    void Add(int ACol, QStringView Text);
    void Clear();
    bool Empty() const { return FCells.empty(); }

private:
    friend class TGridData;
    std::vector<std::pair<int, qsizetype>> FCells;  // column, end of its text in FText
    QString FText;
};

class TGridData {
public:
    int ColCount() const { return FColCount; }
    int RowCount() const { return int(FRows.size()); }
    // Growing adds empty cells; shrinking drops the cells beyond the new count.
    void Set_Col_Count(int Count);
    void Set_Row_Count(int Count);
    // Room for Count rows, so a load that grows the grid a row at a time moves no row.
    void Reserve_Rows(int Count);

    // The text of a cell; empty outside the grid.
    QString Cell(int ACol, int ARow) const;
    // The beginning of a cell's text, its first Chars characters at most, for painting and
    // measuring what a cell can show without reading a long text whole. Whole, when given, tells
    // whether that is all of the text.
    QString Cell_Part(int ACol, int ARow, qsizetype Chars, bool *Whole = nullptr) const;
    // Writes a cell; a cell outside the grid, or one its source serves, is ignored. A write costs
    // the length of its row: a whole row goes in at once through Set_Cells or Set_Row.
    void Set_Cell(int ACol, int ARow, const QString &Text);
    // Writes Texts into the columns FirstCol.. of a row; columns outside the grid are dropped.
    void Set_Cells(int ARow, int FirstCol, const QStringList &Texts);
    // Replaces every text of a row with Texts (columns outside the grid dropped).
    void Set_Row(int ARow, const TRow_Texts &Texts);
    const QVariant &Row_Object(int ARow) const;
    void Set_Row_Object(int ARow, const QVariant &Value);

    // The stored cells of a row in column order, valid until the row changes; none for a served row.
    class TRow_View {
    public:
        int Count() const { return FBlock ? int(FBlock[0]) : 0; }
        int Col(int I) const { return int(FBlock[1 + 2 * I]); }
        QStringView Text(int I) const
        {
            const quint32 Begin = I > 0 ? FBlock[2 * I] : 0;
            const auto *Chars = reinterpret_cast<const char16_t *>(FBlock + 1 + 2 * Count());
            return QStringView(Chars + Begin, qsizetype(FBlock[2 + 2 * I] - Begin));
        }

    private:
        friend class TGridData;
        const quint32 *FBlock = nullptr;
    };
    TRow_View Stored_Row(int ARow) const;

    // The texts of the rows that carry a key; an empty source stores every text again. Chars below
    // 0 asks for the whole text; 0 or more for its beginning: at least its first Chars + 1
    // characters where it is longer (so a text cut there is told from one that ends there), all of
    // it where it is not.
    using TCell_Source = std::function<QString(int ACol, qint64 Key, qsizetype Chars)>;
    void Set_Cell_Source(TCell_Source Source);
    bool Has_Cell_Source() const { return bool(FSource); }
    // A row whose texts its key's source gives.
    bool Served(int ARow) const { return FSource && Row_Key(ARow) >= 0; }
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
    // A row's non-empty cells in one block: their count, a (column, end) pair for each, then their
    // texts one after the other. A file line of many empty fields before a filled one costs nothing
    // for the empty ones, and a row of one short cell costs a few words.
    struct TBlock_Free {
        void operator()(quint32 *Block) const;
    };
    using TBlock = std::unique_ptr<quint32, TBlock_Free>;
    static TBlock Pack(const TRow_Texts &Texts);
    // The position of the cell of column ACol in a row; -1 when it stores none.
    static int Find(const TRow_View &Row, int ACol);
    // Writes the cells of columns From..To-1 of a row from Texts (by column), keeping the others.
    void Replace_Range(int ARow, int From, int To, const std::function<void(TRow_Texts &)> &Add_New);
    bool Valid(int ACol, int ARow) const { return ACol >= 0 && ARow >= 0 && ACol < FColCount && ARow < RowCount(); }
    TRow_View View(int ARow) const;
    void Rows_Moved() { FKey_Rows_Valid = false; }

    int FColCount = 0;
    std::vector<TBlock> FRows;
    // Objects and keys are kept only once some row has one; then one for every row.
    std::vector<QVariant> FObjects;
    std::vector<qint64> FKeys;
    TCell_Source FSource;
    // The row of each key, built when first asked for after the rows changed.
    mutable std::vector<int> FKey_Rows;
    mutable bool FKey_Rows_Valid = false;
};

}  // namespace zelGrid

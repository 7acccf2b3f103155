// Cell storage of the grid.
#include "controls/grid_model.h"

#include <algorithm>
#include <utility>

namespace zelGrid {

namespace {
const QString Empty_Text;
const QVariant Empty_Object;
}

void TGridData::Set_Col_Count(int Count)
{
    Count = std::max(0, Count);
    if (Count < FColCount) {
        for (TRow &Row : FRows)
            if (int(Row.Cells.size()) > Count)
                Row.Cells.resize(Count);
    }
    FColCount = Count;
}

void TGridData::Set_Row_Count(int Count)
{
    FRows.resize(std::max(0, Count));
    Rows_Moved();
}

QString TGridData::Cell(int ACol, int ARow) const
{
    if (!Valid(ACol, ARow))
        return Empty_Text;
    const TRow &Row = FRows[ARow];
    if (Served(ARow))
        return FSource(ACol, Row.Key);
    return ACol < int(Row.Cells.size()) ? Row.Cells[ACol] : Empty_Text;
}

void TGridData::Set_Cell(int ACol, int ARow, const QString &Text)
{
    if (!Valid(ACol, ARow) || Served(ARow))
        return;
    TRow &Row = FRows[ARow];
    if (ACol >= int(Row.Cells.size())) {
        if (Text.isEmpty())
            return;
        // Grows with what is written, not with the column count: one wide row must not make every
        // other row take its width.
        Row.Cells.resize(ACol + 1);
    }
    Row.Cells[ACol] = Text;
}

const QVariant &TGridData::Row_Object(int ARow) const
{
    return ARow >= 0 && ARow < RowCount() ? FRows[ARow].Object : Empty_Object;
}

void TGridData::Set_Row_Object(int ARow, const QVariant &Value)
{
    if (ARow >= 0 && ARow < RowCount())
        FRows[ARow].Object = Value;
}

void TGridData::Set_Cell_Source(TCell_Source Source)
{
    FSource = std::move(Source);
}

qint64 TGridData::Row_Key(int ARow) const
{
    return ARow >= 0 && ARow < RowCount() ? FRows[ARow].Key : -1;
}

void TGridData::Set_Row_Key(int ARow, qint64 Key)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    FRows[ARow].Key = Key < 0 ? -1 : Key;
    Rows_Moved();
}

int TGridData::Row_Of_Key(qint64 Key) const
{
    if (Key < 0)
        return -1;
    if (!FKey_Rows_Valid) {
        qint64 Largest = -1;
        for (const TRow &Row : FRows)
            Largest = std::max(Largest, Row.Key);
        FKey_Rows.assign(size_t(Largest + 1), -1);
        // From the last row up, so that the first row with a key wins.
        for (int R = RowCount() - 1; R >= 0; --R)
            if (FRows[R].Key >= 0)
                FKey_Rows[size_t(FRows[R].Key)] = R;
        FKey_Rows_Valid = true;
    }
    return Key < qint64(FKey_Rows.size()) ? FKey_Rows[size_t(Key)] : -1;
}

void TGridData::Clear_Row_Texts(int ARow, int FromCol)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    // A served row's texts are its key's.
    if (FRows[ARow].Key >= 0) {
        FRows[ARow].Key = -1;
        Rows_Moved();
    }
    std::vector<QString> &Cells = FRows[ARow].Cells;
    if (FromCol <= 0)
        Cells.clear();
    else if (FromCol < int(Cells.size()))
        Cells.resize(FromCol);
}

void TGridData::Move_Row(int From, int To)
{
    if (From == To || From < 0 || To < 0 || From >= RowCount() || To >= RowCount())
        return;
    if (From < To)
        std::rotate(FRows.begin() + From, FRows.begin() + From + 1, FRows.begin() + To + 1);
    else
        std::rotate(FRows.begin() + To, FRows.begin() + From, FRows.begin() + From + 1);
    Rows_Moved();
}

void TGridData::Move_Column(int From, int To)
{
    if (From == To || From < 0 || To < 0 || From >= FColCount || To >= FColCount)
        return;
    const int Needed = std::max(From, To) + 1;
    for (TRow &Row : FRows) {
        if (int(Row.Cells.size()) <= std::min(From, To))
            continue; // no text stored in the moved range
        if (int(Row.Cells.size()) < Needed)
            Row.Cells.resize(Needed);
        auto First = Row.Cells.begin();
        if (From < To)
            std::rotate(First + From, First + From + 1, First + To + 1);
        else
            std::rotate(First + To, First + From, First + From + 1);
    }
}

void TGridData::Reorder_Rows(int First, const std::vector<int> &Order)
{
    std::vector<TRow> Moved;
    Moved.reserve(Order.size());
    for (int Old : Order)
        Moved.push_back(std::move(FRows[Old]));
    std::move(Moved.begin(), Moved.end(), FRows.begin() + First);
    Rows_Moved();
}

void TGridData::Clear()
{
    FRows.clear();
    FColCount = 0;
    Rows_Moved();
}

}  // namespace zelGrid

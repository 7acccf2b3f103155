// Cell storage of the grid.
#include "controls/grid_model.h"

#include <algorithm>
#include <utility>

namespace zelGrid {

namespace {
const QString Empty_Text;
const QVariant Empty_Object;
}

size_t TGridData::Cell_At_Or_After(const std::vector<TCell> &Cells, int ACol)
{
    // A row filled from its first column on holds column C at C.
    if (ACol >= 0 && size_t(ACol) < Cells.size() && Cells[ACol].Col == ACol)
        return size_t(ACol);
    return size_t(
        std::lower_bound(Cells.begin(), Cells.end(), ACol, [](const TCell &Cell, int Col) { return Cell.Col < Col; }) -
        Cells.begin());
}

void TGridData::Set_Col_Count(int Count)
{
    Count = std::max(0, Count);
    if (Count < FColCount) {
        for (TRow &Row : FRows)
            Row.Cells.erase(Row.Cells.begin() + Cell_At_Or_After(Row.Cells, Count), Row.Cells.end());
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
    if (Served(ARow))
        return FSource(ACol, FRows[ARow].Key);
    const std::vector<TCell> &Cells = FRows[ARow].Cells;
    const size_t At = Cell_At_Or_After(Cells, ACol);
    return At < Cells.size() && Cells[At].Col == ACol ? Cells[At].Text : Empty_Text;
}

void TGridData::Set_Cell(int ACol, int ARow, const QString &Text)
{
    if (!Valid(ACol, ARow) || Served(ARow))
        return;
    std::vector<TCell> &Cells = FRows[ARow].Cells;
    const auto It = Cells.begin() + Cell_At_Or_After(Cells, ACol);
    const bool Stored = It != Cells.end() && It->Col == ACol;
    if (Text.isEmpty()) {
        if (Stored)
            Cells.erase(It);
    } else if (Stored) {
        It->Text = Text;
    } else {
        Cells.insert(It, TCell{ACol, Text});
    }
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

void TGridData::Set_Cell_Source(TCell_Source Source) { FSource = std::move(Source); }

qint64 TGridData::Row_Key(int ARow) const { return ARow >= 0 && ARow < RowCount() ? FRows[ARow].Key : -1; }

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
    std::vector<TCell> &Cells = FRows[ARow].Cells;
    Cells.erase(Cells.begin() + Cell_At_Or_After(Cells, std::max(0, FromCol)), Cells.end());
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
    const int Low = std::min(From, To);
    const int High = std::max(From, To);
    for (TRow &Row : FRows) {
        const auto First = Row.Cells.begin() + Cell_At_Or_After(Row.Cells, Low);
        const auto Last = Row.Cells.begin() + Cell_At_Or_After(Row.Cells, High + 1);
        if (First == Last)
            continue;  // no text stored in the moved range
        const int Shift = From < To ? -1 : 1;
        for (auto It = First; It != Last; ++It)
            It->Col = It->Col == From ? To : It->Col + Shift;
        // The moved cell was the range's first (moving right) or last (moving left).
        if (From < To && First->Col == To)
            std::rotate(First, First + 1, Last);
        else if (From > To && (Last - 1)->Col == To)
            std::rotate(First, Last - 1, Last);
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

qsizetype TGridData::Stored_Cells() const
{
    qsizetype Count = 0;
    for (const TRow &Row : FRows)
        Count += qsizetype(Row.Cells.size());
    return Count;
}

}  // namespace zelGrid

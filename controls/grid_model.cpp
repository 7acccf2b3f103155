// Cell storage of the grid.
#include "controls/grid_model.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace zelGrid {

namespace {
// Row_Object returns a reference, so rows without an object need a value that outlives every call;
// this one serves them all.
const QVariant Empty_Object;
}

// Each text is appended to FText and only its end offset is recorded, so its start is the previous
// cell's end. For example, Add(2, "ab") then Add(5, "c") gives FText "abc" with cells (2, 2) and
// (5, 3).
void TRow_Texts::Add(int ACol, QStringView Text)
{
    if (Text.isEmpty())
        return;
    FText.append(Text);
    FCells.emplace_back(ACol, FText.size());
}

void TRow_Texts::Clear()
{
    FCells.clear();
    FText.resize(0);
}

// Blocks come from ::operator new in Pack, so they are released with the matching ::operator
// delete.
void TGridData::TBlock_Free::operator()(quint32 *Block) const { ::operator delete(Block); }

TGridData::TBlock TGridData::Pack(const TRow_Texts &Texts)
{
    const size_t Count = Texts.FCells.size();
    // A row with no text keeps a null block, which TRow_View reads as a count of 0.
    if (Count == 0)
        return TBlock();
    const size_t Chars = size_t(Texts.FText.size());
    // The block holds one word for the count, two per cell, then the UTF-16 text packed two
    // characters per word and rounded up. For example, 2 cells and 3 characters take 1 + 4 + 2 = 7
    // words.
    const size_t Words = 1 + 2 * Count + (Chars + 1) / 2;
    auto *Block = static_cast<quint32 *>(::operator new(Words * sizeof(quint32)));
    Block[0] = quint32(Count);
    for (size_t I = 0; I < Count; ++I) {
        Block[1 + 2 * I] = quint32(Texts.FCells[I].first);
        Block[2 + 2 * I] = quint32(Texts.FCells[I].second);
    }
    std::memcpy(Block + 1 + 2 * Count, Texts.FText.utf16(), Chars * sizeof(char16_t));
    return TBlock(Block);
}

// First tries the slot a densely filled row would use, then falls back to a lower-bound binary
// search. For example, with columns 3, 4, 5 and ACol 5 the guess 2 hits at once; with columns 3,
// 7, 9 and ACol 7 the guess 4 is out of range, so it searches.
int TGridData::Find(const TRow_View &Row, int ACol)
{
    const int Count = Row.Count();
    if (Count == 0)
        return -1;
    // A row filled from its first column on holds column C at C - first.
    const int Guess = ACol - Row.Col(0);
    if (Guess >= 0 && Guess < Count && Row.Col(Guess) == ACol)
        return Guess;
    int Low = 0, High = Count;
    while (Low < High) {
        const int Mid = Low + (High - Low) / 2;
        if (Row.Col(Mid) < ACol)
            Low = Mid + 1;
        else
            High = Mid;
    }
    return Low < Count && Row.Col(Low) == ACol ? Low : -1;
}

TGridData::TRow_View TGridData::View(int ARow) const
{
    TRow_View Row;
    // This does no range check, so callers must check ARow first.
    Row.FBlock = FRows[size_t(ARow)].get();
    return Row;
}

TGridData::TRow_View TGridData::Stored_Row(int ARow) const
{
    if (ARow < 0 || ARow >= RowCount() || Served(ARow))
        return TRow_View();
    return View(ARow);
}

// The row is rebuilt whole: cells before From are copied, then Add_New adds its cells, old cells
// in [From, To) are skipped and the rest are copied. Add_New must add only columns inside [From,
// To), in increasing order. Old still points into the old block, which is freed only when the new
// block is assigned.
void TGridData::Replace_Range(int ARow, int From, int To, const std::function<void(TRow_Texts &)> &Add_New)
{
    const TRow_View Old = View(ARow);
    TRow_Texts Texts;
    int I = 0;
    for (; I < Old.Count() && Old.Col(I) < From; ++I)
        Texts.Add(Old.Col(I), Old.Text(I));
    if (Add_New)
        Add_New(Texts);
    for (; I < Old.Count() && Old.Col(I) < To; ++I) {}
    for (; I < Old.Count(); ++I)
        Texts.Add(Old.Col(I), Old.Text(I));
    FRows[size_t(ARow)] = Pack(Texts);
}

void TGridData::Set_Col_Count(int Count)
{
    Count = std::max(0, Count);
    if (Count < FColCount) {
        for (int R = 0; R < RowCount(); ++R) {
            const TRow_View Row = View(R);
            // Only rows that store a column at or past the new count are rewritten.
            if (Row.Count() > 0 && Row.Col(Row.Count() - 1) >= Count)
                Replace_Range(R, Count, FColCount, {});
        }
    }
    FColCount = Count;
}

void TGridData::Set_Row_Count(int Count)
{
    Count = std::max(0, Count);
    FRows.resize(size_t(Count));
    // Objects and keys grow with the rows only once they exist, and new keys start at -1.
    if (!FObjects.empty())
        FObjects.resize(size_t(Count));
    if (!FKeys.empty())
        FKeys.resize(size_t(Count), -1);
    Rows_Moved();
}

void TGridData::Reserve_Rows(int Count) { FRows.reserve(size_t(std::max(0, Count))); }

QString TGridData::Cell(int ACol, int ARow) const
{
    if (!Valid(ACol, ARow))
        return QString();
    if (Served(ARow))
        return FSource(ACol, FKeys[size_t(ARow)], -1);
    const TRow_View Row = View(ARow);
    const int At = Find(Row, ACol);
    return At < 0 ? QString() : Row.Text(At).toString();
}

// Stored text is cut at Chars + 1 characters so that Whole can tell a cut text from one that ends
// there. For example, with Chars 3, "abcd" gives Whole false and "abc", while "abc" gives Whole
// true.
QString TGridData::Cell_Part(int ACol, int ARow, qsizetype Chars, bool *Whole) const
{
    Chars = qMax<qsizetype>(0, Chars);
    QString Part;
    if (Valid(ACol, ARow) && Served(ARow)) {
        Part = FSource(ACol, FKeys[size_t(ARow)], Chars);
    } else if (Valid(ACol, ARow)) {
        const TRow_View Row = View(ARow);
        const int At = Find(Row, ACol);
        if (At >= 0)
            Part = Row.Text(At).first(qMin(Row.Text(At).size(), Chars + 1)).toString();
    }
    if (Whole)
        *Whole = Part.size() <= Chars;
    if (Part.size() > Chars)
        Part.truncate(Chars);
    return Part;
}

void TGridData::Set_Cell(int ACol, int ARow, const QString &Text)
{
    // Since Add drops empty texts, writing an empty text removes the cell.
    if (!Valid(ACol, ARow) || Served(ARow))
        return;
    const TRow_View Row = View(ARow);
    const int At = Find(Row, ACol);
    // Nothing is rebuilt when the write changes nothing.
    if (At < 0 && Text.isEmpty())
        return;
    if (At >= 0 && Row.Text(At) == Text)
        return;
    Replace_Range(ARow, ACol, ACol + 1, [&](TRow_Texts &Texts) { Texts.Add(ACol, Text); });
}

void TGridData::Set_Cells(int ARow, int FirstCol, const QStringList &Texts)
{
    if (ARow < 0 || ARow >= RowCount() || Served(ARow) || Texts.isEmpty())
        return;
    const int From = std::max(0, FirstCol);
    // Columns are clipped to [0, FColCount). For example, FirstCol -1 with three texts and 5
    // columns writes Texts[1] and Texts[2] into columns 0 and 1.
    const int To = int(std::min<qsizetype>(qsizetype(FirstCol) + Texts.size(), FColCount));
    if (From >= To)
        return;
    Replace_Range(ARow, From, To, [&](TRow_Texts &Row) {
        for (int C = From; C < To; ++C)
            Row.Add(C, Texts[C - FirstCol]);
    });
}

void TGridData::Set_Row(int ARow, const TRow_Texts &Texts)
{
    if (ARow < 0 || ARow >= RowCount() || Served(ARow))
        return;
    if (Texts.Empty() || Texts.FCells.back().first < FColCount) {
        FRows[size_t(ARow)] = Pack(Texts);
        return;
    }
    TRow_Texts Inside;
    qsizetype Begin = 0;
    // Begin walks the recorded end offsets to slice each cell's text out of FText.
    for (const auto &[Col, End] : Texts.FCells) {
        if (Col >= 0 && Col < FColCount)
            Inside.Add(Col, QStringView(Texts.FText).sliced(Begin, End - Begin));
        Begin = End;
    }
    FRows[size_t(ARow)] = Pack(Inside);
}

const QVariant &TGridData::Row_Object(int ARow) const
{
    return ARow >= 0 && size_t(ARow) < FObjects.size() ? FObjects[size_t(ARow)] : Empty_Object;
}

void TGridData::Set_Row_Object(int ARow, const QVariant &Value)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    if (FObjects.empty()) {
        // Clearing an object on a grid that has none allocates nothing.
        if (!Value.isValid())
            return;
        FObjects.resize(FRows.size());
    }
    FObjects[size_t(ARow)] = Value;
}

void TGridData::Set_Cell_Source(TCell_Source Source) { FSource = std::move(Source); }

qint64 TGridData::Row_Key(int ARow) const
{
    return ARow >= 0 && size_t(ARow) < FKeys.size() ? FKeys[size_t(ARow)] : -1;
}

void TGridData::Set_Row_Key(int ARow, qint64 Key)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    // Every negative key becomes -1, and the first real key allocates a key for every row.
    Key = Key < 0 ? -1 : Key;
    if (FKeys.empty()) {
        if (Key < 0)
            return;
        FKeys.resize(FRows.size(), -1);
    }
    FKeys[size_t(ARow)] = Key;
    Rows_Moved();
}

int TGridData::Row_Of_Key(qint64 Key) const
{
    if (Key < 0)
        return -1;
    if (!FKey_Rows_Valid) {
        qint64 Largest = -1;
        for (const qint64 K : FKeys)
            Largest = std::max(Largest, K);
        // The table is sized by the largest key, not by the row count. For example, keys 5, 2 and
        // 5 on rows 0 to 2 give a table of 6 with [2] = 1 and [5] = 0.
        FKey_Rows.assign(size_t(Largest + 1), -1);
        // From the last row up, so that the first row with a key wins.
        for (int R = int(FKeys.size()) - 1; R >= 0; --R)
            if (FKeys[size_t(R)] >= 0)
                FKey_Rows[size_t(FKeys[size_t(R)])] = R;
        FKey_Rows_Valid = true;
    }
    return Key < qint64(FKey_Rows.size()) ? FKey_Rows[size_t(Key)] : -1;
}

void TGridData::Clear_Row_Texts(int ARow, int FromCol)
{
    if (ARow < 0 || ARow >= RowCount())
        return;
    // A served row's texts are its key's.
    if (Row_Key(ARow) >= 0) {
        FKeys[size_t(ARow)] = -1;
        Rows_Moved();
    }
    FromCol = std::max(0, FromCol);
    const TRow_View Row = View(ARow);
    if (Row.Count() == 0 || Row.Col(Row.Count() - 1) < FromCol)
        return;
    // Clearing from the first stored column or earlier frees the whole block.
    if (FromCol <= Row.Col(0))
        FRows[size_t(ARow)].reset();
    else
        Replace_Range(ARow, FromCol, FColCount, {});
}

namespace {
// Moves one item and shifts the ones between by one. For example, From 1 and To 3 turns a, b, c, d
// into a, c, d, b. An empty vector is skipped because objects and keys may be unallocated.
template <class T>
void Move_Item(std::vector<T> &Items, int From, int To)
{
    if (Items.empty())
        return;
    if (From < To)
        std::rotate(Items.begin() + From, Items.begin() + From + 1, Items.begin() + To + 1);
    else
        std::rotate(Items.begin() + To, Items.begin() + From, Items.begin() + From + 1);
}

template <class T>
void Reorder(std::vector<T> &Items, int First, const std::vector<int> &Order)
{
    if (Items.empty())
        return;
    // The items are moved out first so that no old item is overwritten before it is read.
    std::vector<T> Moved;
    Moved.reserve(Order.size());
    for (int Old : Order)
        Moved.push_back(std::move(Items[size_t(Old)]));
    std::move(Moved.begin(), Moved.end(), Items.begin() + First);
}
}  // namespace

void TGridData::Move_Row(int From, int To)
{
    if (From == To || From < 0 || To < 0 || From >= RowCount() || To >= RowCount())
        return;
    Move_Item(FRows, From, To);
    Move_Item(FObjects, From, To);
    Move_Item(FKeys, From, To);
    Rows_Moved();
}

// The moved column goes to To, and the columns between shift one place toward From. For example,
// From 1 and To 3 maps 1 to 3, 2 to 1 and 3 to 2. Each row is then re-sorted by its new columns
// and repacked.
void TGridData::Move_Column(int From, int To)
{
    if (From == To || From < 0 || To < 0 || From >= FColCount || To >= FColCount)
        return;
    const int Low = std::min(From, To);
    const int High = std::max(From, To);
    const int Shift = From < To ? -1 : 1;
    std::vector<std::pair<int, int>> Order;  // new column, position in the row
    for (int R = 0; R < RowCount(); ++R) {
        const TRow_View Row = View(R);
        const int Count = Row.Count();
        // Rows that store nothing in [Low, High] keep their block.
        if (Count == 0 || Row.Col(Count - 1) < Low || Row.Col(0) > High)
            continue;
        Order.clear();
        bool Moved = false;
        for (int I = 0; I < Count; ++I) {
            int Col = Row.Col(I);
            if (Col == From)
                Col = To;
            else if (Col >= Low && Col <= High)
                Col += Shift;
            Moved = Moved || Col != Row.Col(I);
            Order.emplace_back(Col, I);
        }
        if (!Moved)
            continue;  // no text stored in the moved range
        std::sort(Order.begin(), Order.end());
        TRow_Texts Texts;
        for (const auto &[Col, I] : Order)
            Texts.Add(Col, Row.Text(I));
        FRows[size_t(R)] = Pack(Texts);
    }
}

void TGridData::Reorder_Rows(int First, const std::vector<int> &Order)
{
    Reorder(FRows, First, Order);
    Reorder(FObjects, First, Order);
    Reorder(FKeys, First, Order);
    Rows_Moved();
}

// The cell source is kept; only rows, objects, keys and the column count go.
void TGridData::Clear()
{
    FRows.clear();
    FObjects.clear();
    FKeys.clear();
    FColCount = 0;
    Rows_Moved();
}

// This counts the packed cells of every row by reading each block's count.
qsizetype TGridData::Stored_Cells() const
{
    qsizetype Count = 0;
    for (int R = 0; R < RowCount(); ++R)
        Count += View(R).Count();
    return Count;
}

}  // namespace zelGrid

// Sorting of grid rows by one column: the cell comparison that knows numbers and dates, and the
// top-down merge sort over row numbers that the grid's title click runs.
#pragma once
#include "controls/grid_model.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace zelGrid {
class TZelGrid;
}

namespace uGridSort {

// 0 for identical texts, else 1 or -1. Numbers (commas ignored) and dates in the user's short date
// format compare by value when A starts with a digit, "," or "."; other texts by their first 100
// characters in ASCII upper case. Texts that differ but compare alike give -1 both ways, so this
// is not an order: only the merge sort below gives a defined result with it.
int Compare_Cells(const QString &A, const QString &B);

// What Compare_Cells reads of one text, worked out once for a whole sort.
struct TSort_Key {
    const QString *Text = nullptr;
    QStringView Upper;  // the first 100 characters, a to z in upper case
    double Number = 0;
    qint64 Day = 0;
    bool Numeric_Start = false;  // starts with a digit, "," or "."
    bool Is_Date = false;
};

// Compare_Cells with the date format looked up once, for many comparisons in a row.
class TCell_Comparer {
public:
    int Compare(const QString &A, const QString &B);
    // Upper_Store receives the key's upper-case prefix; it must have room reserved for it, so that
    // the keys made earlier stay valid.
    TSort_Key Key_Of(const QString &Text, QString &Upper_Store);
    // The same result as Compare on the two keys' texts.
    static int Compare_Keys(const TSort_Key &A, const TSort_Key &B);

private:
    bool Try_Date(QStringView Text, qint64 &Day);
    bool FFormat_Known = false;
    QChar FSeparator;
    char FOrder[3] = {'M', 'd', 'y'};
};

// Sorts Index (row numbers of Data) by the texts of column ACol; equal texts keep their order.
void Merge_Sort(std::vector<int> &Index, const zelGrid::TGridData &Data, int ACol, bool Ascending);
// Puts the rows FixedRows.. of Data in the order of column ACol.
void Sort_Rows(zelGrid::TGridData &Data, int FixedRows, int ACol, bool Ascending);
// Sorts the data rows of a grid: every row height returns to the default and the first data row
// becomes the current row.
void Sort_Grid(zelGrid::TZelGrid *Grid, int ACol, bool Ascending);

}  // namespace uGridSort

// Grid sorting: the cell comparison and the merge sort over row numbers.
#include "controls/grid_sort.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace uGridSort;
using zelGrid::TGridData;

namespace {

// A day-month-year short date format, whatever the machine's locale.
class GridSort : public ::testing::Test {
protected:
    // Saved keeps the default locale from before the test so TearDown can put it back. Without
    // that, every later test in the same process would also parse dates day first.
    void SetUp() override
    {
        Saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override { QLocale::setDefault(Saved); }
    QLocale Saved;
};

// One column of texts below a title row; column 2 holds each row's original position.
TGridData Column_Of(const QStringList &Texts)
{
    // Row 0 is left empty as the title row. For {"b", "a", "c"} this gives four rows, and column 2
    // reads "1", "2", "3", so a sort's reordering can be read back from column 2.
    TGridData Data;
    Data.Set_Col_Count(3);
    Data.Set_Row_Count(int(Texts.size()) + 1);
    for (int I = 0; I < Texts.size(); ++I) {
        Data.Set_Cell(1, I + 1, Texts[I]);
        Data.Set_Cell(2, I + 1, QString::number(I + 1));
    }
    return Data;
}

// Starts at row 1, so the title row is skipped and the result compares directly with the list
// given to Column_Of.
QStringList Column(const TGridData &Data, int ACol)
{
    QStringList Texts;
    for (int R = 1; R < Data.RowCount(); ++R)
        Texts.append(Data.Cell(ACol, R));
    return Texts;
}

}  // namespace

// Each case gives the exact value Compare_Cells must return, not only its sign. Texts differing
// only in case, and equal numbers or dates written differently, give -1 in both orders, so
// swapping the arguments does not always negate the result.
TEST_F(GridSort, CompareCellsTable)
{
    struct TCase {
        const char *A, *B;
        int Expected;
        const char *Why;
    } Cases[] = {
        {"10", "10", 0, "identical texts"},
        {"9", "10", -1, "numbers by value, not text"},
        {"10", "9", 1, "numbers by value, not text"},
        {"1,000", "200", 1, "commas are ignored"},
        {"1.5", "1.25", 1, "a point reads as a decimal point"},
        {"0", "5", -1, "0 is no number: text order"},
        {"5", "0", 1, "0 is no number: text order"},
        {"02/01/2024", "31/12/2023", 1, "dates by date"},
        {"31/12/2023", "02/01/2024", -1, "dates by date"},
        {"apple", "Apple", -1, "differing only in case: -1 both ways"},
        {"Apple", "apple", -1, "differing only in case: -1 both ways"},
        {"abc", "ABD", -1, "letters compared in upper case"},
        {"\u00e9", "\u00c9", 1, "only a to z are folded"},
        {"", "a", -1, "an empty first text is a blank"},
        {"a", "", 1, "an empty second text stays empty"},
        {"", "", 0, "identical empty texts"},
        {"1x", "1y", -1, "no number: whole texts by code"},
        {"1.0", "1", -1, "equal numbers written differently: -1 both ways"},
        {"1", "1.0", -1, "equal numbers written differently: -1 both ways"},
        {"01/02/2024", "1/2/2024", -1, "equal dates written differently: -1 both ways"},
        {"1/2/2024", "01/02/2024", -1, "equal dates written differently: -1 both ways"},
    };
    // On failure the message names both texts and the rule the case checks.
    for (const TCase &Case : Cases)
        EXPECT_EQ(Compare_Cells(QString::fromUtf8(Case.A), QString::fromUtf8(Case.B)), Case.Expected)
            << Case.A << " vs " << Case.B << ": " << Case.Why;
}

// The two texts differ only at the 101st character. Both orders give -1, the same result as for
// texts that compare alike, so nothing past the first hundred characters is looked at.
TEST_F(GridSort, CompareCellsLooksAtTheFirstHundredCharacters)
{
    const QString Prefix(100, u'a');
    EXPECT_EQ(Compare_Cells(Prefix + u'z', Prefix + u'b'), -1);
    EXPECT_EQ(Compare_Cells(Prefix + u'b', Prefix + u'z'), -1);
}

// Whole columns are sorted through Sort_Rows. For example, "1,000" reads as 1000 and lands after
// "200", and the empty text sorts before "a".
TEST_F(GridSort, SortsColumnsByValue)
{
    struct TCase {
        QStringList Texts;
        bool Ascending;
        QStringList Expected;
    } Cases[] = {
        {{"10", "9", "100"}, true, {"9", "10", "100"}},
        {{"1,000", "200"}, true, {"200", "1,000"}},
        {{"1", "3", "2"}, false, {"3", "2", "1"}},
        {{"02/01/2024", "31/12/2023", "15/06/2023"}, true, {"15/06/2023", "31/12/2023", "02/01/2024"}},
        {{"", "b", "a"}, true, {"", "a", "b"}},
        {{"pear", "Apple", "banana"}, false, {"pear", "banana", "Apple"}},
    };
    for (const TCase &Case : Cases) {
        TGridData Data = Column_Of(Case.Texts);
        Sort_Rows(Data, 1, 1, Case.Ascending);
        EXPECT_EQ(Column(Data, 1), Case.Expected) << Case.Texts.join(u',').toStdString();
    }
}

// The object 42 is set on row 2, which holds "a". After the ascending sort "a" is in row 1 and
// column 2 reads "2", "1", "3", so the object moved with its cells.
TEST_F(GridSort, RowsKeepTheirCellsAndObjects)
{
    TGridData Data = Column_Of({"b", "a", "c"});
    Data.Set_Row_Object(2, 42);
    Sort_Rows(Data, 1, 1, true);
    EXPECT_EQ(Column(Data, 2), QStringList({"2", "1", "3"}));
    EXPECT_EQ(Data.Row_Object(1).toInt(), 42);
    EXPECT_EQ(Data.Cell(1, 0), QString());  // the title row stays where it is
}

// The rows "b", "a", "b", "a" sort to the rows numbered 2, 4, 1, 3: equal texts stay in the order
// they had.
TEST_F(GridSort, IdenticalTextsKeepTheirOrderAndCaseVariantsSwap)
{
    TGridData Same = Column_Of({"b", "a", "b", "a"});
    Sort_Rows(Same, 1, 1, true);
    EXPECT_EQ(Column(Same, 2), QStringList({"2", "4", "1", "3"}));

    // Texts that differ but compare alike: the later row comes first.
    TGridData Cases = Column_Of({"apple", "Apple"});
    Sort_Rows(Cases, 1, 1, true);
    EXPECT_EQ(Column(Cases, 1), QStringList({"Apple", "apple"}));
}

// A single data row has nothing to be ordered against, and its text stays in place.
TEST_F(GridSort, OneDataRowIsLeftAlone)
{
    TGridData Data = Column_Of({"z"});
    Sort_Rows(Data, 1, 1, true);
    EXPECT_EQ(Column(Data, 1), QStringList({"z"}));
}

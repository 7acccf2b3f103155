// Sorting of grid rows: Compare_Cells and the merge sort over row numbers.
#include "controls/grid_sort.h"

#include "foundation/text_utils.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace uGridSort {

namespace {

const QString Single_Blank = QStringLiteral(" ");

bool Is_Ascii_Digit(QChar C) { return C >= u'0' && C <= u'9'; }

// The number a cell shows: commas dropped; with a "." a floating-point number (C locale), else a
// 32-bit integer. 0 when the text is not entirely a number.
double Number_Of(const QString &Text)
{
    QString Without_Commas;
    const QString *T = &Text;
    if (Text.contains(u',')) {
        Without_Commas = Text;
        Without_Commas.remove(u',');
        T = &Without_Commas;
    }
    if (T->contains(u'.')) {
        static const QLocale C_Locale = QLocale::c();
        bool Ok = false;
        const double Value = C_Locale.toDouble(*T, &Ok);
        return Ok ? Value : 0.0;
    }
    return double(uCommon::Str_To_Int(*T));
}

// Ordinal comparison of the first 100 characters of both texts, a to z folded to upper case.
int Compare_Upper_Prefix(QStringView A, QStringView B)
{
    const qsizetype La = std::min<qsizetype>(A.size(), 100);
    const qsizetype Lb = std::min<qsizetype>(B.size(), 100);
    const qsizetype L = std::min(La, Lb);
    for (qsizetype I = 0; I < L; ++I) {
        const char16_t Ca = uCommon::Ascii_Upper(A[I]).unicode();
        const char16_t Cb = uCommon::Ascii_Upper(B[I]).unicode();
        if (Ca != Cb)
            return Ca > Cb ? 1 : -1;
    }
    return La > Lb ? 1 : -1;
}

void Merge_Range(std::vector<int> &Index, std::vector<int> &Left, int Lo, int Hi,
                 const zelGrid::TGridData &Data, int ACol, bool Ascending, TCell_Comparer &Comparer)
{
    if (Lo >= Hi)
        return;
    const int Mid = (Lo + Hi) >> 1;
    Merge_Range(Index, Left, Lo, Mid, Data, ACol, Ascending, Comparer);
    Merge_Range(Index, Left, Mid + 1, Hi, Data, ACol, Ascending, Comparer);
    Left.assign(Index.begin() + Lo, Index.begin() + Mid + 1);
    int I = 0, J = Mid + 1, K = Lo;
    while (K < J && J <= Hi) {
        // The right candidate is asked first; on 0 the left one is taken, so equal texts keep their order.
        const int C = Comparer.Compare(Data.Cell(ACol, Index[J]), Data.Cell(ACol, Left[I]));
        if ((Ascending && C < 0) || (!Ascending && C > 0))
            Index[K++] = Index[J++];
        else
            Index[K++] = Left[I++];
    }
    while (K < J)
        Index[K++] = Left[I++];
}

}  // namespace

int TCell_Comparer::Compare(const QString &A_Text, const QString &B)
{
    if (A_Text == B)
        return 0;
    const QString &A = A_Text.isEmpty() ? Single_Blank : A_Text;
    const QChar First = A[0];
    if (First == u',' || First == u'.' || Is_Ascii_Digit(First)) {
        const double Na = Number_Of(A);
        if (Na != 0) {
            const double Nb = Number_Of(B);
            if (Nb != 0)
                return Na > Nb ? 1 : -1;
        }
        qint64 Da = 0, Db = 0;
        if (Try_Date(A, Da) && Try_Date(B, Db))
            return Da > Db ? 1 : -1;
        return QString::compare(A, B, Qt::CaseSensitive) > 0 ? 1 : -1;
    }
    return Compare_Upper_Prefix(A, B);
}

// A date as the user's short date format writes it: day, month and year in the format's order
// between its separator; two parts give a date of this year; a two-digit year lies within
// 50 years of now.
bool TCell_Comparer::Try_Date(QStringView Text, qint64 &Day)
{
    if (!FFormat_Known) {
        FFormat_Known = true;
        const QString Format = QLocale().dateFormat(QLocale::ShortFormat);
        int Found = 0;
        char Order[3] = {0, 0, 0};
        bool Quoted = false;
        for (QChar C : Format) {
            if (C == u'\'') {
                Quoted = !Quoted;
                continue;
            }
            if (Quoted)
                continue;
            const char L = C == u'd' ? 'd' : C == u'M' ? 'M' : C == u'y' ? 'y' : 0;
            if (L) {
                if (Found < 3 && std::find(Order, Order + Found, L) == Order + Found)
                    Order[Found++] = L;
            } else if (FSeparator.isNull() && !C.isLetter() && !C.isSpace()) {
                FSeparator = C;
            }
        }
        if (Found == 3)
            std::copy(Order, Order + 3, FOrder);
        if (FSeparator.isNull())
            FSeparator = u'/';
    }

    const qsizetype N = Text.size();
    qsizetype I = 0;
    auto Skip_Blanks = [&] {
        while (I < N && Text[I] == u' ')
            ++I;
    };
    int Parts[3] = {0, 0, 0};
    int Digits[3] = {0, 0, 0};
    int Count = 0;
    Skip_Blanks();
    while (Count < 3) {
        const qsizetype Start = I;
        int Value = 0;
        while (I < N && Is_Ascii_Digit(Text[I]) && I - Start < 6)
            Value = Value * 10 + (Text[I++].unicode() - u'0');
        if (I == Start || (I < N && Is_Ascii_Digit(Text[I])))
            return false;
        Parts[Count] = Value;
        Digits[Count] = int(I - Start);
        ++Count;
        Skip_Blanks();
        if (I < N && Text[I] == FSeparator) {
            ++I;
            Skip_Blanks();
        } else {
            break;
        }
    }
    if (I != N || Count < 2)
        return false;

    const int This_Year = QDate::currentDate().year();
    int Y = This_Year, M = 0, D = 0, Year_Digits = 4;
    int P = 0;
    for (char Field : FOrder) {
        if (Count == 2 && Field == 'y')
            continue;
        if (Field == 'y') {
            Y = Parts[P];
            Year_Digits = Digits[P];
        } else if (Field == 'M') {
            M = Parts[P];
        } else {
            D = Parts[P];
        }
        ++P;
    }
    if (Year_Digits <= 2) {
        const int Century_Base = This_Year - 50;
        Y += Century_Base / 100 * 100;
        if (Y < Century_Base)
            Y += 100;
    }
    const QDate Date(Y, M, D);
    if (!Date.isValid())
        return false;
    Day = Date.toJulianDay();
    return true;
}

int Compare_Cells(const QString &A, const QString &B)
{
    TCell_Comparer Comparer;
    return Comparer.Compare(A, B);
}

void Merge_Sort(std::vector<int> &Index, const zelGrid::TGridData &Data, int ACol, bool Ascending)
{
    if (Index.size() < 2)
        return;
    std::vector<int> Left;
    Left.reserve(Index.size() / 2 + 1);
    TCell_Comparer Comparer;
    Merge_Range(Index, Left, 0, int(Index.size()) - 1, Data, ACol, Ascending, Comparer);
}

void Sort_Rows(zelGrid::TGridData &Data, int FixedRows, int ACol, bool Ascending)
{
    const int N = Data.RowCount() - FixedRows;
    if (N < 2)
        return;
    std::vector<int> Index(N);
    for (int K = 0; K < N; ++K)
        Index[K] = FixedRows + K;
    Merge_Sort(Index, Data, ACol, Ascending);
    Data.Reorder_Rows(FixedRows, Index);
}

}  // namespace uGridSort

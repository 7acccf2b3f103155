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

bool Numeric_Start(QChar First) { return First == u',' || First == u'.' || Is_Ascii_Digit(First); }

qsizetype Prefix_Length(const QString &Text) { return std::min<qsizetype>(Text.size(), 100); }

// The keys' order is the one Compare_Cells gives their texts; only row numbers move.
void Merge_Range(std::vector<int> &Index, std::vector<int> &Left, int Lo, int Hi, const std::vector<TSort_Key> &Keys,
                 bool Ascending)
{
    if (Lo >= Hi)
        return;
    const int Mid = (Lo + Hi) >> 1;
    Merge_Range(Index, Left, Lo, Mid, Keys, Ascending);
    Merge_Range(Index, Left, Mid + 1, Hi, Keys, Ascending);
    Left.assign(Index.begin() + Lo, Index.begin() + Mid + 1);
    int I = 0, J = Mid + 1, K = Lo;
    while (K < J && J <= Hi) {
        // The right candidate is asked first; on 0 the left one is taken, so equal texts keep their order.
        const int C = TCell_Comparer::Compare_Keys(Keys[Index[J]], Keys[Left[I]]);
        if ((Ascending && C < 0) || (!Ascending && C > 0))
            Index[K++] = Index[J++];
        else
            Index[K++] = Left[I++];
    }
    while (K < J)
        Index[K++] = Left[I++];
}

}  // namespace

int TCell_Comparer::Compare(const QString &A, const QString &B)
{
    QString Store;
    Store.reserve(Prefix_Length(A) + Prefix_Length(B));
    const TSort_Key Key_A = Key_Of(A, Store);
    return Compare_Keys(Key_A, Key_Of(B, Store));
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

TSort_Key TCell_Comparer::Key_Of(const QString &Text, QString &Upper_Store)
{
    TSort_Key Key;
    Key.Text = &Text;
    Key.Numeric_Start = !Text.isEmpty() && Numeric_Start(Text[0]);
    Key.Number = Number_Of(Text);
    Key.Is_Date = Try_Date(Text, Key.Day);
    const qsizetype Start = Upper_Store.size();
    const qsizetype Length = Prefix_Length(Text);
    for (qsizetype I = 0; I < Length; ++I)
        Upper_Store.append(uCommon::Ascii_Upper(Text[I]));
    Key.Upper = QStringView(Upper_Store.constData() + Start, Length);
    return Key;
}

// Decides on the worked-out values first and reads the texts themselves only when those tie.
int TCell_Comparer::Compare_Keys(const TSort_Key &A, const TSort_Key &B)
{
    if (A.Text->isEmpty()) {
        if (B.Text->isEmpty())
            return 0;
        return QStringView(Single_Blank).compare(B.Upper) > 0 ? 1 : -1;  // an empty first text is one blank
    }
    if (A.Numeric_Start) {
        if (A.Number != 0 && B.Number != 0) {
            if (A.Number != B.Number)
                return A.Number > B.Number ? 1 : -1;
            return *A.Text == *B.Text ? 0 : -1;
        }
        if (A.Is_Date && B.Is_Date) {
            if (A.Day != B.Day)
                return A.Day > B.Day ? 1 : -1;
            return *A.Text == *B.Text ? 0 : -1;
        }
        const int C = QString::compare(*A.Text, *B.Text, Qt::CaseSensitive);
        return C == 0 ? 0 : C > 0 ? 1 : -1;
    }
    const int C = A.Upper.compare(B.Upper);
    if (C != 0)
        return C > 0 ? 1 : -1;
    return *A.Text == *B.Text ? 0 : -1;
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
    TCell_Comparer Comparer;
    // The keys point into these texts; each cell, stored or served, is read once.
    std::vector<QString> Texts(Data.RowCount());
    std::vector<TSort_Key> Keys(Data.RowCount());
    QString Upper_Store;
    qsizetype Total = 0;
    for (int Row : Index) {
        Texts[Row] = Data.Cell(ACol, Row);
        Total += Prefix_Length(Texts[Row]);
    }
    Upper_Store.reserve(Total);
    for (int Row : Index)
        Keys[Row] = Comparer.Key_Of(Texts[Row], Upper_Store);
    std::vector<int> Left;
    Left.reserve(Index.size() / 2 + 1);
    Merge_Range(Index, Left, 0, int(Index.size()) - 1, Keys, Ascending);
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

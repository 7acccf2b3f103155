// Delimited text of the grid: delimiter names, CSV quoting, decoding, splitting into cells, and the
// lines of the save and export forms.
#include "controls/grid_delimited.h"

#include "common/heap_counter.h"
#include "common/test_support.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace zelGrid;

namespace {

QString Read_Fixture(const QString &Name)
{
    QString Text;
    EXPECT_TRUE(Decode_Delimited_Bytes(TestSupport::Read_Bytes(TestSupport::Data_Path(Name)), Text))
        << Name.toStdString();
    return Text;
}

// The data cells of a filled grid, one list per row from row 1.
QList<QStringList> Data_Rows(const TGridData &Data, int First_Row = 1)
{
    QList<QStringList> Rows;
    for (int R = First_Row; R < Data.RowCount(); ++R) {
        QStringList Row;
        for (int C = 1; C < Data.ColCount(); ++C)
            Row.append(Data.Cell(C, R));
        Rows.append(Row);
    }
    return Rows;
}

// The lines of the save or export form, as a list.
QStringList Lines_Of(const TGridData &Data, const std::vector<int> &Widths, const TDelimited_Output &Output,
                     const TCell_Export &On_Cell = {})
{
    QStringList Lines;
    Delimited_Lines(Data, Widths, Output, On_Cell, [&Lines](QStringView Line) { Lines.append(Line.toString()); });
    return Lines;
}

TGridData Empty_Grid()
{
    TGridData Data;
    Data.Set_Col_Count(2);
    Data.Set_Row_Count(2);
    return Data;
}

}  // namespace

TEST(GridDelimited, DelimiterNames)
{
    const std::pair<const char *, const char *> Cases[] = {
        {"TAB", "\t"},  {"tab", "\t"},  {"", "\t"}, {"SEMICOLON", ";"},
        {"Space", " "}, {"comma", ","}, {"|", "|"}, {"::", "::"},
    };
    for (const auto &[Name, Expected] : Cases)
        EXPECT_EQ(Delimiter_Of(QString::fromUtf8(Name)), QString::fromUtf8(Expected)) << Name;
}

TEST(GridDelimited, CsvQuoteTable)
{
    const std::pair<const char *, const char *> Cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\tb", "\"ab\""},              // the TAB goes, the quotes stay
        {"one\r\ntwo", "\"one\ntwo\""},  // one break stays one break
        {"one\rtwo\nthree", "\"one\ntwo\nthree\""},
        {"", ""},
    };
    for (const auto &[Field, Expected] : Cases)
        EXPECT_EQ(Csv_Quote(QString::fromUtf8(Field)), QString::fromUtf8(Expected)) << Field;
}

TEST(GridDelimited, DecodingTakesTheByteOrderMarkThenUtf8ThenALegacyEncoding)
{
    EXPECT_EQ(Read_Fixture("grid/utf16le.txt"),
              QString::fromUtf8("r\u00e9sum\u00e9\tx\r\n\u0627\u0644\u0639\u0631\u0628\u064a\u0629\ty\r\n"));
    // One line without a byte-order mark is still UTF-8.
    EXPECT_EQ(Read_Fixture("grid/one_line_utf8.txt"), QString::fromUtf8("\u00fcber\tstra\u00dfe"));
    EXPECT_EQ(Read_Fixture("grid/windows1252.txt"), QString::fromUtf8("caf\u00e9\tna\u00efve \u20ac\r\n"));
    QString Text;
    EXPECT_TRUE(Decode_Delimited_Bytes(QByteArray("\xEF\xBB\xBFok"), Text));
    EXPECT_EQ(Text, "ok");
}

TEST(GridDelimited, BinaryFilesAndMissingFilesAreRefused)
{
    QString Text, Error;
    EXPECT_FALSE(Read_Delimited_File(TestSupport::Data_Path("grid/broken/binary.txt"), Text, &Error));
    EXPECT_TRUE(Error.contains("binary.txt"));
    EXPECT_FALSE(Read_Delimited_File(TestSupport::App_Folder() + "missing.txt", Text, &Error));
    EXPECT_TRUE(Error.contains("missing.txt"));
}

TEST(GridDelimited, SplitsLinesAtEveryBreak)
{
    EXPECT_EQ(Split_Lines("a\r\nb\rc\nd\r\n"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(Split_Lines("a\n\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(Split_Lines("").isEmpty());
}

TEST(GridDelimited, CsvFieldsLoseTheirQuotesAndKeepDelimitersAndBreaks)
{
    TGridData Data = Empty_Grid();
    TDelimited_Layout Layout;
    Layout.Delimiter = ",";
    Layout.IsCsv = true;
    const int End = Fill_From_Text(Data, Read_Fixture("grid/quoted.csv"), Layout);
    EXPECT_EQ(End, 4);
    EXPECT_EQ(Data_Rows(Data), (QList<QStringList>{{"a", "b"}, {"x, y", "say \"hi\""}, {"two\r\nlines", "z"}}));
}

TEST(GridDelimited, CommentAndEmptyLinesFillNoRow)
{
    TGridData Data = Empty_Grid();
    const int End = Fill_From_Text(Data, Read_Fixture("grid/comments.txt"), TDelimited_Layout());
    EXPECT_EQ(End, 3);
    // Nothing of the comment line is left over in the row that follows it.
    EXPECT_EQ(Data_Rows(Data), (QList<QStringList>{{"first", "second"}, {"third", ""}}));
}

TEST(GridDelimited, DelimiterThatIsTheCommentMarkKeepsTheFirstField)
{
    TGridData Data = Empty_Grid();
    TDelimited_Layout Layout;
    Layout.Delimiter = ";";
    Fill_From_Text(Data, u"a;b;c\nd", Layout);
    EXPECT_EQ(Data_Rows(Data), (QList<QStringList>{{"a"}, {"d"}}));
}

TEST(GridDelimited, FirstLineCanFillTheTitleRowAndColumnsGrowToTheWidestLine)
{
    TGridData Data = Empty_Grid();
    TDelimited_Layout Layout;
    Layout.FirstRow = 0;
    Fill_From_Text(Data, u"Name\tValue\r\nk\tv\textra", Layout);
    EXPECT_EQ(Data.ColCount(), 4);
    EXPECT_EQ(Data_Rows(Data, 0), (QList<QStringList>{{"Name", "Value", ""}, {"k", "v", "extra"}}));
}

// One very wide line among many short ones: the short rows must not each take the wide row's width
// (70,000 rows of 70,000 cells would exhaust the address space long before the load ends).
TEST(GridDelimited, OneWideRowLeavesTheOtherRowsSmall)
{
    constexpr int Count = 70000;
    QString Text = QString(Count, u'\t') + u'x';
    for (int I = 0; I < Count; ++I)
        Text += QStringLiteral("\ny");
    TGridData Data = Empty_Grid();
    EXPECT_EQ(Fill_From_Text(Data, Text, TDelimited_Layout()), Count + 2);
    EXPECT_EQ(Data.ColCount(), Count + 2);
    EXPECT_EQ(Data.Cell(Count + 1, 1), "x");
    EXPECT_EQ(Data.Cell(1, Count + 1), "y");
}

// A line of many empty fields (100 KB of commas or tabs) with a filled field after them: read as the
// grid reads a file, the load stays within 20 times the file's size and gives the same cells.
TEST(GridDelimited, EmptyFieldsBeforeAFilledOneCostNoMemory)
{
    struct Case {
        const char *File;
        const char *Delimiter;
        int Col_Count;
        std::vector<std::tuple<int, int, const char *>> Filled;  // column, row, text
    };
    const Case Cases[] = {
        {"grid_sparse/empty_fields.csv", ",", 100002, {{100001, 1, "x"}, {1, 2, "a"}, {2, 2, "b"}}},
        {"grid_sparse/empty_fields.txt", "\t", 100003, {{50001, 1, "mid"}, {100001, 1, "end"}}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.File);
        const QString Path = TestSupport::Data_Path(QString::fromUtf8(C.File));
        const qint64 File_Size = QFileInfo(Path).size();
        TGridData Data = Empty_Grid();
        const TestHeap::TScope Heap;
        {
            QString Text;
            ASSERT_TRUE(Read_Delimited_File(Path, Text));
            TDelimited_Layout Layout;
            Layout.Delimiter = QString::fromUtf8(C.Delimiter);
            Fill_From_Text(Data, Text, Layout);
        }
        EXPECT_LE(Heap.Peak_Bytes(), 20 * File_Size);
        EXPECT_LE(Heap.Live_Bytes(), File_Size);
        EXPECT_EQ(Data.ColCount(), C.Col_Count);
        int Filled = 0;
        for (int R = 0; R < Data.RowCount(); ++R)
            for (int Col = 0; Col < Data.ColCount(); ++Col)
                Filled += Data.Cell(Col, R).isEmpty() ? 0 : 1;
        EXPECT_EQ(Filled, int(C.Filled.size()));
        for (const auto &[Col, Row, Text] : C.Filled)
            EXPECT_EQ(Data.Cell(Col, Row), QString::fromUtf8(Text)) << Col;
    }
}

// Files made of a great many short or empty lines: each line's row is a few words, so reading
// (decoding and filling, as the grid loads a file) stays within 20 times the file's size.
TEST(GridDelimited, LineHeavyFilesCostFewBytesALine)
{
    const std::pair<const char *, QByteArray> Cases[] = {
        {"one-letter lines", QByteArray("y\n").repeated(50000)},
        {"empty lines", QByteArray("\r\n").repeated(50000)},
        {"lone quotes", QByteArray("\"\n").repeated(50000)},
        {"comment lines", QByteArray(";\n").repeated(50000)},
        {"two short fields", QByteArray("ab\tc\n").repeated(20000)},
    };
    for (const auto &[Name, Bytes] : Cases) {
        SCOPED_TRACE(Name);
        TGridData Data = Empty_Grid();
        const TestHeap::TScope Heap;
        {
            QString Text;
            ASSERT_TRUE(Decode_Delimited_Bytes(Bytes, Text));
            TDelimited_Layout Layout;
            Layout.IsCsv = true;
            Fill_From_Text(Data, Text, Layout);
        }
        EXPECT_LE(Heap.Peak_Bytes(), 20 * Bytes.size());
    }
}

// The writer visits the cells that hold text: a grid of one very wide row among short ones writes
// each short row's empty cells as delimiters, asks nothing of them, and holds one line at a time.
TEST(GridDelimited, EmptyCellsCostOnlyTheirDelimiters)
{
    constexpr int Wide = 20000, Rows = 200;
    TGridData Data = Empty_Grid();
    QString Text = QString(Wide, u'\t') + u'x';
    for (int R = 0; R < Rows; ++R)
        Text += QStringLiteral("\ny\t\tz");
    Fill_From_Text(Data, Text, TDelimited_Layout());
    std::vector<int> Widths(size_t(Data.ColCount()), 60);
    Widths[2] = 0;  // a hidden column is left out
    TDelimited_Output Export;
    Export.Trailing = false;
    Export.StartRow = 1;
    int Lines = 0;
    const TestHeap::TScope Heap;
    Delimited_Lines(Data, Widths, Export, {}, [&](QStringView Line) {
        ++Lines;
        EXPECT_EQ(Line.size(), Wide - 1 + (Lines == 1 ? 1 : 2)) << Lines;
        if (Lines == 2) {
            EXPECT_TRUE(Line.startsWith(u"y\tz\t\t"));
        }
    });
    EXPECT_EQ(Lines, Rows + 1);
    EXPECT_LE(Heap.Peak_Bytes(), 16 * Wide);
}

// A quote that never closes is plain text, and takes no other line with it.
TEST(GridDelimited, UnclosedQuotesStayInTheirOwnLine)
{
    TGridData Data = Empty_Grid();
    Fill_From_Text(Data, u"\"a\tb\rc\td", TDelimited_Layout());
    EXPECT_EQ(Data_Rows(Data), (QList<QStringList>{{"\"a", "b"}, {"c", "d"}}));
}

TEST(GridDelimited, SaveAndExportLines)
{
    TGridData Data;
    Data.Set_Col_Count(4);
    Data.Set_Row_Count(3);
    const QStringList Rows[] = {{"", "Source", "Hidden", "Note"}, {"1", "a,b", "x", "plain"}, {"2", "c", "y", ""}};
    for (int R = 0; R < 3; ++R)
        for (int C = 0; C < 4; ++C)
            Data.Set_Cell(C, R, Rows[R][C]);
    const std::vector<int> Widths = {35, 80, 0, 80};

    TDelimited_Output Save;
    EXPECT_EQ(Lines_Of(Data, Widths, Save), QStringList({"Source\tNote\t", "\"a,b\"\tplain\t", "c\t\t"}));

    TDelimited_Output Export;
    Export.Trailing = false;
    Export.Quote = false;
    Export.Delimiter = ",";
    Export.StartRow = 1;
    EXPECT_EQ(Lines_Of(Data, Widths, Export), QStringList({"a,b,plain", "c,"}));
}

TEST(GridDelimited, ExportHandlerChangesCellsAndACancelStaysSet)
{
    TGridData Data;
    Data.Set_Col_Count(3);
    Data.Set_Row_Count(3);
    for (int R = 0; R < 3; ++R)
        for (int C = 1; C < 3; ++C)
            Data.Set_Cell(C, R, QStringLiteral("%1%2").arg(C).arg(R));
    QList<QPair<int, int>> Asked;
    const TCell_Export On_Cell = [&Asked](int ACol, int ARow, QString &S, bool &Cancel) {
        Asked.append({ACol, ARow});
        S = S.toUpper() + u'!';
        if (ACol == 2 && ARow == 0)
            Cancel = true;
    };
    const QStringList Lines = Lines_Of(Data, {35, 60, 60}, TDelimited_Output(), On_Cell);
    // Row 0 stops at its second cell; the handler is asked again and still sees Cancel set.
    EXPECT_EQ(Lines, QStringList({"10!\t", "", ""}));
    EXPECT_EQ(Asked.size(), 4);
}

TEST(GridDelimited, WritesUtf8WithByteOrderMarkAndCrLfAndReportsAFailedSave)
{
    TGridData Data;
    Data.Set_Col_Count(2);
    Data.Set_Row_Count(2);
    Data.Set_Cell(1, 0, QStringLiteral("\u00e9"));
    Data.Set_Cell(1, 1, QStringLiteral("b"));
    const QByteArray Bytes = Delimited_File_Bytes(Data, {35, 60}, TDelimited_Output());
    EXPECT_EQ(Bytes, QByteArray("\xEF\xBB\xBF\xC3\xA9\t\r\nb\t\r\n"));
    const QString File = TestSupport::App_Folder() + "grid_out.txt";
    ASSERT_TRUE(Write_Delimited_File(File, Bytes));
    EXPECT_EQ(TestSupport::Read_Bytes(File), Bytes);

    QString Error;
    // A folder that is a file cannot hold the new file.
    const QString Folder_Path = File + "/out.txt";
    EXPECT_FALSE(Write_Delimited_File(Folder_Path, "a", &Error));
    EXPECT_TRUE(Error.contains("out.txt"));
}

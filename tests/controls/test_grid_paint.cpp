// The grid's painting: row colours, selection, cell markup, fixed cells, the owner's drawing after the
// grid's, right-to-left text and row heights that follow the text of the rows on screen.
#include "controls/zel_grid.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace zelGrid;
using namespace Graphics;

namespace {

struct TPainted_Grid {
    TPainted_Grid()
    {
        Grid.resize(500, 300);
        Grid.SetColCount(4);
        Grid.SetRowCount(8);
        Grid.Set_Titles({"#", "One", "Two", "Three"});
        for (int C = 1; C < 4; ++C)
            Grid.SetColWidths(C, 120);
        Grid.SetBackColor(clRed);
        Grid.SetAlternatingBackColor(clWhite);
        Grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }
    QImage Shot() { return Grid.grab().toImage(); }
    // A pixel of a cell, Offset from its top left; the right end by default, away from any text.
    QColor Pixel(const QImage &Image, int ACol, int ARow, QPoint Offset = {-1, -1}) const
    {
        const QRect R = Grid.CellRect(ACol, ARow);
        const QPoint P = Offset == QPoint(-1, -1) ? QPoint(R.right() - 8, R.center().y()) : R.topLeft() + Offset;
        return Image.pixelColor(P);
    }
    TZelGrid Grid;
};

QColor Qt_Of(TColor Color) { return fromTColor(Color); }

}  // namespace

TEST(GridPaint, RowsAlternateAndTheSelectionShows)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.SetSelection({3, 4, 3, 5});
    const QImage Image = Painted.Shot();
    EXPECT_EQ(Painted.Pixel(Image, 2, 3), Qt_Of(clRed));
    EXPECT_EQ(Painted.Pixel(Image, 2, 2), Qt_Of(clWhite));
    EXPECT_EQ(Painted.Pixel(Image, 3, 5), Qt_Of(Grid.SelectColor()));
    EXPECT_EQ(Painted.Pixel(Image, 2, 5), Qt_Of(clRed));
}

TEST(GridPaint, MarkupFillsAndFramesACellAndIsNotDrawn)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.SetCells(2, 4, "<b_color $00FF00>");
    Grid.SetCells(3, 2, "<fr_color clBlue><fr_size 2>");
    const QImage Image = Painted.Shot();
    EXPECT_EQ(Painted.Pixel(Image, 2, 4), Qt_Of(clLime));
    const QRect Framed = Grid.CellRect(3, 2);
    EXPECT_EQ(Painted.Pixel(Image, 3, 2, QPoint(1, Framed.height() / 2)), Qt_Of(clBlue));
    EXPECT_EQ(Painted.Pixel(Image, 3, 2, QPoint(Framed.width() / 2, Framed.height() / 2)), Qt_Of(clWhite));
    // The tags themselves leave no text: the rest of the cell keeps its fill.
    for (int X = 6; X < Framed.width() - 6; ++X)
        ASSERT_EQ(Painted.Pixel(Image, 3, 2, QPoint(X, Framed.height() / 2)), Qt_Of(clWhite)) << X;
}

TEST(GridPaint, FocusedCellAndCurrentTitleAndRowHeader)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.setFocus();
    Grid.SetCol(2);
    Grid.SetRow(3);
    const QImage Image = Painted.Shot();
    // The focused cell keeps its row colour inside the two frames of the focus mark.
    EXPECT_EQ(Painted.Pixel(Image, 2, 3, QPoint(0, 5)), Qt_Of(TZelGrid::DarkerColor(Grid.SelectColor(), 60)));
    EXPECT_EQ(Painted.Pixel(Image, 2, 3, QPoint(1, 5)), Qt_Of(TZelGrid::DarkerColor(Grid.SelectColor(), 30)));
    EXPECT_EQ(Painted.Pixel(Image, 2, 3), Qt_Of(clRed));
    // Flat fixed cells: the current column's title and row's header in the selection colour.
    EXPECT_EQ(Painted.Pixel(Image, 2, 0, QPoint(3, 2)), Qt_Of(Grid.SelectColor()));
    EXPECT_EQ(Painted.Pixel(Image, 1, 0, QPoint(3, 2)), Qt_Of(Grid.FixedColor()));
    EXPECT_EQ(Painted.Pixel(Image, 0, 3, QPoint(3, 2)), Qt_Of(Grid.SelectColor()));
    EXPECT_EQ(Painted.Pixel(Image, 0, 4, QPoint(3, 2)), Qt_Of(Grid.FixedColor()));
}

TEST(GridPaint, OwnerDrawsAfterTheGridOnItsCanvas)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    QList<TGridDrawState> Fixed_States;
    Grid.OnDrawCell = [&](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState State) {
        if (ACol == 1 && ARow == 6) {
            Grid.Canvas().Brush = {clBlue, bsSolid};
            Grid.Canvas().Fill_Rect(Rect);
        }
        if (ACol == 0 && ARow == 6)
            Fixed_States.append(State);
    };
    const QImage Image = Painted.Shot();
    EXPECT_EQ(Painted.Pixel(Image, 1, 6), Qt_Of(clBlue));
    ASSERT_FALSE(Fixed_States.isEmpty());
    EXPECT_TRUE(Fixed_States.first() & gdFixed);
}

// The current row of a read-only row-select list shows its texts on the selection colour in every
// cell, as the reference, domain and verification lists need.
TEST(GridPaint, TheCurrentRowOfARowSelectGridShowsItsText)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.SetOptions(Grid.Options() | goRowSelect | goDrawFocusSelected);
    Grid.SetReadonly(true);
    for (int C = 1; C < 4; ++C)
        Grid.SetCells(C, 3, "Wg" + QString::number(C));
    Grid.setFocus();
    Grid.SetRow(3);
    const QImage Image = Painted.Shot();
    for (int C = 1; C < 4; ++C) {
        const QRect R = Grid.CellRect(C, 3).adjusted(2, 2, -2, -2);
        int Ink = 0;
        for (int X = R.left(); X <= R.right(); ++X)
            for (int Y = R.top(); Y <= R.bottom(); ++Y)
                Ink += qGray(Image.pixel(X, Y)) < 110;
        EXPECT_GT(Ink, 4) << "column " << C;
        EXPECT_EQ(Painted.Pixel(Image, C, 3), Qt_Of(Grid.SelectColor())) << "column " << C;
    }
}

TEST(GridPaint, RightToLeftTextStandsAtTheRightOfItsCell)
{
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.SetCells(2, 3, "WWWW");
    auto Ink = [&](const QImage &Image, bool Right_Half) {
        const QRect R = Grid.CellRect(2, 3);
        int Count = 0;
        const int From = Right_Half ? R.center().x() : R.left() + 2;
        const int To = Right_Half ? R.right() - 2 : R.center().x();
        for (int X = From; X < To; ++X)
            for (int Y = R.top() + 2; Y < R.bottom() - 1; ++Y)
                Count += Image.pixelColor(X, Y) != Qt_Of(clRed);
        return Count;
    };
    const QImage Ltr = Painted.Shot();
    EXPECT_GT(Ink(Ltr, false), 0);
    EXPECT_EQ(Ink(Ltr, true), 0);
    Grid.setLayoutDirection(Qt::RightToLeft);
    const QImage Rtl = Painted.Shot();
    EXPECT_EQ(Ink(Rtl, false), 0);
    EXPECT_GT(Ink(Rtl, true), 0);
    // A cell that holds a path or tool output keeps reading left to right from its left edge.
    Grid.Cell_Direction = [](int ACol, int ARow) {
        return ACol == 2 && ARow == 3 ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
    };
    Grid.viewport()->update();
    const QImage Kept = Painted.Shot();
    EXPECT_GT(Ink(Kept, false), 0);
    EXPECT_EQ(Ink(Kept, true), 0);
    // And a right-to-left catalog's text stands at the right in a left-to-right grid.
    Grid.setLayoutDirection(Qt::LeftToRight);
    Grid.Cell_Direction = [](int ACol, int ARow) {
        return ACol == 2 && ARow == 3 ? Qt::RightToLeft : Qt::LayoutDirectionAuto;
    };
    Grid.viewport()->update();
    const QImage Turned = Painted.Shot();
    EXPECT_EQ(Ink(Turned, false), 0);
    EXPECT_GT(Ink(Turned, true), 0);
}

// A line too long for its cell shows its start and loses its end, in the text's own direction,
// whichever the grid's: two texts that differ only past the cell's width look the same, two that
// differ at their start do not.
TEST(GridPaint, ALongLineIsCutAtItsEnd)
{
    const QString Latin = QStringLiteral("Introduzca un valor válido que conste de letras y números");
    const QString Arabic = QStringLiteral("أدخل قيمة صالحة تتكون من حروف وأرقام وشرطات سفلية");
    struct TCase {
        const char *Name;
        Qt::LayoutDirection Grid, Cell;
        QString Text;
    } Cases[] = {
        {"left-to-right text in a right-to-left grid", Qt::RightToLeft, Qt::LeftToRight, Latin},
        {"right-to-left text in a left-to-right grid", Qt::LeftToRight, Qt::RightToLeft, Arabic},
        {"right-to-left text in its own grid", Qt::RightToLeft, Qt::LayoutDirectionAuto, Arabic},
        {"left-to-right text in its own grid", Qt::LeftToRight, Qt::LayoutDirectionAuto, Latin},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPainted_Grid Painted;
        TZelGrid &Grid = Painted.Grid;
        Grid.setLayoutDirection(C.Grid);
        const Qt::LayoutDirection Cell = C.Cell;
        Grid.Cell_Direction = [Cell](int, int) { return Cell; };
        const auto Look = [&](const QString &Text) {
            Grid.SetCells(2, 3, Text);
            Grid.viewport()->update();
            return Painted.Shot().copy(Grid.CellRect(2, 3));
        };
        const QImage Whole = Look(C.Text);
        EXPECT_EQ(Look(C.Text.left(C.Text.size() - 4) + QStringLiteral("zzzz")), Whole) << "the end shows";
        EXPECT_NE(Look(QStringLiteral("zzzz") + C.Text.mid(4)), Whole) << "the start is cut";
    }
}

// A row shows a whole line of the font its cells are drawn in (bold included: the main grid draws
// changed and untranslated messages bold), and the title row a whole line of the title font, whatever
// fixed height the form asked for; markup fonts grow their rows on screen.
TEST(GridPaint, RowsAndTitlesHoldAWholeLineOfTheirFont)
{
    for (const int Points : {6, 10, 16, 24}) {
        SCOPED_TRACE(Points);
        TPainted_Grid Painted;
        TZelGrid &Grid = Painted.Grid;
        QFont Font = Grid.font();
        Font.setPointSize(Points);
        Grid.setFont(Font);
        Grid.SetColHeaderFont(Graphics::TFont(Font));
        Grid.SetDefaultRowHeight(17);
        Grid.SetColHeaderHeight(17);
        QFont Bold = Font;
        Bold.setBold(true);
        const int Line = QFontMetrics(Bold).height() + 3, Title_Line = QFontMetrics(Font).height() + 1;
        Painted.Shot();
        for (int R = 1; R < Grid.RowCount(); ++R)
            EXPECT_GE(Grid.RowHeights(R), Line) << R;
        EXPECT_GE(Grid.RowHeights(0), Title_Line);
        // A font that fits keeps the height asked for.
        if (Line + 1 <= 17) {
            EXPECT_EQ(Grid.RowHeights(1), 17);
        }
    }
    TPainted_Grid Painted;
    TZelGrid &Grid = Painted.Grid;
    Grid.SetCells(2, 3, "<f_size 24>gypsy");
    Grid.SetCells(2, 0, "<f_size 20>Tly");
    Painted.Shot();
    QFont Big = Grid.font();
    Big.setPointSize(24);
    EXPECT_GE(Grid.RowHeights(3), QFontMetrics(Big).height() + 3);
    EXPECT_LT(Grid.RowHeights(2), QFontMetrics(Big).height());
    Big.setPointSize(20);
    EXPECT_GE(Grid.RowHeights(0), QFontMetrics(Big).height() + 1);
}

TEST(GridPaint, AutomaticRowHeightFitsOnlyTheRowsOnScreen)
{
    TZelGrid Grid;
    Grid.resize(300, 200);
    Grid.SetColCount(2);
    Grid.SetRowCount(1000);
    Grid.SetColWidths(1, 120);
    const QString Long = "a text that needs several lines in a narrow column";
    for (int R = 1; R < 1000; ++R)
        Grid.SetCells(1, R, Long);
    Grid.SetAutoRowHeight(true);
    Grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    Grid.grab();
    const int Fitted = Grid.RowHeights(1);
    EXPECT_GT(Fitted, 2 * Grid.DefaultRowHeight());
    EXPECT_EQ(Grid.RowHeights(900), Grid.DefaultRowHeight());
    Grid.SetTopRow(900);
    Grid.grab();
    EXPECT_EQ(Grid.RowHeights(900), Fitted);

    // Turning it off gives rows from the top row on their default height again.
    Grid.SetAutoRowHeight(false);
    EXPECT_EQ(Grid.RowHeights(900), Grid.DefaultRowHeight());
}

TEST(GridPaint, CellTextHeightAndAdjustingARow)
{
    TZelGrid Grid;
    Grid.SetColCount(3);
    Grid.SetRowCount(3);
    Grid.SetColWidths(1, 60);
    Grid.SetCells(1, 1, "one two three four five six seven");
    EXPECT_EQ(Grid.Cell_Text_Height(2, 1), Grid.DefaultRowHeight());
    const int Needed = Grid.Cell_Text_Height(1, 1);
    EXPECT_GT(Needed, Grid.DefaultRowHeight());
    // Measuring with a margin leaves less room, so more lines.
    Grid.MeasureMargin = 30;
    EXPECT_GT(Grid.Cell_Text_Height(1, 1), Needed);
    Grid.MeasureMargin = 500;  // too large: taken as 0
    EXPECT_EQ(Grid.Cell_Text_Height(1, 1), Needed);
    EXPECT_EQ(Grid.MeasureMargin, 0);

    Grid.Adjust_Row_Height(1, true);
    EXPECT_EQ(Grid.RowHeights(1), Needed);
    Grid.Adjust_Row_Height(1, false);
    EXPECT_EQ(Grid.RowHeights(1), Grid.DefaultRowHeight());
}

// A long text in a row whose height follows its text, served by a source that counts what it hands
// out: fitting the row, painting it and resizing the grid read what the cell can show, never the
// whole text, in every shape a long text takes.
TEST(GridPaint, ALongTextIsReadNoFurtherThanItsCellShows)
{
    struct TCase {
        const char *Shape;
        QString Unit;
    };
    const TCase Cases[] = {{"short lines", QStringLiteral("x\\n\n")},
                           {"\\n only", QStringLiteral("\\n")},
                           {"words", QStringLiteral("word ")},
                           {"unbroken", QStringLiteral("aB3x")},
                           {"marked up", QStringLiteral("<b>line of text\n")}};
    for (const TCase &C : Cases) {
        const QString Long = C.Unit.repeated((4 << 20) / C.Unit.size());
        qsizetype Handed = 0;
        int Whole_Reads = 0;
        TZelGrid Grid;
        Grid.resize(600, 400);
        Grid.SetColCount(3);
        Grid.SetRowCount(3);
        Grid.SetColWidths(1, 250);
        Grid.SetColWidths(2, 250);
        Grid.Set_Cell_Source([&](int ACol, qint64, qsizetype Chars) {
            const QString Text = ACol == 1 ? Long : QStringLiteral("short");
            if (Chars < 0 && ACol == 1)
                ++Whole_Reads;
            const QString Part = Chars < 0 ? Text : Text.left(Chars + 1);
            Handed += Part.size();
            return Part;
        });
        Grid.Set_Row_Key(1, 0);
        Grid.SetAutoRowHeight(true);
        Grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
        Grid.grab();
        for (const QSize Size : {QSize(700, 500), QSize(500, 300), QSize(640, 480)}) {
            Grid.resize(Size);
            Grid.grab();
        }
        EXPECT_EQ(Whole_Reads, 0) << C.Shape;
        EXPECT_LT(Handed, Long.size() / 4) << C.Shape << ": characters read of a text of " << Long.size();
        // Its tip is the part read, marked as going on.
        const QString Tip = Grid.Cut_Text(1, 1);
        EXPECT_TRUE(Tip.endsWith(QChar(0x2026))) << C.Shape;
        EXPECT_LT(Tip.size(), Long.size() / 4) << C.Shape;
        if (C.Unit.contains(u'\n')) {
            EXPECT_GT(Grid.RowHeights(1), 2 * Grid.DefaultRowHeight()) << C.Shape << ": the row fits its lines";
        }
    }
}

// Texts longer than their cells: a grid draws them inside the cell, shortened with "…" at their end,
// and shows them whole in the cell's tip; titles keep the interface font whatever font the grid's
// cells take.
#include "controls/drawn_text_support.h"
#include "controls/zel_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

using namespace zelGrid;
using namespace Graphics;

namespace {

const QChar Ellipsis(0x2026);

struct TGrid_Fixture {
    TGrid_Fixture()
    {
        Grid.resize(600, 300);
        Grid.SetColCount(3);
        Grid.SetRowCount(5);
        Grid.Set_Titles({"", "One", "Two"});
        Grid.SetColWidths(1, 120);
        Grid.SetColWidths(2, 120);
    }
    void Show()
    {
        Grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }
    // The part of the grid that paints the cell: its corner, its titles, its row headers or its cells.
    QWidget *Part(int ACol, int ARow)
    {
        if (ARow == 0 && ACol == 0)
            return Grid.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly).value(0);
        if (ARow == 0)
            return Grid.horizontalHeader()->viewport();
        if (ACol == 0)
            return Grid.verticalHeader()->viewport();
        return Grid.viewport();
    }
    QRect Cell_In_Part(int ACol, int ARow)
    {
        QWidget *P = Part(ACol, ARow);
        const QRect R = Grid.CellRect(ACol, ARow);
        return QRect(P->mapFrom(&Grid, R.topLeft()), R.size());
    }
    // The runs drawn in the cell, and whether every one of them lies inside it.
    QStringList Drawn(int ACol, int ARow, bool &Inside)
    {
        const QRectF Cell = Cell_In_Part(ACol, ARow);
        QStringList Texts;
        Inside = true;
        for (const TestSupport::TPlaced_Run &Run : TestSupport::Placed_Runs(Part(ACol, ARow))) {
            if (Run.Text.trimmed().isEmpty() || !Cell.contains(Run.Box.center()))
                continue;
            Texts << Run.Text;
            QRectF Room = Cell;
            if (Run.Clip)
                Room = Room.intersected(*Run.Clip);
            Inside = Inside && Run.Box.left() >= Room.left() - 1 && Run.Box.right() <= Room.right() + 1;
        }
        return Texts;
    }
    // The tip shown with the mouse resting on the cell.
    QString Tip(int ACol, int ARow)
    {
        QWidget *P = Part(ACol, ARow);
        const QPoint At = Cell_In_Part(ACol, ARow).center();
        QHelpEvent Help(QEvent::ToolTip, At, P->mapToGlobal(At));
        QApplication::sendEvent(P, &Help);
        const QString Text = QToolTip::isVisible() ? QToolTip::text() : QString();
        // Put away at once, not after the tip's fading: the next question gets its own answer.
        for (QWidget *W : QApplication::topLevelWidgets())
            if (W->inherits("QTipLabel"))
                W->hide();
        return Text;
    }
    TZelGrid Grid;
};

const QString Long_Text = QStringLiteral("A sentence far too long for the column it stands in");
const QString Arabic_Text = QStringLiteral("جملة طويلة جدا لا يتسع لها عرض العمود الذي تقف فيه");

}  // namespace

TEST(GridCutText, ATextTooLongForItsCellEndsWithAnEllipsisAndShowsWholeInTheTip)
{
    struct TCase {
        const char *Name;
        int Col, Row;
        QString Whole;
        std::function<void(TZelGrid &)> Set;
    };
    const TCase Cases[] = {
        {"a data cell", 1, 2, Long_Text, [](TZelGrid &G) { G.SetCells(1, 2, Long_Text); }},
        {"a title", 2, 0, Long_Text, [](TZelGrid &G) { G.SetCells(2, 0, Long_Text); }},
        {"the title of the row headers", 0, 0, QStringLiteral("Line number"),
         [](TZelGrid &G) {
             G.SetColWidths(0, 30);
             G.SetCells(0, 0, QStringLiteral("Line number"));
         }},
        {"a right-to-left cell", 1, 1, Arabic_Text,
         [](TZelGrid &G) {
             G.setLayoutDirection(Qt::RightToLeft);
             G.SetCells(1, 1, Arabic_Text);
         }},
        {"two lines in a row of one", 2, 3, QStringLiteral("First\nSecond"),
         [](TZelGrid &G) { G.SetCells(2, 3, QStringLiteral("First\nSecond")); }},
        {"the owner's wrapped text", 1, 3, Long_Text,
         [](TZelGrid &G) {
             G.OnDrawCell = [&G](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState) {
                 if (ACol != 1 || ARow != 3)
                     return;
                 G.Canvas().Fill_Rect(Rect);
                 QRect R = Rect.adjusted(2, 2, -2, -1);
                 G.Canvas().Draw_Text(Long_Text, R, DT_WORDBREAK | DT_NOPREFIX);
             };
         }},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        TGrid_Fixture F;
        C.Set(F.Grid);
        F.Show();
        bool Inside = false;
        const QStringList Drawn = F.Drawn(C.Col, C.Row, Inside);
        ASSERT_FALSE(Drawn.isEmpty());
        // A run of other letters, or of a fallback font, is drawn apart: the runs are judged each.
        const std::string Runs = Drawn.join(u'|').toStdString();
        EXPECT_TRUE(Inside) << Runs;
        EXPECT_TRUE(Drawn.join(QString()).contains(Ellipsis)) << Runs;
        // The letter before "…" may be held in its joined shape by a zero-width joiner.
        for (QString Run : Drawn)
            EXPECT_TRUE(C.Whole.contains(Run.remove(Ellipsis).remove(QChar(0x200D)).trimmed())) << Runs;
        EXPECT_EQ(F.Tip(C.Col, C.Row).toStdString(), C.Whole.toStdString());
    }
}

TEST(GridCutText, ATextThatFitsIsDrawnWholeWithoutATip)
{
    TGrid_Fixture F;
    F.Grid.SetCells(1, 1, QStringLiteral("Short"));
    F.Grid.SetCells(1, 2, Long_Text);
    F.Show();
    bool Inside = false;
    EXPECT_EQ(F.Drawn(1, 1, Inside), QStringList{QStringLiteral("Short")});
    EXPECT_TRUE(Inside);
    EXPECT_EQ(F.Tip(1, 1), QString());
    EXPECT_EQ(F.Tip(2, 0), QString());
    // Widened to hold it, the long text needs no tip any more.
    ASSERT_FALSE(F.Tip(1, 2).isEmpty());
    F.Grid.SetColWidths(1, 500);
    QApplication::processEvents();
    EXPECT_EQ(F.Drawn(1, 2, Inside), QStringList{Long_Text});
    EXPECT_EQ(F.Tip(1, 2), QString());
}

// The titles are the interface's words: a grid whose cells show code in a fixed-width font keeps
// them in the interface font, and a column as wide as its title by that font shows it whole.
TEST(GridCutText, TitlesKeepTheInterfaceFontWhenTheCellsTakeAnother)
{
    TGrid_Fixture F;
    QFont Fixed(QStringLiteral("Courier New"));
    Fixed.setPixelSize(15);
    F.Grid.setFont(Fixed);
    F.Grid.SetCells(1, 0, QStringLiteral("Line No."));
    F.Grid.SetCells(0, 0, QStringLiteral("Index"));
    // Without sort arrows a title has the whole cell but for two pixels each side.
    F.Grid.SetColWidths(1, QFontMetrics(F.Grid.ColHeaderFont()).horizontalAdvance(QStringLiteral("Line No.")) + 6);
    F.Grid.SetColWidths(0, QFontMetrics(F.Grid.RowHeaderFont()).horizontalAdvance(QStringLiteral("Index")) + 6);
    F.Show();
    for (const int Col : {0, 1}) {
        SCOPED_TRACE(Col);
        bool Inside = false;
        const QStringList Drawn = F.Drawn(Col, 0, Inside);
        ASSERT_FALSE(Drawn.isEmpty());
        EXPECT_TRUE(Inside);
        EXPECT_EQ(Drawn.last(), F.Grid.Cells(Col, 0));
        for (const TestSupport::TPlaced_Run &Run : TestSupport::Placed_Runs(F.Part(Col, 0)))
            EXPECT_EQ(Run.Font.family(), QApplication::font().family());
    }
    // With the sort arrows at its end the same title has less room: shortened, and tipped.
    F.Grid.SetAllowSorting(true);
    QApplication::processEvents();
    bool Inside = false;
    EXPECT_TRUE(F.Drawn(1, 0, Inside).join(QString()).contains(Ellipsis));
    EXPECT_EQ(F.Tip(1, 0), QStringLiteral("Line No."));
}

// A short column widened to its texts shows its title (beside the sort arrows) and every text whole,
// in either direction; a column already wide enough keeps its width.
TEST(GridCutText, AColumnWidenedToItsTextsShowsThemWhole)
{
    for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(Direction);
        TGrid_Fixture F;
        F.Grid.setLayoutDirection(Direction);
        F.Grid.SetAllowSorting(true);
        F.Grid.Set_Titles({"", "Enabled", "Two"});
        F.Grid.SetColWidths(1, 20);
        F.Grid.SetCells(1, 1, QStringLiteral("123456"));
        F.Grid.SetCells(1, 2, QStringLiteral("الترويسة"));
        F.Grid.SetCells(2, 1, QStringLiteral("x"));
        F.Grid.Widen_Col_To_Texts(1);
        F.Grid.Widen_Col_To_Texts(2);
        EXPECT_EQ(F.Grid.ColWidths(2), 120);
        F.Show();
        F.Grid.grab();
        for (int Row = 0; Row < 3; ++Row) {
            bool Inside = false;
            const QStringList Drawn = F.Drawn(1, Row, Inside);
            EXPECT_TRUE(Inside) << Row;
            EXPECT_FALSE(Drawn.join(QString()).contains(Ellipsis)) << Row;
            EXPECT_EQ(F.Grid.Cut_Text(1, Row).toStdString(), "") << Row;
        }
    }
}

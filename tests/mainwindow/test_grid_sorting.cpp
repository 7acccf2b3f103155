// Sorting the shown main grid by clicks on the sort arrows of its titles, with every optional column
// on, while its columns can still be moved by dragging a title.
#include "mainwindow/grid_events.h"
#include "loaded_window.h"

#include <QHeaderView>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {
struct Grid_Sorting : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
        Connect_Grid_Events(Form.get());
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // After the first activation, which reads the options.
        Options.Grid.Reference = Options.Grid.Context = Options.Grid.Line_Number = Options.Grid.Text_Length = true;
        Build_Grid_Columns();
        zelGrid::Sort_Descending = false;
        Load(QStringLiteral("mainwindow/sort/columns.po"));
        Select_Grid_Row(1);
    }

    // The entries in the order the grid lists them.
    static std::vector<qint64> Order()
    {
        std::vector<qint64> Entries;
        for (int Row = 1; Row < G()->RowCount(); ++Row)
            Entries.push_back(Entry_Index_Of_Row(Row));
        return Entries;
    }
    // A point of a title in the window, scrolled into view first; X from the title's right edge.
    QPoint Title_Point(qint64 Col, int From_Right = -1) const
    {
        const QRect Viewport = G()->viewport()->geometry();
        QRect R = G()->CellRect(int(Col), 0);
        if (R.isEmpty() || R.right() > Viewport.right() || R.left() < Viewport.left()) {
            G()->SetLeftCol(int(Col));
            R = G()->CellRect(int(Col), 0);
        }
        EXPECT_FALSE(R.isEmpty());
        const QPoint P(From_Right < 0 ? R.center().x() : R.right() - From_Right, R.center().y());
        return G()->mapTo(Form.get(), P);
    }
    // The user clicks the sort arrows near the title's right end.
    void Click_Arrows(qint64 Col) const
    {
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Title_Point(Col, 8));
    }
};
}  // namespace

TEST_F(Grid_Sorting, a_click_on_each_titles_arrows_sorts_and_a_second_reverses)
{
    struct Case {
        const char *Name;
        qint64 (*Col)();
        std::vector<qint64> Ascending;
    };
    // Each column's order differs from the one the previous click left.
    const Case Cases[] = {
        {"source", Grid_Col_Source, {2, 3, 1, 4}}, {"translation", Grid_Col_Translation, {2, 3, 4, 1}},
        {"line", Grid_Col_Line, {1, 2, 3, 4}},     {"reference", Grid_Col_Reference, {2, 4, 3, 1}},
        {"length", Grid_Col_Length, {4, 2, 1, 3}}, {"context", Grid_Col_Context, {3, 2, 1, 4}},
        {"index", Grid_Col_Index, {1, 2, 3, 4}},
    };
    ASSERT_EQ(G()->ColCount(), 8);
    Goto_Entry(3);
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_GE(C.Col(), 1);
        Click_Arrows(C.Col());
        EXPECT_EQ(Order(), C.Ascending);
        Click_Arrows(C.Col());
        EXPECT_EQ(Order(), std::vector<qint64>(C.Ascending.rbegin(), C.Ascending.rend()));
        EXPECT_EQ(Current_Index, 3) << "the entry shown stays";
        EXPECT_EQ(Row_Entry(), 3);
    }
}

TEST_F(Grid_Sorting, a_title_dragged_moves_its_column_without_sorting_and_a_click_in_the_middle_does_not_sort)
{
    const qint64 Source = Grid_Col_Source(), Translation = Grid_Col_Translation();
    G()->SetLeftCol(1);
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Title_Point(Source));
    EXPECT_EQ(Order(), (std::vector<qint64>{1, 2, 3, 4}));

    // Dragged from the middle of the source title and let go on the translation title's arrows.
    QWindow *W = Form->windowHandle();
    const QPoint From = Title_Point(Source), To = Title_Point(Translation, 8);
    QTest::mousePress(W, Qt::LeftButton, {}, From);
    for (int Step = 1; Step <= 10; ++Step)
        QTest::mouseMove(W, From + (To - From) * Step / 10);
    QTest::mouseRelease(W, Qt::LeftButton, {}, To);
    EXPECT_EQ(Grid_Col_Translation(), Source);
    EXPECT_EQ(Grid_Col_Source(), Translation);
    EXPECT_EQ(G()->Cells(int(Translation), 1), QStringLiteral("Cherry pie"));
    EXPECT_EQ(Order(), (std::vector<qint64>{1, 2, 3, 4}));

    // The moved column sorts in its new place.
    Click_Arrows(Grid_Col_Source());
    EXPECT_EQ(Order(), (std::vector<qint64>{2, 3, 1, 4}));
}

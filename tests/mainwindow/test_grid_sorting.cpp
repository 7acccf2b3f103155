// Sorting the shown main grid by clicks on the sort arrows of its titles, with every optional column
// on, while its columns can still be moved by dragging a title.
#include "sort_window.h"

#include <QWindow>

#include <vector>

namespace {
struct Grid_Sorting : Sort_Window {
    void SetUp() override
    {
        Sort_Window::SetUp();
        Show_Sort_Catalog();
    }
    // A point of a title in the window.
    QPoint Title_Point(qint64 Col, int From_Right = -1) const
    {
        return G()->mapTo(Form.get(), Title_Grid_Point(Col, From_Right));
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
    ASSERT_EQ(G()->ColCount(), 8);
    Goto_Entry(3);
    for (const Sort_Case &C : Sort_Cases) {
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

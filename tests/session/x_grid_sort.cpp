// The main grid's titles clicked and dragged with the X server's own pointer (xdotool), run by
// under_x.sh: every sortable column sorts by a click on its arrows, and a dragged title still
// moves its column.
#include "mainwindow/sort_window.h"
#include "session/x_tools.h"

#include <QGuiApplication>
#include <QTest>

#include <vector>

namespace {
struct X_Grid_Sort : Sort_Window {
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
        TARNELO_NEED_TOOL("xdotool");
        Sort_Window::SetUp();
        Form->resize(1400, 700);
        Form->move(0, 0);
        Show_Sort_Catalog();
    }
    // A point of a title on the screen.
    static QPoint Title_Point(qint64 Col, int From_Right = -1)
    {
        return G()->mapToGlobal(Title_Grid_Point(Col, From_Right));
    }
    // No --sync: it waits for a move that never comes when the pointer stands there already.
    static QStringList Move_To(QPoint P)
    {
        return {QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y())};
    }
    static void Click(QPoint P) { X_Tools::Xdotool(Move_To(P) << QStringLiteral("click") << QStringLiteral("1")); }
    static bool Order_Becomes(const std::vector<qint64> &Expected)
    {
        return QTest::qWaitFor([&] { return Order() == Expected; }, 60000);
    }
};
}  // namespace

TEST_F(X_Grid_Sort, every_title_sorts_by_a_click_on_its_arrows_and_a_second_click_reverses)
{
    ASSERT_EQ(G()->ColCount(), 8);
    for (const Sort_Case &C : Sort_Cases) {
        SCOPED_TRACE(C.Name);
        Click(Title_Point(C.Col(), 8));
        EXPECT_TRUE(Order_Becomes(C.Ascending));
        Click(Title_Point(C.Col(), 8));
        EXPECT_TRUE(Order_Becomes(std::vector<qint64>(C.Ascending.rbegin(), C.Ascending.rend())));
    }
}

TEST_F(X_Grid_Sort, a_dragged_title_moves_its_column_and_sorts_nothing)
{
    const qint64 Source = Grid_Col_Source(), Translation = Grid_Col_Translation();
    G()->SetLeftCol(1);
    const QPoint From = Title_Point(Source), To = Title_Point(Translation, 8);
    QStringList Drag = Move_To(From) << QStringLiteral("mousedown") << QStringLiteral("1");
    for (int Step = 1; Step <= 10; ++Step)
        Drag << Move_To(From + (To - From) * Step / 10);
    X_Tools::Xdotool(Drag << QStringLiteral("mouseup") << QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid_Col_Source() == Translation; }, 60000));
    EXPECT_EQ(Grid_Col_Translation(), Source);
    EXPECT_EQ(Order(), (std::vector<qint64>{1, 2, 3, 4}));
}

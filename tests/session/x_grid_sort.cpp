// The main grid's titles clicked and dragged with the X server's own pointer (xdotool), run by
// under_x.sh: every sortable column sorts by a click on its arrows, and a dragged title still
// moves its column.
#include "mainwindow/grid_events.h"
#include "mainwindow/loaded_window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <vector>

namespace {
struct X_Grid_Sort : Loaded_Window {
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
        TARNELO_NEED_TOOL("xdotool");
        Loaded_Window::SetUp();
        Connect_Grid_Events(Form.get());
        Form->resize(1400, 700);
        Form->move(0, 0);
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

    static std::vector<qint64> Order()
    {
        std::vector<qint64> Entries;
        for (int Row = 1; Row < G()->RowCount(); ++Row)
            Entries.push_back(Entry_Index_Of_Row(Row));
        return Entries;
    }
    // A point of a title on the screen, scrolled into view first; X from the title's right edge.
    static QPoint Title_Point(qint64 Col, int From_Right = -1)
    {
        const QRect Viewport = G()->viewport()->geometry();
        QRect R = G()->CellRect(int(Col), 0);
        if (R.isEmpty() || R.right() > Viewport.right() || R.left() < Viewport.left()) {
            G()->SetLeftCol(int(Col));
            R = G()->CellRect(int(Col), 0);
        }
        EXPECT_FALSE(R.isEmpty());
        return G()->mapToGlobal(QPoint(From_Right < 0 ? R.center().x() : R.right() - From_Right, R.center().y()));
    }
    // xdotool's commands, run while this program goes on handling what the server sends it.
    static void Xdotool(const QStringList &Args)
    {
        QProcess Tool;
        Tool.start(QStringLiteral("xdotool"), Args);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Tool.state() == QProcess::NotRunning; }, 10000));
        ASSERT_EQ(Tool.exitCode(), 0) << Tool.readAllStandardError().toStdString();
    }
    // No --sync: it waits for a move that never comes when the pointer stands there already.
    static QStringList Move_To(QPoint P)
    {
        return {QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y())};
    }
    static void Click(QPoint P) { Xdotool(Move_To(P) << QStringLiteral("click") << QStringLiteral("1")); }
    static bool Order_Becomes(const std::vector<qint64> &Expected)
    {
        return QTest::qWaitFor([&] { return Order() == Expected; }, 5000);
    }
};
}  // namespace

TEST_F(X_Grid_Sort, every_title_sorts_by_a_click_on_its_arrows_and_a_second_click_reverses)
{
    struct Case {
        const char *Name;
        qint64 (*Col)();
        std::vector<qint64> Ascending;
    };
    const Case Cases[] = {
        {"source", Grid_Col_Source, {2, 3, 1, 4}}, {"translation", Grid_Col_Translation, {2, 3, 4, 1}},
        {"line", Grid_Col_Line, {1, 2, 3, 4}},     {"reference", Grid_Col_Reference, {2, 4, 3, 1}},
        {"length", Grid_Col_Length, {4, 2, 1, 3}}, {"context", Grid_Col_Context, {3, 2, 1, 4}},
        {"index", Grid_Col_Index, {1, 2, 3, 4}},
    };
    ASSERT_EQ(G()->ColCount(), 8);
    for (const Case &C : Cases) {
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
    Xdotool(Drag << QStringLiteral("mouseup") << QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid_Col_Source() == Translation; }, 5000));
    EXPECT_EQ(Grid_Col_Translation(), Source);
    EXPECT_EQ(Order(), (std::vector<qint64>{1, 2, 3, 4}));
}

// The shown main window with every optional column on and a catalog whose columns each sort in
// their own order: the grid's title clicks, offscreen and under a real X server.
#pragma once

#include "mainwindow/grid_events.h"
#include "mainwindow/loaded_window.h"

#include <QTest>

#include <vector>

struct Sort_Window : Loaded_Window {
    struct Sort_Case {
        const char *Name;
        qint64 (*Col)();
        std::vector<qint64> Ascending;
    };
    // Each column's order differs from the one the previous click left.
    static inline const Sort_Case Sort_Cases[] = {
        {"source", Grid_Col_Source, {2, 3, 1, 4}}, {"translation", Grid_Col_Translation, {2, 3, 4, 1}},
        {"line", Grid_Col_Line, {1, 2, 3, 4}},     {"reference", Grid_Col_Reference, {2, 4, 3, 1}},
        {"length", Grid_Col_Length, {4, 2, 1, 3}}, {"context", Grid_Col_Context, {3, 2, 1, 4}},
        {"index", Grid_Col_Index, {1, 2, 3, 4}},
    };

    void Show_Sort_Catalog()
    {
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

    // A point of a title in the grid, scrolled into view first; X from the title's right edge.
    static QPoint Title_Grid_Point(qint64 Col, int From_Right = -1)
    {
        const QRect Viewport = G()->viewport()->geometry();
        QRect R = G()->CellRect(int(Col), 0);
        if (R.isEmpty() || R.right() > Viewport.right() || R.left() < Viewport.left()) {
            G()->SetLeftCol(int(Col));
            R = G()->CellRect(int(Col), 0);
        }
        EXPECT_FALSE(R.isEmpty());
        return QPoint(From_Right < 0 ? R.center().x() : R.right() - From_Right, R.center().y());
    }
};

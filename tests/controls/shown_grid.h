// A grid shown on its own for the grid tests.
#pragma once
#include "controls/zel_grid.h"

#include <QTest>
#include <gtest/gtest.h>

// A shown grid of Cols columns and Rows rows, one of each fixed: titles "T1".. and cells
// "c<col>r<row>".
struct TShown_Grid_Base {
    TShown_Grid_Base(int Cols, int Rows)
    {
        Grid.resize(500, 300);
        Grid.SetColCount(Cols);
        Grid.SetRowCount(Rows);
        for (int C = 1; C < Cols; ++C)
            Grid.SetCells(C, 0, QStringLiteral("T%1").arg(C));
        for (int R = 1; R < Rows; ++R)
            for (int C = 1; C < Cols; ++C)
                Grid.SetCells(C, R, QStringLiteral("c%1r%2").arg(C).arg(R));
        Grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }
    zelGrid::TZelGrid Grid;
};

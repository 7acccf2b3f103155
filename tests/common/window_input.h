// Keys and clicks given to a shown window as the window system gives them: to the window, which
// hands them to its focus or to the control under the pointer, so the window's own key and mouse
// rules see them first.
#pragma once
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace Window_Input {
// Each character typed as a key on the window.
inline void Type(QWidget *Window, const QString &Text)
{
    for (const QChar C : Text)
        QTest::keyClick(Window->windowHandle(), C.toLatin1());
}

// A left click at a point of the control, given to its window.
inline void Click(QWidget *Target, QPoint At)
{
    QWidget *Window = Target->window();
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, Target->mapTo(Window, At));
}

// A left click in the middle of the control.
inline void Click(QWidget *Target) { Click(Target, Target->rect().center()); }

// A left click in the middle of a grid's cell.
template <class TGrid>
void Click_Cell(TGrid *Grid, int Col, int Row)
{
    Click(Grid, Grid->CellRect(Col, Row).center());
}

// The window shown and the active one.
inline void Activate(QWidget *Window)
{
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
}
}  // namespace Window_Input

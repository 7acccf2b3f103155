// Tfrm_TipWindow: the light-yellow tip the main grid shows over its comment pictures, near the mouse
// and without taking the focus; and the two routines the grid calls to show and hide it.
#pragma once
#include "controls/zel_label.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class Tfrm_TipWindow : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_TipWindow(QWidget *Owner = nullptr);

    TZelLabel *lbl = nullptr;

    // Shows Text at the screen point (X, Y) unless the tip is already visible.
    void Show_Tip(const QString &Text, qint64 X, qint64 Y, bool RightToLeft);
    void Hide_Tip();
    void Show() { show(); }
    void lblMouseEnter() { Hide_Tip(); }
    void FormMouseLeave() { Hide_Tip(); }

protected:
    void leaveEvent(QEvent *Event) override;
};

// Where a tip of size Tip goes for the point P on a screen of size Screen: below the point (left of it
// for right to left), above it when it would leave the bottom, and 10 pixels inside the right edge.
QRect Tip_Placement(QSize Tip, QPoint P, bool RightToLeft, QSize Screen);

// The tip window shows Text when it is not visible already.
void Show_Tip_Window(const QString &Text, qint64 X, qint64 Y, bool RightToLeft);
// The grid's own hint goes too.
void Hide_Tip_Window();

// The one tip window (created by the program block).
extern Tfrm_TipWindow *frm_TipWindow;

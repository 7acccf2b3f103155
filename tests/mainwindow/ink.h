// The ink an editor lays on the screen for a run of its text: what the user sees of its colours.
#pragma once
#include "controls/zel_rich_edit.h"

#include <QImage>
#include <QTextCursor>

struct TInk {
    int Inked = 0;  // pixels clearly darker than the paper
    int Blue = 0;   // of those, the ones drawn in blue
};

// The editor drawn now; the pixels of the line box of characters Start .. Start + Length.
inline TInk Ink_Of(TZelRichEdit *Editor, int Start, int Length)
{
    QTextCursor C(Editor->document());
    C.setPosition(Start);
    const QRect From = Editor->cursorRect(C);
    C.setPosition(Start + Length);
    const QRect To = Editor->cursorRect(C);
    const QImage Shown = Editor->viewport()->grab().toImage();
    const qreal Ratio = Shown.devicePixelRatio();
    TInk Ink;
    for (int Y = From.top(); Y <= From.bottom(); ++Y)
        for (int X = qMin(From.left(), To.left()) + 1; X < qMax(From.left(), To.left()); ++X) {
            const QColor P = Shown.pixelColor(QPoint(X, Y) * Ratio);
            if (qMin(P.red(), qMin(P.green(), P.blue())) > 200)
                continue;
            ++Ink.Inked;
            Ink.Blue += P.blue() - qMax(P.red(), P.green()) > 60;
        }
    return Ink;
}

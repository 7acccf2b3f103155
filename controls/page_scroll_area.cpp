// The page area that scrolls only on a screen too short for its page.
#include "controls/page_scroll_area.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

TPage_Scroll_Area::TPage_Scroll_Area(QWidget *Page, int Reserve, QWidget *Parent)
    : QScrollArea(Parent), FReserve(Reserve)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own: Tab goes to the page's fields, and the area scrolls to the one focused.
    // Every part of a page is so reachable by keys when the page holds a focus stop beside it.
    setFocusPolicy(Qt::NoFocus);
    // The window's own background shows through, as without the area.
    viewport()->setAutoFillBackground(false);
    setWidget(Page);
    Page->setAutoFillBackground(false);
    Page->installEventFilter(this);
    // Whatever brings the focus to a control of the page (Tab from outside it, a page key, a click,
    // the window's own code) brings the control into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        if (Now && widget() && widget()->isAncestorOf(Now) && Now->isVisible())
            ensureWidgetVisible(Now);
    });
}

bool TPage_Scroll_Area::eventFilter(QObject *Watched, QEvent *Event)
{
    // The area's own hints follow the page's; without this the window keeps the room it first gave.
    if (Watched == widget() && Event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(Watched, Event);
}

QSize TPage_Scroll_Area::Bounded(QSize Page) const
{
    const QScreen *S = screen() ? screen() : QGuiApplication::primaryScreen();
    const int Room = S ? S->availableGeometry().height() - FReserve : Page.height();
    if (Page.height() <= Room)
        return Page;
    // Short of room: the page scrolls, beside its scroll bar.
    return {Page.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), qMax(0, Room)};
}

QSize TPage_Scroll_Area::sizeHint() const
{
    return widget() ? Bounded(widget()->sizeHint().expandedTo(widget()->minimumSizeHint())) : QScrollArea::sizeHint();
}

QSize TPage_Scroll_Area::minimumSizeHint() const
{
    return widget() ? Bounded(widget()->minimumSizeHint()) : QScrollArea::minimumSizeHint();
}

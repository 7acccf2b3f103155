// A window's page area that fits the screen: it asks for its page's whole size where the screen has
// room for it, and where it has not, for no more height than the screen's work area less what the
// rest of the window takes; the page then scrolls and the window still opens wholly on the screen.
// The page follows the focus: the control that takes it scrolls into view.
#pragma once
#include <QScrollArea>

class TPage_Scroll_Area : public QScrollArea {
public:
    // Reserve: the height the window needs besides the page (its frame, buttons and margins).
    TPage_Scroll_Area(QWidget *Page, int Reserve, QWidget *Parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A page whose needs change (its texts filled in as the window shows, another language) asks
    // the window for room again through the area.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QSize Bounded(QSize Page) const;

    int FReserve;
};

// Keys every window answers alike: Enter on a focused button, Shift+F10 for the context menu, the
// page keys of a window with pages.
#include "foundation/ui/window_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace uCommon {
namespace {
// A button Enter presses where Qt leaves the key to others: Qt presses only a dialog's default
// button and buttons that take Enter of their own (autoDefault), and a tool button never.
QAbstractButton *Pressed_By_Enter(QObject *watched)
{
    if (auto *push = qobject_cast<QPushButton *>(watched))
        return push->autoDefault() || push->isDefault() ? nullptr : push;
    return qobject_cast<QToolButton *>(watched);
}

// The menu key's event, as Qt makes it for the focused control: at its caret or current item.
bool Open_Context_Menu(QWidget *control, Qt::KeyboardModifiers modifiers)
{
    if (!control->isEnabled())
        return false;
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), modifiers);
    QApplication::sendEvent(control, &menu);
    return true;
}

const char *const Page_Keys_Name = "tarnelo_page_keys";

// The pages a window gave for its page keys.
class TPage_Keys : public QObject {
public:
    TPage_Keys(QWidget *Window, std::function<void(int)> Step) : QObject(Window), Step(std::move(Step))
    {
        setObjectName(QLatin1String(Page_Keys_Name));
    }
    const std::function<void(int)> Step;
};

TPage_Keys *Page_Keys_Of(const QWidget *Window)
{
    return dynamic_cast<TPage_Keys *>(
        Window->findChild<QObject *>(QLatin1String(Page_Keys_Name), Qt::FindDirectChildrenOnly));
}

// +1 for a key to the next page, -1 for one to the page before, 0 for any other key.
int Page_Step(const QKeyEvent *Key)
{
    if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::ControlModifier)
        return 0;
    switch (Key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_PageDown:
        return Key->modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        return -1;
    default:
        return 0;
    }
}

// The next enabled tab of the tab widget, as its own Ctrl+Tab would show it.
void Step_Tabs(QTabWidget *Tabs, int Step)
{
    const int Count = Tabs->count();
    for (int Tried = 1; Tried < Count; ++Tried) {
        const int At = ((Tabs->currentIndex() + Step * Tried) % Count + Count) % Count;
        if (Tabs->isTabEnabled(At) && Tabs->isTabVisible(At)) {
            Tabs->setCurrentIndex(At);
            break;
        }
    }
    // The control that had the focus went with its page.
    const QWidget *Focus = Tabs->window()->focusWidget();
    if (!Focus || !Focus->isVisible())
        Tabs->tabBar()->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// A page key on the focused control of a window with pages switches the page: true when it did.
bool Switch_Page(QWidget *Control, int Step)
{
    QWidget *Window = Control->window();
    if (TPage_Keys *Keys = Page_Keys_Of(Window)) {
        Keys->Step(Step);
        return true;
    }
    for (QWidget *W = Control; W && W != Window; W = W->parentWidget())
        if (auto *Tabs = qobject_cast<QTabWidget *>(W); Tabs && Tabs->count() > 1) {
            Step_Tabs(Tabs, Step);
            return true;
        }
    return false;
}

// The control that gets a key sent to its window: the window's focused control, or the window.
bool Takes_Window_Keys(const QWidget *W)
{
    const QWidget *Focus = W->window()->focusWidget();
    return Focus ? W == Focus : W->isWindow();
}

class TWindow_Keys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (const int step = Page_Step(key); step != 0 && watched->isWidgetType() &&
                                              Takes_Window_Keys(static_cast<QWidget *>(watched)))
            return Switch_Page(static_cast<QWidget *>(watched), step);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->hasFocus())
            return Open_Context_Menu(static_cast<QWidget *>(watched), key->modifiers());
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractButton *button = Pressed_By_Enter(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        auto *tool = qobject_cast<QToolButton *>(button);
        if (tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            tool->showMenu();
        else
            button->click();
        return true;
    }
};
}

void Install_Window_Keys()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->installEventFilter(new TWindow_Keys(app));
}

void Take_Page_Keys(QWidget *Window, std::function<void(int Step)> Step)
{
    if (!Has_Page_Keys(Window))
        new TPage_Keys(Window, std::move(Step));
}

bool Has_Page_Keys(const QWidget *Window) { return Page_Keys_Of(Window) != nullptr; }
}

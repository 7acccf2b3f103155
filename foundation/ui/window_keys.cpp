// Keys every window answers alike: Enter on a focused button, Shift+F10 for the context menu.
#include "foundation/ui/window_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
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

class TWindow_Keys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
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
}

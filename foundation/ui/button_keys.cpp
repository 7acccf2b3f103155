// Enter on a button with the focus presses it.
#include "foundation/ui/button_keys.h"

#include <QApplication>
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

class TButton_Keys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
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

void Install_Button_Keys()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->installEventFilter(new TButton_Keys(app));
}
}

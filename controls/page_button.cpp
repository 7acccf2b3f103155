// TPage_Button and how a screen reader hears it.
#include "controls/page_button.h"

#include "foundation/local_text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

TPage_Button::TPage_Button(QWidget *Owner) : QPushButton(Owner) { setCheckable(true); }

namespace {
const char *const Page_Keys_Name = "tarnelo_page_keys";

// The page keys of one window: they reach it when the focused control leaves them unused.
class TPage_Keys : public QObject {
public:
    explicit TPage_Keys(QWidget *Window) : QObject(Window) { setObjectName(QLatin1String(Page_Keys_Name)); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::KeyPress || Watched != parent())
            return false;
        const auto *Key = static_cast<QKeyEvent *>(Event);
        if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
            return false;
        int Step = 0;
        switch (Key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_PageDown:
            Step = Key->modifiers() & Qt::ShiftModifier ? -1 : 1;
            break;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            Step = -1;
            break;
        default:
            return false;
        }
        QList<TPage_Button *> Buttons;
        for (TPage_Button *B : static_cast<QWidget *>(parent())->findChildren<TPage_Button *>())
            if (B->isVisible() && B->isEnabled())
                Buttons << B;
        if (Buttons.isEmpty())
            return false;
        const qsizetype At = std::max<qsizetype>(
            0, std::find_if(Buttons.cbegin(), Buttons.cend(), [](const TPage_Button *B) { return B->isChecked(); }) -
                   Buttons.cbegin());
        TPage_Button *Next = Buttons.at((At + Step + Buttons.size()) % Buttons.size());
        Next->click();
        Next->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};
}  // namespace

void TPage_Button::showEvent(QShowEvent *Event)
{
    QPushButton::showEvent(Event);
    QWidget *Window = window();
    if (!Window->findChild<QObject *>(QLatin1String(Page_Keys_Name), Qt::FindDirectChildrenOnly))
        Window->installEventFilter(new TPage_Keys(Window));
}

namespace {
class TPage_Tab_Accessible : public QAccessibleWidget {
public:
    explicit TPage_Tab_Accessible(TPage_Button *Button) : QAccessibleWidget(Button, QAccessible::PageTab) {}

    QString text(QAccessible::Text Kind) const override
    {
        QString Text = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && Text.isEmpty())
            Text = uLocal::Caption_Text(Button()->text()).trimmed();
        return Text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.selectable = true;
        State.selected = Button()->isChecked();
        return State;
    }
    QStringList actionNames() const override
    {
        QStringList Names = QAccessibleWidget::actionNames();
        if (Button()->isEnabled())
            Names.prepend(pressAction());
        return Names;
    }
    void doAction(const QString &Name) override
    {
        if (Name == pressAction() && Button()->isEnabled())
            Button()->click();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    TPage_Button *Button() const { return static_cast<TPage_Button *>(widget()); }
};

QAccessibleInterface *Page_Tab_Accessible(const QString &Class_Name, QObject *Object)
{
    auto *Button = qobject_cast<TPage_Button *>(Object);
    return Button && Class_Name == QLatin1String(TPage_Button::staticMetaObject.className())
               ? new TPage_Tab_Accessible(Button)
               : nullptr;
}
}  // namespace

static void Install_Page_Tab_Accessible() { QAccessible::installFactory(&Page_Tab_Accessible); }
Q_COREAPP_STARTUP_FUNCTION(Install_Page_Tab_Accessible)

// TPage_Button and how a screen reader hears it.
#include "controls/page_button.h"

#include "foundation/local_text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

TPage_Button::TPage_Button(QWidget *Owner) : QPushButton(Owner) { setCheckable(true); }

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

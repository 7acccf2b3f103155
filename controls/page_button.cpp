// TPage_Button and how a screen reader hears it.
#include "controls/page_button.h"

#include "foundation/local_text.h"
#include "foundation/ui/window_keys.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>

TPage_Button::TPage_Button(QWidget *Owner) : QPushButton(Owner)
{
    setCheckable(true);
    // Only the shown page's button is a stop of Tab; the others are reached by the arrows and the
    // page keys. Qt moves the stop to a button of a group only when that button takes the focus.
    connect(this, &QAbstractButton::toggled, this, [this](bool On) {
        if (!On || !parentWidget())
            return;
        for (TPage_Button *B : parentWidget()->findChildren<TPage_Button *>(Qt::FindDirectChildrenOnly))
            B->setFocusPolicy(B == this ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

namespace {
// The pages of a window whose page buttons work as tabs: the next enabled, shown button's, round the ends.
void Step_Pages(QWidget *Window, int Step)
{
    QList<TPage_Button *> Buttons;
    for (TPage_Button *B : Window->findChildren<TPage_Button *>())
        if (B->isVisible() && B->isEnabled())
            Buttons << B;
    if (Buttons.isEmpty())
        return;
    const qsizetype At = std::max<qsizetype>(
        0, std::find_if(Buttons.cbegin(), Buttons.cend(), [](const TPage_Button *B) { return B->isChecked(); }) -
               Buttons.cbegin());
    TPage_Button *Next = Buttons.at((At + Step + Buttons.size()) % Buttons.size());
    Next->click();
    Next->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
}  // namespace

void TPage_Button::showEvent(QShowEvent *Event)
{
    QPushButton::showEvent(Event);
    QWidget *Window = window();
    uCommon::Take_Page_Keys(Window, [Window](int Step) { Step_Pages(Window, Step); });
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

// A tab bar's tabs as a screen reader hears them: focused only when they are.
#include "foundation/ui/reader_parts.h"

#include "foundation/local_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace uCommon {
namespace {
// One tab of a tab bar: selected when current, focused only when its bar has the focus too.
class TTab_Accessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The tab is known by its position on the bar, so it speaks for whatever tab stands at that
    // index when asked.
    TTab_Accessible(QTabBar *bar, int index) : bar(bar), index(index) {}

    // The QPointer turns null when the bar is destroyed, and a bar that shrank leaves the index
    // past its end; every query below checks this first.
    bool isValid() const override { return bar && index < bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name) {
            const QString name = bar->accessibleTabName(index);
            // Its words, without a key an Arabic caption shows after them.
            return !name.isEmpty() ? name : uLocal::Caption_Text(bar->tabText(index)).trimmed();
        }
        return kind == QAccessible::Description ? bar->tabToolTip(index) : QString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar->tabRect(index);
        // tabRect is in the bar's own coordinates, and a reader wants screen coordinates, so the
        // top-left corner is mapped to global and the size kept.
        return QRect(bar->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = index == bar->currentIndex();
        state.focusable = bar->focusPolicy() != Qt::NoFocus;
        // Focus needs both the selection and the bar's focus: with current tab 2 and the focus in
        // an editor, tab 2 is selected and no tab is focused.
        state.focused = state.selected && bar->hasFocus();
        // A tab counts as disabled when either its bar or the tab itself is.
        state.disabled = !bar->isEnabled() || !bar->isTabEnabled(index);
        state.invisible = !bar->isVisible() || !bar->isTabVisible(index);
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is this same object seen through its second base; every other
        // interface type is refused.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Other action names, a dead bar or a disabled tab leave the bar as it is.
        if (name == pressAction() && isValid() && bar->isTabEnabled(index))
            bar->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> bar;
    int index;
};

class TTab_Bar_Accessible : public QAccessibleWidget {
public:
    explicit TTab_Bar_Accessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TTab_Bar_Accessible() override
    {
        // The tab objects were registered by id, so they are deleted through Qt's registry, which
        // also drops their entries.
        for (const auto &[index, id] : tabs)
            QAccessible::deleteAccessibleInterface(id);
    }

    // While the bar has the focus its current tab has it: one object a listener hears focused.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // With a current tab the focus is reported on that tab instead, so the bar drops it; a bar
        // with no tabs (current index -1) keeps Qt's own state.
        if (Bar()->currentIndex() >= 0)
            state.focused = false;
        return state;
    }
    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // Each index gets one object, made on first request and then looked up by id, so a reader
        // sees the same object for a tab across calls; indexOfChild depends on this map.
        if (const auto known = tabs.find(index); known != tabs.end())
            return QAccessible::accessibleInterface(known->second);
        auto *tab = new TTab_Accessible(Bar(), index);
        // The map is mutable because child() is const.
        tabs[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only tabs already handed out through child() can be found; any other object gives -1.
        for (const auto &[index, id] : tabs)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The reader gives screen coordinates, while tabAt wants the bar's.
        const int index = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

private:
    QTabBar *Bar() const { return static_cast<QTabBar *>(widget()); }
    mutable std::map<int, QAccessible::Id> tabs;
};

QAccessibleInterface *Reader_Parts(const QString &class_name, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // Asked before Qt's own factory by the program's own class: Qt's answers for a QTabBar first.
    if (auto *bar = qobject_cast<TTab_Bar *>(w); bar && class_name == QLatin1String("uCommon::TTab_Bar"))
        return new TTab_Bar_Accessible(bar);
    return nullptr;
}
}  // namespace

void TTab_Bar::focusInEvent(QFocusEvent *event)
{
    QTabBar::focusInEvent(event);
    // After the bar's own focus news, which Qt sends once this handler is done.
    QTimer::singleShot(0, this, [this] {
        // Checked again when the timer fires, since the focus may have left or the bar emptied
        // meanwhile; with no reader active nothing is sent.
        if (!QAccessible::isActive() || !hasFocus() || currentIndex() < 0)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        // The event names the current tab by the same index that child() answers for.
        focus.setChild(currentIndex());
        QAccessible::updateAccessibility(&focus);
    });
}

void TTab_Bar::changeEvent(QEvent *event)
{
    QTabBar::changeEvent(event);
    // Other changes get only Qt's own handling.
    if (event->type() != QEvent::LanguageChange)
        return;
    // The names Qt gives them, in its own words for the language now installed.
    if (auto *left = findChild<QToolButton *>(QStringLiteral("ScrollLeftButton"), Qt::FindDirectChildrenOnly))
        left->setAccessibleName(QTabBar::tr("Scroll Left"));
    if (auto *right = findChild<QToolButton *>(QStringLiteral("ScrollRightButton"), Qt::FindDirectChildrenOnly))
        right->setAccessibleName(QTabBar::tr("Scroll Right"));
}

// Qt asks installed factories before its own, which is what lets Reader_Parts claim TTab_Bar ahead
// of the QTabBar answer.
void Install_Reader_Parts() { QAccessible::installFactory(&Reader_Parts); }
}  // namespace uCommon

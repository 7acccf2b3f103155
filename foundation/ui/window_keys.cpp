// The key entry, and the keys every window answers alike: Enter on a focused button, Shift+F10 for
// the context menu, Ctrl+Tab out of an editor, the page keys of a window with pages.
#include "foundation/ui/window_keys.h"

#include "foundation/ui/input_hold.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include <vector>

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

// The menu key's event, as Qt makes it for the focused control: at its caret or current item. A menu
// it opens stands on its first item, as Down would put it there: a listener hears where the keys
// begin, and nothing opens that the user did not ask for.
bool Open_Context_Menu(QWidget *control, Qt::KeyboardModifiers modifiers)
{
    if (!control->isEnabled())
        return false;
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), modifiers);
    const QWidget *before = QApplication::activePopupWidget();
    QApplication::sendEvent(control, &menu);
    auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (opened && opened != before && !opened->activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(opened, &down);
    }
    return true;
}

// The menu key comes from the window system as a context menu event for the window, which Qt hands
// to the focused control; it takes the way Shift+F10 takes. A menu open already keeps it, as does a
// control that holds the keyboard.
bool Menu_Key(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWindowType())
        return false;
    const auto *key = static_cast<QContextMenuEvent *>(event);
    QWidget *control = QApplication::focusWidget();
    if (key->reason() != QContextMenuEvent::Keyboard || !control || QApplication::activePopupWidget() ||
        QWidget::keyboardGrabber() || control->window()->windowHandle() != static_cast<QWindow *>(watched))
        return false;
    Open_Context_Menu(control, key->modifiers());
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
    // A control beside the pages (a button above them): the window's pages, when it shows one set.
    QTabWidget *Shown = nullptr;
    for (QTabWidget *Tabs : Window->findChildren<QTabWidget *>()) {
        if (Tabs->count() < 2 || !Tabs->isVisible() || Tabs->window() != Window)
            continue;
        if (Shown)
            return false;
        Shown = Tabs;
    }
    if (!Shown)
        return false;
    Step_Tabs(Shown, Step);
    return true;
}

// The control that gets a key sent to its window: the window's focused control, or the window.
bool Takes_Window_Keys(const QWidget *W)
{
    const QWidget *Focus = W->window()->focusWidget();
    return Focus ? W == Focus : W->isWindow();
}

// An editor in which Tab types a tab (a translator types tabs) keeps the focus on Tab; Ctrl+Tab
// and Ctrl+Shift+Tab leave it for the next or the previous control, so no editor is a trap for the
// keyboard.
bool Types_Tab(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(w))
        return !edit->tabChangesFocus();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(w))
        return !edit->tabChangesFocus();
    return false;
}

// The control Tab (or Shift+Tab) would go to from w in its window, as Qt chooses it.
QWidget *Next_Tab_Stop(QWidget *from, bool back)
{
    QWidget *window = from->window();
    QWidget *w = from;
    for (;;) {
        w = back ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == from)
            return nullptr;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(window) &&
            w->isEnabled() && w->window() == window)
            return w;
    }
}

bool Leave_Editor(QWidget *editor, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || held != Qt::ControlModifier)
        return false;
    if (!Types_Tab(editor) || !editor->hasFocus())
        return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    if (QWidget *next = Next_Tab_Stop(editor, back))
        next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

const char *const Keys_First_Name = "tarnelo_keys_first";

// The rules every window shares, for a key press.
bool Shared_Rules(QObject *watched, const QKeyEvent *key)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A window without pages leaves Ctrl+Tab to the editor rule below.
    if (const int step = Page_Step(key); step != 0 && Takes_Window_Keys(widget) && Switch_Page(widget, step))
        return true;
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && widget->hasFocus())
        return Open_Context_Menu(widget, key->modifiers());
    if (Leave_Editor(widget, key))
        return true;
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

struct TOwn_Rule {
    QPointer<QObject> Owner;
    TKey_Rule Rule;
};

// The key entry: the one application filter that takes keys, in the order Install_Window_Keys states.
class TKey_Entry : public QObject {
public:
    using QObject::QObject;
    std::vector<TOwn_Rule> Rules;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Input_Hold::Filter(watched, event))
            return true;
        const QEvent::Type type = event->type();
        if (Menu_Key(watched, event))
            return true;
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        // A rule may add or remove rules: it runs on a copy of the list.
        std::erase_if(Rules, [](const TOwn_Rule &R) { return !R.Owner; });
        const std::vector<TOwn_Rule> rules = Rules;
        for (const TOwn_Rule &R : rules)
            if (R.Owner && R.Rule(watched, event))
                return true;
        if (type != QEvent::KeyPress)
            return false;
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window()->property(Keys_First_Name).toBool())
            return false;
        return Shared_Rules(watched, static_cast<QKeyEvent *>(event));
    }
};

TKey_Entry *Entry()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    if (auto *entry = app->findChild<TKey_Entry *>(QStringLiteral("Key_Entry"), Qt::FindDirectChildrenOnly))
        return entry;
    auto *entry = new TKey_Entry(app);
    entry->setObjectName(QStringLiteral("Key_Entry"));
    app->installEventFilter(entry);
    return entry;
}
}

void Install_Window_Keys() { Entry(); }

void Add_Key_Rule(QObject *Owner, TKey_Rule Rule)
{
    if (TKey_Entry *entry = Entry(); entry && Owner)
        entry->Rules.push_back({Owner, std::move(Rule)});
}

void Remove_Key_Rules(QObject *Owner)
{
    if (TKey_Entry *entry = Entry())
        std::erase_if(entry->Rules, [Owner](const TOwn_Rule &R) { return !R.Owner || R.Owner == Owner; });
}

void See_Keys_First(QWidget *Window)
{
    if (Window)
        Window->setProperty(Keys_First_Name, true);
}

void Take_Page_Keys(QWidget *Window, std::function<void(int Step)> Step)
{
    if (!Has_Page_Keys(Window))
        new TPage_Keys(Window, std::move(Step));
}

bool Has_Page_Keys(const QWidget *Window) { return Page_Keys_Of(Window) != nullptr; }
}

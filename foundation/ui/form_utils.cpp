// Window helpers: screen fitting, mirroring and the open-file dialog seam.
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"

#include "foundation/app_path.h"
#include "foundation/ui/reader_parts.h"
#include "foundation/ui/window_keys.h"
#include "foundation/local_text.h"
#include "foundation/ui/file_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include <X11/Xlib.h>
// Xlib's macros would hide Qt's event types of the same names.
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut

namespace uCommon {
namespace {
TOpen_File_Hook &open_file_hook()
{
    static TOpen_File_Hook hook;
    return hook;
}
}

QRect Fit_Rect_In_Area(const QRect &form, const QRect &area)
{
    // Work in coordinates relative to the area, so a work area that does not start at the screen
    // origin (a panel on the left or top, a second monitor) is honoured.
    const int w_area = area.width(), h_area = area.height();
    int left = form.left() - area.left(), top = form.top() - area.top();
    int width = form.width(), height = form.height();
    if (top + height > h_area)
        top = qMax(0, h_area - height - 20);
    if (left + width > w_area)
        left = qMax(0, w_area - width - 5);
    if (left + width > w_area)
        width = w_area - 10;
    if (top + height > h_area - 10 && height > h_area - 10)
        height = h_area - 10;
    left = qMax(0, left);
    top = qMax(0, top);
    return QRect(area.left() + left, area.top() + top, width, height);
}

namespace {
// A frame the window manager has drawn: none until it has, and no width that is not a frame's
// (while a window is being framed, the window system may report a passing one).
bool Plausible(const QMargins &m)
{
    constexpr int widest = 100;
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.left() <= widest &&
           m.top() <= widest && m.right() <= widest && m.bottom() <= widest;
}

QMargins Frame_Of(const QWidget *w)
{
    const QRect inner = w->geometry(), outer = w->frameGeometry();
    const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
    return Plausible(m) ? m : QMargins();
}

// The frame the window manager puts around the form: its own once it has one, else that of another
// framed window, which the same window manager draws alike.
QMargins Frame_Margins(const QWidget *form)
{
    if (form->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = Frame_Of(form);
    if (!own.isNull())
        return own;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w == form || !w->isVisible() || w->windowFlags() & Qt::FramelessWindowHint || !w->windowHandle())
            continue;
        if (const QMargins m = w->windowHandle()->frameMargins(); !m.isNull() && Plausible(m))
            return m;
    }
    return {};
}

QScreen *Screen_Of(const QWidget *form)
{
    return form->screen() ? form->screen() : QGuiApplication::primaryScreen();
}

// Gives the form the outer rectangle wanted, fitted into the area; a form whose layout needs more
// than the area keeps its top left corner in it.
void Put_Outer(QWidget *form, const QRect &wanted, const QRect &area)
{
    const QMargins frame = Frame_Margins(form);
    const QRect fitted = Fit_Rect_In_Area(wanted, area);
    form->resize(fitted.marginsRemoved(frame).size());
    const QRect outer(fitted.topLeft(), form->size().grownBy(frame));
    const QRect kept = Fit_Rect_In_Area(outer, area);
    // Before the window manager has framed a window that exists, its position is that of its inside.
    const bool frame_unknown = Frame_Of(form).isNull() && form->testAttribute(Qt::WA_WState_Created);
    form->move(kept.topLeft() + (frame_unknown ? QPoint(frame.left(), frame.top()) : QPoint()));
}

// A window of its own: not a menu, a tip or a pop-up, which stand at what they belong to.
bool Own_Window(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// A window the program places: its own window, unless the user has given it the whole screen.
bool Placed_By_The_Program(const QWidget *w)
{
    return Own_Window(w) && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The windows last active, the latest first.
QList<QPointer<QWidget>> &Activated()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// A control that shows in a shown window (a page switched to, a pane opened) is named as the
// window's controls were when it showed, once the show handling at hand has set its texts: the
// window is named again after the events now due, once however many of its controls show.
void Name_After_Show(QWidget *form)
{
    static const char *const due = "tarnelo_naming_due";
    if (form->property(due).isValid())
        return;
    form->setProperty(due, true);
    QMetaObject::invokeMethod(
        form,
        [form] {
            form->setProperty(due, QVariant());
            Name_Controls(form);
        },
        Qt::QueuedConnection);
}

// Places every window of the program as it shows, after its own show handling (which may size it)
// and before the window system maps it: over its owner the first time unless its code placed it,
// and always wholly on its screen, never larger than the work area; and names its controls in words.
// Keeps the order in which the windows were active, for a window that opens while none is.
class TWindow_Placement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (Own_Window(w)) {
                Activated().removeAll(w);
                Activated().removeAll(nullptr);
                Activated().prepend(w);
            }
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isWindow() && w->window()->isVisible() && Own_Window(w->window()))
                Name_After_Show(w->window());
            return false;
        }
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        const auto *window = static_cast<QWindow *>(watched);
        const QWidgetList forms = QApplication::topLevelWidgets();
        const auto form = std::find_if(forms.cbegin(), forms.cend(),
                                       [window](const QWidget *w) { return w->windowHandle() == window; });
        if (form != forms.cend()) {
            Place_Window(*form);
            // Every window of its own, a dialog made for one question or one of Qt's own too, is
            // named for a screen reader from the texts its show handling has set.
            if (Own_Window(*form))
                Name_Controls(*form);
        }
        return false;
    }
};

// A window of the program's own that Qt knows only as a plain widget (a tool window beside the main
// window) is a window to a screen reader, as a dialog or a main window is.
QAccessibleInterface *Plain_Window_Accessible(const QString &class_name, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || !Own_Window(w) || class_name != QLatin1String(w->metaObject()->className()))
        return nullptr;
    const QMetaObject *qt_class = w->metaObject();
    while (qt_class && !QByteArray(qt_class->className()).startsWith('Q'))
        qt_class = qt_class->superClass();
    if (qt_class != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

void Install_Window_Handling()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->installEventFilter(new TWindow_Placement(app));
    // After the placing: the key entry sees every event first, a window's show included.
    Install_Window_Keys();
    Install_Reader_Parts();
    QAccessible::installFactory(&Plain_Window_Accessible);
}
}

namespace {
// Where the window system shows the inside of a shown window, in the program's pixels, asked of the X
// server: Qt's record of a window the window manager has moved may lag behind it for long on a
// loaded machine. None on another window system.
std::optional<QPoint> Shown_Position(const QWidget *form)
{
    if (!form->isVisible() || !form->testAttribute(Qt::WA_WState_Created) || !form->windowHandle())
        return std::nullopt;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    // Until the window manager has framed and mapped it, a window stands nowhere yet.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, form->winId(), &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(display, form->winId(), DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    const qreal ratio = form->devicePixelRatioF();
    return QPointF(x / ratio, y / ratio).toPoint();
}
}  // namespace

QRect Outer_Rect(const QWidget *form)
{
    QRect outer =
        Frame_Of(form).isNull() ? form->geometry().marginsAdded(Frame_Margins(form)) : form->frameGeometry();
    if (const std::optional<QPoint> shown = Shown_Position(form))
        outer.translate(*shown - form->geometry().topLeft());
    return outer;
}

void Fit_Form_On_Screen(QWidget *form)
{
    if (!form)
        return;
    if (const QScreen *screen = Screen_Of(form)) {
        const QRect outer = Outer_Rect(form);
        if (Fit_Rect_In_Area(outer, screen->availableGeometry()) != outer)
            Put_Outer(form, outer, screen->availableGeometry());
    }
}

void Fit_To_Layout(QWidget *form, int least_width)
{
    if (!form || !form->layout())
        return;
    form->layout()->activate();
    const QSize hint = form->sizeHint();
    const int width = qMax(least_width, hint.width());
    const int height = form->hasHeightForWidth() ? form->heightForWidth(width) : hint.height();
    form->resize(width, qMax(height, form->minimumSizeHint().height()));
}

void Place_Over_Owner(QWidget *form, const QWidget *owner)
{
    if (!form)
        return;
    if (!owner || !owner->isVisible()) {
        Fit_Form_On_Screen(form);
        return;
    }
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect outer = Outer_Rect(form);
    outer.moveCenter(Outer_Rect(owner).center());
    Put_Outer(form, outer, screen->availableGeometry());
}

QWidget *Working_Window(const QWidget *besides)
{
    if (QWidget *active = QApplication::activeWindow(); active && active != besides && active->isVisible())
        return active;
    for (const QPointer<QWidget> &w : std::as_const(Activated()))
        if (w && w != besides && w->isVisible())
            return w;
    return nullptr;
}

QWidget *Owner_Window(const QWidget *form)
{
    if (!form)
        return nullptr;
    if (const QWidget *parent = form->parentWidget())
        return parent->window();
    if (const QWindow *transient = form->windowHandle() ? form->windowHandle()->transientParent() : nullptr)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == transient)
                return w;
    return Working_Window(form);
}

void Place_Window(QWidget *form)
{
    if (!form || !Placed_By_The_Program(form))
        return;
    static const char *const placed_once = "tarnelo_placed_once";
    const bool first = !form->property(placed_once).toBool();
    form->setProperty(placed_once, true);
    if (first && !form->testAttribute(Qt::WA_Moved))
        Place_Over_Owner(form, Owner_Window(form));
    else
        Fit_Form_On_Screen(form);
}

namespace {
// What the rule named a control last, so a later run knows the name is its own and may change it.
const char *const Rule_Name_Property = "tarnelo_rule_name";
// The form's own name of a control the rule has made distinct.
const char *const Own_Name_Property = "tarnelo_own_name";

int Letter_Count(const QString &text)
{
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }));
}

// A caption as a name: no accelerator marks and no key shown after its words ("(&ح)"), "&&" read
// as "&", no blanks around it, no colon after it.
QString Name_Text(const QString &caption)
{
    QString text = uLocal::Caption_Text(caption).trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QString Words_Or_Empty(const QString &caption)
{
    const QString text = Name_Text(caption);
    return Has_Words(text) ? text : QString();
}

// The caption of the program's own panels and labels, which paint it themselves; none for another
// widget.
std::optional<QString> Caption_Of(const QWidget *w)
{
    const QMetaObject *meta = w->metaObject();
    const int index = meta->indexOfProperty("Caption");
    if (index < 0)
        return std::nullopt;
    return meta->property(index).read(w).toString();
}

// The first label inside a panel, which says what the panel is (the start window's actions).
QString Inner_Label(const QWidget *panel)
{
    for (const QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(child);
        const QString text = label ? label->text() : Caption_Of(child).value_or(QString());
        if (const QString words = Words_Or_Empty(text); !words.isEmpty())
            return words;
    }
    return {};
}

using TLabels = QHash<const QWidget *, const QLabel *>;

// A button's caption as a screen reader reads it without a name of its own: each mark dropped, a
// shown key's letter kept.
QString Read_As_Caption(const QString &caption)
{
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        read += caption.at(i);
    }
    return read;
}

// The name the control needs besides what it shows itself; empty when its own text serves.
QString Wanted_Name(QWidget *w, const TLabels &labels)
{
    const QString hint = Words_Or_Empty(w->toolTip());
    const QString label = labels.contains(w) ? Words_Or_Empty(labels.value(w)->text()) : QString();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = Name_Text(button->text());
        if (Has_Words(text))
            // Read as it stands, unless blanks around it or a key shown after it would be read too.
            return text == Read_As_Caption(button->text()) ? QString() : text;
        return !hint.isEmpty() ? hint : label;
    }
    if (const std::optional<QString> own = Caption_Of(w)) {
        if (const QString caption = Words_Or_Empty(*own); !caption.isEmpty())
            return caption;
        if (!hint.isEmpty())
            return hint;
        return !label.isEmpty() ? label : Inner_Label(w);
    }
    return !label.isEmpty() ? label : hint;
}

// The text field inside an editable box or a spin box is the box to a listener.
QWidget *Box_Of_Field(QWidget *w)
{
    if (!qobject_cast<QLineEdit *>(w))
        return nullptr;
    QWidget *parent = w->parentWidget();
    if (auto *box = qobject_cast<QComboBox *>(parent); box && box->lineEdit() == w)
        return box;
    if (qobject_cast<QAbstractSpinBox *>(parent))
        return parent;
    return nullptr;
}

// What the form named a control itself: a name set since the rule's last one, else the one the
// rule last made distinct from its neighbours' names.
QString Own_Name(const QWidget *w)
{
    const QString name = w->accessibleName();
    if (!name.isEmpty() && name != w->property(Rule_Name_Property).toString())
        return name;
    return w->property(Own_Name_Property).toString();
}

// A note kept on a control while it has a value, and none without.
void Keep_Note(QWidget *w, const char *note, const QString &value)
{
    if (w->property(note).toString() != value || w->property(note).isValid() == value.isEmpty())
        w->setProperty(note, value.isEmpty() ? QVariant() : QVariant(value));
}

// Gives a control the name chosen for it; its own name (the form's) where that is the one chosen.
void Set_Name(QWidget *w, const QString &name, const QString &own)
{
    const bool rule_made = name != own;
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
    Keep_Note(w, Rule_Name_Property, rule_made ? name : QString());
    Keep_Note(w, Own_Name_Property, rule_made ? own : QString());
}

// The layout of the control's parent that holds it, however deep.
QLayout *Layout_Holding(QLayout *layout, const QWidget *w)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(w) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *found = Layout_Holding(layout->itemAt(i)->layout(), w))
            return found;
    return nullptr;
}

// The controls in the control's row: the same row of a grid, or the same horizontal box.
QList<QWidget *> Row_Of(QWidget *w)
{
    QLayout *layout = w->parentWidget() ? Layout_Holding(w->parentWidget()->layout(), w) : nullptr;
    if (!layout)
        return {};
    int row = -1, column = 0, rows = 0, columns = 0;
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->getItemPosition(layout->indexOf(w), &row, &column, &rows, &columns);
    else if (auto *box = qobject_cast<QBoxLayout *>(layout);
             !box || (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
        return {};
    QList<QWidget *> members;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *member = layout->itemAt(i)->widget();
        if (!member || member == w || member->isHidden())
            continue;
        if (row >= 0) {
            int at = 0;
            static_cast<QGridLayout *>(layout)->getItemPosition(i, &at, &column, &rows, &columns);
            if (at > row || at + rows <= row)
                continue;
        }
        members << member;
    }
    return members;
}

// The words around a control that tell it from another of the same name, the nearest first: the
// label of its row (the field a "Browse" button fills, the pane a button belongs to), then the
// caption of each group box, panel, tab page or docked pane it lies in.
QStringList Context_Of(QWidget *w, const QWidget *form, const TLabels &labels)
{
    QStringList words;
    const auto add = [&](const QString &caption) {
        if (const QString text = Words_Or_Empty(caption); !text.isEmpty())
            words << text;
    };
    if (!labels.contains(w))
        for (QWidget *member : Row_Of(w)) {
            if (auto *label = qobject_cast<QLabel *>(member); label && Has_Words(label->text())) {
                add(label->text());
                break;
            }
            if (labels.contains(member)) {
                add(labels.value(member)->text());
                break;
            }
        }
    for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (auto *group = qobject_cast<QGroupBox *>(p))
            add(group->title());
        else if (auto *dock = qobject_cast<QDockWidget *>(p))
            add(dock->windowTitle());
        else if (const std::optional<QString> caption = Caption_Of(p))
            add(*caption);
        if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                add(tabs->tabText(tabs->indexOf(p)));
    }
    return words;
}

QString Folded(const QString &name) { return name.trimmed().toCaseFolded(); }

// A listener hears the kind of a control after its name ("Find, push button"), so only controls of
// one kind can be mistaken for each other.
QString Heard_Key(QWidget *w, const QString &name)
{
    const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    return QString::number(reader ? int(reader->role()) : -1) + u'/' + Folded(name);
}

struct TNaming {
    QWidget *Control;
    QString Own;    // the name the form gave it
    QString Name;   // the name it gets; empty where its own text is read
    QString Heard;  // what a listener hears
};

// Controls of one window and of one kind heard by the same name are told apart by the words around
// each that the others do not share: "Browse, Location" and "Browse, Active TM". A name that is
// distinct stays.
void Make_Distinct(QList<TNaming> &namings, const QWidget *form, const TLabels &labels)
{
    QHash<QString, int> counts;
    for (const TNaming &naming : std::as_const(namings))
        if (!naming.Heard.isEmpty())
            ++counts[Folded(naming.Heard)];
    QHash<QString, QList<qsizetype>> by_name;
    for (qsizetype i = 0; i < namings.size(); ++i)
        if (counts.value(Folded(namings[i].Heard)) > 1)
            by_name[Heard_Key(namings[i].Control, namings[i].Heard)] << i;
    const QString comma = uLocal::Local_Text(QStringLiteral(", "));
    for (const QList<qsizetype> &same : std::as_const(by_name)) {
        if (same.size() < 2)
            continue;
        QList<QStringList> contexts;
        for (const qsizetype i : same) {
            QStringList words;
            for (const QString &word : Context_Of(namings[i].Control, form, labels))
                if (Folded(word) != Folded(namings[i].Heard))
                    words << word;
            contexts << words;
        }
        for (qsizetype k = 0; k < same.size(); ++k) {
            const auto shared = [&](const QString &word) {
                for (qsizetype j = 0; j < same.size(); ++j)
                    if (j != k && std::any_of(contexts[j].cbegin(), contexts[j].cend(),
                                              [&](const QString &other) { return Folded(other) == Folded(word); }))
                        return true;
                return false;
            };
            const auto own = std::find_if_not(contexts[k].cbegin(), contexts[k].cend(), shared);
            if (own == contexts[k].cend())
                continue;
            // "Browse.." is read "Browse" before what tells it apart.
            QString name = namings[same[k]].Heard;
            while (name.endsWith(u'.') || name.endsWith(QChar(0x2026)))
                name.chop(1);
            namings[same[k]].Name = name.trimmed() + comma.trimmed() + u' ' + *own;
        }
    }
}

// A control a listener meets though it takes no focus: a tool button of a bar, a window's corner
// Close, which a screen reader still reads and presses.
bool Pressed_Without_Focus(QWidget *w)
{
    if (w->focusPolicy() != Qt::NoFocus || w->isHidden())
        return false;
    const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    if (!reader)
        return false;
    switch (reader->role()) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

const QLatin1String Window_Rules_Name("tarnelo_window_rules");

class TWindow_Rules : public QObject {
public:
    TWindow_Rules(QWidget *form, TEscape escape) : QObject(form), form(form), escape(escape)
    {
        setObjectName(Window_Rules_Name);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != form)
            return false;
        // After the window's own show handling, which sets its texts.
        if (event->type() == QEvent::ShowToParent && form->isWindow())
            Name_Controls(form);
        // A dialog closes on Escape by its own nature, or keeps the key for what it decided.
        if (event->type() == QEvent::KeyPress && escape == TEscape::Closes && !qobject_cast<QDialog *>(form) &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            form->close();
            return true;
        }
        return false;
    }

private:
    QWidget *form;
    TEscape escape;
};
}

bool Has_Words(const QString &text) { return Letter_Count(uLocal::Remove_Ampersands(text)) >= 2; }

void Keep_Window_Rules(QWidget *form, TEscape escape)
{
    if (!form || form->findChild<QObject *>(Window_Rules_Name, Qt::FindDirectChildrenOnly))
        return;
    form->installEventFilter(new TWindow_Rules(form, escape));
}

void Name_Controls(QWidget *form)
{
    if (!form)
        return;
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    TLabels labels;
    for (QWidget *w : widgets)
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            labels.insert(label->buddy(), label);
    QList<TNaming> namings;
    QList<QWidget *> fields;
    for (QWidget *w : widgets) {
        if (w->window() != form)
            continue;
        // Named as a focus stop is, but only a focus stop must be told from its neighbours.
        if (Pressed_Without_Focus(w)) {
            const QString own = Own_Name(w);
            Set_Name(w, own.isEmpty() ? Wanted_Name(w, labels) : own, own);
            continue;
        }
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (Box_Of_Field(w))
            fields << w;
        // The part that takes its focus (a tab widget's tab bar) is what a listener hears.
        else if (w->focusProxy())
            continue;
        else {
            TNaming naming{w, Own_Name(w), {}, {}};
            naming.Name = naming.Own.isEmpty() ? Wanted_Name(w, labels) : naming.Own;
            naming.Heard = naming.Name;
            if (auto *button = qobject_cast<QAbstractButton *>(w); button && naming.Heard.isEmpty())
                naming.Heard = Read_As_Caption(button->text()).trimmed();
            namings << naming;
        }
    }
    Make_Distinct(namings, form, labels);
    for (const TNaming &naming : std::as_const(namings))
        Set_Name(naming.Control, naming.Name, naming.Own);
    // A field after its box, which is named by now.
    for (QWidget *field : std::as_const(fields)) {
        QWidget *box = Box_Of_Field(field);
        QString name = box->accessibleName();
        if (name.isEmpty())
            name = Wanted_Name(box, labels);
        const QString own = Own_Name(field);
        Set_Name(field, own.isEmpty() ? name : own, own);
    }
    // A box's dropped-down list is a list of its own to a listener, named as its box.
    for (QWidget *w : widgets) {
        auto *box = qobject_cast<QComboBox *>(w);
        if (!box || box->window() != form)
            continue;
        QString name = box->accessibleName();
        if (name.isEmpty())
            name = Wanted_Name(box, labels);
        if (QAbstractItemView *list = box->view(); list && list->accessibleName() != name)
            list->setAccessibleName(name);
    }
}

QHBoxLayout *End_Buttons(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget *button : buttons)
        row->addWidget(button);
    return row;
}

void Tab_Last(QWidget *form, std::initializer_list<QWidget *> buttons)
{
    // Qt moves a control only after one that takes the focus: the last such one of the chain.
    QWidget *last = nullptr;
    for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && std::find(buttons.begin(), buttons.end(), w) == buttons.end())
            last = w;
    for (QWidget *button : buttons) {
        if (last)
            QWidget::setTabOrder(last, button);
        last = button;
    }
}

QString Qt_File_Filter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        // A description that already names its patterns ("Catalogs (*.po)") names them once.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')') && description.lastIndexOf(u'(') > 0)
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        // The type's name in the interface language.
        description = uLocal::Local_Text(description);
        filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString Select_File(const QString &filter)
{
    return Ask_Open_File_Name(nullptr, QString(), Foundation::Get_App_Path(), Qt_File_Filter(filter));
}

QString Ask_Open_File_Name(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (const TOpen_File_Hook &hook = open_file_hook())
        return hook(caption, folder, filter);
    return Run_File_Dialog(parent, caption, folder, filter, QFileDialog::ExistingFile).value(0);
}

void Set_Open_File_Hook(TOpen_File_Hook hook) { open_file_hook() = std::move(hook); }

TOpen_File_Hook Exchange_Open_File_Hook(TOpen_File_Hook hook)
{
    return std::exchange(open_file_hook(), std::move(hook));
}
}

namespace QelUtil {
void Mirror_Anchors(QWidget *parent)
{
    if (!parent)
        return;
    const bool placed_by_hand = !parent->layout();
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        Mirror_Anchors(child);
        if (placed_by_hand)
            child->move(parent->width() - child->x() - child->width(), child->y());
    }
}

void Keep_Splitters_Inside(QWidget *form)
{
    if (!form)
        return;
    for (QSplitter *splitter : form->findChildren<QSplitter *>()) {
        if (splitter->orientation() != Qt::Horizontal)
            continue;
        QMargins margins = splitter->contentsMargins();
        margins.setRight(splitter->isRightToLeft() ? 1 : 0);
        splitter->setContentsMargins(margins);
    }
}

void Set_ListView_Rtl(QWidget *view, bool on)
{
    if (!view)
        return;
    // Headers and other children follow unless they chose a direction of their own.
    view->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(view))
        scroll->viewport()->update();
    view->update();
}
}

// Every program with windows places them so, names them windows and lets Ctrl+Tab leave its editors,
// its test programs too.
static void Install_Window_Handling_At_Start() { uCommon::Install_Window_Handling(); }
Q_COREAPP_STARTUP_FUNCTION(Install_Window_Handling_At_Start)

// The keyboard layout service and its three backends: XKB groups on X11, a kept choice elsewhere, a fake.
#include "controls/keyboard_service.h"

#include "controls/layout_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>

// Xlib defines macros (None, Bool, Status ...) that clash with Qt names, so it comes last.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// A QPointer, so it turns null when the service object is deleted (by its parent, the application,
// or by the functions below), and the next Keyboard_Service() call then creates a platform service
// again.
QPointer<TKeyboard_Service> Current_Service;

// XKB is tried only when a QGuiApplication exists, runs on X11 and has a display. The service
// opens its own connection to that same display by name. Every failure along the way falls back to
// the kept service over the configured layouts.
std::unique_ptr<TKeyboard_Service> Create_Platform_Service()
{
    if (qGuiApp) {
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            if (Display *display = x11->display()) {
                if (auto xkb = TXkb_Keyboard_Service::Open(QByteArray(DisplayString(display))))
                    return xkb;
            }
        }
    }
    return std::make_unique<TKept_Keyboard_Service>(TKept_Keyboard_Service::Configured_Layouts());
}

// Codes whose locale cannot be worked out are dropped, so positions in this list need not match
// the configured codes.
TKeyboard_Layout_List Entries_Of_Codes(const QStringList &codes)
{
    TKeyboard_Layout_List list;
    for (const QString &code : codes) {
        const QString locale = Xkb_Layout_Locale(code);
        if (!locale.isEmpty())
            list.append({code.trimmed(), locale});
    }
    return list;
}

// Trims, then strips one pair of matching quotes, double or single. "\"us,ara\"" becomes us,ara,
// while a lone or mismatched quote stays as it is.
QString Unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}
}

// The event is sent synchronously to this object. Event filters installed on the application see
// events sent to any object, which is how every keyboard component hears it.
void TKeyboard_Service::Notify_Layout_Change()
{
    emit Layout_Changed();
    QEvent event(Keyboard_Layout_Change_Event());
    QCoreApplication::sendEvent(this, &event);
}

// Registered once through the static local, so senders and filters compare against the same type
// for the whole run.
QEvent::Type Keyboard_Layout_Change_Event()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Created on first use and parented to the application, so it is deleted along with it.
TKeyboard_Service &Keyboard_Service()
{
    if (!Current_Service) {
        Current_Service = Create_Platform_Service().release();
        Current_Service->setParent(QCoreApplication::instance());
    }
    return *Current_Service;
}

namespace {
// Swaps in Service and returns the replaced one without deleting it. A nullptr clears the pointer,
// so the next Keyboard_Service() call builds the platform service.
TKeyboard_Service *Exchange_Service(TKeyboard_Service *Service)
{
    TKeyboard_Service *Previous = Current_Service.data();
    Current_Service = Service;
    if (Service)
        Service->setParent(QCoreApplication::instance());
    return Previous;
}
}

// The replaced service is deleted at once, so references obtained earlier from Keyboard_Service()
// must not be used afterwards.
void Set_Keyboard_Service(TKeyboard_Service *Service) { delete Exchange_Service(Service); }

// FPrevious is a QPointer: if the earlier service dies while the scope lives, the destructor
// restores nullptr, which means a fresh platform service on next use.
TKeyboard_Service_Scope::TKeyboard_Service_Scope(TKeyboard_Service *Service) : FPrevious(Exchange_Service(Service)) {}

// Deletes whatever service is current at scope end, which is not necessarily the one passed in if
// it was replaced meanwhile.
TKeyboard_Service_Scope::~TKeyboard_Service_Scope() { delete Exchange_Service(FPrevious.data()); }

TKept_Keyboard_Service::TKept_Keyboard_Service(TKeyboard_Layout_List Layouts, QObject *Parent)
    : TKeyboard_Service(Parent), The_Layouts(std::move(Layouts))
{}

// Example: XKB_DEFAULT_LAYOUT unset and the file line XKBLAYOUT="us,ara" give the entries us/en_US
// and ara/ar_SA.
TKeyboard_Layout_List TKept_Keyboard_Service::Configured_Layouts()
{
    QString codes = qEnvironmentVariable("XKB_DEFAULT_LAYOUT");
    if (codes.trimmed().isEmpty()) {
        QFile file(QStringLiteral("/etc/default/keyboard"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine()).trimmed();
                // When several lines match, the last one wins. mid(10) skips the ten characters of
                // "XKBLAYOUT=".
                if (line.startsWith(QLatin1String("XKBLAYOUT=")))
                    codes = Unquote(line.mid(10));
            }
        }
    }
    TKeyboard_Layout_List list = Entries_Of_Codes(codes.split(u',', Qt::SkipEmptyParts));
    // The system locale's language comes first, with an empty code, then us/en_US unless that
    // language is English. Under the C locale the list is just us/en_US.
    if (list.isEmpty()) {
        const QLocale system = QLocale::system();
        if (system.language() != QLocale::C && system.language() != QLocale::AnyLanguage)
            list.append({QString(), system.name()});
        if (system.language() != QLocale::English)
            list.append({QStringLiteral("us"), QStringLiteral("en_US")});
    }
    return list;
}

TKeyboard_Layout_List TKept_Keyboard_Service::Layouts() { return The_Layouts; }

// Switch_Outside can store any index, so reads clamp it. A negative index reads as 0, and one past
// the end reads as the last layout.
int TKept_Keyboard_Service::Active_Index()
{
    if (The_Layouts.isEmpty())
        return -1;
    return qBound(0, The_Active, int(The_Layouts.size()) - 1);
}

// Nothing on the desktop changes, and no change is announced.
bool TKept_Keyboard_Service::Activate(int Index)
{
    if (Index < 0 || Index >= The_Layouts.size())
        return false;
    The_Active = Index;
    return true;
}

TFake_Keyboard_Service::TFake_Keyboard_Service(const QStringList &Locales, QObject *Parent)
    : TKept_Keyboard_Service({}, Parent)
{
    Set_Layouts(Locales);
}

// Every call is counted, refused ones included.
bool TFake_Keyboard_Service::Activate(int Index)
{
    ++Activations;
    return TKept_Keyboard_Service::Activate(Index);
}

// No range check here; Active_Index clamps the value when it is read.
void TFake_Keyboard_Service::Switch_Outside(int Index)
{
    The_Active = Index;
    Notify_Layout_Change();
}

// Each locale serves as both the code and the locale of its entry.
void TFake_Keyboard_Service::Set_Layouts(const QStringList &Locales)
{
    The_Layouts.clear();
    for (const QString &locale : Locales)
        The_Layouts.append({locale, locale});
    The_Active = 0;
}

// Example: "pc+us+ara:2+inet(evdev)": pc and inet are skipped, us is unnumbered and first so it
// becomes group 1, and ara:2 is group 2, giving ["us", "ara"].
QStringList Xkb_Symbols_Groups(const QString &Symbols)
{
    // Parts of a symbols name that are not layouts but keyboard models and options.
    static const QStringList Not_Layouts = {
        QStringLiteral("pc"),        QStringLiteral("inet"),   QStringLiteral("group"),     QStringLiteral("level2"),
        QStringLiteral("level3"),    QStringLiteral("level5"), QStringLiteral("ctrl"),      QStringLiteral("compose"),
        QStringLiteral("terminate"), QStringLiteral("altwin"), QStringLiteral("capslock"),  QStringLiteral("keypad"),
        QStringLiteral("kpdl"),      QStringLiteral("shift"),  QStringLiteral("srvr_ctrl"), QStringLiteral("eurosign"),
        QStringLiteral("rupeesign"), QStringLiteral("nbsp"),   QStringLiteral("japan"),     QStringLiteral("korean"),
        QStringLiteral("typo"),      QStringLiteral("parens"), QStringLiteral("lv3"),       QStringLiteral("empty"),
    };
    QStringList groups;
    for (const QString &token : Symbols.split(u'+', Qt::SkipEmptyParts)) {
        QString layout = token.trimmed();
        int group = 0;
        const qsizetype colon = layout.lastIndexOf(u':');
        // A colon at position 0 leaves the token whole. A suffix that is not a number from 1 to 4
        // drops the token.
        if (colon > 0) {
            bool ok = false;
            group = layout.mid(colon + 1).toInt(&ok);
            if (!ok || group < 1 || group > 4)
                continue;
            layout.truncate(colon);
        }
        // When there is no "(", indexOf gives -1 and left(-1) returns the whole string.
        const QString base = layout.left(layout.indexOf(u'(')).toLower();
        if (Not_Layouts.contains(base) || base.endsWith(QLatin1String("_vndr")))
            continue;
        if (group == 0) {
            if (!groups.isEmpty())
                continue;  // an unnumbered part after the first layout is an option
            group = 1;
        }
        // Pads with empty strings so a higher group may come first: "pc+ara:2" gives ["", "ara"].
        // A later token with the same number replaces the earlier one.
        while (groups.size() < group)
            groups.append(QString());
        groups[group - 1] = layout;
    }
    return groups;
}

// X_Display is the service's own connection, closed in the destructor. Event_Base is the XKB event
// code that Read_Events uses to tell XKB events from others.
struct TXkb_Keyboard_Service::TX_Data {
    Display *X_Display = nullptr;
    int Event_Base = 0;
    QSocketNotifier *Notifier = nullptr;
};

std::unique_ptr<TXkb_Keyboard_Service> TXkb_Keyboard_Service::Open(const QByteArray &Display_Name)
{
    int event_base = 0;
    int error_base = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    // An empty name passes nullptr, which makes Xlib use the default display.
    Display *display = XkbOpenDisplay(Display_Name.isEmpty() ? nullptr : Display_Name.constData(), &event_base,
                                      &error_base, &major, &minor, &reason);
    if (!display)
        return nullptr;
    auto data = std::make_unique<TX_Data>();
    data->X_Display = display;
    data->Event_Base = event_base;
    return std::unique_ptr<TXkb_Keyboard_Service>(new TXkb_Keyboard_Service(std::move(data)));
}

TXkb_Keyboard_Service::TXkb_Keyboard_Service(std::unique_ptr<TX_Data> Data) : X(std::move(Data))
{
    Display *display = X->X_Display;
    // Listens only for group changes in the state, plus new-keyboard and names notifications.
    // Known_Group is read first, so a state event counts only when its group differs.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbNamesNotifyMask,
                    XkbNewKeyboardNotifyMask | XkbNamesNotifyMask);
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success)
        Known_Group = state.group;
    // The notifier wakes Read_Events when the socket has data. The round trips above may already
    // have queued events, which Read_Events_Later covers.
    X->Notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(X->Notifier, &QSocketNotifier::activated, this, &TXkb_Keyboard_Service::Read_Events);
    Read_Events_Later();
}

TXkb_Keyboard_Service::~TXkb_Keyboard_Service()
{
    // The notifier watches this connection's socket, so it goes before the display is closed.
    delete X->Notifier;
    XCloseDisplay(X->X_Display);
}

QStringList TXkb_Keyboard_Service::Group_Codes()
{
    Display *display = X->X_Display;
    std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(XkbAllocKeyboard(),
                                                               [](XkbDescPtr kb) { XkbFreeKeyboard(kb, 0, True); });
    if (!keyboard)
        return {};
    int groups = 0;
    // groups stays 0 when the controls cannot be read.
    if (XkbGetControls(display, XkbAllControlsMask, keyboard.get()) == Success && keyboard->ctrls)
        groups = keyboard->ctrls->num_groups;

    // The rules names are what the user configured ("us,ar"); the keymap's symbols name is the
    // fallback when no tool wrote them or they no longer match the keymap.
    QStringList codes;
    // Only-if-exists is True, so the result is None and nothing is read when no tool ever wrote
    // the property.
    const Atom rules = XInternAtom(display, "_XKB_RULES_NAMES", True);
    if (rules != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), rules, 0, 1024, False, XA_STRING, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            if (type == XA_STRING && format == 8) {
                // The property holds NUL-separated fields; the third one is the comma-separated
                // layout list.
                const QList<QByteArray> fields =
                    QByteArray(reinterpret_cast<const char *>(data), qsizetype(count)).split('\0');
                if (fields.size() > 2)
                    codes = QString::fromLatin1(fields[2]).split(u',');
            }
            XFree(data);
        }
    }
    // The rules list is kept only when its count equals the keymap's: "us,ar" with 2 groups stays,
    // while with 3 groups the symbols name is parsed instead.
    if (codes.size() != groups) {
        codes.clear();
        if (XkbGetNames(display, XkbSymbolsNameMask, keyboard.get()) == Success && keyboard->names &&
            keyboard->names->symbols != None) {
            if (char *symbols = XGetAtomName(display, keyboard->names->symbols)) {
                codes = Xkb_Symbols_Groups(QString::fromLatin1(symbols));
                XFree(symbols);
            }
        }
    }
    // Pads to the group count, then cuts to it. With a group count of 0 the codes stay as found.
    while (codes.size() < groups)
        codes.append(QString());
    if (groups > 0)
        codes = codes.mid(0, groups);
    // The property and names requests were round trips that may have queued events.
    Read_Events_Later();
    return codes;
}

TKeyboard_Layout_List TXkb_Keyboard_Service::Layouts()
{
    TKeyboard_Layout_List list;
    // Unknown codes keep an empty locale rather than being dropped, so list positions stay equal
    // to XKB group numbers.
    for (const QString &code : Group_Codes())
        list.append({code.trimmed(), Xkb_Layout_Locale(code)});
    return list;
}

int TXkb_Keyboard_Service::Active_Index()
{
    XkbStateRec state{};
    if (XkbGetState(X->X_Display, XkbUseCoreKbd, &state) != Success)
        return -1;
    Read_Events_Later();
    // The XKB group number is the position in Layouts().
    return state.group;
}

bool TXkb_Keyboard_Service::Activate(int Index)
{
    // Group_Codes is itself a round trip; indexes at or past the group count are refused.
    if (Index < 0 || Index >= Group_Codes().size())
        return false;
    Display *display = X->X_Display;
    if (!XkbLockGroup(display, XkbUseCoreKbd, unsigned(Index)))
        return false;
    // Our own switch is not news to anyone: the state event it causes is dropped in Read_Events.
    Known_Group = Index;
    // XSync sends the lock request and waits for the server, so reading the state back tells
    // whether the desktop accepted it.
    XSync(display, False);
    return Active_Index() == Index;
}

void TXkb_Keyboard_Service::Read_Events()
{
    Display *display = X->X_Display;
    bool changed = false;
    // Drains every event in the queue. Several changes in one batch give one notification, and
    // non-XKB events on this connection are discarded.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != X->Event_Base)
            continue;
        const auto *xkb = reinterpret_cast<const XkbEvent *>(&event);
        switch (xkb->any.xkb_type) {
        case XkbStateNotify:
            if ((xkb->state.changed & XkbGroupStateMask) && xkb->state.group != Known_Group) {
                Known_Group = xkb->state.group;
                changed = true;
            }
            break;
        case XkbNewKeyboardNotify:
        case XkbNamesNotify:
            changed = true;
            break;
        default:
            break;
        }
    }
    if (changed)
        Notify_Layout_Change();
}

// A round trip can pull events into Xlib's queue without waking the socket notifier again.
void TXkb_Keyboard_Service::Read_Events_Later()
{
    // QueuedAlready looks only at Xlib's queue without reading the socket. The queued call runs
    // from the event loop, so no notification fires inside the call that made the round trip.
    if (XEventsQueued(X->X_Display, QueuedAlready) > 0)
        QMetaObject::invokeMethod(this, &TXkb_Keyboard_Service::Read_Events, Qt::QueuedConnection);
}

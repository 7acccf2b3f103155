// The X side of the pump: the window manager's ping after a close, and the user's input kept out of
// the one pump that lets the held events through.
#include "foundation/ui/window_close_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
xcb_connection_t *X_Connection()
{
    auto *App = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!App || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *X11 = App->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

unsigned Atom(xcb_connection_t *Connection, const char *Name)
{
    xcb_intern_atom_reply_t *Reply =
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, uint16_t(std::strlen(Name)), Name), nullptr);
    const unsigned Value = Reply ? Reply->atom : 0;
    std::free(Reply);
    return Value;
}

unsigned Extension_Opcode(xcb_connection_t *Connection, const char *Name)
{
    xcb_query_extension_reply_t *Reply = xcb_query_extension_reply(
        Connection, xcb_query_extension(Connection, uint16_t(std::strlen(Name)), Name), nullptr);
    const unsigned Opcode = Reply && Reply->present ? Reply->major_opcode : 0;
    std::free(Reply);
    return Opcode;
}

// The input extension's events of the pointer, the keys and touch (XI_KeyPress .. XI_Leave,
// XI_TouchBegin .. XI_TouchEnd, the gestures); its other events (devices coming and going) are not input.
bool Input_Extension_Input(uint16_t Type) { return (Type >= 2 && Type <= 8) || (Type >= 18 && Type <= 20) || Type >= 27; }
}

TWindow_Close_Watch::TWindow_Close_Watch()
{
    xcb_connection_t *Connection = X_Connection();
    if (!Connection)
        return;
    FProtocols = Atom(Connection, "WM_PROTOCOLS");
    FPing = Atom(Connection, "_NET_WM_PING");
    FInput_Extension = Extension_Opcode(Connection, "XInputExtension");
    if (!FProtocols || !FPing)
        return;
    FActive = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    Set_Window_System_Watch(this);
}

TWindow_Close_Watch::~TWindow_Close_Watch()
{
    if (!FActive)
        return;
    Set_Window_System_Watch(nullptr);
    if (QCoreApplication *App = QCoreApplication::instance())
        App->removeNativeEventFilter(this);
}

bool TWindow_Close_Watch::nativeEventFilter(const QByteArray &Type, void *Message, qintptr *)
{
    if (Type != "xcb_generic_event_t")
        return false;
    const auto *Event = static_cast<const xcb_generic_event_t *>(Message);
    const uint8_t Kind = Event->response_type & ~0x80;
    if (Kind == XCB_CLIENT_MESSAGE) {
        const auto *Client = reinterpret_cast<const xcb_client_message_event_t *>(Event);
        // The ping is answered by the window system's own code, held input or not.
        if (Client->format == 32 && Client->type == FProtocols && Client->data.data32[0] == FPing && Holding_Input())
            FClose_May_Wait = true;
        return false;
    }
    if (!FPassing)
        return false;
    switch (Kind) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        FKeys.append(QByteArray(reinterpret_cast<const char *>(Event), sizeof(xcb_key_press_event_t)));
        return true;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        return true;
    case XCB_GE_GENERIC: {
        const auto *Generic = reinterpret_cast<const xcb_ge_generic_event_t *>(Event);
        return FInput_Extension && Generic->extension == FInput_Extension && Input_Extension_Input(Generic->event_type);
    }
    default:
        return false;
    }
}

bool TWindow_Close_Watch::Close_May_Wait() { return FClose_May_Wait; }

void TWindow_Close_Watch::Begin_Passing()
{
    FClose_May_Wait = false;
    FPassing = true;
}

void TWindow_Close_Watch::End_Passing()
{
    FPassing = false;
    const QList<QByteArray> Keys = std::exchange(FKeys, {});
    // The window closes, or the program ends: the keys typed for it go with it.
    if (TTermination_Watch::Close_Asked() || TTermination_Watch::End_Asked())
        return;
    // Given back in their order; the window system holds them back again until the step is over. A
    // key sent this way carries its own modifiers.
    xcb_connection_t *Connection = X_Connection();
    if (!Connection)
        return;
    for (const QByteArray &Key : Keys) {
        const auto *Event = reinterpret_cast<const xcb_key_press_event_t *>(Key.constData());
        xcb_send_event(Connection, 0, Event->event, XCB_EVENT_MASK_NO_EVENT, Key.constData());
    }
    xcb_flush(Connection);
}

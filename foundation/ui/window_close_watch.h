// The window manager's close heard while a long step holds the user's input back. On X the close of
// a window (its close button, Alt+F4) is a client message that the window system counts as input:
// a step that paints while it works holds it back with the keys and clicks, and would hear it only
// at its end. The window manager asks whether the program still answers (a ping) right after
// sending a close; this watch sees the ping, and the step's next pump lets the held events through
// once so the close reaches its window, while the watch keeps the keys and clicks among them from
// the windows (the keys are given back to the window system after, unless the close was taken).
#pragma once
#include "foundation/termination_watch.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QList>

// The program's one watch, for its lifetime; on another window system it does nothing.
class TWindow_Close_Watch : public QAbstractNativeEventFilter, public TWindow_System_Watch {
public:
    TWindow_Close_Watch();
    ~TWindow_Close_Watch() override;
    TWindow_Close_Watch(const TWindow_Close_Watch &) = delete;
    TWindow_Close_Watch &operator=(const TWindow_Close_Watch &) = delete;

    bool nativeEventFilter(const QByteArray &Type, void *Message, qintptr *Result) override;
    bool Close_May_Wait() override;
    void Begin_Passing() override;
    void End_Passing() override;

private:
    bool FActive = false;
    unsigned FProtocols = 0;
    unsigned FPing = 0;
    // The major opcode of the input extension (pointer events); 0 without it.
    unsigned FInput_Extension = 0;
    bool FClose_May_Wait = false;
    bool FPassing = false;
    // The key events taken out of the held events, as the window system gave them.
    QList<QByteArray> FKeys;
};

// The one place every key of the program passes first, and the keys every window answers alike: Enter
// on a button with the focus presses it, as Space does, Shift+F10 opens the focused control's menu,
// as the menu key does, Ctrl+Tab leaves an editor that types tabs, and the page keys switch the
// pages of a window with pages before its focused control can use them.
#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace uCommon {
// Installed once with the program's window handling: the key entry. Each key, and each click, goes
// through the program's rules in this order, whatever the order they were made in:
// 1. the keyboard's clock notes the key, and a window that came unbidden takes no key or click until
//    the keyboard has rested (input_hold.h);
// 2. the rules a window adds for itself (Add_Key_Rule), in the order they were added;
// 3. a window that sees its keys first (See_Keys_First) is left to its own rules;
// 4. the rules every window shares:
//    - Enter (or the keypad's Enter) on a focused push or tool button that Qt would not press by it (a
//      button of a window that is no dialog, or one told not to take Enter in a dialog, where Enter
//      went to the dialog's default) presses that button; a field's Enter still goes to its
//      dialog's default;
//    - Shift+F10 gives the focused control the context menu event the menu key gives it, at its
//      caret or current item;
//    - Ctrl+Tab and Ctrl+Shift+Tab leave an editor in which Tab types a tab, for the next or the
//      previous control, as Tab and Shift+Tab do elsewhere;
//    - Ctrl+Tab and Ctrl+PgDown (back: Ctrl+Shift+Tab, Ctrl+PgUp) on any control of a window with
//      pages switch its page, as in a tab bar, before the control sees the key: a combo box, spin box
//      or list would step its own value by Ctrl+PgDown. The pages are those Take_Page_Keys gave the
//      window, else those of the tab widget that holds the focused control, else those of the one
//      tab widget with pages the window shows.
void Install_Window_Keys();

// A rule of a window's own for the key events (presses, releases, shortcut overrides) of every
// widget; true when it takes the event. It lives as long as Owner.
using TKey_Rule = std::function<bool(QObject *Watched, QEvent *Event)>;
void Add_Key_Rule(QObject *Owner, TKey_Rule Rule);
void Remove_Key_Rules(QObject *Owner);

// The window's keys go to its own key handling before the rules every window shares (a message
// box, which chooses by its current button).
void See_Keys_First(QWidget *Window);

// The window's pages: Step(+1 or -1) shows the next or the one before. A window gives them once; a
// second call leaves the first one's.
void Take_Page_Keys(QWidget *Window, std::function<void(int Step)> Step);
bool Has_Page_Keys(const QWidget *Window);
}

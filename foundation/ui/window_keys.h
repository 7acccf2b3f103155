// Keys every window of the program answers alike: Enter on a button with the focus presses it, as
// Space does, Shift+F10 opens the focused control's menu, as the menu key does, and the page keys
// switch the pages of a window with pages before its focused control can use them.
#pragma once

#include <functional>

class QWidget;

namespace uCommon {
// Installed once with the program's window handling.
// Enter (or the keypad's Enter) on a focused push or tool button that Qt would not press by it (a
// button of a window that is no dialog, or one told not to take Enter in a dialog, where Enter went
// to the dialog's default) presses that button; a field's Enter still goes to its dialog's default.
// Shift+F10 gives the focused control the context menu event the menu key gives it, at its caret or
// current item.
// Ctrl+Tab and Ctrl+PgDown (back: Ctrl+Shift+Tab, Ctrl+PgUp) on any control of a window with pages
// switch its page, as in a tab bar, before the control sees the key: a combo box, spin box or list
// would step its own value by Ctrl+PgDown. The pages are those Take_Page_Keys gave the window, else
// those of the tab widget that holds the focused control.
void Install_Window_Keys();

// The window's pages: Step(+1 or -1) shows the next or the one before. A window gives them once; a
// second call leaves the first one's.
void Take_Page_Keys(QWidget *Window, std::function<void(int Step)> Step);
bool Has_Page_Keys(const QWidget *Window);
}

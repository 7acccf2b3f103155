// Keys every window of the program answers alike: Enter on a button with the focus presses it, as
// Space does, and Shift+F10 opens the focused control's menu, as the menu key does.
#pragma once

namespace uCommon {
// Installed once with the program's window handling.
// Enter (or the keypad's Enter) on a focused push or tool button that Qt would not press by it (a
// button of a window that is no dialog, or one told not to take Enter in a dialog, where Enter went
// to the dialog's default) presses that button; a field's Enter still goes to its dialog's default.
// Shift+F10 gives the focused control the context menu event the menu key gives it, at its caret or
// current item.
void Install_Window_Keys();
}

// Enter on a button with the focus presses it, in every window, as Space does.
#pragma once

namespace uCommon {
// Installed once with the program's window handling: Enter (or the keypad's Enter) on a focused
// push or tool button that Qt would not press by it (a button of a window that is no dialog, or one
// told not to take Enter in a dialog, where Enter went to the dialog's default) presses that button.
// A field's Enter still goes to its dialog's default button.
void Install_Button_Keys();
}

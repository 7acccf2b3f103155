// The cell editors open in a window hold typed text the window has not taken yet. Every command of
// the window takes it first, as Enter would, however the command is given: a button pressed by a
// click, Space, Enter or Alt and its letter, an item of one of the window's menus, a shortcut; so do
// the commands of a window that saves another window's tables. The window's Cancel and its hiding
// (Escape, the close box) drop it, as Escape in the editor does. An editor brings these rules to its
// window as it opens, so no window with tables goes without them.
#pragma once

class QWidget;

namespace Controls {
// Stores the text of every cell editor open in the window and in the windows whose tables it saves,
// a word still being composed included. The main window's door does the same for its own editors.
void Settle_Open_Editors(QWidget *Window);
// Closes the window's open cell editors; their cells keep the text they had.
void Drop_Open_Editors(QWidget *Window);
// Gives the window the rules above; run again, it also takes the buttons, menus and shortcuts made
// since. Safe to call any number of times.
void Keep_Open_Editor_Rules(QWidget *Window);
// Saver's commands store what Window's tables hold (the template editor saves the escape table):
// they settle Window's open editors, and so do Saver's activation and closing, which come before
// anything the user or the program asks of it.
void Saves_Tables_Of(QWidget *Saver, QWidget *Window);
}  // namespace Controls

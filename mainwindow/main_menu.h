// The main window's menu commands: what each item of the main menu runs, the states the menus take
// when they open, the recent-file items of the File menu, and the editor windows of the current entry.
#pragma once
#include "mainwindow/menu_state.h"

#include <QString>

class QAction;
class QMenu;
class Tfrm_main;

// Connects every row of the main menu's table to its command and every menu of the bar to the rules
// of its rows; the window does it once it is made. Safe to call again.
void Connect_Main_Menu(Tfrm_main *Form);
// Connects every command of the pop-up menus, the tool bar, the speed letters and the status bar to
// its handler (replacing the form's own stand-in handlers). Safe to call again.
void Connect_Menu_Commands(Tfrm_main *Form);

// The rules of the main menu's rows for the window as it is now, in one map.
TMenu_States Main_Menu_States();
// An item runs only while the rules of its menu (and of the submenus it is in) enable it, so a
// shortcut does what the open menu would offer.
bool Command_Enabled(const QAction *Item);
// Sets the items of Menu (searched through its submenus) named in States.
void Apply_Menu_States(QMenu *Menu, const TMenu_States &States);

// Replaces the File menu's recent-file items when the list changed since they were made.
void Rebuild_Recent_Menu();
// A recent-file item's click: after the save question, opens the file at that position of the list
// when it still exists.
void Open_Recent_File(qint64 Tag);

// The find-in-files window asks for a default project: an open dialog in "projects"; the chosen
// file becomes Default_Project and the options' project file, and the options are saved.
void Select_Default_Project();
// The message editor and the tagged-text editor on the current entry.
void Show_In_Message_Editor();
void Show_In_Segment_Editor();
// File > Open in external editor: the catalog file at line 1.
void Open_Catalog_In_Editor();
// File > View catalog source, on the current entry.
void View_Catalog_Source();
void View_Pre_Saved_Catalog();
void Show_Catalog_Properties();
void Choose_Domain_Filter();
void Choose_Reference_Filter();
// Tools > Translation memory > Load: an open dialog in "tm".
void Load_TM_From_Dialog();
// Help > Help: docs/index.html beside the program, when it is there.
void Show_Help();
void Show_About();

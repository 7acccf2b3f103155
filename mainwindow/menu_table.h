// The main menu described once: each row gives an item's name, place, English caption, shortcut,
// command and rules. The window builds, localizes, connects and enables its menu from these rows.
#pragma once
#include "mainwindow/command_door.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_state.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

class QAction;
class QMenu;
class Tfrm_main;

// Marks an English text that is looked up by Local_Text later, so that the template generator
// finds it where it is written.
constexpr const char *Local_Text_Noop(const char *Source) { return Source; }

enum class TMenu_Kind {
    Menu,     // a menu of the bar, or a submenu
    Command,  // a plain item
    Check,    // an item with its own tick mark
    Radio,    // an item of its menu's one radio group
};

struct TMenu_Row {
    TMenu_Kind Kind = TMenu_Kind::Command;
    // The object name, which is also the name of the window's member that holds the item.
    const char *Name = "";
    // The menu or submenu the row stands in; empty for a menu of the bar.
    const char *Parent = "";
    // The English source text, which is also the key of its translation.
    const char *Caption = "";
    // Fixed text after the translated caption ("...", ".."); never translated.
    const char *Added = "";
    // Portable key text ("Ctrl+S"), empty for none.
    const char *Shortcut = "";
    // The window's member the built menu or item is stored in, for code that reaches it by name; a
    // row without one is found by its object name.
    QMenu *Tfrm_main::*Menu_Field = nullptr;
    QAction *Tfrm_main::*Item_Field = nullptr;
    // The command; Item is the row's own item (a radio item reads its check state).
    void (*Run)(Tfrm_main &Form, QAction &Item) = nullptr;
    // When the row is enabled; none: always. A menu's rule holds every row inside it as well.
    bool (*Enabled)(const TMenu_Facts &Facts) = nullptr;
    // The row's own rule only greys the item in its open menu; its shortcut runs the command
    // whatever the rule says, as a menu shortcut runs a disabled item.
    bool Key_Ignores_Rule = false;
    // Whether the row is ticked; none: its tick mark is left alone.
    bool (*Checked)(const TView_Option &View) = nullptr;
    // A menu's own work when it opens, after its rules are applied.
    void (*Opening)() = nullptr;
    // What the command does while a console program runs (every row says; a menu of the bar is
    // Entry: it only opens).
    TRow_Reach Reach;
    bool Separator_Before = false;
    // Ticked when the window is made.
    bool Ticked = false;
};

// The rows in menu order: a menu before its items, each submenu where it stands in its menu.
std::span<const TMenu_Row> Main_Menu_Table();
// The row of that object name, or null.
const TMenu_Row *Find_Menu_Row(QStringView Name);
// The object name of the menu of the bar that holds the row (the row's own name for such a menu).
QString Top_Menu_Of(const TMenu_Row &Row);
// The window's item of a row (the item that opens it, for a menu), and a menu row's menu.
QAction *Menu_Row_Action(const Tfrm_main &Form, const TMenu_Row &Row);
QMenu *Menu_Row_Menu(const Tfrm_main &Form, const TMenu_Row &Row);
// The caption a row shows in the interface language: the translated source text and its addition.
QString Menu_Row_Text(const TMenu_Row &Row);

// The states the rows take for those facts: every row that has a rule, limited to the rows inside
// the menu of the bar named Top when it is given. A submenu is named by its menu's object name.
TMenu_States Menu_Table_States(const TMenu_Facts &Facts, const TView_Option &View, const QString &Top = QString());
// A row runs only while its rule (unless its key ignores it) and the rules of the menus around it
// allow it.
bool Menu_Row_Enabled(const TMenu_Row &Row, const TMenu_Facts &Facts);

// A command of the window outside the main menu: an item of a pop-up menu, an action of the window
// itself, or an item made as its menu opens (a recent file, a token, a bookmark), by its object name
// (the items made alike share one).
struct TCommand_Row {
    const char *Name = "";
    TRow_Reach Reach;
};
// The rows of the pop-up menus and the window's other items (defined with the pop-up menus).
std::span<const TCommand_Row> Popup_Command_Table();
// The reach a row of either table gives the command of that object name; none when no row names it,
// which is a programming error.
std::optional<TCommand_Reach> Command_Row_Reach(QStringView Name);
// The item's command runs Work through the door, as far as its row says it reaches. An item without a
// row is reported, and waits for the runs as a command on the whole catalog does.
void Connect_Row_Command(QAction *Item, std::function<void()> Work);

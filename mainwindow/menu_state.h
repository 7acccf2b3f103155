// Which items of the main window's menus are enabled, ticked and visible, worked out from the
// window's state alone when a menu opens, and the recent-file items of the File menu.
#pragma once
#include "catalog/po_list.h"
#include "mainwindow/main_state.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One item's state; an unset part is left as the item has it.
struct TMenu_Item_State {
    bool Enabled = true;
    std::optional<bool> Checked;
    std::optional<bool> Visible;
    bool operator==(const TMenu_Item_State &) const = default;
};
// By the item's object name (a submenu by its menu's object name).
using TMenu_States = QMap<QString, TMenu_Item_State>;

// What the menu rules read of the open catalog.
struct TMenu_Facts {
    bool Has_Catalog = false;
    qint64 Translated = 0;
    qint64 Untranslated = 0;
    qint64 Fuzzy = 0;
    qint64 Plural = 0;
    qint64 Obsolete = 0;
    bool Has_Loaded_Errors = false;
    bool Has_Warnings = false;
    bool Modified = false;
    bool Has_References = false;
    bool Has_Domains = false;
    bool Is_Pot = false;
};
// Null: no catalog open.
TMenu_Facts Menu_Facts(const TPoList *Catalog);

// The main menu's rules are rows of its table (menu_table.h).

// What the editors' pop-up reads: the catalog, the current entry and the editor it opened on.
struct TEditor_Popup_Facts {
    bool Has_Catalog = false;
    bool Has_Entry = false;   // an entry is current
    bool Translated = false;  // of the current entry
    bool Fuzzy = false;
    bool Approved = false;
    bool Rejected = false;
    bool Obsolete = false;
    bool Translation_Rtl = false;  // txtMsgStr's direction
    bool On_Rich_Edit = false;     // the menu opened on one of the rich editors
    bool On_Translation = false;   // ... on the translation editor
    bool Word_Wrap = false;        // that editor wraps its lines
    bool Has_Tokens = false;       // the source text has format tokens
};
TMenu_States Editor_Popup_States(const TEditor_Popup_Facts &F);

// "Remove This Translation" shows on a plural tab beyond the header's count (Tab_Number from 1).
bool Remove_Translation_Visible(qint64 NPlurals, qint64 Tab_Number);

// One recent-file item of the File menu.
struct TRecent_Item {
    qint64 Tag = 0;   // position in the recent-files list
    QString Caption;  // the full file name
    bool Enabled = true;
    bool operator==(const TRecent_Item &) const = default;
};
inline constexpr qsizetype Recent_Menu_Size = 5;
// The first five names of Recent (a line's text after a TAB is not part of the name); a file that
// Exists denies is listed disabled.
QList<TRecent_Item> Recent_Menu_Items(const QStringList &Recent, const std::function<bool(const QString &)> &Exists);
// The file name of a recent-files line (the text before any TAB).
QString Recent_Line_File(const QString &Line);

// The other windows' commands that change the open catalog, through the main window's door.
#include "workspace/catalog_change.h"

#include "workspace/main_window_services.h"

#include <QAbstractButton>
#include <QAction>

namespace {
// Marks a control as a catalog change through a dynamic property that Connect_Catalog_Change sets
// and Is_Catalog_Change reads; Give hands each click's change to the main window's door.
constexpr const char *Mark = "Changes_Catalog";

void Give(const QString &Caption, const TCatalog_Change_Given &Given)
{
    // Asked at the click; an empty Work drops the click, and Caption "Apply" with Target "12" is
    // named "Apply 12".
    const TCatalog_Change Change = Given();
    if (!Change.Work)
        return;
    Main_Window().Change_Catalog(Change.Target.isEmpty() ? Caption : Caption + u' ' + Change.Target, Change);
}
}

void Connect_Catalog_Change(QAbstractButton *Button, TCatalog_Change_Given Given)
{
    if (!Button)
        return;
    Button->setProperty(Mark, true);
    // The button as context ends the connection with it; a null control is neither marked nor
    // connected.
    QObject::connect(Button, &QAbstractButton::clicked, Button,
                     [Button, Given = std::move(Given)] { Give(Button->text(), Given); });
}

void Connect_Catalog_Change(QAction *Item, TCatalog_Change_Given Given)
{
    if (!Item)
        return;
    Item->setProperty(Mark, true);
    QObject::connect(Item, &QAction::triggered, Item, [Item, Given = std::move(Given)] { Give(Item->text(), Given); });
}

bool Is_Catalog_Change(const QObject *Control) { return Control && Control->property(Mark).toBool(); }

// The one way a button or menu item of another window changes the open catalog: stores
// translations in it, adds or changes its messages, or replaces it by a catalog made from it.
// Connected here, the command passes the main window's door like the window's own commands (every
// editor settled first; kept while a console program runs on the catalog and run once it is over,
// not on another catalog opened meanwhile), and the control is marked as one that changes the
// catalog, so the program can list every such control of its windows.
#pragma once
#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QObject;

struct TCatalog_Change {
    // What the command does; empty when there is nothing to do now. It carries what it was given
    // with (the text to apply, a dialog's fields at the click), never reading the window when it runs.
    std::function<void()> Work;
    // What it acts on, when the same command may be given for several things before it runs (a
    // message's number): each is kept and run. Named in the status bar while it is kept.
    QString Target = {};
    // What else it was given with, told apart as Target is but not named (a dialog's fields).
    QString Arguments = {};
    // The messages whose translations it writes over as the user saw them at the click: kept for a
    // run, it is not done once one of them was changed meanwhile (typed into in the main window).
    QList<qint64> Messages = {};
};
// Called at the click, so the change acts on what was chosen then (a row, a pair of messages).
using TCatalog_Change_Given = std::function<TCatalog_Change()>;

void Connect_Catalog_Change(QAbstractButton *Button, TCatalog_Change_Given Given);
void Connect_Catalog_Change(QAction *Item, TCatalog_Change_Given Given);
// The control was connected by Connect_Catalog_Change.
bool Is_Catalog_Change(const QObject *Control);

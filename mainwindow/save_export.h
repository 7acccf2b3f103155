// Saving the open catalog in place or under a new name (PO, POT, CSV, text, MO) and exporting it
// without renaming it. Save_Catalog and Save_As are declared in main_procs.h.
#pragma once
#include "mainwindow/main_procs.h"

#include <QString>

// Exports; an empty FileName asks for one. The export's kind is written whatever extension the name
// has; the open catalog's own file is refused with a message. False when nothing was written
// (cancelled, refused or failed).
bool Save_As_Mo(const QString &FileName = QString());
bool Save_As_Csv(const QString &FileName = QString());
bool Save_As_Text(const QString &FileName = QString());
// A template of the open catalog under a name always asked for; the open catalog stays as it was.
bool Create_Pot();

// The save dialog's filter for one kind of Save As ("PO", "CSV", "TXT", "POT", "MO"), its filter
// first, and the extension a typed name without one gets; empty for an unknown kind.
struct TSave_Kind {
    int Filter_Index = 0;  // 1 PO, 2 CSV, 3 TXT, 4 POT, 5 MO
    QString Extension;     // ".po"
    QString Filter;        // the dialog's filter, this kind's entry first
};
TSave_Kind Save_Kind(const QString &Kind);

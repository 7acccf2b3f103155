// Announcements about the catalog open in the main window. Windows that keep entry indexes or show
// the current entry connect to these signals instead of being called one by one.
#pragma once
#include <QObject>

class TCatalog_Events : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Another catalog (or none) is open now: every entry index held elsewhere is stale.
    void Catalog_Replaced();
    // The main window's current entry changed; -1 when no entry is current.
    void Current_Entry_Changed(qint64 Index);
    // One entry's texts or marks were changed by a command or a window.
    void Entry_Changed(qint64 Index);
    // Entries were added, removed or changed in bulk; indexes of the same catalog may have moved.
    void Entries_Changed();
    // The open catalog's modified flag was set or cleared.
    void Modified_Changed(bool Modified);
};

// The one announcer of the open catalog; lives as long as the program.
TCatalog_Events &Catalog_Events();

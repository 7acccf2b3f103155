// Read-mostly services of a loaded catalog: the reference and domain indexes, searches by text and
// by line, selection marks, plural-form counts (the TPoList methods are defined in catalog_index.cpp),
// and the hashed lookup that loops over whole catalogs use.
#pragma once
#include "catalog/po_list.h"

#include <QHash>
#include <QString>
#include <utility>

// Hashed twins of TPoList::Find_MsgId, Find_MsgId_Text and Find_Pair for loops that look up every
// entry of another catalog: built once in linear time, each gives the same first index (from 1) as
// the scan it stands for. It sees the catalog as it was when built plus the entries passed to Add,
// so build it after the catalog is loaded and before it is changed in other ways.
class TCatalog_Lookup {
public:
    explicit TCatalog_Lookup(const TPoList &List);
    // The stored first msgid value, quotes included, compared exactly.
    qint64 Find_MsgId(const QString &MsgId) const;
    // Trimmed MsgId_Text compared with trimmed Text, case-sensitive.
    qint64 Find_MsgId_Text(const QString &Text) const;
    // Trimmed MsgId_Text and MsgStr_Text both equal, case-sensitive.
    qint64 Find_Pair(const QString &MsgId, const QString &MsgStr) const;
    // An entry appended to the catalog at Index after the lookup was built.
    void Add(const TPoEntry &Entry, qint64 Index);

private:
    QHash<QString, qint64> FMsgId;
    QHash<QString, qint64> FText;
    QHash<std::pair<QString, QString>, qint64> FPair;
};

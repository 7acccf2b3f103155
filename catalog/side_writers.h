// Writers of PO files other than the open catalog's own: its obsolete messages, its selected
// messages, each optionally merged into an existing file.
#pragma once
#include "catalog/po_list.h"

#include <QString>

// Writes the obsolete entries of Source that the target lacks (same trimmed source and translation)
// into FileName: as obsolete entries, or as live messages when AsObsolete is false. With Merge the
// existing file is read first and kept; otherwise it is replaced. The header is Source's (or the
// target's own when merging), re-dated. The open catalog's own file is refused, and a failed read
// or write reports through Error and leaves the file as it was.
// A copy of the same domain, context and source text as a message of the existing file takes that
// message's place only when it brings what the message lacks (a translation where it has none, a
// sure one where it is fuzzy, a newer live one): an untranslated or obsolete copy never replaces a
// translated live message, and a kept message keeps its comments. No message is ever there twice.
// Kept: how many copies that differ from the file's message were left out for it.
bool Save_Obsolete(const TPoList &Source, const QString &FileName, bool AsObsolete, bool Merge,
                   QString *Error = nullptr, qint64 *Kept = nullptr);
// The same for the entries of Catalog that carry the selected mark; they are written unchanged.
bool Export_Selected_Messages(const TPoList &Catalog, const QString &FileName, bool AddToExisting,
                              QString *Error = nullptr, qint64 *Kept = nullptr);

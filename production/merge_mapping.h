// What the update window shows and the changes its commands make, without widgets: the rows of the
// comparison and unpaired-message lists, the details of a message, the statistics, and the manual
// pairing and base-catalog commands on the two catalogs.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QStringList>

// Rows of the comparison list, one per live reference message: "" (row header), reference index,
// message text, translated text, base index ("" for none), status code ("" for none). DiffOnly
// leaves out pairs without a difference mark.
QList<QStringList> Reference_Rows(const TPoList &Reference, bool DiffOnly);
// Rows of the unpaired base messages: "", index, message text, translated text.
QList<QStringList> Base_Rows(const TPoList &Base);

struct TEntry_Details {
    QString References;  // one per line
    QString Attributes;  // flags, extracted comments, context
    QString Diff;        // the differences, one per line
};
TEntry_Details Entry_Details(const TPoEntry &Entry);

// Base messages that no comparison paired with a difference class or as identical.
qint64 Unpaired_Base_Count(const TPoList &Base, const TPoList &Reference);

// The marks chosen for manual pairing: at most one per catalog. A reference message that is
// identical cannot be marked, nor an untranslated base message.
void Toggle_Reference_Map_Mark(TPoList &Reference, qint64 Index);
void Toggle_Base_Map_Mark(TPoList &Base, qint64 Index);
// "Map translation to source" looks available: both catalogs have a marked message.
bool Can_Map(const TPoList &Base, const TPoList &Reference);
// "Unmap translation" looks available: the marked reference message is paired.
bool Can_Unmap(const TPoList &Reference);
// Pairs the two marked messages; False (marks kept) when the pair may not be made.
bool Map_Marked(TPoList &Base, TPoList &Reference);
// Frees the marked reference message and its partner; False when it has none.
bool Unmap_Marked(TPoList &Base, TPoList &Reference);

// After base messages were removed, inserted or moved: each pair follows its base message to its
// new index, and a reference message whose base message is gone becomes new. A base message that
// claims a partner already claimed (a copy) is unpaired. True when any pair changed.
bool Follow_Base_Changes(TPoList &Base, TPoList &Reference);

// Inserts a copy of reference message Index into the base catalog after the base partner of the
// nearest paired reference message before it; the new base index, or -1 when there is none.
qint64 Add_To_Base(TPoList &Base, TPoList &Reference, qint64 Index);
// The base partner takes the reference message's source parts (context, msgid, comments from the
// source, references, flags) or its translation. False when the indexes are not a valid pair.
bool Update_Base_Source(TPoList &Base, TPoList &Reference, qint64 Index, qint64 Base_Index);
bool Update_Base_Translation(TPoList &Base, const TPoList &Reference, qint64 Index, qint64 Base_Index);

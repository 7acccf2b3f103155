// Comparison of the open (base) catalog with a reference catalog: pairs each reference message with
// at most one base message, classifies the pair, and keeps the result in the entries' merge marks
// and the reference catalog's six merge counters.
#pragma once
#include "catalog/po_list.h"

#include <QString>
#include <memory>

// Status codes of a reference entry.
enum TMerge_Status : qint64 {
    Merge_Unclassified = 0,  // the header and obsolete reference entries
    Merge_Identical = 1,
    Merge_Case_Diff = 2,
    Merge_Punctuation_Diff = 3,
    Merge_Wording_Diff = 8,
    Merge_New = 9,
    Merge_Manual_Other = 11  // a manual pair that shares too few words
};

// The reference catalog of the update window; empty while none is loaded. The update window owns it.
extern std::unique_ptr<TPoList> Merge_Reference;

// The text a message is paired by: its context (when it has one) and its whole msgid as unquoted
// stored text, so wrapping and quoting never make two equal messages differ. As for msgmerge and
// msgfmt, the plural msgid is no part of it: a catalog holds one message of a key.
QString Merge_Key(const TPoEntry &Entry);
// The status of a pair of the same key: identical when their plural msgids agree too, else the
// class of their whole texts (a wording difference when they share too few words).
qint64 Same_Key_Status(const TPoEntry &Reference, const TPoEntry &Base);
// The words of a message for the wording test: msgid and plural msgid, without the context.
QString Merge_Words_Text(const TPoEntry &Entry);

// Rewrites every merge mark of both catalogs and the reference's merge counters. It gives way to the
// windows every so often; once the program is asked to end, or the main window's close is given, it
// stops where it stands, clears every mark and counter again and returns false.
bool Compare_Catalogs(TPoList &Base, TPoList &Reference);
// Counters of Reference to 0 and every merge mark (Map_Mark included, entry 0 included) of both
// catalogs cleared. Either may be null.
void Clear_Merge_Marks(TPoList *Base, TPoList *Reference);
// The same for Po_List and Merge_Reference.
void Clear_Merge_Marks();
// Status code (1, 2, 3, 8 or 11) of two message texts paired by hand.
qint64 Classify_Pair(const QString &A, const QString &B);
// The six counters of Reference from its entries' statuses and Mapped marks.
void Recount_Merge_Statuses(TPoList &Reference);
// The name shown for a status code; empty for codes without one.
QString Merge_Status_Name(qint64 Code);

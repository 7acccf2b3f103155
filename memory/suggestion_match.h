// Suggested translations for the untranslated messages of a catalog, taken from its own
// translated messages and from a translation memory: the first pair, catalog before memory,
// whose source holds the message and equals it without punctuation, blanks and case.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TSuggestion {
    qint64 Index = 0;  // the untranslated entry in the catalog
    QString MsgId;     // its msgid display text
    QString MsgStr;    // the suggested translation, as a PO string body without quotes
    QStringList Forms = {};  // every translation form of a plural pair (MsgStr is the first), as MsgStr
    bool operator==(const TSuggestion &) const = default;
};

struct TTranslated_Pair {
    QString MsgId;
    QString MsgStr;
    QStringList Forms;  // of a plural message: every translation form, the first being MsgStr
};

struct TUntranslated_Item {
    qint64 Index = 0;
    QString MsgId;
};

// The catalog's translated entries (fuzzy and obsolete too), then the memory's entries whose
// first translation value is not empty; pairs without a translation text are left out.
QList<TTranslated_Pair> Collect_Translated_Pairs(const TPoList &Catalog, const TPoList *TM);
// Entries with an empty translation text and a msgid text, obsolete ones included.
QList<TUntranslated_Item> Collect_Untranslated_Items(const TPoList &Catalog);
// At most one suggestion per item; a pair whose translation was the one suggested last is passed over.
QList<TSuggestion> Match_Suggestions(const QList<TUntranslated_Item> &Items, const QList<TTranslated_Pair> &Pairs);
QList<TSuggestion> Compute_Suggestions(const TPoList &Catalog, const TPoList *TM);

// Stores Text (a PO string body) as the entry's translation: msgstr, or msgstr[0] of a plural
// entry. A plural entry also takes the suggestion's further Forms, as many as it has forms or the
// catalog's Form_Count names. The entry becomes translated and modified; its fuzzy mark stays.
void Apply_Suggestion(TPoEntry &Entry, const QString &Text, const QStringList &Forms = {}, qint64 Form_Count = 0);

// Searching the open catalog for the two find dialogs: text in translations (find and replace) and
// whole source texts (find and translate), the search record they share, and the changes they make.
// Texts are typed in display form (see catalog/message_text.h); stored strings stay valid PO strings.
#pragma once
#include "catalog/po_list.h"
#include "foundation/termination_watch.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace uFind {
inline constexpr quint8 Whole_Word = 2;
inline constexpr quint8 Match_Case = 4;
inline constexpr quint8 Untranslated_Only = 8;

// What a search or change over the catalog asks between messages and between the parts of a long
// message (Give_Way, or nothing when empty): Stop ends it there, keeping what is done. Stopped, when
// given, tells whether it did.
using TBetween = std::function<TStep()>;

// Whether a message holds Find (display form) in its joined display text, so a hit may span two
// continuation lines. A hit never starts or ends inside an escape.
bool Message_Has_Text(const TPoMessage &Msg, const QString &Find, quint8 Options);
// The msgstr, else any plural form holds the text; the source is never looked at.
bool Translation_Has_Text(const TPoEntry &Entry, const QString &Find, quint8 Options);
// Appends the index of every entry whose translation holds Find, in entry order; the count.
qint64 Find_All_In_Translations(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results,
                                const TBetween &Between = {}, bool *Stopped = nullptr);
// Appends every entry whose whole source text equals Find (case ignored without Match_Case; with
// Untranslated_Only translated entries are skipped); the count.
qint64 Find_All_In_Sources(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results,
                           const TBetween &Between = {}, bool *Stopped = nullptr);
// The display text of the first translation string (msgstr or plural form) that holds Find (of a
// message too long to edit in place, its beginning); empty when none does.
QString Translation_Hit_Text(const TPoEntry &Entry, const QString &Find, quint8 Options);

// Replaces every hit of Find by Replace in the entry's msgstr and plural forms; each changed message
// is wrapped again as the catalog wraps translations, except one too long to edit in place: it keeps
// its lines, and only those that hold a hit are written anew. True when anything changed (the entry
// is then marked changed). The catalog's modified flag is left to the caller.
bool Replace_In_Entry(TPoList &List, qint64 Index, const QString &Find, const QString &Replace, quint8 Options,
                      const TBetween &Between = {}, bool *Stopped = nullptr);
// Replace_In_Entry over every listed index that exists; the number of entries changed.
qint64 Replace_All(TPoList &List, const QStringList &Hits, const QString &Find, const QString &Replace, quint8 Options,
                   const TBetween &Between = {}, bool *Stopped = nullptr);

enum class TStore_Result {
    Stored,
    Plural,   // a message of several plural forms: one text can not give them all; left as it was
    No_Entry  // a bad index
};
// Gives the entry the translation Text (display form) as one unwrapped string: msgstr, or the one
// form of a plural entry in a catalog of one plural form. Continuation lines go; the fuzzy mark
// stays; the entry is marked changed and its translated mark follows the new text.
TStore_Result Store_Found_Translation(TPoList &List, qint64 Index, const QString &Text);
}  // namespace uFind

// The search state of a find dialog: the hits as entry index texts, the text searched, the
// current hit and the option bits (uFind).
struct TFindReult {
    enum TTarget { Translations, Sources };

    QStringList Results;
    QString Text;
    qint64 Position = 0;
    quint8 Options = 0;
    TTarget Target = Translations;
    // The last search gave way to the program's end before it had looked at every message; it kept
    // no hit.
    bool Stopped = false;

    void Init();
    void Done();
    // Stores Text and searches List (none: no hits), giving way as it goes.
    void Set_Text(const TPoList *List, const QString &Value);
    void Search(const TPoList *List);
    // Position := the first hit whose index is at least Index, else 0 (wraps to the first hit).
    void Seek(qint64 Index);
    // The entry index of the current hit; 0 when there is none.
    qint64 Hit_Index() const;
    // Drops the hits (another catalog replaced the searched one).
    void Clear();
};

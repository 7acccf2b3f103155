// Lookup index of a catalog for the translation-memory search: per-entry cached texts and hashed
// keys, so a search visits only the entries that can give a suggestion, in catalog order, and
// returns exactly what a pass over every entry would.
#pragma once
#include "catalog/po_list.h"
#include "memory/tm_suggestions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TTM_Index {
public:
    // Brings the index in step with List: it notices appended, removed, replaced and edited entries
    // by the identity of their strings, so it may be kept across changes of the catalog. Call it
    // before Find whenever the catalog may have changed since the last call.
    void Sync(const TPoList &List);
    // The search of Find_Similar_Translations over the catalog last passed to Sync, which must still
    // be alive: the pairs found are read from its entries.
    void Find(const QString &Text, TTM_Suggestion_List &Exact_List, TTM_Suggestion_List &Similar_List, bool Use_Words);
    qint64 Count() const { return qint64(FSlots.size()); }

private:
    // Where the entry and the buffers of its msgid and msgstr values were when the slot was filled,
    // kept apart from the slots so the check on every Sync reads little memory. The slot holds
    // those buffers, so no other string can take their place: the same address is the same text.
    struct TStamp {
        const TPoEntry *Entry = nullptr;
        const void *Msgid = nullptr;
        const void *Msgstr = nullptr;
    };
    struct TSlot {
        // Copies sharing the entry's buffers (held for the stamp as much as for the search): while
        // the slot holds them, an edit of the entry's string moves the entry's copy to a new buffer,
        // so the stamp no longer matches.
        QString Msgid_Value;
        QString Msgstr_Value;
        QStringList Msgstr_Lines;
        QList<TPoMessage> Forms;
        QString Translation;  // the translation the search uses; empty: the entry is never a suggestion
        QString Word_Source;  // upper case of the source without punctuation
        qint32 Piece_Count = 0;
        bool Token_Indexed = false;      // the entry can share most words with a text
        bool Whole_Translation = false;  // the continuation lines and plural forms count too
    };
    using TPosting = std::vector<qint32>;
    using TPiece_Posting = std::vector<std::pair<qint32, qint32>>;  // entry, times the piece occurs

    bool Same_As_Entry(qint64 Index, const TPoEntry &Entry) const;
    // The entry's own texts as a translator sees them: the whole source and the whole translation
    // (the first plural form, and every form apart), punctuation, escapes and continuation lines all kept.
    TTM_Suggestion Whole_Pair(qint32 Index) const;
    void Tokens_Holding(const QString &Part, std::vector<qint32> &Tokens) const;
    quint32 Next_Mark();
    void Fill_Slot(qint32 Index, const TPoEntry &Entry);
    void Add_Keys(qint32 Index);
    void Remove_Keys(qint32 Index);
    void Add_Word_Keys(qint32 Index);
    void Remove_Word_Keys(qint32 Index);
    void Rebuild(const TPoList &List);
    void Ensure_Word_Keys();
    void Mark_Word_Matches(const QString &Text, std::vector<qint32> &Candidates);
    qint32 Best_Word_Entry(const QStringList &Words);

    // A 256-bit sketch of the character pairs of a source: a text whose pairs are not all in the
    // sketch of a source is not in that source, told without reading the source.
    using TPair_Sketch = std::array<quint64, 4>;
    static TPair_Sketch Sketch_Of(const QString &Text);
    const TPoList *FList = nullptr;            // the catalog of the last Sync
    std::vector<TSlot> FSlots;                 // slot i is entry i; slot 0 (the header) stays empty
    std::vector<TPair_Sketch> FSketches;       // of the sources that can share most words with a text
    std::vector<TStamp> FStamps;               // one per slot
    QHash<QString, TPosting> FBy_Stripped;     // upper case without punctuation and blanks
    QHash<QString, TPosting> FBy_Text;         // source without its quotes
    QHash<QString, TPosting> FBy_Word;         // one-word sources, upper case without punctuation
    bool FWord_Keys = false;                   // the word indexes below are built (on first use)
    QHash<QString, TPiece_Posting> FBy_Piece;  // upper-case pieces of the word percentage
    // The blank-separated tokens of the sources that can share most words with a text; a word
    // without blanks is in a source exactly when it is in one of its tokens, so containment is
    // tested once per distinct token, not once per entry.
    QHash<QString, qint32> FToken_Id;
    std::vector<QString> FToken_Text;
    std::vector<TPosting> FToken_Entries;
    QHash<quint64, TPosting> FToken_Gram2;  // tokens holding each character pair and triple
    QHash<quint64, TPosting> FToken_Gram3;
    // Scratch of Find, all zero between calls.
    std::vector<qint32> FCount_A;
    std::vector<qint32> FCount_B;
    std::vector<char> FWord_Match;
    std::vector<quint32> FMark;  // holds FMark_Stamp for the entries marked by the current step
    quint32 FMark_Stamp = 0;
};

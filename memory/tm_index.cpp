// The translation-memory lookup index: cached texts per entry, hashed exact keys, word pieces and
// character pairs and triples of the sources, kept in step with the catalog incrementally.
#include "memory/tm_index.h"

#include "catalog/message_text.h"
#include "foundation/text_utils.h"

#include <algorithm>

namespace {

using QelUtil::Is_Word_Break;
using uCommon::Trim_Text;
using uCommon::Upper_Text;

// The delimiters Words_Match_Percent cuts both texts at.
const QString Piece_Delimiters = QStringLiteral(" ,-.");
// More changed entries than this are cheaper to index again from scratch.
constexpr qint64 Max_Incremental_Changes = 32;

// Only a source of one word, longer than one character, can equal a word of the text.
bool Is_One_Word(const QString &Word)
{
    // Is_Word_Break is applied to every character, so any break, or a length of one, keeps the
    // source out of FBy_Word.
    return Word.size() > 1 && std::none_of(Word.cbegin(), Word.cend(), Is_Word_Break);
}

QStringList Break_Words(const QString &Text)
{
    QStringList Words;
    qsizetype Start = 0;
    // The index runs one past the end, so the last word is closed there as if by a break.
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && !Is_Word_Break(Text[i]))
            continue;
        // Runs of one character are dropped; duplicates go next, so each word costs one FBy_Word
        // lookup in Find.
        if (i - Start > 1)
            Words.append(Text.mid(Start, i - Start));
        Start = i + 1;
    }
    Words.removeDuplicates();
    return Words;
}

// The upper-case pieces of the word percentage, sorted, so equal pieces stand together.
QStringList Upper_Pieces(const QString &Text)
{
    QStringList Pieces;
    uCommon::Split_Collapsed(Pieces, Text, Piece_Delimiters);
    for (QString &Piece : Pieces)
        Piece = Upper_Text(Piece);
    return Pieces;
}

template <typename TFunction>
void For_Each_Run(QStringList Pieces, TFunction Function)
{
    // Pieces is a copy, so sorting it leaves the caller's list as it was; e.g. {B, A, B} is
    // reported as A once, then B twice.
    std::sort(Pieces.begin(), Pieces.end());
    for (qsizetype i = 0; i < Pieces.size();) {
        qsizetype j = i;
        while (j < Pieces.size() && Pieces[j] == Pieces[i])
            ++j;
        Function(Pieces[i], qint32(j - i));
        i = j;
    }
}

// N is 2 or 3 at every call, so the 16-bit code units, first one highest, fit in 48 bits and
// distinct grams of one length get distinct keys.
quint64 Gram_Key(const QChar *C, int N)
{
    quint64 Key = 0;
    for (int i = 0; i < N; ++i)
        Key = (Key << 16) | C[i].unicode();
    return Key;
}

std::vector<quint64> Grams(const QString &S, int N)
{
    std::vector<quint64> Keys;
    // Every window of N code units, sorted and deduplicated: "ABAB" with N = 2 gives {AB, BA}; a
    // string shorter than N gives none.
    for (qsizetype i = 0; i + N <= S.size(); ++i)
        Keys.push_back(Gram_Key(S.constData() + i, N));
    std::sort(Keys.begin(), Keys.end());
    Keys.erase(std::unique(Keys.begin(), Keys.end()), Keys.end());
    return Keys;
}

// The distinct blank-separated pieces of a text.
QStringList Tokens_Of(const QString &Text)
{
    // Only the blank character separates tokens, and duplicates are dropped so an entry joins each
    // token's posting once.
    QStringList Tokens = Text.split(u' ', Qt::SkipEmptyParts);
    Tokens.removeDuplicates();
    return Tokens;
}

template <typename TKey, typename TPosting>
void Remove_Entry(QHash<TKey, TPosting> &Hash, const TKey &Key, qint32 Index)
{
    auto Found = Hash.find(Key);
    if (Found == Hash.end())
        return;
    TPosting &Posting = *Found;
    // The first item for Index is swapped with the last and popped, so posting order is not kept;
    // the type test picks between plain postings and piece postings of (entry, times).
    for (size_t i = 0; i < Posting.size(); ++i) {
        bool Match;
        if constexpr (std::is_same_v<typename TPosting::value_type, qint32>)
            Match = Posting[i] == Index;
        else
            Match = Posting[i].first == Index;
        if (Match) {
            Posting[i] = Posting.back();
            Posting.pop_back();
            break;
        }
    }
    // An emptied posting is erased so a later lookup of that key misses instead of finding an
    // empty list.
    if (Posting.empty())
        Hash.erase(Found);
}

}  // namespace

TTM_Index::TPair_Sketch TTM_Index::Sketch_Of(const QString &Text)
{
    TPair_Sketch Sketch{};
    for (qsizetype i = 0; i + 1 < Text.size(); ++i) {
        // Each adjacent pair of code units sets one of 256 bits: the top 8 bits of the 64-bit
        // product pick it, Bit >> 6 the word and Bit & 63 the bit, e.g. Bit 130 is bit 2 of word
        // 2; a text shorter than two characters sets none.
        const quint64 Pair = (quint64(Text[i].unicode()) << 16) | Text[i + 1].unicode();
        const unsigned Bit = unsigned((Pair * 0x9E3779B97F4A7C15ull) >> 56);  // 0 to 255
        Sketch[Bit >> 6] |= quint64(1) << (Bit & 63);
    }
    return Sketch;
}

bool TTM_Index::Same_As_Entry(qint64 Index, const TPoEntry &Entry) const
{
    // Sync calls this only for indexes below both counts, so the stamp exists.
    const TStamp &Stamp = FStamps[size_t(Index)];
    if (Stamp.Entry != &Entry || Stamp.Msgid != Entry.Msgid.Value.constData() ||
        Stamp.Msgstr != Entry.Msgstr.Value.constData())
        return false;
    // A translation read from its first value alone does not depend on the lines and forms, so
    // most entries are checked without reading them.
    const TSlot &Slot = FSlots[size_t(Index)];
    return !Slot.Whole_Translation || (Slot.Msgstr_Lines.constData() == Entry.Msgstr.Lines.constData() &&
                                       Slot.Forms.constData() == Entry.Msgstr_Forms.constData());
}

void TTM_Index::Fill_Slot(qint32 Index, const TPoEntry &Entry)
{
    TSlot &Slot = FSlots[size_t(Index)];
    // The slot is reset first so Piece_Count and Token_Indexed of an earlier fill do not survive;
    // the old keys must already have been removed, since Remove_Keys reads the slot as it was.
    Slot = TSlot();
    Slot.Msgid_Value = Entry.Msgid.Value;
    Slot.Msgstr_Value = Entry.Msgstr.Value;
    Slot.Msgstr_Lines = Entry.Msgstr.Lines;
    Slot.Forms = Entry.Msgstr_Forms;
    // A first value without text (empty, or punctuation only) stands for the whole translation.
    Slot.Translation = Entry.Msgstr.Value;
    // Whole_Translation also makes Same_As_Entry compare the continuation lines and forms, since
    // the search text then depends on them.
    Slot.Whole_Translation = Trim_Text(Strip_Punctuation(Slot.Translation)).isEmpty();
    if (Slot.Whole_Translation)
        Slot.Translation = MsgStr_Text(Entry);
    FStamps[size_t(Index)] = {&Entry, Slot.Msgid_Value.constData(), Slot.Msgstr_Value.constData()};
    // Word_Source is left empty for entries without a translation, which keeps them out of
    // FBy_Word and the token index.
    if (!Slot.Translation.isEmpty())
        Slot.Word_Source = Upper_Text(Strip_Punctuation(Slot.Msgid_Value));
}

void TTM_Index::Add_Keys(qint32 Index)
{
    const TSlot &Slot = FSlots[size_t(Index)];
    if (Slot.Translation.isEmpty())
        return;
    // Remove_Keys must derive exactly these keys from the same slot, so a slot may only be
    // refilled after its keys are removed.
    FBy_Stripped[Upper_Text(Strip_Punctuation_And_Spaces(Slot.Msgid_Value))].push_back(Index);
    FBy_Text[uCommon::Remove_Quotes(Slot.Msgid_Value)].push_back(Index);
    if (Is_One_Word(Slot.Word_Source))
        FBy_Word[Slot.Word_Source].push_back(Index);
    // Until the first Find with Use_Words, the piece and token indexes are not kept at all;
    // afterwards every change keeps them in step.
    if (FWord_Keys)
        Add_Word_Keys(Index);
}

void TTM_Index::Remove_Keys(qint32 Index)
{
    const TSlot &Slot = FSlots[size_t(Index)];
    if (Slot.Translation.isEmpty())
        return;
    Remove_Entry(FBy_Stripped, Upper_Text(Strip_Punctuation_And_Spaces(Slot.Msgid_Value)), Index);
    Remove_Entry(FBy_Text, uCommon::Remove_Quotes(Slot.Msgid_Value), Index);
    if (Is_One_Word(Slot.Word_Source))
        Remove_Entry(FBy_Word, Slot.Word_Source, Index);
    if (FWord_Keys)
        Remove_Word_Keys(Index);
}

void TTM_Index::Add_Word_Keys(qint32 Index)
{
    TSlot &Slot = FSlots[size_t(Index)];
    if (Slot.Translation.isEmpty())
        return;
    // The word percentage of a blank text is 0, so a blank source never matches by pieces.
    if (uCommon::Not_Blank(Slot.Msgid_Value)) {
        const QStringList Pieces = Upper_Pieces(Slot.Msgid_Value);
        Slot.Piece_Count = qint32(Pieces.size());
        For_Each_Run(Pieces, [&](const QString &Piece, qint32 Times) { FBy_Piece[Piece].push_back({Index, Times}); });
    }
    // Only these entries can become the entry sharing most words with the text.
    Slot.Token_Indexed =
        Trim_Text(Strip_Punctuation(Slot.Msgid_Value)).size() > 2 && !Trim_Text(Slot.Translation).isEmpty();
    if (!Slot.Token_Indexed)
        return;
    FSketches[size_t(Index)] = Sketch_Of(Slot.Word_Source);
    for (const QString &Token : Tokens_Of(Slot.Word_Source)) {
        auto Found = FToken_Id.constFind(Token);
        qint32 Id;
        if (Found != FToken_Id.cend()) {
            Id = *Found;
        } else {
            // A new token gets the next free id, and its pairs and triples are registered only
            // here, once per token; a two-character token has no triples.
            Id = qint32(FToken_Text.size());
            FToken_Id.insert(Token, Id);
            FToken_Text.push_back(Token);
            FToken_Entries.emplace_back();
            for (quint64 Key : Grams(Token, 2))
                FToken_Gram2[Key].push_back(Id);
            for (quint64 Key : Grams(Token, 3))
                FToken_Gram3[Key].push_back(Id);
        }
        // Tokens_Of yields distinct tokens, so each token's posting holds an entry at most once.
        FToken_Entries[size_t(Id)].push_back(Index);
    }
}

void TTM_Index::Remove_Word_Keys(qint32 Index)
{
    const TSlot &Slot = FSlots[size_t(Index)];
    // The pieces are recomputed from the unchanged slot; For_Each_Run gives one call per distinct
    // piece, matching the one posting item Add_Word_Keys pushed for it.
    if (Slot.Piece_Count > 0)
        For_Each_Run(Upper_Pieces(Slot.Msgid_Value),
                     [&](const QString &Piece, qint32) { Remove_Entry(FBy_Piece, Piece, Index); });
    if (Slot.Token_Indexed)
        for (const QString &Token : Tokens_Of(Slot.Word_Source)) {
            // A token no entry holds any more stays known; it only costs a containment test.
            TPosting &Posting = FToken_Entries[size_t(FToken_Id.value(Token))];
            const auto Found = std::find(Posting.begin(), Posting.end(), Index);
            if (Found != Posting.end()) {
                *Found = Posting.back();
                Posting.pop_back();
            }
        }
}

void TTM_Index::Rebuild(const TPoList &List)
{
    FBy_Stripped.clear();
    FBy_Text.clear();
    FBy_Word.clear();
    FBy_Piece.clear();
    FToken_Id.clear();
    FToken_Text.clear();
    FToken_Entries.clear();
    FToken_Gram2.clear();
    FToken_Gram3.clear();
    // Slot 0 stays default; the loop below starts at 1 so the header is never indexed.
    FSlots.assign(size_t(List.Count()), TSlot());
    FSketches.assign(size_t(List.Count()), TPair_Sketch());
    FStamps.assign(size_t(List.Count()), TStamp());
    for (qint64 i = 1; i < List.Count(); ++i) {
        Fill_Slot(qint32(i), List.Entry(i));
        // With FWord_Keys already set, Add_Keys also refills the piece and token indexes cleared
        // above, and token ids restart from 0.
        Add_Keys(qint32(i));
    }
}

void TTM_Index::Sync(const TPoList &List)
{
    FList = &List;
    const qint64 New_Count = List.Count();
    const qint64 Old_Count = Count();
    const qint64 Common = std::min(New_Count, Old_Count);
    std::vector<qint32> Changed;
    // Memory bound: ask for the fields of entries a little ahead while checking the current one.
    constexpr qint64 Ahead = 16;
    // Checking stops once more than Max_Incremental_Changes entries differ, since a rebuild
    // follows anyway: the loop ends when the 33rd change is recorded.
    for (qint64 i = 1; i < Common && qint64(Changed.size()) <= Max_Incremental_Changes; ++i) {
        if (i + Ahead < Common) {
            const TPoEntry *Next = List.Entries[size_t(i + Ahead)].get();
            // A prefetch is only a hint to the processor and changes no result.
            __builtin_prefetch(&Next->Msgid.Value);
            __builtin_prefetch(&Next->Msgstr.Value);
        }
        if (!Same_As_Entry(i, List.Entry(i)))
            Changed.push_back(qint32(i));
    }
    const qint64 Removed = std::max<qint64>(Old_Count - New_Count, 0);
    // Entries cut from the end count toward the limit too: 30 changed plus 3 removed means a
    // rebuild, 30 plus 2 does not.
    if (qint64(Changed.size()) + Removed > Max_Incremental_Changes) {
        Rebuild(List);
    } else {
        // Trailing slots are unindexed from the end down before the vectors shrink, since
        // Remove_Keys reads them; the header slot is never reached.
        for (qint64 i = Old_Count - 1; i >= std::max<qint64>(New_Count, 1); --i)
            Remove_Keys(qint32(i));
        // A changed entry keeps its index: old keys out, slot refilled, new keys in, in that
        // order.
        for (qint32 i : Changed) {
            Remove_Keys(i);
            Fill_Slot(i, List.Entry(i));
            Add_Keys(i);
        }
        FSlots.resize(size_t(New_Count));
        FStamps.resize(size_t(New_Count));
        FSketches.resize(size_t(New_Count));
        for (qint64 i = std::max<qint64>(Old_Count, 1); i < New_Count; ++i) {
            Fill_Slot(qint32(i), List.Entry(i));
            Add_Keys(qint32(i));
        }
    }
    // The scratch vectors follow the new slot count; resetting the stamp with FMark keeps any old
    // mark from equalling a future stamp.
    FCount_A.assign(FSlots.size(), 0);
    FCount_B.assign(FSlots.size(), 0);
    FWord_Match.assign(FSlots.size(), 0);
    FMark.assign(FSlots.size(), 0);
    FMark_Stamp = 0;
}

TTM_Suggestion TTM_Index::Whole_Pair(qint32 Index) const
{
    // The texts are read from the live entry, not the slot copies, so the catalog of the last Sync
    // must still exist.
    const TPoEntry &Entry = FList->Entry(Index);
    TTM_Suggestion Item{Message_Display_Text(Entry.Msgid),
                        Message_Display_Text(Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first()),
                        {}};
    if (!Entry.Msgstr_Forms.isEmpty())
        for (const TPoMessage &Form : Entry.Msgstr_Forms)
            Item.Forms.append(Message_Display_Text(Form));
    return Item;
}

void TTM_Index::Ensure_Word_Keys()
{
    if (FWord_Keys)
        return;
    FWord_Keys = true;
    // Slot 0 is skipped; slots without a translation return at once inside Add_Word_Keys.
    for (size_t i = 1; i < FSlots.size(); ++i)
        Add_Word_Keys(qint32(i));
}

// Entries whose word percentage with Text is above 50, worked out from the shared pieces alone:
// an entry that shares no piece with Text has the percentage 0.
void TTM_Index::Mark_Word_Matches(const QString &Text, std::vector<qint32> &Candidates)
{
    if (uCommon::Is_Blank(Text))
        return;
    const QStringList Pieces = Upper_Pieces(Text);
    const qint64 Text_Count = Pieces.size();
    std::vector<qint32> Touched;
    For_Each_Run(Pieces, [&](const QString &Piece, qint32 Text_Times) {
        const auto Found = FBy_Piece.constFind(Piece);
        if (Found == FBy_Piece.cend())
            return;
        for (const auto &[Index, Source_Times] : *Found) {
            // Every source count is at least 1, so a zero count marks an entry not yet touched by
            // this search.
            if (FCount_A[size_t(Index)] == 0)
                Touched.push_back(Index);
            FCount_A[size_t(Index)] += Source_Times;  // source pieces found in the text
            FCount_B[size_t(Index)] += Text_Times;    // text pieces found in the source
        }
    });
    for (qint32 Index : Touched) {
        // The longer piece list is counted against the other; on equal lengths the source's.
        const qint64 Source_Count = FSlots[size_t(Index)].Piece_Count;
        // E.g. text {A, B, C}, source {A, B, D}: equal lengths count the source, 2 of 3 gives 67,
        // a match; text of 4 pieces sharing 2 gives 50, no match.
        const bool Text_Counted = Text_Count > Source_Count;
        const qint64 Found = Text_Counted ? FCount_B[size_t(Index)] : FCount_A[size_t(Index)];
        const qint64 Total = Text_Counted ? Text_Count : Source_Count;
        if (uCommon::Round_Int(100.0 * double(Found) / double(Total)) > 50) {
            FWord_Match[size_t(Index)] = 1;
            Candidates.push_back(Index);
        }
        // The counts are cleared at once so the scratch stays zero for the next search.
        FCount_A[size_t(Index)] = 0;
        FCount_B[size_t(Index)] = 0;
    }
}

quint32 TTM_Index::Next_Mark()
{
    // On wrap-around FMark is cleared and counting restarts at 1, so 0, the unmarked value, is
    // never returned.
    if (++FMark_Stamp == 0) {
        std::fill(FMark.begin(), FMark.end(), 0);
        FMark_Stamp = 1;
    }
    return FMark_Stamp;
}

// Tokens := the ids of the known tokens that hold Part (Part holds no blank, at least two characters).
void TTM_Index::Tokens_Holding(const QString &Part, std::vector<qint32> &Tokens) const
{
    Tokens.clear();
    if (Part.size() < 2)
        return;
    // A two-character part is looked up by its one pair; a longer part by its triples.
    const auto &Hash = Part.size() == 2 ? FToken_Gram2 : FToken_Gram3;
    const TPosting *Rarest = nullptr;
    for (quint64 Key : Grams(Part, int(std::min<qsizetype>(Part.size(), 3)))) {
        const auto Found = Hash.constFind(Key);
        // A gram held by no token proves no token holds Part.
        if (Found == Hash.cend())
            return;
        if (!Rarest || Found->size() < Rarest->size())
            Rarest = &*Found;
    }
    // The shortest posting is scanned; for two or three characters the gram is the part itself, so
    // only longer parts need the contains test, e.g. "OPEN" against tokens holding its rarer
    // triple.
    for (qint32 Id : *Rarest)
        if (Part.size() <= 3 || FToken_Text[size_t(Id)].contains(Part))
            Tokens.push_back(Id);
}

// The first entry holding the most of Words (each upper-case word counted as often as Words
// holds it, once however often the source holds it); -1 when none holds any.
qint32 TTM_Index::Best_Word_Entry(const QStringList &Words)
{
    QHash<QString, qint32> Times;
    for (const QString &Word : Words)
        ++Times[Upper_Text(Word)];
    std::vector<qint32> Touched, Tokens;
    for (auto Word = Times.cbegin(); Word != Times.cend(); ++Word) {
        const QString &U = Word.key();
        // A fresh mark per word lets an entry reached through several tokens of that word count
        // once.
        const quint32 Mark = Next_Mark();
        const auto Count = [&](qint32 Index) {
            if (FMark[size_t(Index)] == Mark)
                return;  // reached through a second token
            FMark[size_t(Index)] = Mark;
            if (FCount_A[size_t(Index)] == 0)
                Touched.push_back(Index);
            FCount_A[size_t(Index)] += Word.value();
        };
        if (!U.contains(u' ')) {
            Tokens_Holding(U, Tokens);
            for (qint32 Id : Tokens)
                for (qint32 Index : FToken_Entries[size_t(Id)])
                    Count(Index);
            continue;
        }
        // A word with blanks spans tokens: its longest piece narrows the entries to check.
        QString Longest;
        for (const QString &Piece : U.split(u' ', Qt::SkipEmptyParts))
            if (Piece.size() > Longest.size())
                Longest = Piece;
        const TPair_Sketch Word_Sketch = Sketch_Of(U);
        const auto Check = [&](qint32 Index) {
            const TPair_Sketch &Source_Sketch = FSketches[size_t(Index)];
            for (size_t k = 0; k < Word_Sketch.size(); ++k)
                if ((Source_Sketch[k] & Word_Sketch[k]) != Word_Sketch[k])
                    return;
            if (FMark[size_t(Index)] != Mark && FSlots[size_t(Index)].Word_Source.contains(U))
                Count(Index);
        };
        if (Longest.size() >= 2) {
            Tokens_Holding(Longest, Tokens);
            for (qint32 Id : Tokens)
                for (qint32 Index : FToken_Entries[size_t(Id)])
                    Check(Index);
        } else {
            // A longest piece of one character, as in "A B", has no gram to narrow by, so every
            // token-indexed slot is checked.
            for (size_t Index = 1; Index < FSlots.size(); ++Index)
                if (FSlots[Index].Token_Indexed)
                    Check(qint32(Index));
        }
    }
    qint32 Best = -1;
    for (qint32 Index : Touched) {
        const qint32 Count = FCount_A[size_t(Index)];
        // The highest count wins, ties going to the lower index, so the result does not depend on
        // the order of Touched.
        if (Best < 0 || Count > FCount_A[size_t(Best)] || (Count == FCount_A[size_t(Best)] && Index < Best))
            Best = Index;
    }
    for (qint32 Index : Touched)
        FCount_A[size_t(Index)] = 0;
    return Best;
}

void TTM_Index::Find(const QString &Text, TTM_Suggestion_List &Exact_List, TTM_Suggestion_List &Similar_List,
                     bool Use_Words)
{
    // Fewer than two slots means no entry besides the header.
    if (FSlots.size() < 2)
        return;
    const QString Sp_Text = Strip_Punctuation(Text);
    const QString Key = Upper_Text(Strip_Punctuation_And_Spaces(Text));
    const QString Word_Text = Upper_Text(Sp_Text);

    std::vector<qint32> Candidates;
    const auto Take = [&](const QHash<QString, TPosting> &Hash, const QString &Value) {
        const auto Found = Hash.constFind(Value);
        if (Found != Hash.cend())
            Candidates.insert(Candidates.end(), Found->begin(), Found->end());
    };
    // Candidates come from the stripped key, the exact text, and each word of the text as a
    // one-word source; they may repeat until sorted and deduplicated below, which also gives
    // catalog order.
    Take(FBy_Stripped, Key);
    Take(FBy_Text, Text);
    for (const QString &Word : Break_Words(Word_Text))
        Take(FBy_Word, Word);
    if (Use_Words) {
        Ensure_Word_Keys();
        // Each entry marked here is also a candidate, so the loop below clears every FWord_Match
        // flag it set.
        Mark_Word_Matches(Text, Candidates);
    }
    std::sort(Candidates.begin(), Candidates.end());
    Candidates.erase(std::unique(Candidates.begin(), Candidates.end()), Candidates.end());

    // The steps of the full pass, for the entries that can pass one of them, in catalog order.
    for (qint32 Index : Candidates) {
        const TSlot &Slot = FSlots[size_t(Index)];
        const QString &Source = Slot.Msgid_Value;
        const QString &Translation = Slot.Translation;
        const bool Same_Text = Text == uCommon::Remove_Quotes(Source);
        if (Same_Text || Upper_Text(Strip_Punctuation_And_Spaces(Source)) == Key) {
            const TTM_Suggestion Item = Whole_Pair(Index);
            // A pair with the very same source goes to the front; one equal only without
            // punctuation, blanks and case goes to the end.
            if (Same_Text)
                Exact_List.Insert_First(Item);
            else
                Exact_List.Append(Item);
        } else if (Slot.Word_Source.size() > 1) {
            const qsizetype Position = Word_Text.indexOf(Slot.Word_Source);
            // Only the first occurrence of the source in the text is tested as a whole word.
            if (Position >= 0 && uCommon::Word_At(Word_Text, Position + 1) == Slot.Word_Source) {
                const QString S = Trim_Text(Strip_Punctuation(Source));
                const QString T = Trim_Text(Strip_Punctuation(Translation));
                // A pair whose source and translation are equal without punctuation and case is
                // left out, e.g. a term kept as it is.
                if (Upper_Text(S) != Upper_Text(T)) {
                    const TTM_Suggestion Item = Whole_Pair(Index);
                    Similar_List.Append(Item);
                }
            }
        }
        if (FWord_Match[size_t(Index)]) {
            const TTM_Suggestion Item = Whole_Pair(Index);
            // This happens even when the pair was already put in a list above.
            Exact_List.Append(Item);
            FWord_Match[size_t(Index)] = 0;
        }
    }
    if (!Use_Words)
        return;

    QStringList Words;
    uCommon::Split_Words(Sp_Text, Words);
    const qint32 Best = Best_Word_Entry(Words);
    if (Best < 0 || Trim_Text(FSlots[size_t(Best)].Msgid_Value).isEmpty())
        return;
    const QString S = Trim_Text(Strip_Punctuation(FSlots[size_t(Best)].Msgid_Value));
    const TTM_Suggestion Item = Whole_Pair(Best);
    // Only the exact list is consulted, so the pair may stand twice in the similar list.
    if (S.size() - Text.size() < 20 && !Exact_List.Contains(Item.Source, Item.Translation))
        Similar_List.Append_Always(Item);
}

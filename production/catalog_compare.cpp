// Catalog comparison: three passes over the reference entries, each answered from hash indexes of
// the base entries instead of a scan, with exactly the pairs and order of a scan in index order.
#include "production/catalog_compare.h"

#include "catalog/message_text.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"
#include "workspace/workspace_state.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

std::unique_ptr<TPoList> Merge_Reference;

namespace {

bool Has_Message(const TLazy<TPoMessage> &Msg) { return !Msg->Value.isEmpty() || !Msg->Lines.isEmpty(); }

QString Ascii_Upper_Text(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        if (C >= u'a' && C <= u'z')
            C = QChar(C.unicode() - 32);
    return R;
}

// Base entries sharing a key, in index order. Entries only ever become mapped during a comparison,
// so a cursor past the mapped ones gives the first free entry in amortised constant time.
struct TBucket {
    std::vector<qint64> Ids;
    size_t Next = 0;
};

qint64 First_Free(QHash<QString, TBucket> &Index, const QString &Key, const TPoList &Base)
{
    auto It = Index.find(Key);
    if (It == Index.end())
        return -1;
    TBucket &B = *It;
    while (B.Next < B.Ids.size() && Base.Entry(B.Ids[B.Next]).Merge->Mapped)
        ++B.Next;
    return B.Next < B.Ids.size() ? B.Ids[B.Next] : -1;
}

void Link(TPoEntry &Ref, qint64 Ref_Index, TPoEntry &Base, qint64 Base_Index, qint64 Status)
{
    TPoMerge_Block &R = Ref.Merge.Edit();
    R.Merge_Status = Status;
    R.Identical_Mark = Status == Merge_Identical;
    R.Case_Diff_Mark = Status == Merge_Case_Diff;
    R.Punctuation_Diff_Mark = Status == Merge_Punctuation_Diff;
    R.Wording_Diff_Mark = Status == Merge_Wording_Diff;
    R.Merge_Partner = Base_Index;
    R.Mapped = true;
    TPoMerge_Block &B = Base.Merge.Edit();
    B.Merge_Partner = Ref_Index;
    B.Mapped = true;
}

// Words as the word-overlap percentage splits and compares them.
std::vector<QString> Words_Of(const QString &Text)
{
    QStringList Pieces;
    QelUtil::Split_Collapsed(Pieces, Text, QStringLiteral(" ,-."));
    std::vector<QString> Words;
    Words.reserve(size_t(Pieces.size()));
    for (const QString &P : Pieces)
        Words.push_back(QelUtil::Upper_Text(P));
    return Words;
}

// The word-overlap percentage of two split texts, as QelUtil::Words_Match_Percent gives it.
qint64 Match_Percent(const std::vector<QString> &A, const std::vector<QString> &B)
{
    const std::vector<QString> &Counted = A.size() > B.size() ? A : B;
    const std::vector<QString> &Other = A.size() > B.size() ? B : A;
    QSet<QString> Present(Other.begin(), Other.end());
    qint64 Found = 0;
    for (const QString &W : Counted)
        Found += Present.contains(W) ? 1 : 0;
    return uCommon::Round_Int(100.0 * double(Found) / double(Counted.size()));
}

struct TWords {
    bool Blank = true;
    std::vector<QString> List;                 // in order, repeats kept
    std::vector<std::pair<QString, int>> Set;  // distinct words with their counts
};

TWords Split_Entry_Words(const TPoEntry &E)
{
    TWords W;
    const QString Text = Merge_Words_Text(E);
    W.Blank = QelUtil::Is_Blank(Text);
    if (W.Blank)
        return W;
    W.List = Words_Of(Text);
    QHash<QString, int> Counts;
    for (const QString &Word : W.List)
        ++Counts[Word];
    for (auto It = Counts.cbegin(); It != Counts.cend(); ++It)
        W.Set.emplace_back(It.key(), It.value());
    return W;
}

// The rarest distinct words that together make up more than a quarter of the text's words. A text
// that matches another by more than 75 % of the walked (longer) list must share one of the walked
// list's prefix words, or more than a quarter of its words would be missing.
std::vector<QString> Prefix_Words(const TWords &W, const QHash<QString, qint64> &Frequency)
{
    std::vector<std::pair<QString, int>> Set = W.Set;
    std::sort(Set.begin(), Set.end(), [&](const auto &X, const auto &Y) {
        const qint64 FX = Frequency.value(X.first), FY = Frequency.value(Y.first);
        return FX != FY ? FX < FY : X.first < Y.first;
    });
    std::vector<QString> Prefix;
    qint64 Sum = 0;
    for (const auto &[Word, Count] : Set) {
        Prefix.push_back(Word);
        Sum += Count;
        if (Sum * 4 > qint64(W.List.size()))
            break;
    }
    return Prefix;
}

// The program was asked to end, or the main window's close was given: a comparison of a large
// catalog stops where it stands. It gives way every so often, so that a close is heard meanwhile.
class TEnding {
public:
    bool operator()()
    {
        if (!FStopped)
            FStopped = FStep.Give_Way() == TStep::Stop;
        return FStopped;
    }

private:
    TLong_Step FStep;
    bool FStopped = false;
};

// Pass 3: each new reference message takes the first free translated base message (in index
// order) whose words it shares by more than 75 %.
void Pair_Similar_Wording(TPoList &Base, TPoList &Reference, TEnding &Ending)
{
    std::vector<qint64> Queries;
    for (qint64 i = 1; i < Reference.Count(); ++i)
        if (!Reference.Entry(i).Obsolete && Reference.Entry(i).Merge->Merge_Status == Merge_New)
            Queries.push_back(i);
    if (Queries.empty())
        return;

    std::vector<TWords> Base_Words(size_t(Base.Count()));
    QHash<QString, qint64> Frequency;
    for (qint64 j = 1; j < Base.Count() && !Ending(); ++j) {
        const TPoEntry &E = Base.Entry(j);
        if (E.Merge->Mapped || !E.Translated)
            continue;
        Base_Words[size_t(j)] = Split_Entry_Words(E);
        for (const auto &[Word, Count] : Base_Words[size_t(j)].Set)
            ++Frequency[Word];
    }
    QHash<QString, std::vector<qint64>> All_Words, Prefixes;
    for (qint64 j = 1; j < Base.Count() && !Ending(); ++j) {
        const TWords &W = Base_Words[size_t(j)];
        if (W.Blank)
            continue;
        for (const auto &[Word, Count] : W.Set)
            All_Words[Word].push_back(j);
        for (const QString &Word : Prefix_Words(W, Frequency))
            Prefixes[Word].push_back(j);
    }

    std::vector<qint64> Candidates;
    for (const qint64 i : Queries) {
        if (Ending())
            return;
        const TWords A = Split_Entry_Words(Reference.Entry(i));
        if (A.Blank)
            continue;
        Candidates.clear();
        // Base texts at least as long as A are walked: they share one of their own prefix words.
        for (const auto &[Word, Count] : A.Set) {
            auto It = Prefixes.constFind(Word);
            if (It != Prefixes.cend())
                Candidates.insert(Candidates.end(), It->begin(), It->end());
        }
        // Shorter base texts: A is walked, so they share one of A's prefix words.
        for (const QString &Word : Prefix_Words(A, Frequency)) {
            auto It = All_Words.constFind(Word);
            if (It != All_Words.cend())
                Candidates.insert(Candidates.end(), It->begin(), It->end());
        }
        std::sort(Candidates.begin(), Candidates.end());
        Candidates.erase(std::unique(Candidates.begin(), Candidates.end()), Candidates.end());
        for (const qint64 j : Candidates) {
            TPoEntry &B = Base.Entry(j);
            if (B.Merge->Mapped || Match_Percent(A.List, Base_Words[size_t(j)].List) <= 75)
                continue;
            TPoMerge_Block &R = Reference.Entry(i).Merge.Edit();
            R.Merge_Status = Merge_Wording_Diff;
            R.Wording_Diff_Mark = true;
            R.Merge_Partner = j;
            R.Mapped = true;
            TPoMerge_Block &M = B.Merge.Edit();
            M.Mapped = true;
            M.Merge_Partner = i;  // linked both ways, so the pair survives base messages moving
            --Reference.New_Count;
            ++Reference.Wording_Diff_Count;
            break;
        }
    }
}

void Count_Status(TPoList &Reference, qint64 Status)
{
    switch (Status) {
    case Merge_Identical:
        ++Reference.Identical_Count;
        break;
    case Merge_Case_Diff:
        ++Reference.Case_Diff_Count;
        break;
    case Merge_Punctuation_Diff:
        ++Reference.Punctuation_Diff_Count;
        break;
    default:
        ++Reference.Wording_Diff_Count;
    }
}

void Clear_Counters(TPoList &Reference)
{
    Reference.Identical_Count = 0;
    Reference.Case_Diff_Count = 0;
    Reference.Punctuation_Diff_Count = 0;
    Reference.Wording_Diff_Count = 0;
    Reference.New_Count = 0;
    Reference.Unmapped_Count = 0;
}

}  // namespace

QString Merge_Key(const TPoEntry &Entry)
{
    QString Key;
    if (Has_Message(Entry.Msgctxt))
        Key = Message_Text(Entry.Msgctxt) + QChar(4);
    Key += Message_Text(Entry.Msgid);
    return Key;
}

qint64 Same_Key_Status(const TPoEntry &Reference, const TPoEntry &Base)
{
    const auto Plural = [](const TPoEntry &E) {
        return Has_Message(E.Msgid_Plural) ? QChar(0) + Message_Text(E.Msgid_Plural) : QString();
    };
    if (Plural(Reference) == Plural(Base))
        return Merge_Identical;
    // A pair that shares too few words is still the same message: it needs review like any other.
    const qint64 Status = Classify_Pair(Merge_Words_Text(Reference), Merge_Words_Text(Base));
    return Status == Merge_Identical || Status == Merge_Manual_Other ? Merge_Wording_Diff : Status;
}

QString Merge_Words_Text(const TPoEntry &Entry)
{
    QString Text = Message_Text(Entry.Msgid);
    if (Has_Message(Entry.Msgid_Plural))
        Text += u' ' + Message_Text(Entry.Msgid_Plural);
    return Text;
}

void Clear_Merge_Marks(TPoList *Base, TPoList *Reference)
{
    if (Reference)
        Clear_Counters(*Reference);
    for (TPoList *List : {Base, Reference})
        if (List)
            for (auto &E : List->Entries)
                E->Merge.Reset();
}

void Clear_Merge_Marks() { Clear_Merge_Marks(Po_List.get(), Merge_Reference.get()); }

bool Compare_Catalogs(TPoList &Base, TPoList &Reference)
{
    TEnding Ending;
    Clear_Merge_Marks(&Base, &Reference);
    QHash<QString, TBucket> Exact, Folded, Stripped;
    std::vector<QString> Keys(size_t(Base.Count()));
    for (qint64 j = 1; j < Base.Count() && !Ending(); ++j) {
        const QString Key = Merge_Key(Base.Entry(j));
        Exact[Key].Ids.push_back(j);
        Folded[Ascii_Upper_Text(Key)].Ids.push_back(j);
        Stripped[Ascii_Upper_Text(Strip_Punctuation_And_Spaces(Key))].Ids.push_back(j);
    }

    // Pass 1: exact pairs over the whole reference before any pair that differs only in letter
    // case, so a case-only match never takes the base message that a later one matches exactly.
    std::vector<QString> Ref_Keys(size_t(Reference.Count()));
    for (qint64 i = 1; i < Reference.Count() && !Ending(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        if (R.Obsolete)
            continue;
        const qint64 j = First_Free(Exact, Ref_Keys[size_t(i)] = Merge_Key(R), Base);
        if (j < 0)
            continue;
        const qint64 Status = Same_Key_Status(R, Base.Entry(j));
        Link(R, i, Base.Entry(j), j, Status);
        Count_Status(Reference, Status);
    }
    for (qint64 i = 1; i < Reference.Count() && !Ending(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        if (R.Obsolete || R.Merge->Mapped)
            continue;
        const qint64 j = First_Free(Folded, Ascii_Upper_Text(Ref_Keys[size_t(i)]), Base);
        if (j < 0)
            continue;
        Link(R, i, Base.Entry(j), j, Merge_Case_Diff);
        ++Reference.Case_Diff_Count;
    }

    // Pass 2: equal without punctuation and blanks; what is left is new.
    for (qint64 i = 1; i < Reference.Count() && !Ending(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        if (R.Obsolete || R.Merge->Mapped)
            continue;
        const qint64 j =
            First_Free(Stripped, Ascii_Upper_Text(Strip_Punctuation_And_Spaces(Ref_Keys[size_t(i)])), Base);
        if (j >= 0) {
            Link(R, i, Base.Entry(j), j, Merge_Punctuation_Diff);
            ++Reference.Punctuation_Diff_Count;
        } else {
            R.Merge.Edit().Merge_Status = Merge_New;
            ++Reference.New_Count;
        }
    }

    Pair_Similar_Wording(Base, Reference, Ending);
    // Cut short, the marks say nothing: none are kept.
    if (Ending()) {
        Clear_Merge_Marks(&Base, &Reference);
        return false;
    }
    return true;
}

qint64 Classify_Pair(const QString &A, const QString &B)
{
    if (A == B)
        return Merge_Identical;
    if (QelUtil::Upper_Text(A) == QelUtil::Upper_Text(B))
        return Merge_Case_Diff;
    if (QelUtil::Upper_Text(Strip_Punctuation_And_Spaces(A)) == QelUtil::Upper_Text(Strip_Punctuation_And_Spaces(B)))
        return Merge_Punctuation_Diff;
    if (QelUtil::Words_Match_Percent(A, B) > 60)
        return Merge_Wording_Diff;
    return Merge_Manual_Other;
}

void Recount_Merge_Statuses(TPoList &Reference)
{
    Clear_Counters(Reference);
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        const TPoMerge_Block &M = Reference.Entry(i).Merge;
        switch (M.Merge_Status) {
        case Merge_Identical:
        case Merge_Case_Diff:
        case Merge_Punctuation_Diff:
        case Merge_Wording_Diff:
            Count_Status(Reference, M.Merge_Status);
            break;
        case Merge_New:
            ++Reference.New_Count;
            break;
        default:
            break;
        }
        if (!M.Mapped)
            ++Reference.Unmapped_Count;
    }
}

QString Merge_Status_Name(qint64 Code)
{
    switch (Code) {
    case Merge_Identical:
        return Local_Text(QStringLiteral("Identical"));
    case Merge_Case_Diff:
        return Local_Text(QStringLiteral("Char case diff"));
    case Merge_Punctuation_Diff:
        return Local_Text(QStringLiteral("Punctuation diff"));
    case Merge_Wording_Diff:
        return Local_Text(QStringLiteral("Wording diff"));
    case Merge_New:
        return Local_Text(QStringLiteral("New"));
    default:
        return QString();
    }
}

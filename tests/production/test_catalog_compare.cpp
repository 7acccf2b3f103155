// The comparison of a base catalog with a reference catalog: the class of each pair, which base
// message each reference message gets, the counters, and the indexed passes against a plain scan.
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"
#include "production/catalog_compare.h"
#include "production/catalog_text.h"

#include <QRandomGenerator>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Production_Test;

namespace {

// One message written into a test catalog. An empty Ctxt writes no msgctxt line, and Obsolete
// writes every line of the message with the "#~ " prefix.
struct TMsg {
    QString Id;
    QString Str;
    QString Ctxt = {};  // none unless given
    bool Obsolete = false;
};

// Texts go between the quotes unescaped, so a test text must hold no quote or backslash. The
// trailing blank line keeps consecutive blocks apart.
QString Block(const TMsg &M)
{
    const QString P = M.Obsolete ? QStringLiteral("#~ ") : QString();
    QString S;
    if (!M.Ctxt.isEmpty())
        S += P + QStringLiteral("msgctxt \"%1\"\n").arg(M.Ctxt);
    return S + P + QStringLiteral("msgid \"%1\"\n").arg(M.Id) + P + QStringLiteral("msgstr \"%1\"\n\n").arg(M.Str);
}

// The catalog made from this text has one entry at index 0 before these messages. The checks below
// count messages from 1 and expect Count() to be one more than the list.
QString Po_Of(const QList<TMsg> &Messages)
{
    QString S;
    for (const TMsg &M : Messages)
        S += Block(M);
    return Po(S);
}

// Expected holds one pair per reference message, in file order: the merge status and the base
// index it pairs with, or 0 when it pairs with none.
struct TCase {
    const char *Name;
    QList<TMsg> Base;
    QList<TMsg> Reference;
    // Per reference entry from 1: status and base partner.
    QList<std::pair<qint64, qint64>> Expected;
};

}  // namespace

TEST(Catalog_Compare, each_class_pairs_the_right_base_message)
{
    // Each row is traced through the passes below. In the "later in the reference" row, the exact
    // pass runs over the whole reference first, so ref 2 "Done!" takes base 2. Ref 1 "done!" then
    // meets the free base 1 "done." only once both are stripped to "done", which gives a
    // punctuation pair. Wording counts words shared: 4 of 5 is 80 %, above 75, so it pairs. 3 of 4
    // is 75 %, which is not above 75, so that message stays new.
    const QList<TCase> Cases = {
        {"equal texts", {{"Open file", "x"}}, {{"Open file", ""}}, {{Merge_Identical, 1}}},
        {"letter case only", {{"Save All", "x"}}, {{"Save all", ""}}, {{Merge_Case_Diff, 1}}},
        {"punctuation and blanks only", {{"Print...", "x"}}, {{"Print", ""}}, {{Merge_Punctuation_Diff, 1}}},
        {"a semicolon is no blank", {{"a;b", "x"}}, {{"a b", ""}}, {{Merge_New, 0}}},
        {"four of five words",
         {{"open the selected file now", "x"}},
         {{"open the selected file later", ""}},
         {{Merge_Wording_Diff, 1}}},
        {"three of four words is not enough",
         {{"open the file now", "x"}},
         {{"open the file later", ""}},
         {{Merge_New, 0}}},
        {"wording needs a translated base",
         {{"open the selected file now", ""}},
         {{"open the selected file later", ""}},
         {{Merge_New, 0}}},
        {"an exact pair wins over an earlier case-only one",
         {{"Hello", "x"}, {"hello", "y"}},
         {{"hello", ""}},
         {{Merge_Identical, 2}}},
        {"an exact pair later in the reference wins over an earlier case-only one",
         {{"done.", "x"}, {"Done!", "y"}},
         {{"done!", ""}, {"Done!", ""}},
         {{Merge_Punctuation_Diff, 1}, {Merge_Identical, 2}}},
        {"the second of two equal references gets the next free base",
         {{"Open", "x"}, {"OPEN", "y"}},
         {{"Open", ""}, {"Open", ""}},
         {{Merge_Identical, 1}, {Merge_Case_Diff, 2}}},
        {"the context is part of the pairing text",
         {{"Quit", "x", "file"}, {"Quit", "y", "menu"}},
         {{"Quit", "", "menu"}},
         {{Merge_Identical, 2}}},
        {"a changed context keeps the words",
         {{"Quit", "x", "file"}},
         {{"Quit", "", "menu"}},
         {{Merge_Wording_Diff, 1}}},
        {"a non-ASCII letter case is no case difference, only a wording one",
         {{"\u00c9cole", "x"}},
         {{"\u00e9cole", ""}},
         {{Merge_Wording_Diff, 1}}},
        {"an obsolete reference message is not classified",
         {{"Old", "x"}},
         {{"Old", "", "", true}},
         {{Merge_Unclassified, 0}}},
        {"base messages pair whatever their obsolete state",
         {{"Gone", "x", "", true}},
         {{"Gone", ""}},
         {{Merge_Identical, 1}}},
    };
    // Each case gets its own temporary folder, so the files of one case never leak into the next.
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        auto Base = Catalog_From(Dir, "base.po", Po_Of(C.Base));
        auto Ref = Catalog_From(Dir, "ref.po", Po_Of(C.Reference));
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
        // The header at index 0 gets no row, hence the minus one.
        ASSERT_EQ(Ref->Count() - 1, C.Expected.size());
        // The tally is indexed by Merge_Status, so every status met here must lie below 12.
        qint64 Counted[12] = {};
        for (qint64 i = 1; i < Ref->Count(); ++i) {
            const TPoMerge_Block &M = Ref->Entry(i).Merge;
            EXPECT_EQ(M.Merge_Status, C.Expected[i - 1].first) << "reference " << i;
            EXPECT_EQ(M.Merge_Partner, C.Expected[i - 1].second) << "reference " << i;
            // Mapped must hold exactly when a partner index above 0 is set. Each class mark must
            // match its status, so no stale mark can survive a reclassification.
            EXPECT_EQ(M.Mapped, M.Merge_Partner > 0);
            EXPECT_EQ(M.Identical_Mark, M.Merge_Status == Merge_Identical);
            EXPECT_EQ(M.Case_Diff_Mark, M.Merge_Status == Merge_Case_Diff);
            EXPECT_EQ(M.Punctuation_Diff_Mark, M.Merge_Status == Merge_Punctuation_Diff);
            EXPECT_EQ(M.Wording_Diff_Mark, M.Merge_Status == Merge_Wording_Diff);
            // This tally is the count that the list's own counters are checked against after the
            // loop.
            ++Counted[M.Merge_Status];
            // Every pair is linked both ways.
            if (M.Mapped) {
                // The base side must point back at this reference index. A one-way link would let
                // a later pass pair the same base twice.
                const TPoMerge_Block &B = Base->Entry(M.Merge_Partner).Merge;
                EXPECT_TRUE(B.Mapped);
                EXPECT_EQ(B.Merge_Partner, i);
            }
        }
        // The counters kept by Compare_Catalogs must agree with the statuses it wrote.
        EXPECT_EQ(Ref->Identical_Count, Counted[Merge_Identical]);
        EXPECT_EQ(Ref->Case_Diff_Count, Counted[Merge_Case_Diff]);
        EXPECT_EQ(Ref->Punctuation_Diff_Count, Counted[Merge_Punctuation_Diff]);
        EXPECT_EQ(Ref->Wording_Diff_Count, Counted[Merge_Wording_Diff]);
        EXPECT_EQ(Ref->New_Count, Counted[Merge_New]);
        // Unmapped_Count stays zero after a comparison, even in cases with new messages.
        EXPECT_EQ(Ref->Unmapped_Count, 0);
        // The base header is never a partner.
        EXPECT_EQ(Base->Entry(0).Merge->Mapped, false);
    }
}

// A second comparison must start from nothing. It must clear the pairs of the first one and also a
// mark set by hand, and a reference with only a header must yield all-zero counters.
TEST(Catalog_Compare, a_new_comparison_starts_from_clear_marks_and_headers_alone_give_nothing)
{
    QTemporaryDir Dir;
    auto Base = Catalog_From(Dir, "base.po", Po_Of({{"One", "x"}, {"Two", "y"}}));
    auto Ref = Catalog_From(Dir, "ref.po", Po_Of({{"Two", ""}}));
    auto Empty = Catalog_From(Dir, "empty.po", Po(QString()));
    ASSERT_TRUE(Base && Ref && Empty);
    Compare_Catalogs(*Base, *Ref);
    // Map_Mark is set outside any comparison, to show that the clearing covers marks the
    // comparison itself never sets.
    Base->Entry(1).Merge.Edit().Map_Mark = true;
    Compare_Catalogs(*Base, *Empty);
    for (qint64 j = 0; j < Base->Count(); ++j)
        EXPECT_FALSE(Base->Entry(j).Merge.Existing()) << j;
    for (qint64 *C : {&Empty->Identical_Count, &Empty->Case_Diff_Count, &Empty->Punctuation_Diff_Count,
                      &Empty->Wording_Diff_Count, &Empty->New_Count, &Empty->Unmapped_Count})
        EXPECT_EQ(*C, 0);
}

// The plural msgid is no part of the key, as for msgmerge: a message whose plural changed is still
// that message, paired but not identical.
TEST(Catalog_Compare, keys_ignore_wrapping_quoting_and_the_plural)
{
    QTemporaryDir Dir;
    // The base msgid starts empty and continues over two lines. The key must join them to "Close
    // the window now" to meet the reference's one-line msgid.
    auto Base =
        Catalog_From(Dir, "base.po",
                     Po(QStringLiteral("msgid \"\"\n\"Close the window \"\n\"now\"\nmsgstr \"x\"\n\n"
                                       "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"a\"\nmsgstr[1] \"b\"\n")));
    auto Ref = Catalog_From(Dir, "ref.po",
                            Po(QStringLiteral("msgid \"Close the window now\"\nmsgstr \"\"\n\n"
                                              "msgid \"file\"\nmsgstr \"\"\n")));
    ASSERT_TRUE(Base && Ref);
    Compare_Catalogs(*Base, *Ref);
    // Entry 1 pairs as identical despite the different wrapping.
    EXPECT_EQ(Ref->Entry(1).Merge->Merge_Status, Merge_Identical);
    EXPECT_EQ(Ref->Entry(2).Merge->Merge_Partner, 2);
    // Entry 2 pairs with the plural base by key, but its class is not identical. Which of the
    // other classes it takes is left open here.
    EXPECT_NE(Ref->Entry(2).Merge->Merge_Status, Merge_Identical);
}

// Unlike the catalog passes, which fold only ASCII letters, É against é counts as a case
// difference here. The wording limit is lower too: "a b c" against "a b d" shares 2 of 3 words,
// about 67 %, and passes. "a b c d e" against "a b c x y" shares 3 of 5, exactly 60 %, and does
// not, so the limit is strictly above 60.
TEST(Catalog_Compare, classify_pair_uses_locale_case_and_the_lower_threshold)
{
    const struct {
        QString A, B;
        qint64 Status;
    } Cases[] = {
        {"Open", "Open", Merge_Identical},
        {"\u00c9cole", "\u00e9cole", Merge_Case_Diff},
        {"Open, file!", "open file", Merge_Punctuation_Diff},
        {"a b c", "a b d", Merge_Wording_Diff},          // 67 %
        {"a b c d e", "a b c x y", Merge_Manual_Other},  // exactly 60 %
        {"one", "two", Merge_Manual_Other},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Classify_Pair(C.A, C.B), C.Status) << C.A.toStdString() << " / " << C.B.toStdString();
}

TEST(Catalog_Compare, recount_follows_statuses_and_unmapped_marks)
{
    TPoList L;
    // The statuses are the plain numbers also used by Naive_Link. Status 0 and both 9s are left
    // unmapped, and the 9s are the ones Unmapped_Count must find.
    for (qint64 Status : {0, 1, 2, 3, 8, 9, 9, 11}) {
        TPoEntry E;
        E.Merge.Edit().Merge_Status = Status;
        E.Merge.Edit().Mapped = Status != 9 && Status != 0;
        L.Append_Raw(E);
    }
    // The list's first entry, status 0 at index 0, is skipped. Status 11 adds to none of the five
    // class counters checked.
    Recount_Merge_Statuses(L);
    EXPECT_EQ(L.Identical_Count, 1);
    EXPECT_EQ(L.Case_Diff_Count, 1);
    EXPECT_EQ(L.Punctuation_Diff_Count, 1);
    EXPECT_EQ(L.Wording_Diff_Count, 1);
    EXPECT_EQ(L.New_Count, 2);
    EXPECT_EQ(L.Unmapped_Count, 2);  // the two new ones; entry 0 is not counted
}

// ---- The indexed passes against the plain scan in index order ----

namespace {

// Only ASCII letters are raised, so É and é stay apart. This is how the key passes of the
// comparison are mirrored.
QString Ascii_Upper(QString S)
{
    for (QChar &C : S)
        C = QelUtil::Ascii_Upper(C);
    return S;
}

// The plain numbers 1, 2, 3 and 8, with 9 for a new message, must equal Merge_Identical,
// Merge_Case_Diff, Merge_Punctuation_Diff, Merge_Wording_Diff and Merge_New. Otherwise the
// field-by-field check below cannot match.
void Naive_Link(TPoList &Ref, qint64 i, TPoList &Base, qint64 j, qint64 Status)
{
    auto &R = Ref.Entry(i).Merge.Edit();
    R.Merge_Status = Status;
    R.Identical_Mark = Status == 1;
    R.Case_Diff_Mark = Status == 2;
    R.Punctuation_Diff_Mark = Status == 3;
    R.Wording_Diff_Mark = Status == 8;
    R.Merge_Partner = j;
    R.Mapped = true;
    auto &B = Base.Entry(j).Merge.Edit();
    B.Merge_Partner = i;
    B.Mapped = true;
}

// Every reference message tried against every base message in index order: pairs of the same key
// over the whole reference first (identical unless their plural msgids differ), then case-only pairs.
void Naive_Compare(TPoList &Base, TPoList &Ref)
{
    // Marks are cleared first, so that the Mapped tests below see only pairs made in this run.
    Clear_Merge_Marks(&Base, &Ref);
    auto Key = [](const TPoEntry &E) { return Merge_Key(E); };
    // The whole reference goes through the exact pass before any message gets the case pass. This
    // is why a later exact pair beats an earlier case-only one.
    for (const qint64 Status : {1, 2}) {
        auto Fold = [Status](const QString &K) { return Status == 1 ? K : Ascii_Upper(K); };
        for (qint64 i = 1; i < Ref.Count(); ++i) {
            // Obsolete reference messages are never paired. A message paired in an earlier pass is
            // not tried again.
            if (Ref.Entry(i).Obsolete || Ref.Entry(i).Merge->Mapped)
                continue;
            const QString K = Fold(Key(Ref.Entry(i)));
            qint64 Found = -1;
            // The first free base message in index order wins. Of two equal candidates, the lower
            // index is taken.
            for (qint64 j = 1; j < Base.Count() && Found < 0; ++j)
                if (!Base.Entry(j).Merge->Mapped && Fold(Key(Base.Entry(j))) == K)
                    Found = j;
            if (Found > 0) {
                qint64 Linked = Status;
                // An exact key can still hide different word texts, as with a changed plural
                // msgid, so the pair is classed on the words. The order is equal text, then equal
                // after upper-casing, then equal after stripping and upper-casing, otherwise
                // wording.
                if (Status == 1) {
                    const QString A = Merge_Words_Text(Ref.Entry(i)), B = Merge_Words_Text(Base.Entry(Found));
                    Linked = A == B ? 1 : QelUtil::Upper_Text(A) == QelUtil::Upper_Text(B) ? 2
                             : QelUtil::Upper_Text(Strip_Punctuation_And_Spaces(A)) ==
                                       QelUtil::Upper_Text(Strip_Punctuation_And_Spaces(B))
                                 ? 3
                                 : 8;
                }
                Naive_Link(Ref, i, Base, Found, Linked);
                // The counter to raise follows the class just chosen. A case-pass pair always
                // lands on Case_Diff_Count.
                ++(Linked == 1   ? Ref.Identical_Count
                   : Linked == 2 ? Ref.Case_Diff_Count
                   : Linked == 3 ? Ref.Punctuation_Diff_Count
                                 : Ref.Wording_Diff_Count);
            }
        }
    }
    // The third pass compares keys stripped of punctuation and blanks and then ASCII-uppercased. A
    // message still unpaired after it is marked new (9) for now.
    for (qint64 i = 1; i < Ref.Count(); ++i) {
        if (Ref.Entry(i).Obsolete || Ref.Entry(i).Merge->Mapped)
            continue;
        const QString K = Ascii_Upper(Strip_Punctuation_And_Spaces(Key(Ref.Entry(i))));
        qint64 Found = -1;
        for (qint64 j = 1; j < Base.Count() && Found < 0; ++j)
            if (!Base.Entry(j).Merge->Mapped && Ascii_Upper(Strip_Punctuation_And_Spaces(Key(Base.Entry(j)))) == K)
                Found = j;
        if (Found > 0) {
            Naive_Link(Ref, i, Base, Found, 3);
            ++Ref.Punctuation_Diff_Count;
        } else {
            Ref.Entry(i).Merge.Edit().Merge_Status = 9;
            ++Ref.New_Count;
        }
    }
    // The last pass tries only messages marked new, and only free base messages that are
    // translated. The first base above 75 % shared words takes the message, and it moves from
    // New_Count to Wording_Diff_Count.
    for (qint64 i = 1; i < Ref.Count(); ++i) {
        TPoEntry &R = Ref.Entry(i);
        if (R.Obsolete || R.Merge->Merge_Status != 9)
            continue;
        for (qint64 j = 1; j < Base.Count(); ++j) {
            TPoEntry &B = Base.Entry(j);
            if (B.Merge->Mapped || !B.Translated)
                continue;
            if (QelUtil::Words_Match_Percent(Merge_Words_Text(R), Merge_Words_Text(B)) > 75) {
                auto &M = R.Merge.Edit();
                M.Merge_Status = 8;
                M.Wording_Diff_Mark = true;
                M.Merge_Partner = j;
                M.Mapped = true;
                B.Merge.Edit().Mapped = true;
                B.Merge.Edit().Merge_Partner = i;
                --Ref.New_Count;
                ++Ref.Wording_Diff_Count;
                break;
            }
        }
    }
}

// Catalogs with few words, so that texts collide in every way: repeats, case and punctuation
// variants, contexts, plurals, obsolete and untranslated messages.
std::unique_ptr<TPoList> Generated(QRandomGenerator &Rng, qint64 Count)
{
    // A small vocabulary with case twins (open/Open, export/Export) makes exact, case, punctuation
    // and wording collisions frequent among 2000 messages.
    static const QStringList Words = {"open", "Open", "file", "the", "save", "all", "print",  "close",  "window",
                                      "a",    "new",  "text", "of",  "and",  "to",  "export", "Export", "now"};
    auto L = std::make_unique<TPoList>();
    TPoEntry Header;
    // The header entry with an empty msgid sits at index 0, where every pass starts past it.
    Header.Msgid.Value = QStringLiteral("\"\"");
    L->Append_Raw(Header);
    for (qint64 n = 0; n < Count; ++n) {
        QStringList Text;
        // Each message has 1 to 6 words. One in 8 is joined with ", " and one in 6 ends in "...",
        // which feeds the punctuation pass.
        const int Length = 1 + int(Rng.bounded(6));
        for (int w = 0; w < Length; ++w)
            Text += Words.at(int(Rng.bounded(qsizetype(Words.size()))));
        QString Id = Text.join(Rng.bounded(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
        if (Rng.bounded(6) == 0)
            Id += QStringLiteral("...");
        TPoEntry E;
        E.Msgid.Value = u'"' + Id + u'"';
        // One message in 10 gets a context, and one in 20 a plural. Three in 4 are translated and
        // one in 15 is obsolete, so every filter of the passes is exercised.
        if (Rng.bounded(10) == 0)
            E.Msgctxt.Edit().Value = Rng.bounded(2) ? QStringLiteral("\"menu\"") : QStringLiteral("\"tool\"");
        if (Rng.bounded(20) == 0)
            E.Msgid_Plural.Edit().Value = QStringLiteral("\"files\"");
        const bool Translated = Rng.bounded(4) != 0;
        E.Msgstr.Value = Translated ? QStringLiteral("\"t\"") : QStringLiteral("\"\"");
        E.Translated = Translated;
        E.Obsolete = Rng.bounded(15) == 0;
        L->Append_Raw(E);
    }
    return L;
}

}  // namespace

TEST(Catalog_Compare, indexed_passes_give_the_pairs_of_a_plain_scan)
{
    // Fixed seeds make each run repeat the same catalogs.
    for (quint32 Seed : {1u, 2u}) {
        SCOPED_TRACE(Seed);
        QRandomGenerator Rng(Seed);
        auto Base = Generated(Rng, 2000);
        auto Ref = Generated(Rng, 2000);
        // The plain scan runs first and its marks are copied. Compare_Catalogs then works on the
        // same lists, which relies on it clearing earlier pairs, as the second test checks.
        Naive_Compare(*Base, *Ref);
        std::vector<TPoMerge_Block> Base_Marks, Ref_Marks;
        for (auto &E : Base->Entries)
            Base_Marks.push_back(E->Merge);
        for (auto &E : Ref->Entries)
            Ref_Marks.push_back(E->Merge);
        const std::array<qint64, 5> Counts = {Ref->Identical_Count, Ref->Case_Diff_Count, Ref->Punctuation_Diff_Count,
                                              Ref->Wording_Diff_Count, Ref->New_Count};
        Compare_Catalogs(*Base, *Ref);
        // Every class must be met, or the comparison proves little.
        for (qint64 C : Counts)
            EXPECT_GT(C, 0);
        EXPECT_EQ((std::array<qint64, 5>{Ref->Identical_Count, Ref->Case_Diff_Count, Ref->Punctuation_Diff_Count,
                                         Ref->Wording_Diff_Count, Ref->New_Count}),
                  Counts);
        // The check is field by field, covering partner, status, Mapped and the four class marks.
        auto Same = [](const TPoMerge_Block &A, const TPoMerge_Block &B) {
            return A.Merge_Partner == B.Merge_Partner && A.Merge_Status == B.Merge_Status && A.Mapped == B.Mapped &&
                   A.Identical_Mark == B.Identical_Mark && A.Case_Diff_Mark == B.Case_Diff_Mark &&
                   A.Punctuation_Diff_Mark == B.Punctuation_Diff_Mark && A.Wording_Diff_Mark == B.Wording_Diff_Mark;
        };
        for (qint64 i = 0; i < Ref->Count(); ++i)
            ASSERT_TRUE(Same(Ref->Entry(i).Merge, Ref_Marks[size_t(i)])) << "reference " << i;
        for (qint64 j = 0; j < Base->Count(); ++j)
            ASSERT_TRUE(Same(Base->Entry(j).Merge, Base_Marks[size_t(j)])) << "base " << j;
    }
}

// The main window's close given while a comparison of large catalogs runs, heard where it gives way
// (as a timer is), stops it there: false, and no mark or counter left in either catalog.
TEST(Catalog_Compare, the_windows_close_given_meanwhile_stops_the_comparison)
{
    // Large catalogs keep the comparison running long enough for it to hand control to the event
    // loop at least once.
    QRandomGenerator Rng(3);
    auto Base = Generated(Rng, 6000);
    auto Ref = Generated(Rng, 6000);
    bool Heard = false;
    // The timer is tied to Context, so it is dropped if the test ends before it fires.
    const QObject Context;  // the timer goes with the test
    // A zero-delay single shot fires only when events are processed. Heard therefore shows that
    // Compare_Catalogs processed events while it ran.
    QTimer::singleShot(0, &Context, [&Heard] {
        Heard = true;
        TTermination_Watch::Set_Close_Asked(true);
    });
    const bool Compared = Compare_Catalogs(*Base, *Ref);
    // The close flag is cleared at once, so it does not stop comparisons in later tests.
    TTermination_Watch::Set_Close_Asked(false);
    EXPECT_TRUE(Heard) << "the comparison never gave way";
    EXPECT_FALSE(Compared);
    // An interrupted comparison must leave every counter at zero and no entry of either catalog
    // paired.
    EXPECT_EQ((std::array<qint64, 5>{Ref->Identical_Count, Ref->Case_Diff_Count, Ref->Punctuation_Diff_Count,
                                     Ref->Wording_Diff_Count, Ref->New_Count}),
              (std::array<qint64, 5>{}));
    for (const TPoList *L : {Base.get(), Ref.get()})
        for (qint64 i = 0; i < L->Count(); ++i)
            ASSERT_FALSE(L->Entry(i).Merge->Mapped) << i;
}

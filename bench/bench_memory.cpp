// Translation memory on 100,000 generated entries with a natural spread of words (a few very
// common, most rare): lookups with and without word matching, building the lookup index, a
// lookup right after an edit, and adding a 10,000-entry catalog file.
#include "catalog/po_list.h"
#include "memory/tm_index.h"
#include "memory/translation_memory.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr int Memory_Size = 100000;
constexpr int Catalog_Size = 10000;

// Words drawn with a Zipf spread, so common words sit in a good share of all entries.
class TText_Source {
public:
    // The 32 common words take the lowest ranks, then words of one to four random syllables are
    // added until the list holds 8,000. Cumulative holds running sums of 1/(rank+1), so rank 0
    // weighs 1, rank 1 weighs 1/2, and so on; the total is about 9.56, so "the" is drawn about one
    // time in ten.
    TText_Source()
    {
        Words =
            QStringList{"the",  "a",      "to",    "of",  "file", "is",    "in",   "and",   "not",      "be",  "you",
                        "this", "for",    "can",   "on",  "with", "open",  "save", "name",  "new",      "no",  "it",
                        "are",  "select", "error", "all", "from", "could", "page", "print", "document", "edit"};
        const QStringList Syllables = {"ka",  "lo",   "mi",  "ne",  "ru", "ta", "si",  "po", "de",   "gra",
                                       "ver", "tion", "pre", "con", "ex", "al", "ing", "er", "ment", "sto"};
        std::uniform_int_distribution<int> Syllable(0, int(Syllables.size()) - 1), Length(1, 4);
        // Generated words can repeat a common word or an earlier one; repeats stay in the list and
        // only add to that word's weight.
        while (Words.size() < 8000) {
            QString Word;
            for (int n = Length(Random); n > 0; --n)
                Word += Syllables[Syllable(Random)];
            Words += Word;
        }
        double Sum = 0;
        for (qsizetype Rank = 0; Rank < Words.size(); ++Rank)
            Cumulative.push_back(Sum += 1.0 / double(Rank + 1));
    }

    // Both bounds are inclusive: Pick(1, 20) == 1 holds one time in twenty.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }

    // Rare words are as likely as common ones here, as for the one-word messages of a real memory.
    QString Any_Word()
    {
        QString Text = Words[Pick(0, int(Words.size()) - 1)];
        // Text is a copy, so capitalizing it leaves the entry in Words unchanged.
        Text[0] = Text[0].toUpper();
        return Text;
    }

    QString Word()
    {
        // X is uniform over the total weight, and lower_bound finds the first rank whose running
        // sum reaches X: X = 1.3 passes Cumulative[0] = 1 and stops at Cumulative[1] = 1.5, giving
        // "a".
        const double X = std::uniform_real_distribution<double>(0, Cumulative.back())(Random);
        return Words[std::lower_bound(Cumulative.begin(), Cumulative.end(), X) - Cumulative.begin()];
    }

    QString Phrase(int Low, int High)
    {
        QString Text = Word();
        Text[0] = Text[0].toUpper();
        // The first word is already in Text, so the loop adds one word fewer than drawn; one
        // separator in twenty is a comma.
        for (int n = Pick(Low, High) - 1; n > 0; --n)
            Text += (Pick(1, 20) == 1 ? QStringLiteral(", ") : QStringLiteral(" ")) + Word();
        // Four of the eight endings are empty, so half the phrases end without punctuation.
        const QStringList Ends = {".", "...", ":", "?", "", "", "", ""};
        return Text + Ends[Pick(0, int(Ends.size()) - 1)];
    }

private:
    // The fixed seed gives the same texts on every run, but all draws share this one engine, so
    // the texts depend on the order in which the functions below are first called.
    std::mt19937 Random{20261214};
    QStringList Words;
    std::vector<double> Cumulative;
};

TText_Source Texts;
// Sources[i] is the source of memory entry i + 1, since entry 0 is the header.
QStringList Sources;

TPoEntry Make_Entry(const QString &Source, const QString &Translation)
{
    TPoEntry E;
    // Texts are stored between quotes, as a catalog's line values are.
    E.Msgid.Value = u'"' + Source + u'"';
    E.Msgstr.Value = u'"' + Translation + u'"';
    E.Translated = !Translation.isEmpty();
    return E;
}

void Add_Header(TPoList &List)
{
    TPoEntry Header;
    // The header entry has an empty msgid and msgstr, each written as a pair of quotes.
    Header.Msgid.Value = Header.Msgstr.Value = QStringLiteral("\"\"");
    List.Append_Raw(Header);
}

// The list is built on the first call and then shared by every benchmark; main's Write_Catalog
// makes that first call, so the build cost never falls inside a timed loop.
const TPoList &Memory()
{
    static TPoList List;
    if (List.Count() == 0) {
        Add_Header(List);
        for (int i = 0; i < Memory_Size; ++i) {
            // One source in twenty is a single capitalized word drawn without the Zipf weighting;
            // the others are phrases of two to ten words.
            Sources += Texts.Pick(1, 20) == 1 ? Texts.Any_Word() : Texts.Phrase(2, 10);
            List.Append_Raw(Make_Entry(Sources.back(), Texts.Phrase(1, 12)));
        }
    }
    return List;
}

QStringList Queries()
{
    static QStringList List;
    if (List.isEmpty()) {
        // Memory() fills Sources, which the exact queries below draw from.
        Memory();
        // Every third query (167 of the 500) is a source already in the memory, so those lookups
        // meet an exact match; the rest are new phrases.
        for (int i = 0; i < 500; ++i)
            List += i % 3 == 0 ? Sources[Texts.Pick(0, int(Sources.size()) - 1)] : Texts.Phrase(2, 14);
    }
    return List;
}

void Copy_Memory(TPoList &Copy)
{
    // Clearing first lets the same list be refilled to an exact copy of the memory, header
    // included.
    Copy.Clear();
    for (qint64 i = 0; i < Memory().Count(); ++i)
        Copy.Append_Raw(Memory().Entry(i));
}

void Lookup(benchmark::State &State, bool Use_Words)
{
    const TPoList &TM = Memory();
    const QStringList Texts_To_Find = Queries();
    TTM_Suggestion_List Exact, Similar;
    Find_Similar_Translations(&TM, Texts_To_Find[0], Exact, Similar, Use_Words);  // builds the index
    qsizetype Next = 0, Found = 0;
    for (auto _ : State) {
        Exact.Clear();
        Similar.Clear();
        // Queries are taken in turn, wrapping after the 500th.
        Find_Similar_Translations(&TM, Texts_To_Find[Next++ % Texts_To_Find.size()], Exact, Similar, Use_Words);
        Found += Exact.Count() + Similar.Count();
    }
    // kAvgIterations divides the total by the iterations, giving the mean number of suggestions
    // per lookup.
    State.counters["suggestions"] = benchmark::Counter(double(Found), benchmark::Counter::kAvgIterations);
}

void BM_Find_Similar_Translations(benchmark::State &State) { Lookup(State, false); }
void BM_Find_Similar_Translations_Words(benchmark::State &State) { Lookup(State, true); }

// Each lookup follows an edit of one translation, as when the translator moves to the next row.
void BM_Find_After_Edit(benchmark::State &State)
{
    // A separate static copy is edited, so the shared memory the other benchmarks read stays
    // unchanged.
    static TPoList TM;
    if (TM.Count() == 0)
        Copy_Memory(TM);
    const QStringList Texts_To_Find = Queries();
    TTM_Suggestion_List Exact, Similar;
    Find_Similar_Translations(&TM, Texts_To_Find[0], Exact, Similar, true);
    qsizetype Next = 0;
    for (auto _ : State) {
        // Index 1 + Next % Memory_Size skips the header at 0: with Next = 0, entry 1 gets the text
        // of query 0 as its translation.
        TM.Entry(1 + Next % Memory_Size).Msgstr.Value = u'"' + Texts_To_Find[Next % Texts_To_Find.size()] + u'"';
        Exact.Clear();
        Similar.Clear();
        Find_Similar_Translations(&TM, Texts_To_Find[Next++ % Texts_To_Find.size()], Exact, Similar, true);
    }
}

void BM_Sync_Unchanged(benchmark::State &State)
{
    const TPoList &TM = Memory();
    TTM_Index Index;
    // After this first full sync, the loop times only Sync calls on a list that has not changed.
    Index.Sync(TM);
    for (auto _ : State)
        Index.Sync(TM);
}

void BM_Build_Lookup_Index(benchmark::State &State)
{
    const TPoList &TM = Memory();
    for (auto _ : State) {
        // A new index each iteration puts the whole build inside the timing; range(0) turns word
        // matching on for the one lookup made after it.
        TTM_Index Index;
        Index.Sync(TM);
        TTM_Suggestion_List Exact, Similar;
        Index.Find(QStringLiteral("Open the file"), Exact, Similar, State.range(0) != 0);
    }
}

QString Catalog_File;

// A catalog sharing much with the memory: repeated pairs, other translations, new messages.
void Write_Catalog(const QString &Path)
{
    TPoList Catalog;
    Add_Header(Catalog);
    for (int i = 0; i < Catalog_Size; ++i) {
        // Kind splits the catalog: 40% copies of memory entries, 15% known sources with other
        // translations, 10% new untranslated messages, 35% new translated pairs. Known is an entry
        // index from 1 up, so Sources[Known - 1] is that same entry's source.
        const int Kind = Texts.Pick(1, 100);
        const qint64 Known = Texts.Pick(1, Memory_Size);
        if (Kind <= 40)
            Catalog.Append_Raw(Memory().Entry(Known));
        else if (Kind <= 55)
            Catalog.Append_Raw(Make_Entry(Sources[Known - 1], Texts.Phrase(1, 8)));
        else if (Kind <= 65)
            Catalog.Append_Raw(Make_Entry(Texts.Phrase(1, 10), QString()));
        else
            Catalog.Append_Raw(Make_Entry(Texts.Phrase(1, 10), Texts.Phrase(1, 12)));
    }
    Catalog.Set_FileName(Path);
    QString Error;
    // A failed save is only reported, and the run goes on.
    if (!Catalog.Save(nullptr, true, &Error))
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(Path), qPrintable(Error));
}

void BM_Add_File_To_TM(benchmark::State &State)
{
    TPoList TM;
    qint64 Taken = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Each iteration adds the file to a fresh copy of the memory, made outside the timing; the
        // counters report the last iteration.
        Copy_Memory(TM);
        State.ResumeTiming();
        Taken = Add_File_To_TM(&TM, Catalog_File);
    }
    State.counters["taken"] = double(Taken);
    State.counters["memory_after"] = double(TM.Count());
}

// One confirmed translation added to the memory, as the main window does on every confirmation.
void BM_Add_Entry_To_TM(benchmark::State &State)
{
    static TPoList TM;
    if (TM.Count() == 0) {
        Copy_Memory(TM);
        // The first add is done once, outside the timing, so every timed add lands on a memory
        // that has already taken one.
        Add_Entry_To_TM(TM, Make_Entry(QStringLiteral("First"), QStringLiteral("Premier")),
                        QStringLiteral("bench.po:1"));
    }
    qint64 Next = 0;
    for (auto _ : State) {
        // The counter makes each added message text differ from the others in this run.
        const QString Text = QString::number(Next++);
        Add_Entry_To_TM(TM, Make_Entry(QStringLiteral("Message ") + Text, QStringLiteral("Message ") + Text),
                        QStringLiteral("bench.po:1"));
    }
}

}  // namespace

BENCHMARK(BM_Add_Entry_To_TM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find_Similar_Translations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find_Similar_Translations_Words)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find_After_Edit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sync_Unchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_Lookup_Index)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Add_File_To_TM)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    // The folder lives until main returns, so the catalog written into it lasts through all
    // benchmarks.
    QTemporaryDir Folder;
    Catalog_File = Folder.filePath(QStringLiteral("catalog.po"));
    // The catalog is written once before any benchmark runs, so BM_Add_File_To_TM times only the
    // add.
    Write_Catalog(Catalog_File);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Statistics of a 100,000-entry catalog built in memory (mixed states, plurals, multi-line msgids),
// its entries completed with their lengths as the reader does.
#include "catalog/message_text.h"
#include "catalog/po_list.h"

#include <benchmark/benchmark.h>

namespace {

// Entry 0 is a header with an empty msgid and msgstr, and entries 1 to Count follow, so List holds
// Count+1 entries. The index picks each entry's traits: every 7th has a two-line msgid, every 3rd
// is untranslated, every 11th is fuzzy, every 13th is plural and every 97th is obsolete. For
// example, entry 21 is both multi-line and untranslated.
void Build_Catalog(TPoList &List, qint64 Count)
{
    TPoEntry Header;
    Header.Msgid.Value = QStringLiteral("\"\"");
    Header.Msgstr.Value = QStringLiteral("\"\"");
    List.Append_Raw(Header);
    List.Header.Items[Hdr_Language].Value = QStringLiteral("fr");
    for (qint64 i = 1; i <= Count; ++i) {
        TPoEntry E;
        const QString N = QString::number(i);
        if (i % 7 == 0) {
            E.Msgid.Value = QStringLiteral("\"\"");
            E.Msgid.Lines = {QStringLiteral("\"A longer message number %1 that was \"").arg(N),
                             QStringLiteral("\"split over \\\"two\\\" lines\\n\"")};
        } else {
            E.Msgid.Value = QStringLiteral("\"Open file %1 now\"").arg(N);
        }
        if (i % 3 != 0) {
            E.Msgstr.Value = QStringLiteral("\"Ouvrir le fichier %1\"").arg(N);
            E.Translated = true;
        } else {
            E.Msgstr.Value = QStringLiteral("\"\"");
        }
        if (i % 11 == 0) {
            E.Fuzzy = true;
            E.Flags = {QStringLiteral("fuzzy")};
        }
        if (i % 13 == 0) {
            E.Plural = true;
            E.Msgid_Plural.Edit().Value = QStringLiteral("\"%d files\"");
        }
        E.Obsolete = i % 97 == 0;
        // Each entry has its lengths filled in before it is appended.
        Update_Lengths(E);
        List.Append_Raw(E);
    }
}

void BM_Compute_Statistics(benchmark::State &State)
{
    TPoList List;
    Build_Catalog(List, State.range(0));
    // The catalog is built once, outside the loop, so each iteration recomputes the statistics
    // over the same entries.
    for (auto _ : State) {
        List.Compute_Statistics();
        benchmark::DoNotOptimize(List.Stat.Words);
    }
    // Reports the word total from the last run.
    State.counters["words"] = double(List.Stat.Words);
}

// The same with no word counts kept yet, as for a catalog loaded without its lengths.
void BM_Compute_Statistics_Cold(benchmark::State &State)
{
    TPoList List;
    Build_Catalog(List, State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        // Sets Words_Count back to -1 on every entry, the header included, with the timer paused,
        // so that each timed run starts with no word counts.
        for (auto &Entry : List.Entries)
            Entry->Words_Count = -1;
        State.ResumeTiming();
        List.Compute_Statistics();
        benchmark::DoNotOptimize(List.Stat.Words);
    }
}

}  // namespace

BENCHMARK(BM_Compute_Statistics)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compute_Statistics_Cold)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

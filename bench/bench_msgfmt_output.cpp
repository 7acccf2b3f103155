// msgfmt output linked to a catalog: 12,000 lines that name no entry, all gathered in the header's
// problems and its numbered summary.
#include "catalog/validate.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Unlinked_Lines(benchmark::State &State)
{
    TPoLines Lines;
    for (const qint64 Index : {0, 0, -1, 1, 1})
        Lines.Add(QString(), Index);
    QStringList Output;
    for (qint64 I = 0; I < State.range(0); ++I)
        Output << QStringLiteral("F:%1: warning: header field 'Language' missing in header").arg(100 + I);
    for (auto _ : State) {
        TPoList List;
        List.Append_Raw(TPoEntry());
        List.Append_Raw(TPoEntry());
        Parse_Msgfmt_Output(List, Lines, Output, QStringLiteral("F"), false);
        benchmark::DoNotOptimize(List.Header.Problems.size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_Unlinked_Lines)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

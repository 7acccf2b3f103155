// Writing a delimited file of a grid with one very wide row among many short ones (the file a 100 KB
// input of one 50,000-field line and 25,000 one-letter lines makes): the work is that of the bytes
// written, and the grid's empty cells cost their delimiters only.
#include "controls/grid_delimited.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Export_One_Wide_Row(benchmark::State &State)
{
    const int Wide = int(State.range(0));
    QString Text = QString(Wide, u'\t') + u'x';
    for (int R = 0; R < Wide / 2; ++R)
        Text += QStringLiteral("\ny");
    zelGrid::TGridData Data;
    Data.Set_Col_Count(2);
    Data.Set_Row_Count(2);
    zelGrid::Fill_From_Text(Data, Text, zelGrid::TDelimited_Layout());
    const std::vector<int> Widths(size_t(Data.ColCount()), 64);
    for (auto _ : State) {
        const QByteArray Bytes = zelGrid::Delimited_File_Bytes(Data, Widths, zelGrid::TDelimited_Output());
        State.counters["MB"] = double(Bytes.size()) / (1 << 20);
        benchmark::DoNotOptimize(Bytes.data());
    }
}
BENCHMARK(BM_Export_One_Wide_Row)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The find box of the main window on a 100,000-entry catalog (real main window, offscreen): one
// find step as Enter or F3 takes it (search, show the entry, mark the text), for a text that one
// message holds, so every step goes once round the catalog, and for a text nobody holds, typed
// into the box as find-as-you-type searches it.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "foundation/app_path.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/tool_bar.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int Catalog_Entries = 100000;

void Run_Find(benchmark::State &State, const std::function<void()> &Step, qint64 Expected_Entry)
{
    QTemporaryDir Dir;
    auto *Form = Open_Bench_Catalog(State, Dir, Catalog_Entries);
    if (!Form)
        return;
    Goto_Entry(100);
    // Searching from the source column, as after a click on a message.
    Form->g->SetCol(int(Grid_Col_Source()));
    for (auto _ : State)
        Step();
    if (Current_Index != Expected_Entry)
        State.SkipWithError("the search stopped on another entry");
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// Only entry 54321 says "number 54321 now": from the row after it a step goes round to it again.
void BM_Find_Next_Round_The_Catalog(benchmark::State &State)
{
    Run_Find(
        State, [] { Find_And_Remember(QStringLiteral("NUMBER 54321 now")); }, 54321);
}
BENCHMARK(BM_Find_Next_Round_The_Catalog)->Unit(benchmark::kMillisecond)->Iterations(20);

// A typed text that no message holds: the whole catalog is searched, twice, and nothing moves.
void BM_Find_As_You_Type_Nothing(benchmark::State &State)
{
    Run_Find(
        State, [] { Find_Text_Changed(QStringLiteral("number 54321 never")); }, 100);
}
BENCHMARK(BM_Find_As_You_Type_Nothing)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

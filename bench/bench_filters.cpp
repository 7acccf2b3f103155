// Filtering the main grid of a 100,000-entry catalog (real main window, offscreen) by a source file
// and by a keyword, as the reference list and the keyword filter do: each iteration filters, refills
// the grid and repaints the window; clearing the filter between iterations is not timed.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "foundation/app_path.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/view_filter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int Catalog_Entries = 100000;

void Run_Filter(benchmark::State &State, const std::function<void()> &Filter)
{
    QTemporaryDir Dir;
    auto *Form = Open_Bench_Catalog(State, Dir, Catalog_Entries);
    if (!Form)
        return;
    qint64 Rows = 0, Expected_Rows = 0;
    for (auto _ : State) {
        Filter();
        Form->repaint();
        State.PauseTiming();
        Rows = Form->g->RowCount() - 1;
        Expected_Rows = Filtered_Entry_Indexes(*Po_List, View_Option).size();
        State.ResumeTiming();
        State.PauseTiming();
        Clear_View_Filter();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    if (Rows != Expected_Rows)
        State.SkipWithError("the filter listed another number of rows");
    State.counters["rows"] = double(Rows);
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// src/module7.cpp is referenced by one entry in 300 (334 rows).
void BM_Filter_By_Reference(benchmark::State &State)
{
    Run_Filter(State, [] { Filter_By_Reference(QStringLiteral("src/module7.cpp")); });
}
BENCHMARK(BM_Filter_By_Reference)->Unit(benchmark::kMillisecond)->Iterations(20);

// "number 4" is in the sources of the entries numbered 4, 40..49, 400..499 and so on.
void BM_Filter_By_Keyword(benchmark::State &State)
{
    Run_Filter(State, [] { Filter_By_Keyword(QStringLiteral("number 4")); });
}
BENCHMARK(BM_Filter_By_Keyword)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

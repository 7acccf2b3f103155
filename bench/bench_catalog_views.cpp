// The catalog source and result views on a catalog of 100,000 entries: opening each (loading and
// painting its first rows) and one sync to an entry near the end.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "controls/zel_grid.h"
#include "dialogs/frm_view_result.h"
#include "dialogs/frm_view_source.h"
#include "foundation/app_path.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Catalog_Entries = 100000;

// The generated catalog open in a main window, for as long as it lives.
struct TBench_Catalog {
    QTemporaryDir Dir;
    Tfrm_main *Form = nullptr;
    bool Ok = false;
    TBench_Catalog()
    {
        const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
        Form = Make_Bench_Window();
        if (!File.isEmpty())
            Open_File(File);
        Ok = Po_List && Po_List->Count() == Catalog_Entries + 1;
    }
    ~TBench_Catalog()
    {
        Po_List.reset();
        delete Form;
        Reset_Main_State();
        Foundation::Set_App_Path_Override(QString());
    }
};

template <class TView>
void Open_View(benchmark::State &State, void (TView::*Load)())
{
    TBench_Catalog Catalog;
    if (!Catalog.Ok) {
        State.SkipWithError("the catalog did not open");
        return;
    }
    TView View;
    View.resize(1000, 500);
    for (auto _ : State) {
        (View.*Load)();
        View.Show();
        View.g->viewport()->repaint();
        State.PauseTiming();
        View.hide();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["lines"] = View.g->RowCount() - 1;
}

void BM_Open_Source_View(benchmark::State &State)
{
    Open_View<Tfrm_View_Source>(State, &Tfrm_View_Source::Load_Source);
}
void BM_Open_Result_View(benchmark::State &State)
{
    Open_View<Tfrm_View_Result>(State, &Tfrm_View_Result::Load_Result);
}
BENCHMARK(BM_Open_Source_View)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open_Result_View)->Unit(benchmark::kMillisecond)->Iterations(3);

void Sync_To_Index(benchmark::State &State, bool Paint)
{
    TBench_Catalog Catalog;
    if (!Catalog.Ok) {
        State.SkipWithError("the catalog did not open");
        return;
    }
    Tfrm_View_Source View;
    View.resize(1000, 500);
    View.Load_Source();
    View.Show();
    qint64 I = Catalog_Entries - 10;
    for (auto _ : State) {
        // As the main window calls it when its selection moves.
        View.Syncing = true;
        View.Sync_To_Index(I);
        View.Scroll_To_Selected();
        View.Syncing = false;
        if (Paint)
            View.g->viewport()->repaint();
        I = I == Catalog_Entries - 10 ? 2 : Catalog_Entries - 10;  // a far jump every time
    }
}
// The sync alone, and the sync with the grid painted at its new place.
void BM_Sync_To_Index(benchmark::State &State) { Sync_To_Index(State, false); }
void BM_Sync_To_Index_And_Paint(benchmark::State &State) { Sync_To_Index(State, true); }
BENCHMARK(BM_Sync_To_Index)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sync_To_Index_And_Paint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

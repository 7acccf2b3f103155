// Browsing a catalog of 100,000 entries in the real main window (offscreen) with the arrow key:
// each row change selects the row, shows its entry in the editors and panes and repaints.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "foundation/app_path.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/translation_edit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int Catalog_Entries = 100000;

constexpr int Rows_Browsed = 1000;

// One iteration is one press of the down arrow, from the first row on.
void BM_Browse_Rows_With_Arrow_Key(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Bench_Catalog(State, Dir, Catalog_Entries, true);
    if (!Form)
        return;
    Form->g->setFocus();
    Goto_Entry(1);
    QCoreApplication::processEvents();
    const qint64 First = Current_Index;

    for (auto _ : State) {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(Form->g, &Press);
        QApplication::sendEvent(Form->g, &Release);
        // The row change is done when the window has painted it.
        Form->repaint();
        benchmark::DoNotOptimize(Current_Index);
    }
    if (Current_Index - First != Rows_Browsed)
        State.SkipWithError("the arrow key did not move one entry per press");
    if (Po_List->Modified)
        State.SkipWithError("browsing marked the catalog modified");
    State.counters["rows"] = double(Current_Index - First);
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}
BENCHMARK(BM_Browse_Rows_With_Arrow_Key)->Unit(benchmark::kMillisecond)->Iterations(Rows_Browsed);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

// Opening a catalog of 100,000 entries in the real main window (offscreen, without verification):
// from Open_File until the grid has painted its first rows.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "foundation/app_path.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int Catalog_Entries = 100000;

// The process's resident memory in bytes (VmRSS); 0 when it cannot be read.
double Resident_Bytes()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

// What the window holds once it shows the catalog, above what the empty window held; runs first, so
// that no earlier benchmark's freed memory hides in the figure. One iteration: the figure is memory.
void BM_Open_Catalog_Resident_Memory(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
    if (File.isEmpty()) {
        State.SkipWithError("cannot write the catalog");
        return;
    }
    auto *Form = Make_Bench_Window();
    QCoreApplication::processEvents();
    const double Empty = Resident_Bytes();
    const double Empty_Heap = double(mallinfo2().uordblks);
    double Opened = 0, Opened_Heap = 0;
    for (auto _ : State) {
        Open_File(File);
        Form->g->viewport()->repaint();
        QCoreApplication::processEvents();
        Opened = Resident_Bytes();
        Opened_Heap = double(mallinfo2().uordblks);
    }
    if (!Po_List || Po_List->Count() != Catalog_Entries + 1)
        State.SkipWithError("the catalog did not open");
    const double File_Size = double(QFileInfo(File).size());
    State.counters["file_MB"] = File_Size / 1e6;
    State.counters["empty_window_MB"] = Empty / 1e6;
    State.counters["above_empty_MB"] = (Opened - Empty) / 1e6;
    State.counters["x_file_size"] = (Opened - Empty) / File_Size;
    // The heap in use, without what the allocator keeps from the load's peak.
    State.counters["heap_in_use_above_empty_MB"] = (Opened_Heap - Empty_Heap) / 1e6;
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}
BENCHMARK(BM_Open_Catalog_Resident_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Open_Catalog_Until_First_Rows_Shown(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
    if (File.isEmpty()) {
        State.SkipWithError("cannot write the catalog");
        return;
    }
    auto *Form = Make_Bench_Window();

    for (auto _ : State) {
        Open_File(File);
        // The first rows on screen are painted now.
        Form->g->viewport()->repaint();
        benchmark::DoNotOptimize(Form->g->Cells(2, 1));
        State.PauseTiming();
        if (!Po_List || Po_List->Count() != Catalog_Entries + 1 || Form->g->RowCount() < 2)
            State.SkipWithError("the catalog did not open");
        // The window goes idle between two opens, as it does between a user's commands.
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["entries"] = Catalog_Entries;
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}
BENCHMARK(BM_Open_Catalog_Until_First_Rows_Shown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

// Replace All over a catalog of 100,000 entries: the search and the replacement alone, and the
// whole command of the find and replace dialog in the real main window (offscreen), which also
// refills the grid and recomputes the statistics once.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "dialogs/find_replace.h"
#include "dialogs/frm_find_replace.h"
#include "workspace/window_instances.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int Catalog_Entries = 100000;

// About 70,000 entries hold the word; each iteration replaces it back and forth.
void BM_Replace_All_Logic(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
    TPoList List;
    List.Set_FileName(File);
    if (File.isEmpty() || !List.Load()) {
        State.SkipWithError("cannot load the catalog");
        return;
    }
    QString From = QStringLiteral("fichier"), To = QStringLiteral("ficheiro");
    qint64 Changed = 0;
    for (auto _ : State) {
        QStringList Hits;
        uFind::Find_All_In_Translations(List, From, uFind::Match_Case, Hits);
        Changed = uFind::Replace_All(List, Hits, From, To, uFind::Match_Case);
        std::swap(From, To);
    }
    State.counters["entries_changed"] = double(Changed);
}
BENCHMARK(BM_Replace_All_Logic)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Replace_All_Command(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
    auto *Form = Make_Bench_Window();
    Open_File(File);
    QCoreApplication::processEvents();
    if (!Po_List || Po_List->Count() != Catalog_Entries + 1) {
        State.SkipWithError("the catalog did not open");
        return;
    }
    frm_FindAndReplace = new Tfrm_FindAndReplace;
    frm_FindAndReplace->Show();
    QString From = QStringLiteral("fichier"), To = QStringLiteral("ficheiro");
    for (auto _ : State) {
        frm_FindAndReplace->txt_Find->SetText(From);
        frm_FindAndReplace->txt_Replace->SetText(To);
        frm_FindAndReplace->bt_ReplaceAll->click();
        QCoreApplication::processEvents();
        std::swap(From, To);
    }
    delete frm_FindAndReplace;
    frm_FindAndReplace = nullptr;
    Po_List.reset();
    delete Form;
}
BENCHMARK(BM_Replace_All_Command)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

// Typing a translation in the real main window (offscreen), one key per iteration, in a catalog of
// 45,000 entries: each key is stored into the catalog and the counts and status bar follow it.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/translation_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Catalog_Entries = 45000;

void BM_Type_Into_Translation(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Bench_Catalog(State, Dir, Catalog_Entries, true);
    if (!Form)
        return;
    Goto_Entry(3);
    QCoreApplication::processEvents();
    Form->txtMsgStr->setFocus();
    const qint64 Translated = Po_List->Stat.Translated;

    int Keys = 0;
    for (auto _ : State) {
        QKeyEvent Press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(Form->txtMsgStr, &Press);
        QApplication::sendEvent(Form->txtMsgStr, &Release);
        ++Keys;
    }
    if (!Po_List->Modified || Po_List->Entry(Current_Index).Msgstr.Value.count(u'a') < Keys)
        State.SkipWithError("the keys were not stored");
    benchmark::DoNotOptimize(Translated);
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}
BENCHMARK(BM_Type_Into_Translation)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

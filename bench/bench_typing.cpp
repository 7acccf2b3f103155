// Typing a translation in the real main window (offscreen), one key per iteration: a short
// translation in a catalog of 45,000 entries (each key is stored into the catalog and the counts
// and status bar follow it), and the end of a translation of 64 KB and of 120 KB (just under the
// size still edited in place), one line of words, in the translation editor and in the grid's cell
// editor, beside plain Qt editors holding the same text, which is what the editors themselves must do.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/translation_edit.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <type_traits>

namespace {

constexpr int Catalog_Entries = 45000;
constexpr int KB = 1024;

// One line of words of the given length, as one long translation is.
QString Long_Text(int Size)
{
    QString Text = QStringLiteral("word ").repeated(Size / 5 + 1);
    Text.truncate(Size);
    return Text;
}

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

void Close_Long_Translation(benchmark::State &State, Tfrm_main *Form, int Keys)
{
    if (!Po_List->Modified || Po_List->Entry(2).Msgstr.Value.count(u'a') < Keys)
        State.SkipWithError("the keys were not stored");
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// One iteration: a key at the end of a long translation in the main window's translation editor.
void BM_Type_At_End_Of_Long_Translation(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Long_Translation(State, Dir, Long_Text(int(State.range(0))).toUtf8());
    if (!Form)
        return;
    Form->txtMsgStr->setFocus();
    Form->txtMsgStr->moveCursor(QTextCursor::End);
    int Keys = 0;
    for (auto _ : State) {
        Type_A(Form->txtMsgStr);
        ++Keys;
    }
    Close_Long_Translation(State, Form, Keys);
}
BENCHMARK(BM_Type_At_End_Of_Long_Translation)
    ->Arg(64 * KB)
    ->Arg(120 * KB)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// One iteration: a key at the end of the same translation in the grid's cell editor (F2); the
// translation is stored when the editor is left.
void BM_Type_At_End_Of_Long_Cell(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Long_Translation(State, Dir, Long_Text(int(State.range(0))).toUtf8());
    if (!Form)
        return;
    TZelGrid *Grid = Form->g;
    Grid->setFocus();
    Grid->SetCol(int(Grid_Col_Translation()));
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(Grid, &Press);
    QApplication::sendEvent(Grid, &Release);
    QCoreApplication::processEvents();
    TGridEditor *Editor = Grid->Editor();
    if (!Editor->Showing()) {
        State.SkipWithError("F2 did not open the cell's editor");
        return;
    }
    int Keys = 0;
    for (auto _ : State) {
        Type_A(Editor);
        ++Keys;
    }
    Editor->Leave();
    Close_Long_Translation(State, Form, Keys);
}
BENCHMARK(BM_Type_At_End_Of_Long_Cell)
    ->Arg(64 * KB)
    ->Arg(120 * KB)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// The reference: the same key at the end of the same text in Qt's own editors, of the main
// window's translation editor's size.
template <class TEditor>
void BM_Type_At_End_Of_Plain_Editor(benchmark::State &State)
{
    TEditor Editor;
    Editor.resize(700, 200);
    if constexpr (std::is_same_v<TEditor, QPlainTextEdit>)
        Editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // as the cell's editor
    Editor.show();
    Editor.setPlainText(Long_Text(int(State.range(0))));
    Editor.setFocus();
    Editor.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    for (auto _ : State)
        Type_A(&Editor);
}
BENCHMARK(BM_Type_At_End_Of_Plain_Editor<QTextEdit>)
    ->Arg(64 * KB)
    ->Arg(120 * KB)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK(BM_Type_At_End_Of_Plain_Editor<QPlainTextEdit>)
    ->Arg(64 * KB)
    ->Arg(120 * KB)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

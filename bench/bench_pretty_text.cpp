// The pretty-text window showing a 10,000-character tagged message in both panes.
#include "widget_bench_main.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_pretty_text.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds exactly Chars characters by repeating Piece until the string reaches Chars and then
// truncating it, so the tail may end inside a tag or an entity.
QString Long_Message(int Chars)
{
    const QString Piece =
        QStringLiteral("Press <b>Save</b> to keep &amp; <i>close</i> the file.\\n<a href=x>Help</a> ");
    QString S;
    while (S.size() < Chars)
        S += Piece;
    S.truncate(Chars);
    return S;
}

void BM_Pretty_Text_Show(benchmark::State &State)
{
    Tfrm_Pretty_Text Form;
    Form.resize(600, 400);
    Form.show();
    const QString Text = Long_Message(10000);
    for (auto _ : State) {
        Form.Show_Source(Text);
        Form.Show_Translation(Text);
        // Lets the queued layout and painting of both panes run inside the timed iteration;
        // reading the source pane's character count keeps the work from being dropped.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(Form.txt_Id->document()->characterCount());
    }
}
BENCHMARK(BM_Pretty_Text_Show)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

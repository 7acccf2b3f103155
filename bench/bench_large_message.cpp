// Showing one message of a megabyte (offscreen): the editor that lays it out, again at a new width,
// and the grid cell that draws it. Three shapes of text: one line without a place to break it (a
// data URI, a list of addresses), one line of words, and lines ending in "\n" as continuation
// lines give them.
#include "widget_bench_main.h"
#include "controls/canvas.h"
#include "controls/token_wrap_layout.h"
#include "controls/zel_rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int Megabyte = 1 << 20;

enum TShape { Unbroken, Words, Lines };

QString Text_Of(TShape Shape, int Size)
{
    const QString Unit = Shape == Unbroken ? QStringLiteral("aB3x")
                         : Shape == Words  ? QStringLiteral("word ")
                                           : QStringLiteral("a line of words, one of many in the message\\n\n");
    QString Text = Unit.repeated(Size / Unit.size() + 1);
    Text.truncate(Size);
    return Text;
}

void Set_Label(benchmark::State &State, TShape Shape)
{
    State.SetLabel(Shape == Unbroken ? "unbroken" : Shape == Words ? "words" : "lines");
}

// Runs of "%s" kept whole, as the message editor keeps its format tokens.
QList<std::pair<int, int>> Percent_S(const QString &Paragraph)
{
    QList<std::pair<int, int>> Runs;
    for (qsizetype At = Paragraph.indexOf(QLatin1String("%s")); At >= 0; At = Paragraph.indexOf(QLatin1String("%s"), At + 2))
        Runs.append({int(At), 2});
    return Runs;
}

// One iteration: the text put into a shown editor and laid out (the editor emptied between); with
// a third argument of 1, the message editor's layout that keeps format tokens whole.
void BM_Editor_Shows_Message(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    const QString Text = Text_Of(Shape, int(State.range(1)));
    TZelRichEdit Editor;
    if (State.range(2) == 1)
        TToken_Wrap_Layout::Install(&Editor, &Percent_S);
    Editor.resize(600, 400);
    Editor.show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        Editor.SetText(Text);
        benchmark::DoNotOptimize(Editor.document()->documentLayout()->documentSize());
        Editor.repaint();
        State.PauseTiming();
        Editor.SetText(QString());
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    Set_Label(State, Shape);
    State.SetBytesProcessed(State.iterations() * State.range(1));
}
BENCHMARK(BM_Editor_Shows_Message)
    ->ArgsProduct({{Unbroken, Words, Lines}, {Megabyte / 4, Megabyte}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// One iteration: the editor holding the text made a little wider or narrower and repainted.
void BM_Editor_Resized(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    TZelRichEdit Editor;
    Editor.resize(600, 400);
    Editor.show();
    Editor.SetText(Text_Of(Shape, Megabyte));
    QCoreApplication::processEvents();
    int Step = 0;
    for (auto _ : State) {
        Editor.resize(600 + 20 * (++Step % 2), 400);
        Editor.repaint();
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Editor_Resized)->DenseRange(Unbroken, Lines)->Unit(benchmark::kMillisecond);

// One iteration: the text drawn word-wrapped into a grid cell, as the main grid paints it.
void BM_Cell_Draws_Message(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    const QString Text = Text_Of(Shape, Megabyte);
    QImage Image(400, 200, QImage::Format_RGB32);
    QPainter Painter(&Image);
    Graphics::TCanvas Canvas(&Painter);
    for (auto _ : State) {
        QRect Cell(5, 5, 300, 60);
        benchmark::DoNotOptimize(Canvas.Draw_Text(Text, Cell, Graphics::DT_WORDBREAK | Graphics::DT_NOPREFIX));
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Cell_Draws_Message)->DenseRange(Unbroken, Lines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

// Showing one large message (offscreen), in every shape a catalog gives one: many short lines
// ("x\n" repeated), "\n" tokens only, continuation lines, one line without a place to break it (a
// data URI), one line of words, and comment lines. Three ways: the editor alone holding the whole
// text with its marks (up to the size still edited in place), the main window's way of showing a
// message of any size, and the grid cell that draws it. Each size is four times the last, and so
// should be about four times the cost.
#include "widget_bench_main.h"
#include "controls/canvas.h"
#include "controls/token_wrap_layout.h"
#include "controls/zel_rich_edit.h"
#include "mainwindow/entry_display.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int KB = 1 << 10;
constexpr int MB = 1 << 20;

enum TShape { Short_Lines, Newlines, Continued, Unbroken, Words, Comments };

// The message's display text: "\n" tokens as the editor shows them, a line break after each when
// the catalog breaks its lines there.
QString Text_Of(TShape Shape, int Size)
{
    QString Unit;
    switch (Shape) {
    case Short_Lines: Unit = QStringLiteral("x\\n\n"); break;
    case Newlines: Unit = QStringLiteral("\\n"); break;
    case Continued: Unit = QStringLiteral("a line of words, one of many in the message\\n\n"); break;
    case Unbroken: Unit = QStringLiteral("aB3x"); break;
    case Words: Unit = QStringLiteral("word "); break;
    case Comments: Unit = QStringLiteral("a translator's comment, one line of many\n"); break;
    }
    QString Text = Unit.repeated(Size / Unit.size() + 1);
    Text.truncate(Size);
    return Text;
}

void Set_Label(benchmark::State &State, TShape Shape)
{
    static const char *const Names[] = {"x\\n lines", "\\n only", "continued", "unbroken", "words", "comments"};
    State.SetLabel(Names[Shape]);
}

// Runs of "%s" kept whole, as the message editor keeps its format tokens.
QList<std::pair<int, int>> Percent_S(const QString &Paragraph)
{
    QList<std::pair<int, int>> Runs;
    for (qsizetype At = Paragraph.indexOf(QLatin1String("%s")); At >= 0; At = Paragraph.indexOf(QLatin1String("%s"), At + 2))
        Runs.append({int(At), 2});
    return Runs;
}

void Lay_Out_And_Paint(TZelRichEdit &Editor)
{
    benchmark::DoNotOptimize(Editor.document()->documentLayout()->documentSize());
    Editor.repaint();
}

// One iteration: the whole text put into a shown editor with its token marks, laid out and painted
// (the editor emptied between); with a third argument of 1, the message editor's layout that keeps
// format tokens whole.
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
        Highlight_Tokens_And_Spaces(&Editor);
        Lay_Out_And_Paint(Editor);
        State.PauseTiming();
        Editor.Clear_Highlights();
        Editor.SetText(QString());
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    Set_Label(State, Shape);
    State.SetBytesProcessed(State.iterations() * State.range(1));
}
BENCHMARK(BM_Editor_Shows_Message)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {32 * KB, 128 * KB}, {0}})
    ->Args({Unbroken, 128 * KB, 1})
    ->Args({Words, 128 * KB, 1})
    ->Unit(benchmark::kMillisecond);

// One iteration: the message shown as the main window shows it (past the size edited in place, its
// beginning), with its marks, laid out and painted.
void BM_Window_Shows_Message(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    const QString Text = Text_Of(Shape, int(State.range(1)));
    TZelRichEdit Editor;
    Editor.resize(600, 400);
    Editor.show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        Show_Editor_Text(&Editor, Text);
        Highlight_Tokens_And_Spaces(&Editor);
        Lay_Out_And_Paint(Editor);
        State.PauseTiming();
        Editor.Clear_Highlights();
        Show_Editor_Text(&Editor, QString());
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    Set_Label(State, Shape);
    State.SetBytesProcessed(State.iterations() * State.range(1));
}
BENCHMARK(BM_Window_Shows_Message)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {256 * KB, MB, 4 * MB}})
    ->Unit(benchmark::kMillisecond);

// One iteration: the editor holding the message as the main window shows it made a little wider or
// narrower and repainted.
void BM_Editor_Resized(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    TZelRichEdit Editor;
    Editor.resize(600, 400);
    Editor.show();
    Show_Editor_Text(&Editor, Text_Of(Shape, int(State.range(1))));
    Highlight_Tokens_And_Spaces(&Editor);
    QCoreApplication::processEvents();
    int Step = 0;
    for (auto _ : State) {
        Editor.resize(600 + 20 * (++Step % 2), 400);
        Lay_Out_And_Paint(Editor);
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Editor_Resized)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {128 * KB, MB}})
    ->Unit(benchmark::kMillisecond);

// One iteration: the text drawn word-wrapped into a grid cell, as the main grid paints it.
void BM_Cell_Draws_Message(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    const QString Text = Text_Of(Shape, int(State.range(1)));
    QImage Image(400, 200, QImage::Format_RGB32);
    QPainter Painter(&Image);
    Graphics::TCanvas Canvas(&Painter);
    for (auto _ : State) {
        QRect Cell(5, 5, 300, 60);
        benchmark::DoNotOptimize(Canvas.Draw_Text(Text, Cell, Graphics::DT_WORDBREAK | Graphics::DT_NOPREFIX));
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Cell_Draws_Message)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {256 * KB, MB, 4 * MB}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

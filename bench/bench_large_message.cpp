// Showing one large message (offscreen), in every shape a catalog gives one: many short lines
// ("x\n" repeated), "\n" tokens only, continuation lines, one line without a place to break it (a
// data URI), one line of words, and comment lines. Four ways: the editor alone holding the whole
// text with its marks (up to the size still edited in place), the main window's way of showing a
// message of any size, the text drawn into a cell, and the main grid's cell itself (rows that grow
// to their text, the markup pass, the message served from its stored form), shown and resized.
// Each size is four times the last, and so should be at most about four times the cost; what only
// shows what is on screen costs the same at every size.
#include "widget_bench_main.h"
#include "catalog/message_text.h"
#include "controls/canvas.h"
#include "controls/token_wrap_layout.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/grid_fill.h"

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

// The message as a catalog stores it: quoted, escaped, a continuation line after each \n where the
// shape breaks its lines there.
TPoMessage Stored_Of(TShape Shape, int Size)
{
    const QString Stored = Display_To_Stored(Text_Of(Shape, Size));
    TPoMessage Msg;
    if (Shape != Short_Lines && Shape != Continued) {
        Msg.Value = Quote_Po_String(Stored);
        return Msg;
    }
    Msg.Value = QStringLiteral("\"\"");
    QStringList Lines;
    for (qsizetype From = 0; From < Stored.size();) {
        qsizetype End = Stored.indexOf(QLatin1String("\\n"), From);
        End = End < 0 ? Stored.size() : End + 2;
        Lines.append(Quote_Po_String(Stored.mid(From, End - From)));
        From = End;
    }
    Msg.Lines = Lines;
    return Msg;
}

// The main grid's cell: a shown grid whose rows grow to their text, the message's row served from
// its stored form as the main grid serves it, each cell painted with its markup pass.
struct TMessage_Grid {
    TMessage_Grid(TShape Shape, int Size) : Msg(Stored_Of(Shape, Size))
    {
        Grid.resize(900, 600);
        Grid.SetColCount(3);
        Grid.SetRowCount(3);
        Grid.Set_Titles({QString(), QStringLiteral("Message text"), QStringLiteral("Translated text")});
        Grid.SetColWidths(1, 300);
        Grid.SetColWidths(2, 500);
        Grid.Set_Cell_Source([this](int ACol, qint64, qsizetype Chars) {
            if (ACol != 2)
                return QStringLiteral("Lines");
            return Chars < 0 ? Message_Display_Text(Msg) : Message_Cell_Part(Msg, Chars);
        });
        Grid.Set_Row_Key(1, 1);
        Grid.Set_Row_Key(2, 2);
        Grid.SetAutoRowHeight(true);
        Grid.show();
        QCoreApplication::processEvents();
    }
    TPoMessage Msg;
    TZelGrid Grid;
};

// One iteration: the row back at its default height, fitted to its text again and painted, as a
// grid shows a message first.
void BM_Grid_Shows_Message(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    TMessage_Grid Shown(Shape, int(State.range(1)));
    for (auto _ : State) {
        Shown.Grid.SetRowHeights(1, Shown.Grid.DefaultRowHeight());
        Shown.Grid.viewport()->repaint();
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Grid_Shows_Message)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {256 * KB, MB, 4 * MB}})
    ->Unit(benchmark::kMillisecond);

// One iteration: the grid showing the message made a little wider or narrower and repainted, as a
// resize of the main window does.
void BM_Grid_Resized(benchmark::State &State)
{
    const auto Shape = TShape(State.range(0));
    TMessage_Grid Shown(Shape, int(State.range(1)));
    int Step = 0;
    for (auto _ : State) {
        Shown.Grid.resize(900 + 20 * (++Step % 2), 600);
        Shown.Grid.viewport()->repaint();
    }
    Set_Label(State, Shape);
}
BENCHMARK(BM_Grid_Resized)
    ->ArgsProduct({{Short_Lines, Newlines, Continued, Unbroken, Words, Comments}, {256 * KB, MB, 4 * MB}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

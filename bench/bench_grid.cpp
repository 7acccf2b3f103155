// The grid with 100,000 rows of 8 columns: filling and showing it (time and memory), scrolling to the
// last row, and sorting a text column and a number column by a title click's sort.
#include "widget_bench_main.h"
#include "controls/zel_grid.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>

#include <unistd.h>

namespace {

constexpr int Data_Rows = 100000;
constexpr int Data_Cols = 8;

void Press(TZelGrid &Grid, Qt::Key Key, Qt::KeyboardModifiers Keys)
{
    QKeyEvent Down(QEvent::KeyPress, Key, Keys);
    QCoreApplication::sendEvent(&Grid, &Down);
    QKeyEvent Up(QEvent::KeyRelease, Key, Keys);
    QCoreApplication::sendEvent(&Grid, &Up);
}

// Resident memory of the process in MB.
double Resident_MB()
{
    QFile Statm(QStringLiteral("/proc/self/statm"));
    if (!Statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Fields = Statm.readAll().split(' ');
    return Fields.size() > 1 ? Fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Cells like a catalog grid's: index, source, translation, context, comment, flags, reference, line.
void Fill(TZelGrid &Grid)
{
    Grid.SetColCount(Data_Cols + 1);
    Grid.SetRowCount(Data_Rows + 1);
    Grid.Set_Titles({"#", "Index", "Source", "Translation", "Context", "Comment", "Flags", "Reference", "Line"});
    // Every text is a new string, as the catalog's display texts are.
    const QString Open = QStringLiteral("Open the file number "), Now = QStringLiteral(" now");
    const QString Ouvrir = QStringLiteral("Ouvrir le fichier "), Note = QStringLiteral("Translator note ");
    const QString Src = QStringLiteral("src/file"), Cpp = QStringLiteral(".cpp:");
    for (int R = 1; R <= Data_Rows; ++R) {
        const QString N = QString::number(R);
        Grid.SetCells(1, R, N);
        Grid.SetCells(2, R, Open + N + Now);
        Grid.SetCells(3, R, Ouvrir + N);
        Grid.SetCells(4, R, QStringLiteral("menu"));
        Grid.SetCells(5, R, R % 5 ? QString() : Note + N);
        Grid.SetCells(6, R, R % 11 ? QString() : QStringLiteral("fuzzy"));
        Grid.SetCells(7, R, Src + QString::number(R % 300) + Cpp + QString::number(R % 1000));
        Grid.SetCells(8, R, QString::number(R * 4));
    }
}

void Show(TZelGrid &Grid)
{
    Grid.resize(1000, 700);
    Grid.show();
    QCoreApplication::processEvents();
    Grid.grab();
}

void BM_Fill_And_Show(benchmark::State &State)
{
    double Peak_MB = 0;
    for (auto _ : State) {
        const double Before = Resident_MB();
        auto Grid = std::make_unique<TZelGrid>();
        Fill(*Grid);
        Show(*Grid);
        State.PauseTiming();  // freeing the grid is not part of showing it
        Peak_MB = std::max(Peak_MB, Resident_MB() - Before);
        Grid.reset();
        State.ResumeTiming();
    }
    State.counters["MB"] = Peak_MB;
}
BENCHMARK(BM_Fill_And_Show)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Scroll_To_End(benchmark::State &State)
{
    TZelGrid Grid;
    Fill(Grid);
    Grid.SetAutoRowHeight(State.range(0) != 0);
    Show(Grid);
    for (auto _ : State) {
        Press(Grid, Qt::Key_End, Qt::ControlModifier);
        Grid.grab();
        State.PauseTiming();
        Press(Grid, Qt::Key_Home, Qt::ControlModifier);
        Grid.grab();
        State.ResumeTiming();
    }
    State.counters["top_row"] = Grid.TopRow();
}
BENCHMARK(BM_Scroll_To_End)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each sort starts from the same shuffled column.
void BM_Sort_Column(benchmark::State &State)
{
    const int Col = int(State.range(0));
    TZelGrid Grid;
    Fill(Grid);
    Show(Grid);
    QStringList Shuffled;
    for (int R = 1; R <= Data_Rows; ++R)
        Shuffled.append(Grid.Cells(Col, R));
    std::shuffle(Shuffled.begin(), Shuffled.end(), *QRandomGenerator::global());
    for (auto _ : State) {
        State.PauseTiming();
        for (int R = 1; R <= Data_Rows; ++R)
            Grid.SetCells(Col, R, Shuffled[R - 1]);
        zelGrid::Sort_Descending = false;
        State.ResumeTiming();
        Grid.SortByColumn(Col);
        Grid.grab();
    }
}
BENCHMARK(BM_Sort_Column)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

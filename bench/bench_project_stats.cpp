// Statistics of a project of 300 generated catalogs (about 30 MB): every file loaded, checked with
// msgfmt and counted, as "Update Project Statistics" does, on as many threads as there are cores.
// The second benchmark leaves msgfmt's runs out (an empty verdict in their place): what the program
// itself spends on reading and counting. Times are wall-clock; the counters give the CPU seconds of
// this process and of its msgfmt children per update.
#include "bench_catalog_text.h"
#include "foundation/console.h"
#include "memory/project.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
constexpr int Files = 300;
constexpr int Entries = 1000;

double Seconds(const timeval &T) { return double(T.tv_sec) + double(T.tv_usec) / 1e6; }

double Cpu_Seconds(int Who)
{
    rusage U{};
    getrusage(Who, &U);
    return Seconds(U.ru_utime) + Seconds(U.ru_stime);
}

void Run_Update(benchmark::State &State)
{
    QTemporaryDir Dir;
    TProject Project;
    qint64 Bytes = 0;
    for (int I = 0; I < Files; ++I) {
        const QString Name = Dir.filePath(QStringLiteral("po/%1/fr.po").arg(I));
        QDir().mkpath(QFileInfo(Name).absolutePath());
        QFile F(Name);
        const QByteArray Text = Catalog_Text(Entries + I);
        if (!F.open(QIODevice::WriteOnly) || F.write(Text) != Text.size()) {
            State.SkipWithError("cannot write the catalogs");
            return;
        }
        Bytes += Text.size();
        TFileStat S;
        S.Path = Name;
        Project.Files.append(S);
    }
    qint64 Steps = 0;
    const double Self_Before = Cpu_Seconds(RUSAGE_SELF);
    const double Children_Before = Cpu_Seconds(RUSAGE_CHILDREN);
    for (auto _ : State) {
        Project.UpdateStats([&](qint64, qint64) { ++Steps; });
        benchmark::DoNotOptimize(Project.Files.last().Total);
    }
    const double Iterations = double(State.iterations());
    State.counters["MB"] = double(Bytes) / 1e6;
    State.counters["messages"] = double(Project_Totals(Project.Files).Total);
    State.counters["progress_steps"] = double(Steps) / Iterations;
    State.counters["cpu_self_s"] = (Cpu_Seconds(RUSAGE_SELF) - Self_Before) / Iterations;
    State.counters["cpu_msgfmt_s"] = (Cpu_Seconds(RUSAGE_CHILDREN) - Children_Before) / Iterations;
}

void BM_Project_Update_Stats(benchmark::State &State) { Run_Update(State); }
BENCHMARK(BM_Project_Update_Stats)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_Project_Update_Stats_Without_Msgfmt(benchmark::State &State)
{
    const uConsole::TConsole_Hook_Scope No_Msgfmt(
        [](const uConsole::TConsole_Request &, QStringList *, uConsole::TConsole_Result *Result) {
            Result->Started = true;
            Result->Exit_Code = 0;
            return true;
        });
    Run_Update(State);
}
BENCHMARK(BM_Project_Update_Stats_Without_Msgfmt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QTemporaryDir Program;
    Foundation::Set_App_Path_Override(Program.path() + u'/');
    Set_Default_Options(Options);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

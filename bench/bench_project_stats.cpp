// Statistics of a project of 300 generated catalogs (about 30 MB): every file loaded, checked with
// msgfmt and counted, as "Update Project Statistics" does.
#include "bench_catalog_text.h"
#include "memory/project.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int Files = 300;
constexpr int Entries = 1000;

void BM_Project_Update_Stats(benchmark::State &State) {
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
  for (auto _ : State) {
    Project.UpdateStats([&](qint64, qint64) { ++Steps; });
    benchmark::DoNotOptimize(Project.Files.last().Total);
  }
  State.counters["MB"] = double(Bytes) / 1e6;
  State.counters["messages"] = double(Project_Totals(Project.Files).Total);
  State.counters["progress_steps"] = double(Steps) / double(State.iterations());
}
BENCHMARK(BM_Project_Update_Stats)->Unit(benchmark::kMillisecond)->Iterations(2);
}

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QTemporaryDir Program;
  Foundation::Set_App_Path_Override(Program.path() + u'/');
  Set_Default_Options(Options);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

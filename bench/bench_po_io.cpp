// Loading and saving a large catalog: 100,000 entries with plurals, contexts, comments and
// multi-line strings (about 10 MB). BM_Load_Fresh_Process loads in a new process each round, as the
// program started on the catalog does; BM_Load starts each round with the memory of the previous one
// handed back to the system. Both report the peak memory as a multiple of the file size: the peak
// resident size (VmHWM, reset through /proc/self/clear_refs before the load) less the resident size
// before it. BM_Load_Odd_Shape reads a megabyte of distinct flag lines on one message, or of
// distinct header fields.
//   bench_po_io --generate=FILE   writes the catalog and exits (bench/msgcat_roundtrip.sh uses it)
//   bench_po_io --catalog=FILE    benchmarks that file instead of a freshly generated one
//   bench_po_io --entries=N       generates N entries instead of 100,000 (with either of the above)
#include "catalog/po_list.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Catalog_File;

QByteArray Sentence(int Seed, int Words)
{
    static const char *words[] = {"open",    "the",      "file",   "before", "saving",  "changes", "to",     "your",
                                  "project", "settings", "window", "could",  "not",     "be",      "found",  "please",
                                  "try",     "again",    "later",  "with",   "another", "name",    "folder", "value"};
    QByteArray out;
    for (int w = 0; w < Words; ++w) {
        if (w)
            out += ' ';
        out += words[(Seed * 7 + w * 13) % 24];
    }
    return out;
}

// Deterministic catalog text; every msgid is unique, so the GNU tools keep every entry.
QByteArray Generate_Catalog(int Entries)
{
    QByteArray po;
    po.reserve(Entries * 110);
    po += "# Benchmark catalog.\n"
          "msgid \"\"\nmsgstr \"\"\n"
          "\"Project-Id-Version: bench 1.0\\n\"\n\"PO-Revision-Date: 2026-01-01 10:00+0000\\n\"\n"
          "\"Last-Translator: Bench <bench@example.org>\\n\"\n\"Language-Team: German <de@example.org>\\n\"\n"
          "\"Language: de\\n\"\n\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
          "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (int i = 1; i <= Entries; ++i) {
        const QByteArray n = QByteArray::number(i);
        po += '\n';
        if (i % 5 == 0)
            po += "# Checked " + n + "\n";
        if (i % 7 == 0)
            po += "#. Keep %s\n";
        po += "#: src/m" + QByteArray::number(i % 97) + ".c:" + QByteArray::number(i % 5000) + "\n";
        if (i % 20 == 0)
            po += "#, fuzzy, c-format\n";
        else if (i % 10 == 0)
            po += "#, c-format\n";
        if (i % 8 == 0)
            po += "msgctxt \"ctx" + QByteArray::number(i % 50) + "\"\n";
        if (i % 10 == 0) {
            po += "msgid \"%d " + Sentence(i, 2) + " " + n + "\"\n";
            po += "msgid_plural \"%d " + Sentence(i, 3) + "\"\n";
            po += "msgstr[0] \"%d Ein " + n + "\"\n";
            po += "msgstr[1] \"%d Viele\"\n";
        } else if (i % 6 == 0) {
            po += "msgid \"\"\n\"" + Sentence(i, 6) + " \\\"" + n + "\\\" \"\n\"" + Sentence(i + 1, 4) + "\\n\"\n";
            po += "msgstr \"\"\n\"" + Sentence(i + 2, 5) + " \"\n\"" + n + "\\n\"\n";
        } else if (i % 15 == 0) {
            po += "msgid \"" + Sentence(i, 3) + " " + n + "\"\nmsgstr \"\"\n";
        } else {
            po += "msgid \"" + Sentence(i, 3) + " " + n + "\"\nmsgstr \"" + Sentence(i + 3, 3) + "\"\n";
        }
    }
    return po;
}

qint64 Status_Kb(const char *Field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = strlen(Field);
    while (std::getline(status, line))
        if (line.compare(0, length, Field) == 0)
            return std::stoll(line.substr(length + 1));
    return -1;
}

// Resets the peak resident size, so the next peak belongs to what runs after it.
void Reset_Peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_Load(benchmark::State &State)
{
    double worst_ratio = 0;
    const double file_kb = double(QFileInfo(Catalog_File).size()) / 1024.0;
    for (auto _ : State) {
        State.PauseTiming();
        malloc_trim(0);  // pages freed by the previous round must not hide this round's growth
        Reset_Peak();
        const qint64 before = Status_Kb("VmRSS:");
        State.ResumeTiming();
        {
            TPoList catalog;
            catalog.FileName = Catalog_File;
            if (!catalog.Load())
                State.SkipWithError("load failed");
            benchmark::DoNotOptimize(catalog.Count());
            State.PauseTiming();
            worst_ratio = qMax(worst_ratio, double(Status_Kb("VmHWM:") - before) / file_kb);
            // What the loaded catalog itself holds, once the reader's working memory is returned.
            malloc_trim(0);
            State.counters["kept_mem_x_file"] = double(Status_Kb("VmRSS:") - before) / file_kb;
            State.counters["entries"] = double(catalog.Count());
        }
        State.ResumeTiming();
    }
    State.counters["file_MB"] = file_kb / 1024.0;
    State.counters["peak_mem_x_file"] = worst_ratio;
}

struct TLoad_Figures {
    bool Ok = false;
    qint64 Nanoseconds = 0;
    qint64 Peak_Kb = 0;
    qint64 Kept_Kb = 0;
    qint64 Entries = 0;
};

// Loads the catalog in a child process that does nothing else, as a program started to open it.
TLoad_Figures Load_In_Fresh_Process()
{
    TLoad_Figures figures;
    int channel[2];
    if (pipe(channel) != 0)
        return figures;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Reset_Peak();
        const qint64 before = Status_Kb("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        TPoList catalog;
        catalog.FileName = Catalog_File;
        figures.Ok = catalog.Load();
        figures.Nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        figures.Peak_Kb = Status_Kb("VmHWM:") - before;
        malloc_trim(0);
        figures.Kept_Kb = Status_Kb("VmRSS:") - before;
        figures.Entries = catalog.Count();
        const bool sent = write(channel[1], &figures, sizeof figures) == ssize_t(sizeof figures);
        _exit(sent ? 0 : 1);  // the catalog's memory goes with the process
    }
    close(channel[1]);
    if (child < 0 || read(channel[0], &figures, sizeof figures) != ssize_t(sizeof figures))
        figures.Ok = false;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return figures;
}

// What a user waits for when the program is started on a catalog: each round loads in a new process.
void BM_Load_Fresh_Process(benchmark::State &State)
{
    const double file_kb = double(QFileInfo(Catalog_File).size()) / 1024.0;
    double worst_peak = 0;
    double best_ms = 0;  // beside the mean, to set against the best of msgcat's runs
    for (auto _ : State) {
        const TLoad_Figures figures = Load_In_Fresh_Process();
        if (!figures.Ok) {
            State.SkipWithError("load failed");
            break;
        }
        State.SetIterationTime(double(figures.Nanoseconds) / 1e9);
        const double ms = double(figures.Nanoseconds) / 1e6;
        best_ms = best_ms == 0 ? ms : qMin(best_ms, ms);
        worst_peak = qMax(worst_peak, double(figures.Peak_Kb) / file_kb);
        State.counters["kept_mem_x_file"] = double(figures.Kept_Kb) / file_kb;
        State.counters["entries"] = double(figures.Entries);
    }
    State.counters["peak_mem_x_file"] = worst_peak;
    State.counters["best_ms"] = best_ms;
}

// A second catalog opened in the same session: the memory of the first is reused, as when the
// main window frees the open catalog and loads the next one.
void BM_Load_Reusing_Memory(benchmark::State &State)
{
    for (auto _ : State) {
        TPoList catalog;
        catalog.FileName = Catalog_File;
        if (!catalog.Load())
            State.SkipWithError("load failed");
        benchmark::DoNotOptimize(catalog.Count());
        State.PauseTiming();  // freeing the catalog is not part of the load
        catalog.Dispose_All_Entries();
        State.ResumeTiming();
    }
}

void BM_Save(benchmark::State &State)
{
    TPoList catalog;
    catalog.FileName = Catalog_File;
    catalog.Load();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("saved.po"));
    for (auto _ : State) {
        if (!catalog.Save_Copy_As(target))
            State.SkipWithError("save failed");
    }
    State.counters["saved_MB"] = double(QFileInfo(target).size()) / (1024.0 * 1024.0);
}

// A megabyte of one odd shape: distinct flag lines on one message (0), or a header of distinct
// fields (1). Each flag and field is looked up once, so either reads about as fast as any megabyte.
QByteArray Odd_Shape(int Shape)
{
    QByteArray po = Shape == 0 ? "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                               : "msgid \"\"\nmsgstr \"\"\n";
    for (int i = 0; po.size() < (1 << 20); ++i) {
        const QByteArray n = QByteArray::number(i);
        po += Shape == 0 ? "#, flag-" + n + "\n" : "\"X-Field-" + n + ": " + n + "\\n\"\n";
    }
    if (Shape == 0)
        po += "msgid \"a\"\nmsgstr \"b\"\n";
    return po;
}

void BM_Load_Odd_Shape(benchmark::State &State)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shape.po"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(Odd_Shape(int(State.range(0)))) < 0) {
        State.SkipWithError("cannot write the catalog");
        return;
    }
    out.close();
    for (auto _ : State) {
        TPoList catalog;
        catalog.FileName = file;
        if (!catalog.Load())
            State.SkipWithError("load failed");
        benchmark::DoNotOptimize(catalog.Count());
    }
}

BENCHMARK(BM_Load_Fresh_Process)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load_Reusing_Memory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load_Odd_Shape)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

bool Write_File(const QString &Path, const QByteArray &Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString generate;
    int kept = 1;
    int entries = 100000;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--generate=")))
            generate = arg.mid(11);
        else if (arg.startsWith(QLatin1String("--catalog=")))
            Catalog_File = arg.mid(10);
        else if (arg.startsWith(QLatin1String("--entries=")))
            entries = qMax(1, arg.mid(10).toInt());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (!generate.isEmpty())
        return Write_File(generate, Generate_Catalog(entries)) ? 0 : 1;

    QTemporaryDir dir;
    if (Catalog_File.isEmpty()) {
        Catalog_File = dir.filePath(QStringLiteral("bench.po"));
        if (!Write_File(Catalog_File, Generate_Catalog(entries))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Catalog_File));
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Find in files over a project of 1,000 generated catalogs (about 100 MB): a text found near the
// end of one file in ten, and a text found nowhere, so every file is read whole.
#include "memory/find_in_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QStringList Write_Catalogs(const QString &Folder)
{
    QStringList Files;
    for (int f = 0; f < 1000; ++f) {
        QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
        for (int i = 0; Text.size() < 100 * 1024; ++i)
            Text += "#: src/file" + QByteArray::number(i % 97) + ".c:" + QByteArray::number(i) +
                    "\nmsgid \"Message number " + QByteArray::number(i) +
                    " of the catalog\"\nmsgstr \"Message num\xc3\xa9ro " + QByteArray::number(i) +
                    " du catalogue\"\n\n";
        if (f % 10 == 0)
            Text += "msgid \"Rare needle text\"\nmsgstr \"Texte rare\"\n";
        const QString Name = QStringLiteral("%1/sub%2/cat%3.po").arg(Folder).arg(f % 20).arg(f);
        QDir().mkpath(QFileInfo(Name).absolutePath());
        QFile File(Name);
        if (File.open(QIODevice::WriteOnly))
            File.write(Text);
        Files += Name;
    }
    return Files;
}

// Written when a benchmark first runs, not for a mere listing of them.
const QStringList &Catalogs()
{
    static const QTemporaryDir Folder;
    static const QStringList Files = Write_Catalogs(Folder.path());
    return Files;
}

void BM_Find_In_Files(benchmark::State &State, const QString &Text)
{
    const QStringList &Files = Catalogs();
    qsizetype Hits = 0;
    for (auto _ : State)
        Hits = Find_In_Files(Text, Files, {}, [] { return true; }).size();
    State.counters["hits"] = double(Hits);
}
}  // namespace

BENCHMARK_CAPTURE(BM_Find_In_Files, found_in_one_file_of_ten, QStringLiteral("RARE NEEDLE"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Find_In_Files, found_nowhere, QStringLiteral("absent text"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Text import of a 100,000-paragraph document (paragraph joining, sentence splitting, repeated
// texts), of 1 MB of short lines (175,000 lines, all different or a few repeated over and over; time
// and peak memory as a multiple of the file size), opening 4 MB of short repeated lines (import and
// save) and the imported-text writer over 100,000 rows.
#include "catalog/po_list.h"
#include "catalog/text_to_po.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Paragraphs of one to three sentences, some over two lines, blank lines between, every tenth a repeat.
QByteArray Make_Document(qint64 Paragraphs)
{
    QByteArray Text;
    for (qint64 i = 0; i < Paragraphs; ++i) {
        const QByteArray N = QByteArray::number(i % 10 == 9 ? i - 9 : i);
        switch (i % 4) {
        case 0:
            Text += "Heading number " + N + "\n";
            break;
        case 1:
            Text += "Paragraph " + N +
                    " opens the catalog and reads every message it holds without\n"
                    "asking the user anything. It then shows them in the grid for the translator.\n";
            break;
        case 2:
            Text += "Short paragraph " + N + ".\n";
            break;
        default:
            Text += "A longer line " + N +
                    " that runs past the sixty characters of a short line: Mr. Smith "
                    "wrote it in 2024. It ends here!\n";
        }
        Text += "\n";
    }
    return Text;
}

// Lines of five characters, all different or (Distinct > 0) that many texts over and over:
// 175,000 of them make 1 MB.
QByteArray Make_Short_Lines(qint64 Count, qint64 Distinct)
{
    QByteArray Text;
    Text.reserve(Count * 6);
    for (qint64 i = 0; i < Count; ++i)
        Text += 'w' + QByteArray::number(Distinct > 0 ? i % Distinct : i, 36).rightJustified(4, '0') + '\n';
    return Text;
}

qint64 Status_Kb(const char *Field)
{
    std::ifstream Status("/proc/self/status");
    std::string Line;
    const size_t Length = strlen(Field);
    while (std::getline(Status, Line))
        if (Line.compare(0, Length, Field) == 0)
            return std::stoll(Line.substr(Length + 1));
    return -1;
}

// Resets the peak resident size, so the next peak belongs to what runs after it.
void Reset_Peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Imports the text in a file of its own over and over: time, entries, and the peak of resident memory
// above what was in use before, as a multiple of the file's size. Save: the catalog is also saved, as
// the program saves a converted document before it opens it.
void Measure_Load(benchmark::State &State, const QByteArray &Text, bool Save = false)
{
    QTemporaryDir Folder;
    const QString Name = Folder.filePath(QStringLiteral("document.txt"));
    QFile File(Name);
    if (!File.open(QIODevice::WriteOnly) || File.write(Text) < 0) {
        State.SkipWithError("cannot write the document");
        return;
    }
    File.close();
    const double File_Kb = double(QFileInfo(Name).size()) / 1024.0;
    double Worst = 0;
    qint64 Entries = 0;
    for (auto _ : State) {
        State.PauseTiming();
        malloc_trim(0);  // pages freed by the previous round must not hide this round's growth
        Reset_Peak();
        const qint64 Before = Status_Kb("VmRSS:");
        State.ResumeTiming();
        auto List = std::make_unique<TPoList>();
        List->FileName = Name;
        List->Load_Text_File(true);
        Entries = List->Count();
        if (Save) {
            List->FileName = Folder.filePath(QStringLiteral("document.po"));
            List->Save(nullptr, true);
        }
        // Freeing the catalog is no part of the import.
        State.PauseTiming();
        Worst = std::max(Worst, double(Status_Kb("VmHWM:") - Before) / File_Kb);
        List.reset();
        State.ResumeTiming();
    }
    State.counters["entries"] = double(Entries);
    State.counters["file_MB"] = File_Kb / 1024.0;
    State.counters["peak_mem_x_file"] = Worst;
}

void BM_Load_Short_Lines(benchmark::State &State)
{
    Measure_Load(State, Make_Short_Lines(State.range(0), State.range(1)));
}

// Opening a document of short lines: the import and the save of the catalog it makes.
void BM_Open_Short_Lines(benchmark::State &State)
{
    Measure_Load(State, Make_Short_Lines(State.range(0), State.range(1)), true);
}

void BM_Load_Text_File(benchmark::State &State) { Measure_Load(State, Make_Document(State.range(0))); }

void BM_Text_To_Po(benchmark::State &State)
{
    TTransArray Rows(State.range(0));
    for (qint64 i = 0; i < Rows.size(); ++i) {
        Rows[i].Source = QStringLiteral("Source text number %1 of the imported table").arg(i % 1000 == 999 ? 0 : i);
        Rows[i].Translation = QStringLiteral("Translation %1").arg(i);
        Rows[i].Reference = {QStringLiteral("table.csv:%1").arg(i + 1)};
    }
    QTemporaryDir Folder;
    const QString Name = Folder.filePath(QStringLiteral("rows.po"));
    for (auto _ : State)
        benchmark::DoNotOptimize(Text_To_Po(Rows, QStringLiteral("table.csv"), Name));
}

}  // namespace

BENCHMARK(BM_Load_Text_File)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Short_Lines)->Args({175000, 0})->Args({175000, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Short_Lines)->Args({700000, 1})->Args({700000, 10})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Text_To_Po)->Arg(100000)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

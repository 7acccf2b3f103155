// Text import of a 100,000-paragraph document (paragraph joining, sentence splitting, repeated
// texts) and the imported-text writer over 100,000 rows.
#include "catalog/po_list.h"
#include "catalog/text_to_po.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Paragraphs of one to three sentences, some over two lines, blank lines between, every tenth a repeat.
QByteArray Make_Document(qint64 Paragraphs) {
  QByteArray Text;
  for (qint64 i = 0; i < Paragraphs; ++i) {
    const QByteArray N = QByteArray::number(i % 10 == 9 ? i - 9 : i);
    switch (i % 4) {
    case 0:
      Text += "Heading number " + N + "\n";
      break;
    case 1:
      Text += "Paragraph " + N + " opens the catalog and reads every message it holds without\n"
              "asking the user anything. It then shows them in the grid for the translator.\n";
      break;
    case 2:
      Text += "Short paragraph " + N + ".\n";
      break;
    default:
      Text += "A longer line " + N + " that runs past the sixty characters of a short line: Mr. Smith "
              "wrote it in 2024. It ends here!\n";
    }
    Text += "\n";
  }
  return Text;
}

void BM_Load_Text_File(benchmark::State &State) {
  QTemporaryDir Folder;
  const QString Name = Folder.filePath(QStringLiteral("document.txt"));
  QFile File(Name);
  if (!File.open(QIODevice::WriteOnly) || File.write(Make_Document(State.range(0))) < 0) {
    State.SkipWithError("cannot write the document");
    return;
  }
  File.close();
  qint64 Entries = 0;
  for (auto _ : State) {
    auto List = std::make_unique<TPoList>();
    List->FileName = Name;
    List->Load_Text_File(true);
    Entries = List->Count();
    // Freeing the catalog is no part of the import.
    State.PauseTiming();
    List.reset();
    State.ResumeTiming();
  }
  State.counters["entries"] = double(Entries);
}

void BM_Text_To_Po(benchmark::State &State) {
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

} // namespace

BENCHMARK(BM_Load_Text_File)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_To_Po)->Arg(100000)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

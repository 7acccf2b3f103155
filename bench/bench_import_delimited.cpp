// The delimited text import over 100,000 rows: the window's grid reading the file and guessing the
// roles, then the rows gathered and written as a PO file.
#include "widget_bench_main.h"
#include "catalog/text_to_po.h"
#include "foundation/app_path.h"
#include "production/frm_import_text.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Make_File(const QString &Folder, int Rows)
{
    QByteArray Text = "Source\tTarget\tNote\r\n";
    for (int I = 0; I < Rows; ++I)
        Text += "Message number " + QByteArray::number(I) + " of the program\t\"Message num\xC3\xA9ro " +
                QByteArray::number(I) + ", \"\"quoted\"\"\"\tnote " + QByteArray::number(I % 50) + "\r\n";
    const QString Name = Folder + QStringLiteral("/rows.txt");
    QFile File(Name);
    File.open(QIODevice::WriteOnly);
    File.write(Text);
    return Name;
}

void BM_Import_Delimited(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString Name = Make_File(Dir.path(), int(State.range(0)));
    const QString Po = Dir.filePath(QStringLiteral("rows.po"));
    Tfrm_Import_Text Form;
    for (auto _ : State) {
        Form.Set_Import_File(Name);
        if (!Form.Load_Import_File(Name))
            State.SkipWithError("load failed");
        const TTransArray Records = Form.Collect_Import_Records();
        if (!Text_To_Po(Records, Name, Po))
            State.SkipWithError("write failed");
        benchmark::DoNotOptimize(Records.size());
    }
}
BENCHMARK(BM_Import_Delimited)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

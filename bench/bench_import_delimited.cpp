// The delimited text import over 100,000 rows: the window's grid reading the file and guessing the
// roles, then the rows gathered and written as a PO file. And a wide file: a title line and one row
// of many columns, opened in the window (its cost must grow with the line, not with its square).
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

QString Make_Wide_File(const QString &Folder, int Columns)
{
    QByteArray Titles, Row;
    for (int C = 0; C < Columns; ++C) {
        Titles += "Column " + QByteArray::number(C) + '\t';
        Row += "cell " + QByteArray::number(C) + '\t';
    }
    const QString Name = Folder + QStringLiteral("/wide.txt");
    QFile File(Name);
    File.open(QIODevice::WriteOnly);
    File.write(Titles + "\r\n" + Row + "\r\n");
    return Name;
}

void BM_Open_Wide_File(benchmark::State &State)
{
    QTemporaryDir Dir;
    const QString Name = Make_Wide_File(Dir.path(), int(State.range(0)));
    Tfrm_Import_Text Form;
    Form.show();
    for (auto _ : State) {
        Form.Set_Import_File(Name);
        if (!Form.Load_Import_File(Name))
            State.SkipWithError("load failed");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(Form.Column_Roles().size());
    }
}
BENCHMARK(BM_Open_Wide_File)->Arg(22000)->Arg(88000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

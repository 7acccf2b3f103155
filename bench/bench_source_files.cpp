// Finding the source files of a generated tree of 20,000 files (five extensions among others,
// 200 folders two levels deep) and filtering them by typed extensions; and the same scan by the
// command manager window, which also fills its list and rebuilds the command.
#include "widget_bench_main.h"
#include "foundation/app_path.h"
#include "production/frm_gettext_manager.h"
#include "production/source_files.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
const QTemporaryDir &Tree()
{
    static QTemporaryDir Dir;
    static bool Made = false;
    if (!Made) {
        const char *Extensions[] = {".c", ".h", ".cpp", ".py", ".sh", ".txt", ".png"};
        for (int i = 0; i < 20000; ++i) {
            const QString Folder = Dir.filePath(QStringLiteral("d%1/e%2").arg(i % 20).arg(i % 10));
            if (i < 200)
                QDir().mkpath(Folder);
            QFile File(Folder + QStringLiteral("/file%1%2").arg(i).arg(QLatin1String(Extensions[i % 7])));
            File.open(QIODevice::WriteOnly);
        }
        Made = true;
    }
    return Dir;
}

void Scan_Tree(benchmark::State &State)
{
    const QString Folder = Tree().path();
    const TExtension_Filter Filter(QStringLiteral(".c .h cpp .py;.sh"));
    qsizetype Listed = 0;
    for (auto _ : State) {
        const TFound_Files Found = Find_Source_Files(Folder);
        Listed = Listed_Files(Found.Files, Folder, Filter).size();
        benchmark::DoNotOptimize(Listed);
    }
    State.counters["listed"] = double(Listed);
}
BENCHMARK(Scan_Tree)->Unit(benchmark::kMillisecond);

void Scan_In_Window(benchmark::State &State)
{
    Tfrm_GetText_Manager Window;
    Window.txt_Extension->setText(QStringLiteral(".c .h cpp .py;.sh"));
    for (auto _ : State)
        Window.Scan_Folder(Tree().path());
    State.counters["listed"] = double(Window.lst_Files_Included->count());
}
BENCHMARK(Scan_In_Window)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }

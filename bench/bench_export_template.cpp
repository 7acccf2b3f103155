// Export through a template over 100,000 entries: escape pairs on every value, placeholders in one
// pass, and the file written.
#include "catalog/po_list.h"
#include "foundation/app_path.h"
#include "production/array_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds a header plus range(0) translated entries whose msgid and msgstr hold escaped quotes and
// a newline, each with one reference into one of 100 files, so the backslash and quote pairs
// always have work.
void BM_Export_Template(benchmark::State &State)
{
    TPoList Catalog;
    TPoEntry Header;
    Header.Msgid.Value = Header.Msgstr.Value = QStringLiteral("\"\"");
    Catalog.Append_Raw(Header);
    for (qint64 I = 0; I < State.range(0); ++I) {
        TPoEntry E;
        E.Msgid.Value = QStringLiteral("\"Message \\\"%1\\\" of the program\\n\"").arg(I);
        E.Msgstr.Value = QStringLiteral("\"Message \\\"%1\\\" du programme\\n\"").arg(I);
        E.References = {QStringLiteral("src/file%1.c:%2").arg(I % 100).arg(I)};
        E.Translated = true;
        Catalog.Append_Raw(E);
    }
    TExpressTemplate T;
    T.Escapes = {{"\\", "\\\\", true}, {"\"", "\\\"", true}, {"<", "&lt;", true}};
    T.Start_Block = QStringLiteral("static const char *texts[][2] = {");
    // One such line per entry, its placeholders filled from that entry.
    T.Loop_Block = QStringLiteral("    {\"%source%\", \"%translation%\"}, /* %counter% %location%:%line% */");
    T.End_Block = QStringLiteral("};");
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("out.c"));
    // Out is made anew each pass, so every iteration generates and writes the whole file, over the
    // same path.
    for (auto _ : State) {
        QStringList Out;
        Generate_Array_File(&Catalog, Out, T, -1);
        if (!Write_Generated_File(Name, Out, T))
            State.SkipWithError("write failed");
    }
}
BENCHMARK(BM_Export_Template)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // The temporary folder lives until main returns, so whatever is written under the program path
    // goes there and is removed at exit.
    QCoreApplication App(argc, argv);
    QTemporaryDir App_Folder;
    Foundation::Set_App_Path_Override(App_Folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

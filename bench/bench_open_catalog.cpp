// Opening a catalog of 100,000 entries in the real main window (offscreen, without verification):
// from Open_File until the grid has painted its first rows.
#include "foundation/app_path.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Catalog_Entries = 100000;

// Entries like a program's catalog: references, a comment now and then, some fuzzy, plural and
// untranslated messages, continuation lines in the longer ones.
QByteArray Catalog_Text()
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: bench\\n\"\n\"Language: fr\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n";
    for (int i = 1; i <= Catalog_Entries; ++i) {
        const QByteArray N = QByteArray::number(i);
        Text += "\n#: src/module" + QByteArray::number(i % 300) + ".cpp:" + QByteArray::number(i % 1000) + "\n";
        if (i % 5 == 0)
            Text += "#. Shown in the window title " + N + "\n";
        if (i % 11 == 0)
            Text += "#, fuzzy\n";
        if (i % 17 == 0) {
            Text += "msgid \"%d file in folder " + N + "\"\nmsgid_plural \"%d files in folder " + N + "\"\n";
            Text += "msgstr[0] \"%d fichier du dossier " + N + "\"\nmsgstr[1] \"%d fichiers du dossier " + N + "\"\n";
        } else if (i % 7 == 0) {
            Text += "msgid \"\"\n\"Open the file number " + N + " and read \"\n\"every line of it carefully\"\n";
            Text += "msgstr \"\"\n\"Ouvrez le fichier numéro " + N + " et lisez \"\n\"chaque ligne attentivement\"\n";
        } else {
            Text += "msgid \"Open the file number " + N + " now\"\n";
            Text += i % 4 == 0 ? QByteArray("msgstr \"\"\n") : "msgstr \"Ouvrir le fichier " + N + "\"\n";
        }
    }
    return Text;
}

void BM_Open_Catalog_Until_First_Rows_Shown(benchmark::State &State)
{
    QTemporaryDir Dir;
    Foundation::Set_App_Path_Override(Dir.path());
    const QString File = Dir.filePath(QStringLiteral("large.po"));
    {
        QFile Out(File);
        if (!Out.open(QIODevice::WriteOnly) || Out.write(Catalog_Text()) < 0) {
            State.SkipWithError("cannot write the catalog");
            return;
        }
    }
    Reset_Main_State();
    Set_Default_Options(Options);
    Options.Verify_On_Open = false;
    Options.Show_Intro = false;
    auto *Form = new Tfrm_main();
    Form->resize(1000, 700);
    Form->show();
    QCoreApplication::processEvents();
    Build_Grid_Columns();
    Setup_Main_Grid();

    for (auto _ : State) {
        Open_File(File);
        // The first rows on screen are painted now.
        Form->g->viewport()->repaint();
        benchmark::DoNotOptimize(Form->g->Cells(2, 1));
        State.PauseTiming();
        if (!Po_List || Po_List->Count() != Catalog_Entries + 1 || Form->g->RowCount() < 2)
            State.SkipWithError("the catalog did not open");
        // The window goes idle between two opens, as it does between a user's commands.
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["entries"] = Catalog_Entries;
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}
BENCHMARK(BM_Open_Catalog_Until_First_Rows_Shown)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

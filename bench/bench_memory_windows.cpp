// The suggestion window's computation and the memory manager's folder add at full size:
// suggestions for 5,000 untranslated messages against a 100,000-entry memory, and a folder of
// 200 catalogs (100,000 entries) added to a new memory through the manager's command, listing included.
#include "catalog/po_header.h"
#include "catalog/po_list.h"
#include "foundation/file_utils.h"
#include "memory/suggestion_match.h"
#include "memory/translation_memory.h"
#include "memory/ui/file_choice.h"
#include "memory/ui/frm_tm_manager.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// The fixed seed gives the same texts on every run; Pick and Phrase share this engine.
std::mt19937 Random{20261214};

int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }

QString Phrase(int Words)
{
    // The vocabulary of 6,000 syllable words is built on the first call and drawn uniformly, with
    // no common words weighted up.
    static const QStringList Vocabulary = [] {
        QStringList List;
        const QStringList Syllables = {"ka", "lo", "mi", "ne", "ru", "ta", "si", "po", "de", "gra", "ver", "tion"};
        for (int i = 0; i < 6000; ++i) {
            QString Word;
            for (int n = Pick(1, 4); n > 0; --n)
                Word += Syllables[Pick(0, int(Syllables.size()) - 1)];
            List += Word;
        }
        return List;
    }();
    QStringList Parts;
    for (int i = 0; i < Words; ++i)
        Parts += Vocabulary[Pick(0, int(Vocabulary.size()) - 1)];
    // The first word is capitalized, so Words must be at least 1; with 0, Parts is empty and
    // Parts[0] is out of range.
    Parts[0][0] = Parts[0][0].toUpper();
    return Parts.join(u' ');
}

TPoEntry Make_Entry(const QString &Source, const QString &Translation)
{
    TPoEntry E;
    E.Msgid.Value = u'"' + Source + u'"';
    E.Msgstr.Value = u'"' + Translation + u'"';
    E.Translated = !Translation.isEmpty();
    return E;
}

void Add_Header(TPoList &List)
{
    TPoEntry Header;
    Header.Msgid.Value = Header.Msgstr.Value = QStringLiteral("\"\"");
    List.Append_Raw(Header);
}

// 100,000 memory entries; a catalog of 5,000 untranslated messages (a third of them known to the
// memory, some only without punctuation) and 2,000 translated ones.
void BM_Compute_Suggestions(benchmark::State &State)
{
    TPoList Memory, Catalog;
    Add_Header(Memory);
    QStringList Sources;
    for (int i = 0; i < 100000; ++i) {
        // One source in four ends with "...".
        Sources += Phrase(Pick(1, 8)) + (Pick(1, 4) == 1 ? QStringLiteral("...") : QString());
        Memory.Append_Raw(Make_Entry(Sources.back(), Phrase(Pick(1, 8))));
    }
    Add_Header(Catalog);
    for (int i = 0; i < 2000; ++i)
        Catalog.Append_Raw(Make_Entry(Phrase(Pick(1, 6)), Phrase(Pick(1, 6))));
    for (int i = 0; i < 5000; ++i) {
        // Every third untranslated message copies a memory source; a copy ending in "..." loses
        // it, so it matches the memory only without punctuation.
        QString Id = i % 3 == 0 ? Sources[Pick(0, int(Sources.size()) - 1)] : Phrase(Pick(1, 8));
        if (Id.endsWith(QStringLiteral("...")))
            Id.chop(3);
        Catalog.Append_Raw(Make_Entry(Id, QString()));
    }
    qsizetype Found = 0;
    for (auto _ : State)
        Found = Compute_Suggestions(Catalog, &Memory).size();
    State.counters["suggestions"] = double(Found);
}

QString Folder_200;

void Write_Folder(const QString &Folder)
{
    for (int f = 0; f < 200; ++f) {
        TPoList Catalog;
        Add_Header(Catalog);
        for (int i = 0; i < 500; ++i)
            Catalog.Append_Raw(Make_Entry(Phrase(Pick(1, 8)), Phrase(Pick(1, 8))));
        // f % 10 spreads the 200 catalogs over ten subfolders, 20 files each, so the added folder
        // has nested folders to list.
        const QString Sub = QStringLiteral("%1/part%2").arg(Folder).arg(f % 10);
        QDir().mkpath(Sub);
        Catalog.Set_FileName(QStringLiteral("%1/cat%2.po").arg(Sub).arg(f));
        Catalog.Save(nullptr, true);
    }
}

// The manager's Add Folder on a new memory: every catalog added, one save, the grid filled.
void BM_Add_Folder_In_Manager(benchmark::State &State)
{
    QTemporaryDir Work;
    Tfrm_TM_Manager Manager;
    // While the scope lives, the lambda answers with Folder_200 whatever two strings it is passed.
    const uFile_Choice::TChoice_Scope Choice(nullptr, [](const QString &, const QString &) { return Folder_200; });
    qint64 Entries = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const QString File = Work.filePath(QStringLiteral("bench.po"));
        // Removing the file and opening it again gives each iteration a new, empty memory, outside
        // the timing.
        QFile::remove(File);
        Manager.Open_TM(File);
        Manager.TM->Raw = true;
        Ensure_Header_Entry(*Manager.TM);
        State.ResumeTiming();
        Manager.Add_Folder();
        // The header entry is not counted.
        Entries = Manager.TM->Count() - 1;
    }
    State.counters["entries"] = double(Entries);
}

}  // namespace

BENCHMARK(BM_Compute_Suggestions)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Add_Folder_In_Manager)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // The offscreen platform is set before QApplication is built, so the manager's window needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir Folder;
    Folder_200 = Folder.path();
    // The folder is written once before the benchmarks, so the folder add is timed without the
    // writing.
    Write_Folder(Folder_200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

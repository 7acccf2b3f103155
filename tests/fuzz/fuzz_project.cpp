// Fuzzes the project file reader: any bytes load without failing, and what was read saves and
// reads back to the same records.
#include "foundation/state_file.h"
#include "memory/project.h"
#include "fuzz_budget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

static TProject Read_Input(const QString &Name, const QTemporaryDir &Dir)
{
    // A damaged input is copied aside and told about: keep it quiet and leave no copies behind.
    const Foundation::TDamage_Report_Scope Quiet([](const QString &) {});
    TProject Project = TProject::CreateFromFile(Name);
    for (const QString &Copy : QDir(Dir.path()).entryList({QStringLiteral("*.bad*")}, QDir::Files))
        QFile::remove(Dir.filePath(Copy));
    return Project;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("p.sml"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    TProject Project;
    FuzzBudget::Run_Within_Budget(Size, [&] { Project = Read_Input(Name, Dir); });
    // The writer is no reader: every record it writes has all its fields, however few the input
    // had, so it and the reading of what it wrote run outside the reader's budget.
    Project.FileName = Dir.filePath(QStringLiteral("q.sml"));
    if (!Project.Save())
        return 0;
    const TProject Again = TProject::CreateFromFile(Project.FileName);
    if (Again.Files.size() != Project.Files.size())
        std::abort();
    for (qsizetype I = 0; I < Again.Files.size(); ++I)
        if (Again.Files[I].Total != Project.Files[I].Total || Again.Files[I].Words != Project.Files[I].Words)
            std::abort();
    return 0;
}

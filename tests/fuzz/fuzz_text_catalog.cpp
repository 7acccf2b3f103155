// Any bytes as a text document opened as a catalog: every paragraph or sentence becomes an entry, and
// the catalog is saved as the program saves a converted document before it opens it (reading that
// catalog is the PO reader's, which has a harness of its own). Each line may make an entry, so the
// budget gives each entry room too.
#include "catalog/po_list.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What an entry may cost besides the document's own text: its record, its reference (the
// document's path and line), the context of a repeat and its lines in the saved catalog, some 600
// bytes all told; and the time that takes, some 4 to 8 microseconds (most of it first touches of
// fresh memory), with room for a loaded machine.
static constexpr size_t Entry_Bytes = 3 * sizeof(TPoEntry);
static constexpr double Entry_Seconds = 16e-6;

static size_t Read_Input(const uint8_t *Data, size_t Size)
{
    static QTemporaryDir Folder;
    static const QString Name = Folder.filePath(QStringLiteral("fuzz.txt"));
    static const QString Saved = Folder.filePath(QStringLiteral("fuzz.po"));
    {
        QFile File(Name);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        File.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    TPoList Document;
    Document.Set_FileName(Name);
    QString Error;
    if (!Document.Load_Text_File(true, &Error))
        return 0;
    Document.Set_FileName(Saved);
    Document.Save(nullptr, true, &Error);
    return size_t(Document.Count());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Record_Budget(Size, Entry_Bytes, Entry_Seconds, [&] { return Read_Input(Data, Size); });
    return 0;
}

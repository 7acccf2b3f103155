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

// What an entry may cost besides the document's own text is what it needs: its record and its place
// in the list, its reference (a list of one, and the document's path and a line number), and a
// repeat's context (a string record and "duplicate :" with three numbers), each allocation with its
// header. The saved catalog is written in pieces and costs no entry anything. The time that takes
// is some 4 to 8 microseconds (most of it first touches of fresh memory), with room for a loaded
// machine.
static size_t Entry_Bytes(size_t Name_Size)
{
    const size_t record = sizeof(TPoEntry) + 16 + sizeof(void *);
    const size_t reference = 16 + sizeof(QString) + 8 + 2 * (Name_Size + 8);
    const size_t context = sizeof(TPoMessage) + 8 + 2 * 36;
    return record + reference + context;
}
static constexpr double Entry_Seconds = 16e-6;

static QTemporaryDir &Folder()
{
    static QTemporaryDir Folder;
    return Folder;
}

static const QString &Document_Name()
{
    static const QString Name = Folder().filePath(QStringLiteral("fuzz.txt"));
    return Name;
}

static size_t Read_Input(const uint8_t *Data, size_t Size)
{
    const QString &Name = Document_Name();
    static const QString Saved = Folder().filePath(QStringLiteral("fuzz.po"));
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
    static const size_t Bytes_Each = Entry_Bytes(size_t(Document_Name().size()));
    FuzzBudget::Run_Within_Record_Budget(Size, Bytes_Each, Entry_Seconds, [&] { return Read_Input(Data, Size); });
    return 0;
}

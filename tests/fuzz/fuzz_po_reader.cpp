// Any bytes as a catalog file, read as the program opens one; what was read is saved back. A line
// the reader cannot place is kept, and saved as a comment that names its line number, so each such
// line has room for its record and that comment besides the file's own allowance.
#include "catalog/po_list.h"
#include "catalog/po_reader.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

static constexpr size_t Kept_Line_Bytes = 64;
static constexpr double Kept_Line_Seconds = 2e-6;

static size_t Kept_Lines(const TPoList &List)
{
    size_t Lines = 0;
    for (qint64 I = 0; I < List.Count(); ++I)
        for (const TKept_Lines &Kept : List.Entry(I).Extras->Unparsed_Lines)
            Lines += size_t(Kept.Text.count(u'\n')) + 1;
    return Lines;
}

static size_t Read_Input(const uint8_t *Data, size_t Size)
{
    static QTemporaryDir Folder;
    static const QString Name = Folder.filePath(QStringLiteral("fuzz.po"));
    {
        QFile File(Name);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        File.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    static const QString Saved = Folder.filePath(QStringLiteral("saved.po"));
    TPoList List;
    List.Set_FileName(Name);
    QString Error;
    if (!List.Load(&Error))
        return 0;
    List.Save_Copy_As(Saved, &Error);
    return Kept_Lines(List);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    // The look at a file's start that decides whether it opens as a catalog.
    (void)Starts_As_Catalog(QByteArrayView(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    FuzzBudget::Run_Within_Record_Budget(Size, Kept_Line_Bytes, Kept_Line_Seconds,
                                         [&] { return Read_Input(Data, Size); });
    return 0;
}

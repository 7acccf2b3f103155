// Any bytes as a catalog file, read as the program opens one; what was read is saved back. Every
// line the reader keeps as an item of its own is a record with room of its own besides the file's
// allowance, as no factor of the size holds it: a comment line of the entry ("#" alone is two
// bytes), a line it cannot place (kept, and saved as a comment that names its line number) and,
// four times over, a line of the header, which becomes an item with its name and value, its place
// among the lines and what a save looks up to write it back as read: some 150 to 220 bytes above
// what its text brings, however short the line ("x\n" is three bytes).
#include "catalog/po_list.h"
#include "catalog/po_reader.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The unit of a record's room: an entry's line takes one, a header line four.
static constexpr size_t Record_Bytes = 64;
static constexpr double Record_Seconds = 2e-6;
static constexpr size_t Header_Line_Records = 4;

static size_t Records(const TPoList &List)
{
    size_t Count = size_t(List.Header.Line_Order.size()) * Header_Line_Records;
    for (qint64 I = 0; I < List.Count(); ++I) {
        const TPoEntry &Entry = List.Entry(I);
        const TPoEntry_Extras &Extras = *Entry.Extras;
        Count += size_t(Entry.Comments->size() + Entry.Extracted->size() + Entry.References.size() +
                        Entry.Flags->size() + Extras.Previous.size() + Extras.Other_Flags.size() +
                        Extras.Flag_Lines.size());
        for (const TKept_Lines &Kept : Extras.Unparsed_Lines)
            Count += size_t(Kept.Text.count(u'\n')) + 1;
    }
    return Count;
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
    return Records(List);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    // The look at a file's start that decides whether it opens as a catalog.
    (void)Starts_As_Catalog(QByteArrayView(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    FuzzBudget::Run_Within_Record_Budget(Size, Record_Bytes, Record_Seconds,
                                         [&] { return Read_Input(Data, Size); });
    return 0;
}

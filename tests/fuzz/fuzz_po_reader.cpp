// Any bytes as a catalog file, read as the program opens one; what was read is saved back. Every
// line the reader keeps as an item of its own is a record with room of its own besides the file's
// allowance, as no factor of the size holds it: a comment line ("#" alone is two bytes) becomes an
// item of its entry and a string line ('""' is three) one of its message's lines, whole entry or
// broken, even of one a failed read drops, so these lines are counted in the file, not in what was
// read; a reference or a flag is an item besides its line; a line the reader cannot place is kept,
// and saved as a comment that names its line number; and, four times over, a line of the header,
// which becomes an item with its name and value, its place among the lines and what a save looks up
// to write it back as read: some 150 to 220 bytes above what its text brings, however short the
// line ("x\n" is three bytes).
#include "catalog/po_list.h"
#include "catalog/po_reader.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The unit of a record's room: a comment or string line, a reference, a flag and a kept line take
// one, a header line four. Such an item is a string of its own and a slot in its entry's or
// message's list, which may stand twice while the list grows.
static constexpr size_t Record_Bytes = 64;
static constexpr double Record_Seconds = 2e-6;
static constexpr size_t Header_Line_Records = 4;

// The file's lines that open with "#" or a double quote after any blanks (the zero bytes of a UTF-16
// file count as blanks): each may become an item of an entry or of a message.
static size_t Item_Lines(const uint8_t *Data, size_t Size)
{
    size_t Count = 0;
    bool Line_Start = true;
    for (size_t I = 0; I < Size; ++I) {
        const uint8_t C = Data[I];
        if (C == '\n' || C == '\r') {
            Line_Start = true;
        } else if (C == '#' || C == '"') {
            Count += Line_Start;
            Line_Start = false;
        } else if (C != ' ' && C != '\t' && C != 0) {
            Line_Start = false;
        }
    }
    return Count;
}

static size_t Records(const TPoList &List)
{
    size_t Count = size_t(List.Header.Line_Order.size()) * Header_Line_Records;
    for (qint64 I = 0; I < List.Count(); ++I) {
        const TPoEntry &Entry = List.Entry(I);
        Count += size_t(Entry.References.size() + Entry.Flags->size() + Entry.Extras->Other_Flags.size());
        for (const TKept_Lines &Kept : Entry.Extras->Unparsed_Lines)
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
    // The verdict the merges and the update ask of a file before they use it.
    const qint64 Damaged = List.Damaged_Line(), End = End_Comments_Line(List);
    if (Damaged < 0 || End < 0)
        std::abort();
    List.Save_Copy_As(Saved, &Error);
    return Records(List);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    // The look at a file's start that decides whether it opens as a catalog.
    (void)Starts_As_Catalog(QByteArrayView(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    FuzzBudget::Run_Within_Record_Budget(Size, Record_Bytes, Record_Seconds,
                                         [&] { return Item_Lines(Data, Size) + Read_Input(Data, Size); });
    return 0;
}

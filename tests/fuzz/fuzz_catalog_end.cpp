// Any bytes as the end of a catalog file after a whole message, read as the program opens one. A
// file cut short there (its last message cut) is never written over: a save is refused and the file
// keeps every byte. A file that reads whole keeps its closing lines: a saved copy ends with them as
// the catalog holds them, and those are the file's own lines when they are comments.
#include "catalog/po_list.h"
#include "catalog/po_reader.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A header of three plural forms and one message: the end follows.
const QByteArray Head = "msgid \"\"\nmsgstr \"\"\n\"Language: pl\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                        "\"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                        "n%100>=20) ? 1 : 2);\\n\"\n\nmsgid \"Open\"\nmsgstr \"Otw\xc3\xb3rz\"\n\n";

QByteArray Read(const QString &Name)
{
    QFile File(Name);
    if (!File.open(QIODevice::ReadOnly))
        std::abort();
    return File.readAll();
}

void Write(const QString &Name, const QByteArray &Bytes)
{
    QFile File(Name);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size())
        std::abort();
}

// Text lines at every CR LF, LF or CR, without the blank lines at the end.
QStringList Lines_Of(const QString &Text)
{
    static const QRegularExpression Break(QStringLiteral("\r\n|\n|\r"));
    QStringList Lines = Text.split(Break);
    while (!Lines.isEmpty() && Lines.last().trimmed().isEmpty())
        Lines.removeLast();
    return Lines;
}

void Check(const QByteArray &Bytes)
{
    static QTemporaryDir Folder;
    static const QString Name = Folder.filePath(QStringLiteral("end.po"));
    static const QString Saved = Folder.filePath(QStringLiteral("saved.po"));
    Write(Name, Bytes);
    TPoList List;
    List.Set_FileName(Name);
    if (!List.Load())
        return;
    if (List.Cut_Line > 0) {
        List.Set_Modified(true);
        if (List.Save(nullptr, true) || Read(Name) != Bytes)
            std::abort();
        return;
    }
    if (List.Damaged_Line() > 0 || List.Closing_Lines.isEmpty() || !List.Save_Copy_As(Saved))
        return;
    const QStringList Closing = List.Closing_Lines.split(u'\n');
    const QStringList Written = Lines_Of(QString::fromUtf8(Read(Saved)));
    if (Written.size() < Closing.size() || Written.mid(Written.size() - Closing.size()) != Closing)
        std::abort();
    // Comment lines the file had are its closing lines as they stood, in a file read as UTF-8 (a
    // line kept with a mark in front is laid out anew).
    const bool Comments = std::all_of(Closing.cbegin(), Closing.cend(), [](const QString &Line) {
        const QString Trimmed = Line.trimmed();
        return Trimmed.isEmpty() || Trimmed.startsWith(u'#');
    });
    if (!Comments || List.Closing_Lines.contains(QChar(0xFEFF)) || !QByteArrayView(Bytes).isValidUtf8() ||
        Bytes.contains('\0'))
        return;
    QStringList File_Lines = Lines_Of(QString::fromUtf8(Bytes));
    if (List.Closing_Line < 1 || List.Closing_Line > File_Lines.size() ||
        File_Lines.mid(List.Closing_Line - 1) != Closing)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray End(reinterpret_cast<const char *>(Data), qsizetype(Size));
    FuzzBudget::Run_Within_Budget(Size + size_t(Head.size()), [&] { Check(Head + End); });
    return 0;
}

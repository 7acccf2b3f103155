// The text block of a catalog's strings (see text_arena.h).
#include "catalog/text_arena.h"

#include "foundation/huge_pages.h"

#include <cstring>

TText_Arena::TText_Arena(qsizetype Capacity) : Block(qMax<qsizetype>(Capacity, 1), Qt::Uninitialized)
{
    // Only the part written is ever touched; huge pages make that cheap for a large catalog.
    Foundation::Advise_Huge_Pages(Block.data_ptr().data(), size_t(Block.size()) * sizeof(char16_t));
}

QString TText_Arena::Share(qsizetype Start, qsizetype Size)
{
    QString::DataPointer &block = Block.data_ptr();
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), block.data() + Start, Size));
}

QString TText_Arena::Make(QStringView Text)
{
    if (Text.isEmpty())
        return QString(Text.isNull() ? QString() : QStringLiteral(""));
    if (Text.size() + 1 > Block.size() - Next)
        return Text.toString();
    char16_t *at = Block.data_ptr().data() + Next;
    std::memcpy(at, Text.utf16(), size_t(Text.size()) * sizeof(char16_t));
    at[Text.size()] = u'\0';
    const qsizetype start = Next;
    Next += Text.size() + 1;
    return Share(start, Text.size());
}

QString TText_Arena::Make_Quoted(QStringView Text)
{
    const qsizetype size = Text.size() + 2;
    if (size + 1 > Block.size() - Next)
        return u'"' + Text.toString() + u'"';
    char16_t *at = Block.data_ptr().data() + Next;
    at[0] = u'"';
    std::memcpy(at + 1, Text.utf16(), size_t(Text.size()) * sizeof(char16_t));
    at[size - 1] = u'"';
    at[size] = u'\0';
    const qsizetype start = Next;
    Next += size + 1;
    return Share(start, size);
}

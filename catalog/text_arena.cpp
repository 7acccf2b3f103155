// Blocks of a catalog's strings (see text_arena.h).
#include "catalog/text_arena.h"

#include <cstring>

char16_t *TText_Arena::Room(qsizetype Units)
{
    // Also true on the first call, when Block is still empty; callers ask for at most 257 units,
    // so a fresh block always has room.
    if (Units > Block.size() - Next) {
        Block = QString(Block_Units, Qt::Uninitialized);
        Next = 0;
    }
    return Block.data_ptr().data() + Next;
}

QString TText_Arena::Share(qsizetype Start, qsizetype Size)
{
    QString::DataPointer &block = Block.data_ptr();
    // The reference taken here belongs to the returned string, so the block lives on after Block
    // is replaced.
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), block.data() + Start, Size));
}

// The slot of the text Before + Text + After among the recent short ones.
QString &TText_Arena::Recent_Slot(QStringView Before, QStringView Text, QStringView After)
{
    size_t hash = 0;
    for (const QStringView part : {Before, Text, After})
        for (const QChar c : part)
            hash = hash * 31 + c.unicode();
    // Texts whose hashes are equal modulo 256 share a slot: a later one overwrites it, and callers
    // compare contents, so such a clash only misses.
    return Recent[hash % Recent.size()];
}

QString TText_Arena::Make(QStringView Text)
{
    if (Text.isEmpty())
        return Text.isNull() ? QString() : QStringLiteral("");
    if (Text.size() > Max_Shared_Units)
        return Text.toString();
    QString *recent = nullptr;
    if (Text.size() <= Max_Reused_Units) {
        recent = &Recent_Slot({}, Text, {});
        if (QStringView(*recent) == Text)
            return *recent;
    }
    char16_t *at = Room(Text.size() + 1);
    std::memcpy(at, Text.utf16(), size_t(Text.size()) * sizeof(char16_t));
    at[Text.size()] = u'\0';
    // Read after Room, which may have reset Next to 0; for example "abc" starts there and moves
    // Next by 4, its null included.
    const qsizetype start = Next;
    Next += Text.size() + 1;
    if (recent)
        return *recent = Share(start, Text.size());
    return Share(start, Text.size());
}

QString TText_Arena::Make_Quoted(QStringView Text)
{
    const qsizetype size = Text.size() + 2;
    if (size > Max_Shared_Units)
        return u'"' + Text.toString() + u'"';
    QString *recent = nullptr;
    if (size <= Max_Reused_Units) {
        recent = &Recent_Slot(u"\"", Text, u"\"");
        const QStringView made = *recent;  // looked at, never detached
        // Compared piece by piece, so a hit builds no quoted copy.
        if (made.size() == size && made.front() == u'"' && made.sliced(1, Text.size()) == Text && made.back() == u'"')
            return *recent;
    }
    char16_t *at = Room(size + 1);
    at[0] = u'"';
    std::memcpy(at + 1, Text.utf16(), size_t(Text.size()) * sizeof(char16_t));
    at[size - 1] = u'"';
    at[size] = u'\0';
    const qsizetype start = Next;
    Next += size + 1;
    if (recent)
        return *recent = Share(start, size);
    return Share(start, size);
}

// Small blocks of UTF-16 text that hold the strings a catalog reads from its file. Each stored
// string is a QString sharing its block, so a load makes one allocation per block instead of one
// per string; a string that is changed gets its own copy as any shared QString does, and a block
// lives while any of its strings does.
// Blocks are kept small on purpose: Qt copies a shared string together with the block space in
// front of it, so the size of a block bounds what changing a stored string can cost.
#pragma once
#include <QString>
#include <QStringView>

#include <array>

class TText_Arena {
public:
    TText_Arena() = default;
    TText_Arena(const TText_Arena &) = delete;
    TText_Arena &operator=(const TText_Arena &) = delete;

    // Text as a string in the block being filled, null-terminated like any QString; a long text
    // gets an ordinary string of its own.
    QString Make(QStringView Text);
    // The same for Text with a double quote before and after it.
    QString Make_Quoted(QStringView Text);

    // UTF-16 units per block, the terminating nulls included.
    static constexpr qsizetype Block_Units = 1024;
    // Longer texts are never put in a block: they would leave most of one unused.
    static constexpr qsizetype Max_Shared_Units = 256;
    // A text this short that was made lately is the same string again: a file of many lines of a
    // character or two costs no text for each.
    static constexpr qsizetype Max_Reused_Units = 4;

private:
    QString Block;  // owns one reference; every string made in it holds one more
    qsizetype Next = 0;
    std::array<QString, 256> Recent;  // short texts made, each in the slot of its hash

    char16_t *Room(qsizetype Units);
    QString Share(qsizetype Start, qsizetype Size);
    QString &Recent_Slot(QStringView Before, QStringView Text, QStringView After);
};

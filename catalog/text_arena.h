// One block of UTF-16 text that holds the strings a catalog read from its file. Each stored string
// is a QString sharing the block, so a load makes no allocation per string; a string that is
// changed gets its own copy as any shared QString does, and the block lives while any string does.
#pragma once
#include <QString>
#include <QStringView>

class TText_Arena {
public:
    // Room for Capacity UTF-16 units, the terminating nulls included; bounded by the caller's input.
    explicit TText_Arena(qsizetype Capacity);
    TText_Arena(const TText_Arena &) = delete;
    TText_Arena &operator=(const TText_Arena &) = delete;

    // Text as a string in the block, null-terminated like any QString; once the block is full, an
    // ordinary string of its own.
    QString Make(QStringView Text);
    // The same for Text with a double quote before and after it.
    QString Make_Quoted(QStringView Text);

    qsizetype Used() const { return Next; }

private:
    QString Block;  // owns one reference; every string made holds one more
    qsizetype Next = 0;

    QString Share(qsizetype Start, qsizetype Size);
};

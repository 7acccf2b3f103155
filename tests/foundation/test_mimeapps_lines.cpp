// The desktop defaults list (mimeapps.list) edited line by line: a list of a great many short or
// blank lines costs no more than a few copies of itself, and each edit touches only its own line.
#include "common/heap_counter.h"
#include "foundation/file_association.h"

#include <gtest/gtest.h>

TEST(Mimeapps_Lines, line_heavy_lists_are_edited_within_a_few_copies_of_their_size)
{
    const QString Mime = QStringLiteral("text/x-gettext-translation");
    const QByteArray Group("[Default Applications]\n");
    const struct {
        const char *Name;
        QByteArray File;
        QByteArray Set;  // the list with the type's line set to tarnelo.desktop
    } Cases[] = {
        {"blank lines after the group", Group + QByteArray("\n").repeated(100000),
         Group + Mime.toUtf8() + "=tarnelo.desktop\n" + QByteArray("\n").repeated(100000)},
        {"short lines before the group", QByteArray("y\r\n").repeated(50000) + Group,
         QByteArray("y\r\n").repeated(50000) + Group + Mime.toUtf8() + "=tarnelo.desktop\n"},
        {"many keys, the type's last", Group + QByteArray("a=b\n").repeated(30000) + Mime.toUtf8() + "=other\n",
         Group + QByteArray("a=b\n").repeated(30000) + Mime.toUtf8() + "=tarnelo.desktop\n"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const TestHeap::TScope Heap;
        const QByteArray Set = uRegister::Set_Default(C.File, Mime, uRegister::Desktop_Id);
        EXPECT_EQ(uRegister::Default_Of(Set, Mime), uRegister::Desktop_Id);
        const QByteArray Removed = uRegister::Remove_Default(Set, Mime);
        EXPECT_LE(Heap.Peak_Bytes(), 4 * C.File.size() + 4096);
        EXPECT_EQ(Set, C.Set);
        EXPECT_FALSE(Removed.contains("tarnelo.desktop"));
    }
}

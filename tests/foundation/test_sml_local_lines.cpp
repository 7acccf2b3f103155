// Localization files of a great many short or blank lines: reading one costs a few copies of its
// text, not a record for each line, and what the reader drops (blank lines, comments, the top-level
// nodes after the first) is never built.
#include "common/heap_counter.h"
#include "common/test_support.h"
#include "foundation/sml_local.h"

#include <gtest/gtest.h>

TEST(SmlLocal_Lines, line_heavy_files_cost_a_few_copies_of_their_text)
{
    const struct {
        const char *Name;
        QByteArray File;
        QString Tree;  // the first node's name and value, and its number of children
    } Cases[] = {
        {"blank lines", "sml\n" + QByteArray("\n").repeated(100000) + "  a = 1\n", "sml[]1"},
        {"blank lines with CR LF", QByteArray("\r\n").repeated(100000), "[]0"},
        {"top-level nodes after the first", QByteArray("a\n").repeated(50000), "a[]0"},
        {"top-level nodes with children", "sml\n" + QByteArray("b\n  c\n").repeated(20000), "sml[]0"},
        {"comment blocks", "sml\n" + QByteArray("  (*\n").repeated(40000), "sml[]0"},
        {"continuation lines", "sml\n  v = x\n" + QByteArray("      y\n").repeated(20000), "sml[]1"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Name = TestSupport::App_Folder() + QStringLiteral("lines.local");
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, C.File));
        uSML::TSML Sml;
        Sml.FileName = Name;
        const TestHeap::TScope Heap;
        ASSERT_TRUE(Sml.Load());
        EXPECT_LE(Heap.Peak_Bytes(), 20 * C.File.size());
        EXPECT_EQ(Sml.Root.Name + u'[' + Sml.Root.Value.left(3) + u']' + QString::number(Sml.Root.Nodes.size()),
                  C.Tree);
    }
}

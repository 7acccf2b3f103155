// Export template files of a great many short or blank lines: reading, parsing and writing one costs
// a few copies of its text, not a record for each line.
#include "common/heap_counter.h"
#include "common/test_support.h"
#include "production/array_file.h"

#include <gtest/gtest.h>

TEST(Template_File_Lines, line_heavy_templates_cost_a_few_copies_of_their_text)
{
    const struct {
        const char *Name;
        QByteArray File;
        qsizetype Loop_Lines;  // lines of the loop block as parsed
    } Cases[] = {
        {"a loop block of one-letter lines",
         "Name: x\nExtension: c\nStart_Block\nLoop_Block\n" + QByteArray("y\n").repeated(50000) + "End_Block\n",
         50000},
        {"blank lines everywhere", QByteArray("\r\n").repeated(50000) + "Loop_Block\n\n\nEnd_Block\n" +
                                       QByteArray("\n").repeated(50000),
         2},
        {"escape pairs of a letter each",
         "Name: x\nExtension: c\nEscape_Characters\n" + QByteArray("a: b\n").repeated(50000) +
             "Start_Block\nLoop_Block\nEnd_Block\n",
         1},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Name = TestSupport::App_Folder() + QStringLiteral("lines.tml");
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, C.File));
        const TestHeap::TScope Heap;
        {
            QString Text;
            ASSERT_TRUE(Read_Template_Text(Name, Text));
            Parse_Template(Text);
            // The keys are looked for in place: no line is copied to be searched.
            EXPECT_LT(Heap.Allocation_Count(), 1000);
            EXPECT_EQ(Current_Template.Loop_Block.count(QStringLiteral("\r\n")) + 1, C.Loop_Lines);
            const QString Written = Template_Text(Current_Template);
            Parse_Template(Written);
        }
        EXPECT_LE(Heap.Peak_Bytes(), 20 * C.File.size());
    }
}

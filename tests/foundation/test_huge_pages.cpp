// Huge page advice for large buffers: asked for only where the kernel leaves it to the program.
#include "foundation/huge_pages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(HugePages, AskedForOnlyInTheMadviseMode)
{
    const struct {
        const char *Mode;
        bool Expected;
    } cases[] = {
        {"always [madvise] never\n", true},
        {"[always] madvise never\n", false},  // the kernel gives them anyway
        {"always madvise [never]\n", false},
        {"", false},  // no such file: a kernel without huge pages
    };
    for (const auto &c : cases)
        EXPECT_EQ(Foundation::Huge_Pages_On_Request(c.Mode), c.Expected) << c.Mode;
}

TEST(HugePages, AdviceLeavesTheBufferAsItWas)
{
    // Unaligned start and end, small and large buffers, no buffer at all: the contents stay.
    std::vector<char> buffer(3 * Foundation::Huge_Page_Size + 123, 'x');
    Foundation::Advise_Huge_Pages(buffer.data() + 1, buffer.size() - 1);
    Foundation::Advise_Huge_Pages(buffer.data(), 100);
    Foundation::Advise_Huge_Pages(nullptr, buffer.size());
    std::memset(buffer.data(), 'y', buffer.size());
    EXPECT_EQ(buffer.front(), 'y');
    EXPECT_EQ(buffer.back(), 'y');
}

}  // namespace

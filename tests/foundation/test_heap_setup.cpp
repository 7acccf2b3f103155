// The allocator setting the program restarts with.
#include "foundation/heap_setup.h"

#include <gtest/gtest.h>

namespace {

TEST(HeapSetup, HugePageSettingJoinsWhatTheProcessHad)
{
    const struct {
        const char *Current;
        QByteArray Expected;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        // Other tunables the user set are kept.
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Already asked for, or turned off by the user: no restart, so no endless loop either.
        {"glibc.malloc.hugetlb=1", ""},
        {"glibc.malloc.hugetlb=0:glibc.malloc.arena_max=2", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Foundation::Huge_Page_Tunables(c.Current), c.Expected) << (c.Current ? c.Current : "(unset)");
}

} // namespace

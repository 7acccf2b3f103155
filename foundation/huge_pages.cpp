// Huge page advice for large buffers (see huge_pages.h).
#include "foundation/huge_pages.h"

#include <QFile>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace Foundation {

bool Huge_Pages_On_Request(const QByteArray &Mode) { return Mode.contains("[madvise]"); }

void Advise_Huge_Pages(void *Data, std::size_t Size)
{
    if (!Data || Size < Huge_Page_Size)
        return;
    // Read once: the mode is the machine's and does not change while the program runs. With
    // "always" the kernel gives them anyway, with "never" asking is useless.
    static const bool on_request = [] {
        QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
        return mode.open(QIODevice::ReadOnly) && Huge_Pages_On_Request(mode.readAll());
    }();
    if (!on_request)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(Data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(Data) + Size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);  // advice only: a refusal changes nothing
}

}  // namespace Foundation

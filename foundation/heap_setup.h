// Start-up setting of the C library's memory allocator for large catalogs.
#pragma once
#include <QByteArray>

namespace Foundation {

// The GLIBC_TUNABLES value that asks malloc for transparent huge pages, built from the value the
// process was started with; empty when that value already says something about them.
QByteArray Huge_Page_Tunables(const char *Current);

// Restarts the program once with huge pages for its heap. A catalog of 100,000 messages makes
// about a million small allocations; with 4 KB pages every new page costs a fault, which on a
// virtual machine takes longer than reading the catalog. glibc reads the setting only when a
// process starts. Returns only when no restart was needed or it failed; call it first in main.
void Use_Huge_Page_Heap(char **Argv);

} // namespace Foundation

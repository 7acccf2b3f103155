// Start-up setting of the C library's memory allocator (see heap_setup.h).
#include "foundation/heap_setup.h"

#include <cstdlib>
#include <unistd.h>

namespace Foundation {

namespace {
const char Huge_Page_Key[] = "glibc.malloc.hugetlb";
} // namespace

QByteArray Huge_Page_Tunables(const char *Current)
{
    const QByteArray current(Current ? Current : "");
    if (current.contains(Huge_Page_Key))
        return {};
    const QByteArray setting = QByteArray(Huge_Page_Key) + "=1";
    return current.isEmpty() ? setting : current + ':' + setting;
}

void Use_Huge_Page_Heap(char **Argv)
{
    const QByteArray value = Huge_Page_Tunables(std::getenv("GLIBC_TUNABLES"));
    if (value.isEmpty() || !Argv || !Argv[0])
        return;
    // The setting is in the environment from now on, so the restarted program never restarts again;
    // a failed exec leaves this process running as it was.
    // The program's own file by its real name, so the process keeps its name.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return;
    path[length] = '\0';
    setenv("GLIBC_TUNABLES", value.constData(), 1);
    execv(path, Argv);
}

} // namespace Foundation

// Large buffers the program owns (a catalog's file bytes, its text block, its entry blocks) ask the
// kernel for transparent huge pages themselves, where the kernel leaves that choice to programs.
#pragma once
#include <QByteArray>
#include <cstddef>

namespace Foundation {

// Buffers smaller than this gain nothing from huge pages.
constexpr std::size_t Huge_Page_Size = std::size_t(2) << 20;

// Whether the kernel's transparent huge page mode, as written in
// /sys/kernel/mm/transparent_hugepage/enabled (e.g. "always [madvise] never"), is "madvise".
bool Huge_Pages_On_Request(const QByteArray &Mode);

// Asks for huge pages for the whole pages inside [Data, Data + Size), before they are first
// touched; does nothing for small buffers or where the kernel's mode is not "madvise".
void Advise_Huge_Pages(void *Data, std::size_t Size);

}  // namespace Foundation

// Blocks of entry records (see po_entry_store.h).
#include "catalog/po_entry_store.h"

#include "foundation/huge_pages.h"

#include <atomic>
#include <cstdint>
#include <sys/mman.h>

namespace {

// Blocks are found by masking an address with ~(Block_Size - 1), so this size must be a power of
// two.
constexpr std::size_t Block_Size = Foundation::Huge_Page_Size;

// Aligned to its own size, so a record finds its block from its address alone.
void *Map_Aligned_Block()
{
    // Twice the size is mapped so that an aligned block always fits inside. For example, with a
    // block size of 0x200000 and start 0x7f0000100000, aligned is 0x7f0000200000. The 0x100000
    // bytes before it and the 0x100000 bytes from 0x7f0000400000 to the end are unmapped.
    void *area = mmap(nullptr, 2 * Block_Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const auto aligned = (start + Block_Size - 1) & ~(Block_Size - 1);
    if (aligned > start)
        munmap(area, aligned - start);
    const auto tail = aligned + Block_Size;
    const auto end = start + 2 * Block_Size;
    if (end > tail)
        munmap(reinterpret_cast<void *>(tail), end - tail);
    return reinterpret_cast<void *>(aligned);
}

}  // namespace

struct TEntry_Block {
    // Live records, plus one while the store still fills the block. Records may be deleted from any
    // catalog they were moved to.
    std::atomic<qint64> Users{1};
    qsizetype Used = 0;

    // The header size is rounded up to TPoEntry's alignment. With an 8-byte counter, an 8-byte
    // Used and 8-byte alignment, the first record starts at offset 16.
    static constexpr std::size_t First_Offset =
        (sizeof(std::atomic<qint64>) + sizeof(qsizetype) + alignof(TPoEntry) - 1) / alignof(TPoEntry) *
        alignof(TPoEntry);

    TPoEntry *Record(qsizetype I)
    {
        return reinterpret_cast<TPoEntry *>(reinterpret_cast<char *>(this) + First_Offset +
                                            std::size_t(I) * sizeof(TPoEntry));
    }

    // This is only valid for records placed by Make, since only those lie inside an aligned block.
    static TEntry_Block *Of(const TPoEntry *Entry)
    {
        return reinterpret_cast<TEntry_Block *>(reinterpret_cast<std::uintptr_t>(Entry) & ~(Block_Size - 1));
    }

    void Release()
    {
        // fetch_sub returns the previous count, so 1 means this caller held the last use. acq_rel
        // makes the other users' writes visible before the unmap.
        if (Users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~TEntry_Block();
            munmap(this, Block_Size);
        }
    }
};

qsizetype TEntry_Store::Block_Capacity()
{
    return qsizetype((Block_Size - TEntry_Block::First_Offset) / sizeof(TPoEntry));
}

TEntry_Store::~TEntry_Store()
{
    if (Filling)
        Filling->Release();
}

std::unique_ptr<TPoEntry> TEntry_Store::Make(TPoEntry &&Entry)
{
    if (!Filling || Filling->Used == Block_Capacity()) {
        if (Filling)
            Filling->Release();
        Filling = nullptr;
        void *memory = Map_Aligned_Block();
        if (!memory)
            return std::make_unique<TPoEntry>(std::move(Entry));
        Foundation::Advise_Huge_Pages(memory, Block_Size);
        Filling = new (memory) TEntry_Block;
    }
    // Each record adds one user, which operator delete gives back through Release.
    TPoEntry *record = ::new (Filling->Record(Filling->Used)) TPoEntry(std::move(Entry));
    record->Slot.In_Block = true;
    ++Filling->Used;
    Filling->Users.fetch_add(1, std::memory_order_relaxed);
    return std::unique_ptr<TPoEntry>(record);
}

void *TPoEntry::operator new(std::size_t Size) { return ::operator new(Size); }

void TPoEntry::operator delete(TPoEntry *Entry, std::destroying_delete_t)
{
    // The flag is read before the destructor runs, because the record may not be read afterwards.
    const bool in_block = Entry->Slot.In_Block;
    Entry->~TPoEntry();
    if (in_block)
        TEntry_Block::Of(Entry)->Release();
    else
        ::operator delete(Entry);  // unsized: not every compiler has sized deallocation on
}

// Entry records of a large catalog made side by side in blocks of memory on huge pages, instead of
// one allocation each: a catalog of 100,000 messages otherwise makes 100,000 records spread over
// pages that each cost a fault. The records are still owned one by one (unique_ptr in
// TPoList::Entries), so entries can be inserted, removed and moved between catalogs as before;
// a block goes back to the system when its last record is deleted.
#pragma once
#include "catalog/po_list.h"

#include <memory>

struct TEntry_Block;

class TEntry_Store {
public:
    TEntry_Store() = default;
    ~TEntry_Store();
    TEntry_Store(const TEntry_Store &) = delete;
    TEntry_Store &operator=(const TEntry_Store &) = delete;

    // A record holding Entry's contents, in the block being filled (a new one when it is full); an
    // allocation of its own when no block can be had.
    std::unique_ptr<TPoEntry> Make(TPoEntry &&Entry);

    // Records per block (the first holds the block's own bookkeeping).
    static qsizetype Block_Capacity();

private:
    TEntry_Block *Filling = nullptr;
};

// Catalogs at least this large keep their records in blocks; smaller ones would waste most of one.
constexpr qint64 Entry_Block_Min_File_Size = 1 << 20;

// Counts the heap of a test program: malloc and its kin are replaced by glibc's own functions plus
// a count, so every allocation (Qt's texts and lists, the standard library's containers) is seen.
// Include in exactly one source file of a test program.
#pragma once
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cerrno>

extern "C" {
void *__libc_malloc(size_t Size);
void *__libc_calloc(size_t Count, size_t Size);
void *__libc_realloc(void *Ptr, size_t Size);
void *__libc_memalign(size_t Alignment, size_t Size);
void __libc_free(void *Ptr);
}

namespace TestHeap {

inline std::atomic<long long> Live{0};
inline std::atomic<long long> Peak{0};
inline std::atomic<long long> Allocations{0};

inline void *Noted(void *Ptr)
{
    if (Ptr) {
        const long long Now = Live.fetch_add((long long)malloc_usable_size(Ptr)) + (long long)malloc_usable_size(Ptr);
        long long Seen = Peak.load();
        while (Now > Seen && !Peak.compare_exchange_weak(Seen, Now)) {}
        ++Allocations;
    }
    return Ptr;
}

inline void Forget(void *Ptr)
{
    if (Ptr)
        Live.fetch_sub((long long)malloc_usable_size(Ptr));
}

// Heap figures from its construction on: the highest use above the start, what is still in use
// above the start, and the number of allocations.
class TScope {
public:
    TScope() : FStart(Live.load()), FStart_Count(Allocations.load()) { Peak.store(FStart); }
    long long Peak_Bytes() const { return Peak.load() - FStart; }
    long long Live_Bytes() const { return Live.load() - FStart; }
    long long Allocation_Count() const { return Allocations.load() - FStart_Count; }

private:
    long long FStart;
    long long FStart_Count;
};

}  // namespace TestHeap

extern "C" {
void *malloc(size_t Size) { return TestHeap::Noted(__libc_malloc(Size)); }
void *calloc(size_t Count, size_t Size) { return TestHeap::Noted(__libc_calloc(Count, Size)); }
void *realloc(void *Ptr, size_t Size)
{
    TestHeap::Forget(Ptr);
    void *Moved = __libc_realloc(Ptr, Size);
    if (!Moved && Ptr && Size) {
        TestHeap::Noted(Ptr);  // failed: the old block stays
        --TestHeap::Allocations;
        return nullptr;
    }
    if (Moved)
        TestHeap::Noted(Moved);
    return Moved;
}
void free(void *Ptr)
{
    TestHeap::Forget(Ptr);
    __libc_free(Ptr);
}
void *memalign(size_t Alignment, size_t Size) { return TestHeap::Noted(__libc_memalign(Alignment, Size)); }
void *aligned_alloc(size_t Alignment, size_t Size) { return TestHeap::Noted(__libc_memalign(Alignment, Size)); }
int posix_memalign(void **Result, size_t Alignment, size_t Size)
{
    void *Ptr = TestHeap::Noted(__libc_memalign(Alignment, Size));
    if (!Ptr)
        return ENOMEM;
    *Result = Ptr;
    return 0;
}
}

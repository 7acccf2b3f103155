// What one input may cost a reader: its heap at most 20 times the input's size above what was in
// use before it, and its processor time at most 1 s per MB. Both have an allowance for the fixed
// cost of any input (objects, a temporary file). The sanitizers slow the readers down 10 to 60
// times, unevenly, so a sanitized build checks the heap (through the sanitizer's allocator) and a
// plain build checks the time (run.sh replays the grown corpus through one).
// An input over either limit aborts with the figures, so libFuzzer keeps it as a finding. The replay
// of the seeds at every test run (TARNELO_FUZZ_REPLAY) checks neither time nor heap: the clock of a
// machine busy with the other tests says nothing of an input's cost. A harness
// runs its reader through Run_Within_Budget, or Run_Within_Record_Budget when the reader makes a
// record of every few bytes (a text document opened as a catalog: an entry for each line, and a
// line takes two bytes), which no factor of the size can hold: each record it made may also cost a
// fixed amount of heap and time.
#pragma once
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNELO_FUZZ_HEAP_BUDGET 1
#endif
#endif
#ifdef TARNELO_FUZZ_HEAP_BUDGET
#include <sanitizer/allocator_interface.h>
#endif

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace FuzzBudget {

inline constexpr size_t Memory_Factor = 20;
inline constexpr size_t Fixed_Bytes = 256 * 1024;
inline constexpr double Seconds_Per_Byte = 1.0 / (1024 * 1024);
inline constexpr double Fixed_Seconds = 0.05;

inline std::atomic<long long> Live{0};
inline std::atomic<long long> Peak{0};

#ifdef TARNELO_FUZZ_HEAP_BUDGET
inline void On_Malloc(const volatile void *, size_t Size)
{
    const long long Now = Live.fetch_add((long long)Size, std::memory_order_relaxed) + (long long)Size;
    long long Seen = Peak.load(std::memory_order_relaxed);
    while (Now > Seen && !Peak.compare_exchange_weak(Seen, Now, std::memory_order_relaxed)) {}
}

inline void On_Free(const volatile void *Ptr)
{
    if (Ptr && __sanitizer_get_ownership(const_cast<const void *>(Ptr)))
        Live.fetch_sub((long long)__sanitizer_get_allocated_size(const_cast<const void *>(Ptr)),
                       std::memory_order_relaxed);
}

#endif

inline double Cpu_Seconds()
{
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) / 1e9;
}

struct TCost {
    long long Heap = 0;  // the highest heap use above the start
    double Seconds = 0;  // processor time
};

template <class TBody>
TCost Measure(TBody &&Body)
{
#ifdef TARNELO_FUZZ_HEAP_BUDGET
    static const bool Installed = __sanitizer_install_malloc_and_free_hooks(On_Malloc, On_Free) != 0;
    (void)Installed;
#endif
    const long long Start = Live.load(std::memory_order_relaxed);
    Peak.store(Start, std::memory_order_relaxed);
    const double Start_Time = Cpu_Seconds();
    Body();
    return {Peak.load(std::memory_order_relaxed) - Start, Cpu_Seconds() - Start_Time};
}

// What the records an input made may cost beyond the input's own allowance.
struct TRecords {
    size_t Count = 0;
    size_t Bytes_Each = 0;
    double Seconds_Each = 0;
};

inline long long Heap_Allowed(size_t Size, const TRecords &Records = {})
{
    return (long long)(Memory_Factor * Size + Fixed_Bytes + Records.Count * Records.Bytes_Each);
}

inline double Time_Allowed(size_t Size, const TRecords &Records = {})
{
#if defined(TARNELO_FUZZ_HEAP_BUDGET) || defined(TARNELO_FUZZ_REPLAY)
    (void)Size;
    (void)Records;
    return 1e9;
#else
    return Seconds_Per_Byte * double(Size) + Fixed_Seconds + double(Records.Count) * Records.Seconds_Each;
#endif
}

inline bool Within(const TCost &Cost, size_t Size, const TRecords &Records = {})
{
    return Cost.Heap <= Heap_Allowed(Size, Records) && Cost.Seconds <= Time_Allowed(Size, Records);
}

// Runs Body on an input of Size bytes. Over the budget, Body runs again: what it costs the second
// time is the input's own cost, without one-time set-up (a decoder's tables, statics, caches).
template <class TBody>
void Run_Within_Budget(size_t Size, TBody &&Body)
{
    if (Within(Measure(Body), Size))
        return;
    const TCost Again = Measure(Body);
    if (Within(Again, Size))
        return;
    std::fprintf(stderr, "==budget== %zu input bytes took %lld heap bytes (allowed %lld) and %.3f s (allowed %.3f s)\n",
                 Size, Again.Heap, Heap_Allowed(Size), Again.Seconds, Time_Allowed(Size));
    std::abort();
}

// The same for a reader that makes records: Body answers how many it made, and each may cost
// Bytes_Each of heap and Seconds_Each of processor time besides.
template <class TBody>
void Run_Within_Record_Budget(size_t Size, size_t Bytes_Each, double Seconds_Each, TBody &&Body)
{
    TRecords Records{0, Bytes_Each, Seconds_Each};
    const auto Counted = [&] { Records.Count = Body(); };
    if (Within(Measure(Counted), Size, Records))
        return;
    const TCost Again = Measure(Counted);
    if (Within(Again, Size, Records))
        return;
    std::fprintf(stderr,
                 "==budget== %zu input bytes and %zu records took %lld heap bytes (allowed %lld) and %.3f s "
                 "(allowed %.3f s)\n",
                 Size, Records.Count, Again.Heap, Heap_Allowed(Size, Records), Again.Seconds,
                 Time_Allowed(Size, Records));
    std::abort();
}

}  // namespace FuzzBudget

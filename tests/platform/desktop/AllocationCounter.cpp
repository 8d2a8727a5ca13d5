/*
 * Replaces the global operator new and delete so that heap use can be counted per thread. The
 * forms defined here lead to allocate or release, which add to thread-local counts while a counter
 * lives on that thread. Creating a counter sets the counts to zero, and its methods read them.
 */
#include "tests/platform/desktop/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// A depth and not a flag, so that ending an inner counter leaves the outer one counting. Plain
// integers with constant start values can be used by allocations made before main.
thread_local int tCounting = 0;
thread_local size_t tAllocations = 0;
thread_local size_t tFrees = 0;

void* allocate(std::size_t size, std::size_t alignment = 0) {
    if (tCounting) ++tAllocations;
    // malloc(0) may return null, which operator new would take for a failure.
    if (size == 0) size = 1;
    void* p = nullptr;
    // Only alignments beyond what malloc guarantees need posix_memalign; its memory also goes back
    // through free, so release needs no second path.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&p, alignment, size) != 0) p = nullptr;
    } else {
        p = std::malloc(size);
    }
    return p;
}

void release(void* p) {
    // Deleting null frees nothing and is not counted.
    if (!p) return;
    if (tCounting) ++tFrees;
    std::free(p);
}

}  // namespace

namespace lktest {

AllocationCounter::AllocationCounter() {
    ++tCounting;
    tAllocations = tFrees = 0;
}
AllocationCounter::~AllocationCounter() { --tCounting; }
size_t AllocationCounter::allocations() const { return tAllocations; }
size_t AllocationCounter::frees() const { return tFrees; }

}  // namespace lktest

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t al) {
    if (void* p = allocate(size, static_cast<std::size_t>(al))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t al) { return operator new(size, al); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }

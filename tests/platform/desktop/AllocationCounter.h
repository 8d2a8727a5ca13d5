#pragma once
// Counts the heap allocations and frees made by the current thread while a
// counter lives. The executable that links AllocationCounter.cpp has its
// global operator new and delete replaced for this.
#include <cstddef>

namespace lktest {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t allocations() const;
    size_t frees() const;
};

}  // namespace lktest

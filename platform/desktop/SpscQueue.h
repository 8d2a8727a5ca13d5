#pragma once
// A fixed ring between one producer thread and one consumer thread, without
// locks: each side only writes its own index, and the slot storage is made
// once, so pushing and popping never allocate.
#include <atomic>
#include <cstddef>
#include <vector>

namespace desktop {

template <class T>
class SpscQueue {
public:
    // Holds `capacity` items (at least one).
    explicit SpscQueue(size_t capacity) : _slots(capacity + 1) {}
    SpscQueue(const SpscQueue&) = delete;
    SpscQueue& operator=(const SpscQueue&) = delete;

    size_t capacity() const { return _slots.size() - 1; }

    // Producer side. False (and nothing queued) when full.
    bool push(const T& item) {
        const size_t tail = _tail.load(std::memory_order_relaxed);
        const size_t next = advance(tail);
        if (next == _head.load(std::memory_order_acquire)) return false;
        _slots[tail] = item;
        _tail.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side. False when empty.
    bool pop(T& item) {
        const size_t head = _head.load(std::memory_order_relaxed);
        if (head == _tail.load(std::memory_order_acquire)) return false;
        item = _slots[head];
        _head.store(advance(head), std::memory_order_release);
        return true;
    }

private:
    size_t advance(size_t index) const { return index + 1 == _slots.size() ? 0 : index + 1; }

    std::vector<T> _slots;
    alignas(64) std::atomic<size_t> _head{0};  // next to pop; written by the consumer
    alignas(64) std::atomic<size_t> _tail{0};  // next to fill; written by the producer
};

}  // namespace desktop

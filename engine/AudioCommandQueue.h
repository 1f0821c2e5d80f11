// A fixed-size single-producer, single-consumer queue of plain commands: the main thread pushes, the audio
// thread pops. Neither side ever locks, waits or allocates.
#pragma once
#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <class T, std::size_t Capacity>
class AudioCommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    // False when full (the command is dropped).
    bool Push(const T& item) {
        const std::size_t tail = writeIndex.load(std::memory_order_relaxed);
        if (tail - readIndex.load(std::memory_order_acquire) >= Capacity) return false;
        items[tail & (Capacity - 1)] = item;
        writeIndex.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool Pop(T& item) {
        const std::size_t head = readIndex.load(std::memory_order_relaxed);
        if (head == writeIndex.load(std::memory_order_acquire)) return false;
        item = items[head & (Capacity - 1)];
        readIndex.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<T, Capacity> items{};
    alignas(64) std::atomic<std::size_t> writeIndex{0};
    alignas(64) std::atomic<std::size_t> readIndex{0};
};

} // namespace engine

#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "platform/audio/AudioCommand.h"

namespace orvo {

// A fixed-size single-producer, single-consumer queue: the main thread pushes, the sound
// device's callback pops. Neither side locks or allocates.
class AudioCommandQueue {
  public:
    static constexpr size_t kCapacity = 256;

    // False when full (the command is dropped; the caller logs it).
    bool Push(const AudioCommand& command) {
        size_t tail = tail_.load(std::memory_order_relaxed);
        size_t next = (tail + 1) % kCapacity;
        if (next == head_.load(std::memory_order_acquire)) return false;
        slots_[tail] = command;
        tail_.store(next, std::memory_order_release);
        return true;
    }
    bool Pop(AudioCommand& out) {
        size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        out = slots_[head];
        head_.store((head + 1) % kCapacity, std::memory_order_release);
        return true;
    }

  private:
    std::array<AudioCommand, kCapacity> slots_{};
    std::atomic<size_t> head_{0};
    std::atomic<size_t> tail_{0};
};

}  // namespace orvo

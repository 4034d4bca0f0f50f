#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvo {

// A set of non-zero 64-bit keys in an open-addressed table, cleared and refilled every step.
// The table only grows, so steady use allocates nothing; clearing touches only the part in use.
class PairSet {
  public:
    // Empties the set and sizes it for about `expected` keys.
    void Reset(size_t expected);
    void Insert(uint64_t key);
    bool Contains(uint64_t key) const;
    // Storage for a table of `slots` keys, so that a later Reset up to that size allocates
    // nothing; the keys in the set stay where they are.
    void ReserveSlots(size_t slots) {
        if (keys_.size() < slots) keys_.resize(slots);
    }
    size_t slotCapacity() const { return keys_.size(); }

  private:
    size_t Slot(uint64_t key) const;
    std::vector<uint64_t> keys_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace orvo

#include "platform/physics/PairSet.h"

#include <algorithm>

namespace orvo {

void PairSet::Reset(size_t expected) {
    size_t size = 64;
    while (size < expected * 2) size *= 2;
    // Grow with room to spare: the count wanders from step to step, and each new high would
    // otherwise cost an allocation.
    if (keys_.size() < size) keys_.resize(size * 2);
    std::fill(keys_.begin(), keys_.begin() + static_cast<long>(size), 0u);
    mask_ = size - 1;
    count_ = 0;
}

size_t PairSet::Slot(uint64_t key) const {
    uint64_t h = key * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h ^ (h >> 29)) & mask_;
}

void PairSet::Insert(uint64_t key) {
    if (keys_.empty()) {
        Reset(0);
    } else if ((count_ + 1) * 2 > mask_ + 1) {
        // More keys than announced: double the table and put back what is there.
        std::vector<uint64_t> old(keys_.begin(), keys_.begin() + static_cast<long>(mask_ + 1));
        Reset(mask_ + 1);
        for (uint64_t k : old) {
            if (k != 0) Insert(k);
        }
    }
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
        if (keys_[i] == key) return;
        if (keys_[i] == 0) {
            keys_[i] = key;
            ++count_;
            return;
        }
    }
}

bool PairSet::Contains(uint64_t key) const {
    if (keys_.empty()) return false;
    for (size_t i = Slot(key);; i = (i + 1) & mask_) {
        if (keys_[i] == key) return true;
        if (keys_[i] == 0) return false;
    }
}

}  // namespace orvo

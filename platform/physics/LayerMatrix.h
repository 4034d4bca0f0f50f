#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Layers.h"

namespace orvo {

// Which pairs of layers meet. Every pair meets unless told otherwise; the relation is symmetric.
class LayerMatrix {
  public:
    LayerMatrix() { Reset(); }
    void Reset() { ignored_.fill(0u); }
    void SetIgnored(int a, int b, bool ignore) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, ignore);
        Set(b, a, ignore);
    }
    bool Ignores(int a, int b) const {
        return Valid(a) && Valid(b) && (ignored_[a] & (1u << b)) != 0;
    }

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
    void Set(int a, int b, bool ignore) {
        if (ignore) {
            ignored_[a] |= 1u << b;
        } else {
            ignored_[a] &= ~(1u << b);
        }
    }
    std::array<uint32_t, Layers::kCount> ignored_{};
};

}  // namespace orvo

#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace orvo {

class ViewFrustum;

// The point lights that light one frame: the lit ones whose reach is in view, nearest to the
// camera first, at most kMaxLights of them, with their flicker worked out for the moment.
// Objects then learn which of these reach them, so that a surface pays only for the lights it
// can receive.
class PointLightSelection {
  public:
    static constexpr int kMaxLights = 8;
    // Per object: the count in the low 4 bits, then 3 bits per light index.
    static constexpr int kCountBits = 4;
    static constexpr int kIndexBits = 3;

    struct Selected {
        Vector3 position;
        float range = 0.0f;
        Color color;  // colour times intensity
    };

    void Select(const ViewFrustum& view, double seconds);
    int count() const { return count_; }
    const Selected& operator[](int i) const { return lights_[static_cast<size_t>(i)]; }

    // The packed list of selected lights whose reach touches the sphere.
    uint32_t Reaching(Vector3 centre, float radius) const;
    static int CountOf(uint32_t packed) { return static_cast<int>(packed & 15u); }
    static int IndexOf(uint32_t packed, int k) {
        return static_cast<int>((packed >> (kCountBits + kIndexBits * k)) & 7u);
    }

  private:
    std::array<Selected, kMaxLights> lights_{};
    std::array<float, kMaxLights> distances_{};
    int count_ = 0;
};

}  // namespace orvo

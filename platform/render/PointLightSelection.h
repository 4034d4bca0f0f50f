#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class ViewFrustum;

// The point lights that light one frame: the lit ones whose reach is in view, nearest to the
// point the camera looks at first, at most kMaxLights of them, with their flicker worked out
// for the moment. Objects then learn which of these reach them, so that a surface pays only for
// the lights it can receive.
//
// A light does not switch off when a nearer one pushes it out of the list: the last ones fade
// as the first light left out comes as near as they are, so that lights hand over smoothly as
// the camera moves.
class PointLightSelection {
  public:
    static constexpr int kMaxLights = 8;
    // Per object: the count in the low 4 bits, then 3 bits per light index.
    static constexpr int kCountBits = 4;
    static constexpr int kIndexBits = 3;
    // Over this distance a light fades as the first light left out comes nearer than it.
    static constexpr float kHandOverDistance = 3.0f;
    // Objects whose vertices lie up to this share of a light's range apart are lit by it per
    // vertex.
    static constexpr float kPerVertexShare = 0.3f;
    // Objects up to this share of a light's range across are lit by it as a whole.
    static constexpr float kAsAWholeShare = 0.15f;

    struct Selected {
        Vector3 position;
        float range = 0.0f;
        Color color;  // colour times intensity (flicker and hand-over fade included)
    };

    // The point on the ground the camera looks at, or the camera's own position when it does
    // not look down at the ground (the plane y = 0) within `farthest`.
    static Vector3 FocusOf(const ViewFrustum& view, float farthest);

    void Select(const ViewFrustum& view, Vector3 focus, double seconds);
    int count() const { return count_; }
    // Lit point lights whose reach is in view, taken or not.
    int inView() const { return inView_; }
    const Selected& operator[](int i) const { return lights_[static_cast<size_t>(i)]; }

    // The packed list of selected lights whose reach touches the sphere.
    uint32_t Reaching(Vector3 centre, float radius) const;
    // The same for a box (half extents along its own axes) turned by `rotation`, held in the
    // sphere of `radius` about its centre: a floor does not collect the lights above the rooms
    // beside it.
    uint32_t Reaching(Vector3 centre, Quaternion rotation, Vector3 halfExtents, float radius) const;
    // The light of the listed lights at a point, as if from one light: their colours faded by
    // distance, summed, and the direction they come from on the whole (zero when they cancel
    // out or shine from the point itself). Small objects are lit this way, once each.
    struct Gathered {
        Color color{0.0f, 0.0f, 0.0f, 1.0f};
        Vector3 direction{};
    };
    Gathered Gather(uint32_t packed, Vector3 at) const;
    // Whether an object of `radius` is small enough beside the reach of every light in
    // `packed` for Gather at its centre to stand for the light all over it.
    bool LitAsAWhole(uint32_t packed, float radius) const;
    // Whether an object whose vertices lie up to `vertexSpacing` apart is coarse beside the
    // reach of a light in `packed`, so that the light's fall-off across it must be worked out
    // per pixel rather than per vertex (a torch's pool of light on a wall between its corners).
    bool NeedsPerPixel(uint32_t packed, float vertexSpacing) const;
    static int CountOf(uint32_t packed) { return static_cast<int>(packed & 15u); }
    static int IndexOf(uint32_t packed, int k) {
        return static_cast<int>((packed >> (kCountBits + kIndexBits * k)) & 7u);
    }

  private:
    // `packed` with light `index` added after the ones it lists.
    static uint32_t Append(uint32_t packed, int index) {
        return (packed + 1u) | static_cast<uint32_t>(index)
                                   << (kCountBits + kIndexBits * CountOf(packed));
    }
    // The k-th light that `packed` lists.
    const Selected& Listed(uint32_t packed, int k) const {
        return lights_[static_cast<size_t>(IndexOf(packed, k))];
    }
    void Insert(const Selected& light, float distance);
    void FadeTheLast();

    // One more than used: the first light left out sets how far the last ones have faded.
    std::array<Selected, kMaxLights + 1> lights_{};
    std::array<float, kMaxLights + 1> distances_{};
    int count_ = 0;
    int candidates_ = 0;
    int inView_ = 0;
};

}  // namespace orvo

/*
 * Gives the collision code world-space boxes for its overlap and containment tests. Both work on
 * closed intervals, so a point on a face counts as inside. Corners are stored as given, and every
 * test relies on min not exceeding max on any axis.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace orvo {

// An axis-aligned box in world space, kept as its two corners.
class Bounds {
  public:
    // A default box is a single point rather than an empty box, so start a union from its first
    // member, or that point stays inside the result.
    Bounds() = default;
    // A box around `center` with the full `size` along each axis.
    Bounds(Vector3 center, Vector3 size) : min_(center - size * 0.5f), max_(center + size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        Bounds b;
        b.min_ = min;
        b.max_ = max;
        return b;
    }

    Vector3 min() const { return min_; }
    Vector3 max() const { return max_; }
    Vector3 center() const { return (min_ + max_) * 0.5f; }
    Vector3 size() const { return max_ - min_; }
    Vector3 extents() const { return size() * 0.5f; }

    // Touching boxes count as intersecting.
    bool Intersects(const Bounds& o) const {
        return min_.x <= o.max_.x && o.min_.x <= max_.x && min_.y <= o.max_.y &&
               o.min_.y <= max_.y && min_.z <= o.max_.z && o.min_.z <= max_.z;
    }
    bool Contains(Vector3 p) const {
        return p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y && p.z >= min_.z &&
               p.z <= max_.z;
    }
    void Encapsulate(const Bounds& o);
    void Translate(Vector3 offset) {
        min_ += offset;
        max_ += offset;
    }

    // Exact comparison: BroadPhase::RefreshStatic uses it to notice that a static collider moved,
    // however slightly.
    bool operator==(const Bounds&) const = default;

  private:
    Vector3 min_{};
    Vector3 max_{};
};

inline void Bounds::Encapsulate(const Bounds& o) {
    min_ = {o.min_.x < min_.x ? o.min_.x : min_.x, o.min_.y < min_.y ? o.min_.y : min_.y,
            o.min_.z < min_.z ? o.min_.z : min_.z};
    max_ = {o.max_.x > max_.x ? o.max_.x : max_.x, o.max_.y > max_.y ? o.max_.y : max_.y,
            o.max_.z > max_.z ? o.max_.z : max_.z};
}

}  // namespace orvo

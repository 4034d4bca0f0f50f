#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ColliderSlot.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpatialHash.h"

namespace orvo {

// Finds the pairs of colliders whose bounds touch, in time linear in the number of colliders.
// Level geometry sits in its own grid, rebuilt only when it changes; everything else is
// re-gridded every step. Pairs of two static colliders are never produced: they cannot make a
// trigger event. Colliders too large for the grid are tested against everything directly.
class BroadPhase {
  public:
    void SetCellSize(float size);
    float cellSize() const { return movingIndex_.cellSize(); }
    void MarkStaticDirty() { staticDirty_ = true; }
    void Clear();

    // Rebuilds the static grid when a static collider came, went or moved since the last build.
    void RefreshStatic(std::vector<ColliderSlot>& slots);
    void RebuildMoving(std::vector<ColliderSlot>& slots);

    // Static colliders whose bounds may touch `b`; one collider may be visited more than once.
    template <class Fn>
    void ForEachStaticNear(const Bounds& b, Fn&& fn) const;
    // Every pair (a, b) of touching bounds with `a` not static, each pair exactly once.
    template <class Fn>
    void ForEachPair(const std::vector<ColliderSlot>& slots, Fn&& fn) const;
    // Every pair of touching solids of two bodies that may push each other: layers that meet,
    // not both kinematic.
    template <class Fn>
    void ForEachContactPair(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers,
                            Fn&& fn) const;
    // Candidate pairs looked at by the last ForEachPair, before the bounds test: the work the
    // pair search did, whatever it found.
    uint64_t pairsTested() const { return pairsTested_; }

  private:
    // A pair of touching bounds is reported from the one cell that holds the lowest corner of
    // their intersection, so that it is found once however many cells the two share.
    bool OwnsPair(SpatialHash::Cell cell, const Bounds& a, const Bounds& b) const;

    SpatialHash staticIndex_;
    SpatialHash movingIndex_;
    std::vector<int> staticSlots_;  // every indexed static slot, large ones included
    std::vector<int> staticLarge_;
    std::vector<int> movingSlots_;
    std::vector<int> movingLarge_;
    bool staticDirty_ = true;
    mutable uint64_t pairsTested_ = 0;
};

template <class Fn>
void BroadPhase::ForEachStaticNear(const Bounds& b, Fn&& fn) const {
    SpatialHash::CellRange range = staticIndex_.RangeOf(b);
    if (range.count() > SpatialHash::kMaxCellsPerItem) {
        for (int s : staticSlots_) fn(s);
        return;
    }
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int y = range.min.y; y <= range.max.y; ++y) {
            for (int z = range.min.z; z <= range.max.z; ++z) {
                staticIndex_.ForEachInCell({x, y, z}, [&](int s, const Bounds& sb) {
                    if (sb.Intersects(b)) fn(s);
                });
            }
        }
    }
    for (int s : staticLarge_) fn(s);
}

template <class Fn>
void BroadPhase::ForEachPair(const std::vector<ColliderSlot>& slots, Fn&& fn) const {
    uint64_t tested = 0;
    for (int a : movingSlots_) {
        const Bounds& ba = slots[a].shape.bounds;
        auto touches = [&](int b) { return ba.Intersects(slots[b].shape.bounds); };
        if (slots[a].large) {
            for (int o : movingLarge_) {
                if (o > a && touches(o)) fn(a, o);
            }
            for (int s : staticSlots_) {
                if (touches(s)) fn(a, s);
            }
            continue;
        }
        SpatialHash::CellRange range = movingIndex_.RangeOf(ba);
        for (int x = range.min.x; x <= range.max.x; ++x) {
            for (int y = range.min.y; y <= range.max.y; ++y) {
                for (int z = range.min.z; z <= range.max.z; ++z) {
                    SpatialHash::Cell cell{x, y, z};
                    movingIndex_.ForEachInCell(cell, [&](int b, const Bounds& bb) {
                        tested += b != a;
                        if (b > a && ba.Intersects(bb) && OwnsPair(cell, ba, bb)) fn(a, b);
                    });
                    staticIndex_.ForEachInCell(cell, [&](int b, const Bounds& bb) {
                        ++tested;
                        if (ba.Intersects(bb) && OwnsPair(cell, ba, bb)) fn(a, b);
                    });
                }
            }
        }
        for (int o : movingLarge_) {
            if (touches(o)) fn(a, o);
        }
        for (int s : staticLarge_) {
            if (touches(s)) fn(a, s);
        }
    }
    pairsTested_ = tested;
}

template <class Fn>
void BroadPhase::ForEachContactPair(const std::vector<ColliderSlot>& slots,
                                    const LayerMatrix& layers, Fn&& fn) const {
    ForEachPair(slots, [&](int a, int b) {
        const ColliderSlot& sa = slots[a];
        const ColliderSlot& sb = slots[b];
        if (sa.isTrigger || sb.isTrigger || !sa.body || !sb.body) return;
        if (sa.body->isKinematic && sb.body->isKinematic) return;
        if (layers.Ignores(sa.layer, sb.layer)) return;
        fn(a, b);
    });
}

}  // namespace orvo

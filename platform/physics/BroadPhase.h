#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/physics/ColliderSlot.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/SpatialHash.h"

namespace orvo {

// Finds the pairs of colliders whose bounds touch and that could make a trigger event or push
// each other, in time linear in the number of colliders.
//
// Level geometry sits in its own grid, rebuilt only when it changes. Moving colliders are sorted
// every step into groups by layer and kind (trigger, solid of a body, solid of a kinematic body),
// and the layer matrix decides which groups can meet. Of two groups that meet, only the smaller
// is gridded and the larger looks its members up in that grid, so a group never scans another
// that it cannot meet, and a dense pile of one group that does not meet itself costs nothing
// beyond sorting it. A group of a few members (the player's body, its weapons) is not gridded at
// all: whoever meets it tests its members directly. A group that meets nothing costs only its
// sorting. Pairs of two static colliders are never produced: they cannot make a trigger event.
// Colliders too large for the grid are tested against everything directly.
//
// Pair order is a function of the colliders' registration slots and places alone, so a replay
// sees the same pairs in the same order.
class BroadPhase {
  public:
    BroadPhase();
    void SetCellSize(float size);
    float cellSize() const { return staticIndex_.cellSize(); }
    void MarkStaticDirty() { staticDirty_ = true; }
    // Changes whenever the static grid is rebuilt: what was looked up in it before may be stale.
    uint32_t staticGeneration() const { return staticGeneration_; }
    void Clear();

    // Rebuilds the static grid when a static collider came, went, moved or changed its layer or
    // trigger flag since the last build.
    void RefreshStatic(std::vector<ColliderSlot>& slots);
    // Sorts the moving colliders into groups, plans which groups look for pairs in which, and
    // grids the groups that are looked in.
    void RebuildMoving(std::vector<ColliderSlot>& slots, const LayerMatrix& layers);
    // Grids again the groups the trigger search looks in, after shapes were moved since
    // RebuildMoving; the groups and plans stay.
    void RefreshMovedForTriggers(std::vector<ColliderSlot>& slots);

    // Static colliders that may touch `b`, each once: those in the grid whose bounds touch it,
    // in the order of the first grid cell in which they are met, then every large one.
    template <class Fn>
    void ForEachStaticNear(const Bounds& b, Fn&& fn) const;
    // Every pair (a, b) of touching bounds that may make a trigger event: at least one trigger,
    // `a` not static, layers that meet; each pair exactly once.
    template <class Fn>
    void ForEachTriggerPair(const std::vector<ColliderSlot>& slots, Fn&& fn) const {
        ForEachPairOf(kTriggerSearch, slots, fn);
    }
    // Every pair of touching solids of bodies that may push each other: layers that meet, not
    // both kinematic; each pair exactly once.
    template <class Fn>
    void ForEachContactPair(const std::vector<ColliderSlot>& slots, Fn&& fn) const {
        ForEachPairOf(kContactSearch, slots, fn);
    }

    // Candidate pairs looked at since ResetCounters, before the bounds test: the work the pair
    // searches did, whatever they found.
    uint64_t pairsTested() const { return pairsTested_; }
    void ResetCounters() { pairsTested_ = 0; }

  private:
    enum Search { kTriggerSearch, kContactSearch, kSearchCount };
    enum Kind { kTrigger, kDynamicSolid, kKinematicSolid, kKindCount };
    // Layers outside the matrix meet every layer; they share one extra layer slot.
    static constexpr int kLayerSlots = Layers::kCount + 1;
    static constexpr int kGroupCount = kLayerSlots * kKindCount;
    static constexpr uint32_t kStaticTriggerTag = 1u << 8;

    // Every slot index the broad phase keeps came from the slots it was last given: Debug builds
    // check that the caller passes the same list.
    static const ColliderSlot& SlotAt(const std::vector<ColliderSlot>& slots, int index) {
        ORVO_ASSERT(index >= 0 && static_cast<size_t>(index) < slots.size(),
                    "a collider slot index outside the slots the broad phase was built from");
        return slots[index];
    }
    static int LayerSlotOf(int layer) {
        return layer >= 0 && layer < Layers::kCount ? layer : Layers::kCount;
    }
    static int GroupOf(const ColliderSlot& s);
    static uint32_t StaticTagOf(const ColliderSlot& s) {
        return static_cast<uint32_t>(LayerSlotOf(s.layer)) | (s.isTrigger ? kStaticTriggerTag : 0u);
    }
    static bool KindsMeet(Search search, int kindA, int kindB);
    void PlanSearches(const LayerMatrix& layers);
    void GridGroup(int group, std::vector<ColliderSlot>& slots);
    bool MeetsStatic(const ColliderSlot& a) const;

    template <class Fn>
    void ForEachPairOf(Search search, const std::vector<ColliderSlot>& slots, Fn&& fn) const;
    // A group this small is not gridded: its members are tested directly, which costs less than
    // looking up the cells of every collider that may meet it.
    static constexpr int kDirectMembers = 8;
    bool isGridded(int group) const {
        return memberStart_[group + 1] - memberStart_[group] > kDirectMembers;
    }
    bool PlansSelf(Search search, int group) const {
        for (int p = planStart_[search][group]; p < planStart_[search][group + 1]; ++p) {
            if (plans_[p] == group) return true;
        }
        return false;
    }
    template <class Fn>
    void ForEachDirectPair(int a, int group, int other, const Bounds& ba,
                           const std::vector<ColliderSlot>& slots, uint64_t& tested, Fn&& fn) const;
    template <class Fn>
    void ForEachStaticPair(int a, const ColliderSlot& sa, SpatialHash::CellRange range,
                           const std::vector<ColliderSlot>& slots, uint64_t& tested, Fn&& fn) const;
    // A pair of touching bounds is reported from the one cell that holds the lowest corner of
    // their intersection, so that it is found once however many cells the two share.
    bool OwnsPair(SpatialHash::Cell cell, const Bounds& a, const Bounds& b) const;

    SpatialHash staticIndex_;
    std::vector<int> staticSlots_;  // every indexed static slot, large ones included
    std::vector<int> staticLarge_;
    uint64_t staticSolidLayers_ = 0;    // layer slots of static solids
    uint64_t staticTriggerLayers_ = 0;  // layer slots of static triggers
    bool staticDirty_ = true;
    uint32_t staticGeneration_ = 0;

    std::array<uint64_t, kLayerSlots> meets_{};  // layer slot -> layer slots it meets
    std::vector<int> movingSlots_;               // slot order
    std::vector<int> movingLarge_;
    std::vector<int> members_;  // moving slots that fit the grid, grouped, slot order within
    std::array<int, kGroupCount + 1> memberStart_{};
    std::array<int, kGroupCount> groupSize_{};  // large members included
    std::vector<int> activeGroups_;             // groups with members, ascending
    // For each search and group, the groups its members look their pairs up in.
    std::vector<uint8_t> plans_;
    std::array<std::array<int, kGroupCount + 1>, kSearchCount> planStart_{};
    std::array<std::array<bool, kGroupCount>, kSearchCount> gridded_{};
    std::array<SpatialHash, kGroupCount> groupIndex_;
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
                staticIndex_.ForEachInCell({x, y, z}, [&](int s, const Bounds& sb, uint32_t) {
                    if (!sb.Intersects(b)) return;
                    // Listed in every cell it covers: only the first shared cell reports it.
                    SpatialHash::Cell first = staticIndex_.CellOf(sb.min());
                    if (std::max(first.x, range.min.x) != x ||
                        std::max(first.y, range.min.y) != y ||
                        std::max(first.z, range.min.z) != z) {
                        return;
                    }
                    fn(s);
                });
            }
        }
    }
    for (int s : staticLarge_) fn(s);
}

template <class Fn>
void BroadPhase::ForEachPairOf(Search search, const std::vector<ColliderSlot>& slots,
                               Fn&& fn) const {
    uint64_t tested = 0;
    const auto& start = planStart_[search];
    for (int a : movingSlots_) {
        const ColliderSlot& sa = SlotAt(slots, a);
        const int group = sa.group;
        const bool withStatic = search == kTriggerSearch && MeetsStatic(sa);
        if (start[group] == start[group + 1] && movingLarge_.empty() && !withStatic) continue;
        const Bounds& ba = sa.shape.bounds;
        // Large colliders are in no grid: every other collider meets them directly, and two
        // large ones meet from the lower slot.
        for (int o : movingLarge_) {
            if (o == a || (sa.large && o < a)) continue;
            const ColliderSlot& so = SlotAt(slots, o);
            if (!KindsMeet(search, group % kKindCount, so.group % kKindCount) ||
                !(meets_[group / kKindCount] & (uint64_t{1} << (so.group / kKindCount)))) {
                continue;
            }
            ++tested;
            if (ba.Intersects(so.shape.bounds)) fn(a, o);
        }
        SpatialHash::CellRange range = staticIndex_.RangeOf(ba);
        if (!sa.large) {
            for (int p = start[group]; p < start[group + 1]; ++p) {
                const int other = plans_[p];
                if (!isGridded(other)) {
                    ForEachDirectPair(a, group, other, ba, slots, tested, fn);
                    continue;
                }
                // Pairs within a gridded group are found cell by cell below.
                if (other == group) continue;
                const SpatialHash& index = groupIndex_[other];
                for (int x = range.min.x; x <= range.max.x; ++x) {
                    for (int y = range.min.y; y <= range.max.y; ++y) {
                        for (int z = range.min.z; z <= range.max.z; ++z) {
                            SpatialHash::Cell cell{x, y, z};
                            index.ForEachInCell(cell, [&](int b, const Bounds& bb, uint32_t) {
                                ++tested;
                                if (ba.Intersects(bb) && OwnsPair(cell, ba, bb)) fn(a, b);
                            });
                        }
                    }
                }
            }
        }
        if (withStatic) ForEachStaticPair(a, sa, range, slots, tested, fn);
    }
    // The pairs within each gridded group that meets itself, from the lower slot: members are
    // gridded in slot order.
    for (int group : activeGroups_) {
        if (!isGridded(group) || !PlansSelf(search, group)) continue;
        groupIndex_[group].ForEachPairInCells(
            [&](SpatialHash::Cell cell, int a, const Bounds& ba, int b, const Bounds& bb) {
                ++tested;
                if (ba.Intersects(bb) && OwnsPair(cell, ba, bb)) fn(a, b);
            });
    }
    pairsTested_ += tested;
}

template <class Fn>
void BroadPhase::ForEachDirectPair(int a, int group, int other, const Bounds& ba,
                                   const std::vector<ColliderSlot>& slots, uint64_t& tested,
                                   Fn&& fn) const {
    for (int i = memberStart_[other]; i < memberStart_[other + 1]; ++i) {
        const int b = members_[i];
        // Within its own group a pair is found from its lower slot; large ones are met apart.
        if ((other == group && b <= a) || SlotAt(slots, b).large) continue;
        ++tested;
        if (ba.Intersects(SlotAt(slots, b).shape.bounds)) fn(a, b);
    }
}

template <class Fn>
void BroadPhase::ForEachStaticPair(int a, const ColliderSlot& sa, SpatialHash::CellRange range,
                                   const std::vector<ColliderSlot>& slots, uint64_t& tested,
                                   Fn&& fn) const {
    const Bounds& ba = sa.shape.bounds;
    const uint64_t meets = meets_[LayerSlotOf(sa.layer)];
    const bool trigger = sa.isTrigger;
    auto wanted = [&](uint32_t tag) {
        return (meets & (uint64_t{1} << (tag & 0xFFu))) && (trigger || (tag & kStaticTriggerTag));
    };
    if (sa.large) {
        for (int s : staticSlots_) {
            ++tested;
            if (wanted(SlotAt(slots, s).staticTag) && ba.Intersects(SlotAt(slots, s).shape.bounds))
                fn(a, s);
        }
        return;
    }
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int y = range.min.y; y <= range.max.y; ++y) {
            for (int z = range.min.z; z <= range.max.z; ++z) {
                SpatialHash::Cell cell{x, y, z};
                staticIndex_.ForEachInCell(cell, [&](int b, const Bounds& bb, uint32_t tag) {
                    ++tested;
                    if (wanted(tag) && ba.Intersects(bb) && OwnsPair(cell, ba, bb)) fn(a, b);
                });
            }
        }
    }
    for (int s : staticLarge_) {
        ++tested;
        if (wanted(SlotAt(slots, s).staticTag) && ba.Intersects(SlotAt(slots, s).shape.bounds))
            fn(a, s);
    }
}

}  // namespace orvo

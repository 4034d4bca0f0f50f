/*
 * Sorts colliders into the grids and lists that the pair searches walk, and plans which moving
 * groups look for pairs in which. Static colliders go into one grid, refilled by RefreshStatic
 * only after a change; moving ones are sorted by RebuildMoving, which then has PlanSearches pick
 * the groups to look in and GridGroup fill their grids. Results are also written into the slots
 * themselves (group, large, staticTag), and the searches read them back, so each call must get the
 * same slot list.
 */
#include "platform/physics/BroadPhase.h"

#include "platform/physics/Rigidbody.h"

namespace orvo {

// A search plans a pair of groups at most once, so this room is enough for plans_ to grow without
// reallocating.
BroadPhase::BroadPhase() {
    plans_.reserve(static_cast<size_t>(kSearchCount) * kGroupCount * kGroupCount);
    activeGroups_.reserve(kGroupCount);
}

// Every grid must share one cell size: cell ranges and pair ownership are worked out with
// staticIndex_ and then used to look into the group grids.
void BroadPhase::SetCellSize(float size) {
    staticIndex_.SetCellSize(size);
    for (SpatialHash& index : groupIndex_) index.SetCellSize(size);
    staticDirty_ = true;
}

// The static generation is left alone here; the dirty flag makes the next RefreshStatic rebuild
// and raise it, even over an empty slot list.
void BroadPhase::Clear() {
    staticIndex_.Clear();
    staticIndex_.Build();
    for (SpatialHash& index : groupIndex_) {
        index.Clear();
        index.Build();
    }
    staticSlots_.clear();
    staticLarge_.clear();
    staticSolidLayers_ = staticTriggerLayers_ = 0;
    movingSlots_.clear();
    movingLarge_.clear();
    members_.clear();
    memberStart_.fill(0);
    groupSize_.fill(0);
    activeGroups_.clear();
    plans_.clear();
    for (auto& s : planStart_) s.fill(0);
    for (auto& g : gridded_) g.fill(false);
    staticDirty_ = true;
}

// The lowest corner of the intersection lies in both boxes, so its cell is among those they share.
// With a from x 1 to 9 and b from x 5 to 12 the corner is at x 5: the cell holding 5 reports the
// pair, any other shared cell drops it.
bool BroadPhase::OwnsPair(SpatialHash::Cell cell, const Bounds& a, const Bounds& b) const {
    auto larger = [](float p, float q) { return p > q ? p : q; };
    Vector3 corner{larger(a.min().x, b.min().x), larger(a.min().y, b.min().y),
                   larger(a.min().z, b.min().z)};
    return staticIndex_.CellOf(corner) == cell;
}

// Layer 2 with a dynamic solid gives 2 * 3 + 1 = 7; dividing by kKindCount gives the layer slot
// back, the remainder the kind. A trigger counts as one whatever its body, and a solid without a
// body as dynamic.
int BroadPhase::GroupOf(const ColliderSlot& s) {
    int kind = s.isTrigger                       ? kTrigger
               : (s.body && s.body->isKinematic) ? kKinematicSolid
                                                 : kDynamicSolid;
    return LayerSlotOf(s.layer) * kKindCount + kind;
}

bool BroadPhase::KindsMeet(Search search, int kindA, int kindB) {
    if (search == kTriggerSearch) return kindA == kTrigger || kindB == kTrigger;
    return kindA != kTrigger && kindB != kTrigger &&
           !(kindA == kKinematicSolid && kindB == kKinematicSolid);
}

// Lets a mover skip the static grid altogether: a solid has business there only if a static
// trigger sits on a layer it meets.
bool BroadPhase::MeetsStatic(const ColliderSlot& a) const {
    uint64_t meets = meets_[LayerSlotOf(a.layer)];
    uint64_t reachable =
        a.isTrigger ? staticSolidLayers_ | staticTriggerLayers_ : staticTriggerLayers_;
    return (meets & reachable) != 0;
}

void BroadPhase::RefreshStatic(std::vector<ColliderSlot>& slots) {
    for (const ColliderSlot& s : slots) {
        if (staticDirty_) break;
        bool wanted = s.id != 0 && s.valid && s.isStatic;
        // Compares with what the last build recorded in the slot, so moves, layer changes and
        // trigger flips are noticed without the caller reporting them.
        if (wanted != s.inStaticIndex ||
            (wanted && (!(s.indexedBounds == s.shape.bounds) || s.staticTag != StaticTagOf(s)))) {
            staticDirty_ = true;
        }
    }
    if (!staticDirty_) return;
    staticDirty_ = false;
    ++staticGeneration_;
    staticIndex_.Clear();
    staticSlots_.clear();
    staticLarge_.clear();
    staticSolidLayers_ = staticTriggerLayers_ = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        ColliderSlot& s = slots[i];
        s.inStaticIndex = s.id != 0 && s.valid && s.isStatic;
        if (!s.inStaticIndex) continue;
        int index = static_cast<int>(i);
        s.indexedBounds = s.shape.bounds;
        s.staticTag = StaticTagOf(s);
        (s.isTrigger ? staticTriggerLayers_ : staticSolidLayers_) |= uint64_t{1}
                                                                     << LayerSlotOf(s.layer);
        staticSlots_.push_back(index);
        // A collider the grid refuses is kept in staticLarge_ and tested directly; staticSlots_
        // holds it too, for large movers that walk the whole list instead of cells.
        s.large = !staticIndex_.Insert(index, s.shape.bounds, s.staticTag);
        if (s.large) staticLarge_.push_back(index);
    }
    staticIndex_.Build();
}

void BroadPhase::RebuildMoving(std::vector<ColliderSlot>& slots, const LayerMatrix& layers) {
    movingSlots_.clear();
    movingLarge_.clear();
    groupSize_.fill(0);
    std::array<int, kGroupCount + 1> fitting{};  // members that fit the grid, per group
    for (size_t i = 0; i < slots.size(); ++i) {
        ColliderSlot& s = slots[i];
        if (s.id == 0 || !s.valid || s.isStatic) {
            s.group = -1;
            continue;
        }
        int index = static_cast<int>(i);
        s.group = static_cast<int16_t>(GroupOf(s));
        s.large = staticIndex_.RangeOf(s.shape.bounds).count() > SpatialHash::kMaxCellsPerItem;
        movingSlots_.push_back(index);
        ++groupSize_[s.group];
        if (s.large) {
            movingLarge_.push_back(index);
        } else {
            ++fitting[s.group + 1];
        }
    }
    // Counting sort of the fitting members by group, slot order kept within each.
    for (int g = 0; g < kGroupCount; ++g) fitting[g + 1] += fitting[g];
    // Copied before the members are placed, since placing advances fitting as write positions.
    // Groups of 2, 0 and 3 members give starts 0, 2, 2 and end 5.
    memberStart_ = fitting;
    size_t fit = static_cast<size_t>(fitting[kGroupCount]);
    if (members_.capacity() < fit) members_.reserve(fit + fit / 2);
    members_.resize(fit);
    for (int index : movingSlots_) {
        const ColliderSlot& s = SlotAt(slots, index);
        if (!s.large) members_[fitting[s.group]++] = index;
    }
    // Needs the group sizes counted above, and decides which grids the loop below fills. A grid
    // left unfilled keeps old entries, but no plan leads to it.
    PlanSearches(layers);
    for (int g : activeGroups_) {
        if ((gridded_[kTriggerSearch][g] || gridded_[kContactSearch][g]) && isGridded(g)) {
            GridGroup(g, slots);
        }
    }
}

// Groups too small for a grid need nothing here, as their members are tested by the bounds in the
// slots.
void BroadPhase::RefreshMovedForTriggers(std::vector<ColliderSlot>& slots) {
    for (int g : activeGroups_) {
        if (gridded_[kTriggerSearch][g] && isGridded(g)) GridGroup(g, slots);
    }
}

void BroadPhase::PlanSearches(const LayerMatrix& layers) {
    for (int l = 0; l < kLayerSlots; ++l) {
        uint64_t mask = 0;
        int layer = l < Layers::kCount ? l : -1;
        for (int o = 0; o < kLayerSlots; ++o) {
            // One bit per layer slot, so there can be no more than 64 of them.
            if (!layers.Ignores(layer, o < Layers::kCount ? o : -1)) mask |= uint64_t{1} << o;
        }
        meets_[l] = mask;
    }
    activeGroups_.clear();
    for (int g = 0; g < kGroupCount; ++g) {
        if (groupSize_[g] > 0) activeGroups_.push_back(g);
    }
    plans_.clear();
    for (int search = 0; search < kSearchCount; ++search) {
        auto& start = planStart_[search];
        auto& gridded = gridded_[search];
        gridded.fill(false);
        start.fill(0);
        // Of two groups that meet, the larger looks its members up in the grid of the smaller:
        // fewer entries to grid, and a pile of the larger one is never scanned from outside.
        auto looksIn = [&](int g, int h) {
            if (!KindsMeet(static_cast<Search>(search), g % kKindCount, h % kKindCount)) {
                return false;
            }
            if (!(meets_[g / kKindCount] & (uint64_t{1} << (h / kKindCount)))) return false;
            if (g == h) return true;
            // Groups of 10 and 3 members: the 10 look in the grid of the 3, not the reverse. Equal
            // sizes go by group number, so a pair of groups is not searched from both sides.
            return groupSize_[g] > groupSize_[h] || (groupSize_[g] == groupSize_[h] && g < h);
        };
        int filled = 0;
        for (int g = 0; g < kGroupCount; ++g) {
            // Set for empty groups too, so that their range of plans comes out empty.
            start[g] = filled;
            if (groupSize_[g] == 0) continue;
            for (int h : activeGroups_) {
                if (!looksIn(g, h)) continue;
                // Stored in a byte, so group numbers must stay below 256.
                plans_.push_back(static_cast<uint8_t>(h));
                gridded[h] = true;
                ++filled;
            }
        }
        start[kGroupCount] = filled;
        // Plans of this search follow those of the one before in the same list.
        int offset = static_cast<int>(plans_.size()) - filled;
        // With 5 trigger plans and 4 contact plans, the contact offset is 9 - 4 = 5, and its
        // starts of 0 to 4 become 5 to 9.
        for (int& s : start) s += offset;
    }
}

void BroadPhase::GridGroup(int group, std::vector<ColliderSlot>& slots) {
    SpatialHash& index = groupIndex_[group];
    index.Clear();
    // Members go in in slot order, which the search of a group among itself relies on.
    for (int i = memberStart_[group]; i < memberStart_[group + 1]; ++i) {
        int slot = members_[i];
        ORVO_ASSERT(slot >= 0 && static_cast<size_t>(slot) < slots.size(),
                    "a group member outside the slots the broad phase was built from");
        ColliderSlot& s = slots[slot];
        // Already in movingLarge_; listing it again would report its pairs twice.
        if (s.large) continue;
        // Moved since it was sorted, it may now cover too many cells: it joins the large ones.
        if (!index.Insert(slot, s.shape.bounds)) {
            s.large = true;
            movingLarge_.push_back(slot);
        }
    }
    index.Build();
}

}  // namespace orvo

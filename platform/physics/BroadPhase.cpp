#include "platform/physics/BroadPhase.h"

#include <cmath>

namespace orvo {

void BroadPhase::SetCellSize(float size) {
    staticIndex_.SetCellSize(size);
    movingIndex_.SetCellSize(size);
    staticDirty_ = true;
}

void BroadPhase::Clear() {
    staticIndex_.Clear();
    staticIndex_.Build();
    movingIndex_.Clear();
    movingIndex_.Build();
    staticSlots_.clear();
    staticLarge_.clear();
    movingSlots_.clear();
    movingLarge_.clear();
    staticDirty_ = true;
}

bool BroadPhase::OwnsPair(SpatialHash::Cell cell, const Bounds& a, const Bounds& b) const {
    auto larger = [](float p, float q) { return p > q ? p : q; };
    Vector3 corner{larger(a.min().x, b.min().x), larger(a.min().y, b.min().y),
                   larger(a.min().z, b.min().z)};
    return movingIndex_.CellOf(corner) == cell;
}

void BroadPhase::RefreshStatic(std::vector<ColliderSlot>& slots) {
    for (const ColliderSlot& s : slots) {
        if (staticDirty_) break;
        bool wanted = s.id != 0 && s.valid && s.isStatic;
        if (wanted != s.inStaticIndex || (wanted && !(s.indexedBounds == s.shape.bounds))) {
            staticDirty_ = true;
        }
    }
    if (!staticDirty_) return;
    staticDirty_ = false;
    staticIndex_.Clear();
    staticSlots_.clear();
    staticLarge_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        ColliderSlot& s = slots[i];
        s.inStaticIndex = s.id != 0 && s.valid && s.isStatic;
        if (!s.inStaticIndex) continue;
        int index = static_cast<int>(i);
        s.indexedBounds = s.shape.bounds;
        staticSlots_.push_back(index);
        s.large = !staticIndex_.Insert(index, s.shape.bounds);
        if (s.large) staticLarge_.push_back(index);
    }
    staticIndex_.Build();
}

void BroadPhase::RebuildMoving(std::vector<ColliderSlot>& slots) {
    movingIndex_.Clear();
    movingSlots_.clear();
    movingLarge_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        ColliderSlot& s = slots[i];
        if (s.id == 0 || !s.valid || s.isStatic) continue;
        int index = static_cast<int>(i);
        movingSlots_.push_back(index);
        s.large = !movingIndex_.Insert(index, s.shape.bounds);
        if (s.large) movingLarge_.push_back(index);
    }
    movingIndex_.Build();
}

}  // namespace orvo

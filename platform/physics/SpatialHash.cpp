#include "platform/physics/SpatialHash.h"

#include <cmath>

namespace orvo {

void SpatialHash::SetCellSize(float size) {
    cellSize_ = std::isfinite(size) && size > 0.01f ? size : 4.0f;
    inverseCellSize_ = 1.0f / cellSize_;
    layerOffset_ = cellSize_ * 0.25f;
}

void SpatialHash::Clear() {
    items_.clear();
    entries_.clear();
}

bool SpatialHash::Insert(int item, const Bounds& bounds, uint32_t tag) {
    CellRange range = RangeOf(bounds);
    if (range.count() > kMaxCellsPerItem) return false;
    items_.push_back({item, tag, range, bounds});
    return true;
}

void SpatialHash::Build() {
    size_t total = 0;
    for (const Item& it : items_) total += static_cast<size_t>(it.range.count());
    size_t tableSize = 64;
    while (tableSize < total * 2) tableSize *= 2;
    bucketMask_ = tableSize - 1;
    // Counting sort by bucket. Counts go two places up so that, after the running sum, a
    // forward fill leaves bucketStart_[b] .. bucketStart_[b + 1] spanning bucket b.
    // Grow with headroom: the count of covered cells wanders from step to step, and each new
    // high would otherwise cost an allocation.
    if (entries_.capacity() < total) entries_.reserve(total + total / 2);
    if (bucketStart_.capacity() < tableSize + 2) bucketStart_.reserve(tableSize * 2 + 2);
    bucketStart_.assign(tableSize + 2, 0);
    entries_.resize(total);
    auto forEachCell = [](const CellRange& r, auto&& fn) {
        for (int x = r.min.x; x <= r.max.x; ++x) {
            for (int y = r.min.y; y <= r.max.y; ++y) {
                for (int z = r.min.z; z <= r.max.z; ++z) fn(Cell{x, y, z});
            }
        }
    };
    for (const Item& it : items_) {
        forEachCell(it.range, [&](Cell c) { ++bucketStart_[BucketOf(KeyOf(c)) + 2]; });
    }
    for (size_t b = 2; b < tableSize + 2; ++b) bucketStart_[b] += bucketStart_[b - 1];
    for (const Item& it : items_) {
        forEachCell(it.range, [&](Cell c) {
            uint64_t key = KeyOf(c);
            entries_[bucketStart_[BucketOf(key) + 1]++] = {key, it.item, it.tag, it.bounds};
        });
    }
}

}  // namespace orvo

#include "platform/physics/SpatialHash.h"

#include <algorithm>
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

int64_t SpatialHash::MostCellsFor(const Bounds& b) const {
    // Bounds of size s along an axis cover at most floor(s / cell) + 2 cells along it.
    auto along = [this](float size) {
        const float cells = size * inverseCellSize_;
        return cells < static_cast<float>(kMaxCellsPerItem) ? static_cast<int64_t>(cells) + 2
                                                            : kMaxCellsPerItem;
    };
    const Vector3 size = b.size();
    return std::min(kMaxCellsPerItem, along(size.x) * along(size.y) * along(size.z));
}

bool SpatialHash::Insert(int item, const Bounds& bounds, uint32_t tag) {
    CellRange range = RangeOf(bounds);
    if (range.count() > kMaxCellsPerItem) return false;
    items_.push_back({item, tag, range, bounds});
    return true;
}

void SpatialHash::Build(bool withTrees) {
    size_t total = 0;
    for (const Item& it : items_) total += static_cast<size_t>(it.range.count());
    size_t tableSize = 64;
    while (tableSize < total * 2) tableSize *= 2;
    bucketMask_ = tableSize - 1;
    // Counting sort by bucket. Counts go two places up so that, after the running sum, a
    // forward fill leaves bucketStart_[b] .. bucketStart_[b + 1] spanning bucket b.
    // The count of covered cells wanders from step to step as items cross cell edges, and each
    // new high would cost an allocation: at a new high of items, or when the storage falls
    // short, it is sized for the most cells the items could cover wherever they lie.
    if (items_.size() > sizedForItems_ || entries_.capacity() < total) {
        sizedForItems_ = std::max(sizedForItems_, items_.size());
        size_t most = 0;
        for (const Item& it : items_) {
            most += static_cast<size_t>(std::max(it.range.count(), MostCellsFor(it.bounds)));
        }
        if (entries_.capacity() < most) entries_.reserve(most + most / 2);
        size_t mostTable = tableSize;
        while (mostTable < most * 2) mostTable *= 2;
        if (bucketStart_.capacity() < mostTable + 2) bucketStart_.reserve(mostTable * 2 + 2);
    }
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
    withTrees_ = withTrees;
    if (withTrees) PrepareTrees();
}

void SpatialHash::PrepareTrees() {
    trees_.Clear();
    trees_.Reserve(entries_.capacity());
    if (found_.capacity() < entries_.capacity()) found_.reserve(entries_.capacity());
    if (bucketTree_.capacity() < bucketStart_.capacity()) {
        bucketTree_.reserve(bucketStart_.capacity());
    }
    // Trees of earlier builds are told apart by their build count, so that nothing needs
    // clearing here; a count that wraps round starts the table afresh.
    if (++builds_ == 0) {
        bucketTree_.clear();
        builds_ = 1;
    }
    if (bucketTree_.size() < bucketMask_ + 1) bucketTree_.resize(bucketMask_ + 1, {-1, 0});
}

const std::vector<uint32_t>& SpatialHash::FindInTree(size_t bucket, const Bounds& b,
                                                     uint64_t& tested) const {
    BucketTree& tree = bucketTree_[bucket];
    if (tree.build != builds_) {
        for (uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
            trees_.Add(i, entries_[i].bounds);
        }
        tree = {trees_.Finish(), builds_};
    }
    trees_.Query(tree.root, b, tested, found_);
    return found_;
}

}  // namespace orvo

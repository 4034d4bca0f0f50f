#include "platform/physics/SpatialHash.h"

#include <cmath>

namespace orvo {

namespace {

// Cell coordinates are clamped so that far-away (but finite) positions still pack into a key.
constexpr int kCoordinateLimit = (1 << 20) - 1;

int CellCoordinate(float v, float inverseSize) {
    float c = std::floor(v * inverseSize);
    if (!(c > -kCoordinateLimit)) return -kCoordinateLimit;
    if (c > kCoordinateLimit) return kCoordinateLimit;
    return static_cast<int>(c);
}

uint64_t Mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

}  // namespace

void SpatialHash::SetCellSize(float size) {
    cellSize_ = std::isfinite(size) && size > 0.01f ? size : 4.0f;
    inverseCellSize_ = 1.0f / cellSize_;
}

void SpatialHash::Clear() {
    items_.clear();
    entries_.clear();
}

SpatialHash::Cell SpatialHash::CellOf(Vector3 p) const {
    return {CellCoordinate(p.x, inverseCellSize_), CellCoordinate(p.y, inverseCellSize_),
            CellCoordinate(p.z, inverseCellSize_)};
}

bool SpatialHash::Insert(int item, const Bounds& bounds) {
    CellRange range = RangeOf(bounds);
    if (range.count() > kMaxCellsPerItem) return false;
    items_.push_back({item, range});
    return true;
}

uint64_t SpatialHash::KeyOf(Cell c) {
    auto part = [](int v) { return static_cast<uint64_t>(v + kCoordinateLimit + 1) & 0x1FFFFF; };
    return (part(c.x) << 42) | (part(c.y) << 21) | part(c.z);
}

size_t SpatialHash::BucketOf(uint64_t key) const {
    return Mix(key) & bucketMask_;
}

void SpatialHash::Build() {
    size_t total = 0;
    for (const Item& it : items_) total += static_cast<size_t>(it.range.count());
    size_t tableSize = 64;
    while (tableSize < total * 2) tableSize *= 2;
    bucketMask_ = tableSize - 1;
    bucketStart_.assign(tableSize + 1, 0);
    entries_.resize(total);

    auto forEachCell = [](const CellRange& r, auto&& fn) {
        for (int x = r.min.x; x <= r.max.x; ++x) {
            for (int y = r.min.y; y <= r.max.y; ++y) {
                for (int z = r.min.z; z <= r.max.z; ++z) fn(Cell{x, y, z});
            }
        }
    };
    // Counting sort by bucket: count, turn counts into end offsets, then fill backwards.
    for (const Item& it : items_) {
        forEachCell(it.range, [&](Cell c) { ++bucketStart_[BucketOf(KeyOf(c)) + 1]; });
    }
    for (size_t b = 1; b <= tableSize; ++b) bucketStart_[b] += bucketStart_[b - 1];
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& it = items_[i];
        forEachCell(it.range, [&](Cell c) {
            uint64_t key = KeyOf(c);
            size_t bucket = BucketOf(key);
            // Offsets of bucket b end at bucketStart_[b + 1]; fill from there downwards.
            entries_[--bucketStart_[bucket + 1]] = {key, it.item};
        });
    }
    // After the backward fill bucketStart_[b + 1] points at the first entry of bucket b;
    // shift by one so that bucket b spans [bucketStart_[b], bucketStart_[b + 1]).
    for (size_t b = 0; b < tableSize; ++b) bucketStart_[b] = bucketStart_[b + 1];
    bucketStart_[tableSize] = static_cast<uint32_t>(total);
}

}  // namespace orvo

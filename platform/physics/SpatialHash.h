#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace orvo {

// A uniform grid of cubic cells, hashed into a flat table and rebuilt from scratch whenever its
// contents change: items are inserted with their bounds, then Build() sorts them by cell in two
// linear passes. Storage is kept between builds, so a rebuild of a similar set allocates nothing.
class SpatialHash {
  public:
    struct Cell {
        int x = 0, y = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellRange {
        Cell min, max;
        int64_t count() const {
            return int64_t{max.x - min.x + 1} * (max.y - min.y + 1) * (max.z - min.z + 1);
        }
    };
    // Items covering more cells than this are refused; callers keep them in a plain list.
    static constexpr int64_t kMaxCellsPerItem = 512;

    explicit SpatialHash(float cellSize = 4.0f) { SetCellSize(cellSize); }
    void SetCellSize(float size);
    float cellSize() const { return cellSize_; }

    void Clear();
    // False (and not inserted) when the bounds cover more than kMaxCellsPerItem cells.
    bool Insert(int item, const Bounds& bounds);
    void Build();
    size_t itemCount() const { return items_.size(); }

    Cell CellOf(Vector3 p) const;
    CellRange RangeOf(const Bounds& b) const { return {CellOf(b.min()), CellOf(b.max())}; }

    // Every item listed in the cell, once per time it was inserted there.
    template <class Fn>
    void ForEachInCell(Cell c, Fn&& fn) const {
        if (bucketStart_.empty()) return;
        uint64_t key = KeyOf(c);
        size_t bucket = BucketOf(key);
        for (uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
            if (entries_[i].key == key) fn(entries_[i].item);
        }
    }

  private:
    struct Item {
        int item;
        CellRange range;
    };
    struct Entry {
        uint64_t key;
        int item;
    };
    static uint64_t KeyOf(Cell c);
    size_t BucketOf(uint64_t key) const;

    float cellSize_ = 4.0f;
    float inverseCellSize_ = 0.25f;
    std::vector<Item> items_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> bucketStart_;  // table size + 1 offsets into entries_
    size_t bucketMask_ = 0;
};

}  // namespace orvo

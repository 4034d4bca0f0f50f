#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/BoundsTree.h"

namespace orvo {

// A uniform grid of cubic cells, hashed into a flat table and rebuilt from scratch whenever its
// contents change: items are inserted with their bounds, then Build() sorts them by cell in two
// linear passes. Storage is kept between builds, so a rebuild of a similar set allocates nothing.
// A grid that others look boxes up in may also keep a bounding-box tree over each crowded
// cell, so that a box looked up in a crowded cell costs about what it finds there.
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
    // Table buckets holding more entries than this are crowded: they get a tree. Where most of
    // a crowded cell touches the lookup (the game's own crowd among its weapons), the tree
    // costs about what the scan did; where little does (a pile inside a ring of them), far less.
    static constexpr uint32_t kCrowdedBucket = 16;

    explicit SpatialHash(float cellSize = 4.0f) { SetCellSize(cellSize); }
    void SetCellSize(float size);
    float cellSize() const { return cellSize_; }

    void Clear();
    // False (and not inserted) when the bounds cover more than kMaxCellsPerItem cells. The tag
    // is handed back with the item, so that a scan can sort out entries without a lookup.
    bool Insert(int item, const Bounds& bounds, uint32_t tag = 0);
    // With `withTrees`, crowded cells get the tree that ForEachTouching searches.
    void Build(bool withTrees = false);
    size_t itemCount() const { return items_.size(); }

    // Layers of cells start a quarter of a cell below each multiple of the cell size. Floors
    // mostly lie at height 0, and a body standing on one (its bounds a hair below the floor's
    // top) then lies in one layer of cells rather than two.
    Cell CellOf(Vector3 p) const {
        return {Coordinate(p.x), Coordinate(p.y + layerOffset_), Coordinate(p.z)};
    }
    CellRange RangeOf(const Bounds& b) const { return {CellOf(b.min()), CellOf(b.max())}; }

    // Every item listed in the cell with the bounds and tag it was inserted with, once per
    // insertion, in the order of insertion.
    template <class Fn>
    void ForEachInCell(Cell c, Fn&& fn) const {
        if (bucketStart_.empty()) return;
        uint64_t key = KeyOf(c);
        size_t bucket = BucketOf(key);
        for (uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
            const Entry& e = entries_[i];
            if (e.key == key) fn(e.item, e.bounds, e.tag);
        }
    }

    // Every item listed in the cell whose bounds touch `b`, with those bounds, in the order of
    // insertion: ForEachInCell with the bounds test done. Each bounds test counts one in
    // `tested`.
    template <class Fn>
    void ForEachTouching(Cell c, const Bounds& b, uint64_t& tested, Fn&& fn) const {
        if (bucketStart_.empty()) return;
        const uint64_t key = KeyOf(c);
        const size_t bucket = BucketOf(key);
        const uint32_t begin = bucketStart_[bucket], end = bucketStart_[bucket + 1];
        if (withTrees_ && end - begin > kCrowdedBucket) {
            // The tree names entries by their index, which keeps the order of insertion.
            for (uint32_t i : FindInTree(bucket, b, tested)) {
                const Entry& e = entries_[i];
                if (e.key == key) fn(e.item, e.bounds);
            }
            return;
        }
        for (uint32_t i = begin; i < end; ++i) {
            const Entry& e = entries_[i];
            if (e.key != key) continue;
            ++tested;
            if (e.bounds.Intersects(b)) fn(e.item, e.bounds);
        }
    }

    // Every two entries that share a cell, once per cell they share, the one inserted first
    // first, with that cell: a grid's search for the pairs among its own items, cell by cell.
    template <class Fn>
    void ForEachPairInCells(Fn&& fn) const {
        for (size_t bucket = 0; bucket + 2 < bucketStart_.size(); ++bucket) {
            const uint32_t end = bucketStart_[bucket + 1];
            for (uint32_t i = bucketStart_[bucket]; i < end; ++i) {
                const Entry& e = entries_[i];
                const Cell cell = CellOfKey(e.key);
                for (uint32_t j = i + 1; j < end; ++j) {
                    const Entry& f = entries_[j];
                    if (f.key == e.key) fn(cell, e.item, e.bounds, f.item, f.bounds);
                }
            }
        }
    }

  private:
    // Cell coordinates are clamped so that far-away (but finite) positions still pack into a key.
    static constexpr int kCoordinateLimit = (1 << 20) - 1;
    // The cell of a coordinate, without a library call: clamped to the key range (NaN goes to
    // the lower end), then shifted positive so that truncation rounds down. Near a cell edge the
    // float addition may round either way; what matters is that the mapping never decreases, so
    // a point inside a box always falls in a cell of the box's range.
    int Coordinate(float v) const {
        constexpr float kLimit = static_cast<float>(kCoordinateLimit);
        constexpr float kShift = static_cast<float>(1 << 21);
        float scaled = v * inverseCellSize_;
        scaled = scaled > -kLimit ? scaled : -kLimit;
        scaled = scaled < kLimit ? scaled : kLimit;
        return static_cast<int>(scaled + kShift) - (1 << 21);
    }

    struct Item {
        int item;
        uint32_t tag;
        CellRange range;
        Bounds bounds;
    };
    // The bounds travel with the entry so that a cell is scanned without touching the items.
    struct Entry {
        uint64_t key;
        int item;
        uint32_t tag;
        Bounds bounds;
    };
    static uint64_t KeyOf(Cell c) {
        auto part = [](int v) {
            return static_cast<uint64_t>(v + kCoordinateLimit + 1) & 0x1FFFFFu;
        };
        return (part(c.x) << 42) | (part(c.y) << 21) | part(c.z);
    }
    static Cell CellOfKey(uint64_t key) {
        auto part = [key](int shift) {
            return static_cast<int>((key >> shift) & 0x1FFFFFu) - (kCoordinateLimit + 1);
        };
        return {part(42), part(21), part(0)};
    }
    size_t BucketOf(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        key *= 0xc4ceb9fe1a85ec53ULL;
        key ^= key >> 33;
        return static_cast<size_t>(key) & bucketMask_;
    }

    // The most cells bounds of this size can cover, wherever they lie.
    int64_t MostCellsFor(const Bounds& b) const;
    void PrepareTrees();
    // The entries of a crowded bucket whose bounds touch `b`, ascending, from the bucket's
    // tree. The tree is built at the first lookup that reaches the bucket after a Build, so
    // that crowded cells no lookup reaches cost nothing.
    const std::vector<uint32_t>& FindInTree(size_t bucket, const Bounds& b, uint64_t& tested) const;

    float cellSize_ = 4.0f;
    float inverseCellSize_ = 0.25f;
    float layerOffset_ = 1.0f;
    std::vector<Item> items_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> bucketStart_;  // table size + 1 offsets into entries_
    size_t bucketMask_ = 0;
    // The most items the storage was sized for, wherever they move: a set that only moves
    // never grows the storage.
    size_t sizedForItems_ = 0;
    bool withTrees_ = false;
    // Built during lookups, which leave the grid itself as it is.
    mutable BoundsTree trees_;
    // A crowded bucket's tree root, valid while `build` is the count of builds so far.
    struct BucketTree {
        int root;
        uint32_t build;
    };
    mutable std::vector<BucketTree> bucketTree_;
    uint32_t builds_ = 0;
    mutable std::vector<uint32_t> found_;  // a tree lookup's answer, read before the next one
};

}  // namespace orvo

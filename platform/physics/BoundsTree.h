#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Bounds.h"

namespace orvo {

// Bounding-box trees over small sets of boxes, rebuilt from scratch: boxes are added under an
// id, then Finish() builds a tree over those added since the last Finish() and hands back its
// root. Many trees share the storage, which is kept between rebuilds, so a rebuild of a similar
// set allocates nothing. A query visits only the branches whose boxes touch it, so its cost
// follows the boxes it finds rather than all the boxes there are.
class BoundsTree {
  public:
    void Clear();
    // Room for this many boxes in all trees together.
    void Reserve(size_t boxes);
    void Add(uint32_t id, const Bounds& bounds) { boxes_.push_back({bounds, id}); }
    // Builds a tree over the boxes added since the last call; returns its root.
    int Finish();

    // The ids of the boxes in the tree under `root` that touch `b`, in ascending order, into
    // `out` (emptied first). Every box and branch looked at counts one in `tested`.
    void Query(int root, const Bounds& b, uint64_t& tested, std::vector<uint32_t>& out) const;

  private:
    static constexpr uint32_t kLeafBoxes = 4;
    struct Box {
        Bounds bounds;
        uint32_t id;
    };
    // A leaf holds boxes_[first, first + count); a branch has count 0, its first child right
    // after it and its second at `first`.
    struct Node {
        Bounds bounds;
        uint32_t first;
        uint32_t count;
    };
    int Build(uint32_t begin, uint32_t end, int depth);

    std::vector<Box> boxes_;
    std::vector<Node> nodes_;
    uint32_t built_ = 0;  // boxes already in a tree
};

}  // namespace orvo

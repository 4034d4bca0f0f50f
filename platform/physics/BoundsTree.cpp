#include "platform/physics/BoundsTree.h"

#include <algorithm>

namespace orvo {

namespace {
// Splits halve the boxes, so a tree is never deeper than this for any count that fits in
// memory; the limit only guards the query's fixed stack.
constexpr int kMaxDepth = 48;
}  // namespace

void BoundsTree::Clear() {
    boxes_.clear();
    nodes_.clear();
    built_ = 0;
}

void BoundsTree::Reserve(size_t boxes) {
    if (boxes_.capacity() < boxes) boxes_.reserve(boxes);
    // A tree of n boxes in leaves of at least half kLeafBoxes has fewer than n nodes.
    if (nodes_.capacity() < boxes) nodes_.reserve(boxes);
}

int BoundsTree::Finish() {
    const uint32_t begin = built_;
    built_ = static_cast<uint32_t>(boxes_.size());
    return Build(begin, built_, 0);
}

int BoundsTree::Build(uint32_t begin, uint32_t end, int depth) {
    const int node = static_cast<int>(nodes_.size());
    Bounds all = boxes_[begin].bounds;
    for (uint32_t i = begin + 1; i < end; ++i) all.Encapsulate(boxes_[i].bounds);
    nodes_.push_back({all, begin, end - begin});
    if (end - begin <= kLeafBoxes || depth >= kMaxDepth) return node;
    // Halve along the longest side, by the boxes' centres (their corners added up).
    const Vector3 size = all.size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    auto centre = [axis](const Box& box) {
        const Vector3 low = box.bounds.min(), high = box.bounds.max();
        return axis == 0 ? low.x + high.x : axis == 1 ? low.y + high.y : low.z + high.z;
    };
    const uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(boxes_.begin() + begin, boxes_.begin() + middle, boxes_.begin() + end,
                     [&](const Box& p, const Box& q) { return centre(p) < centre(q); });
    Build(begin, middle, depth + 1);
    const int second = Build(middle, end, depth + 1);
    nodes_[node].first = static_cast<uint32_t>(second);
    nodes_[node].count = 0;
    return node;
}

void BoundsTree::Query(int root, const Bounds& b, uint64_t& tested,
                       std::vector<uint32_t>& out) const {
    out.clear();
    ++tested;
    if (!nodes_[root].bounds.Intersects(b)) return;
    // Only branches that touch `b` go on the stack: children are tested before they are put
    // there, which spares the stack the many that do not.
    int stack[kMaxDepth + 2];
    int top = 0;
    stack[top++] = root;
    while (top > 0) {
        const int index = stack[--top];
        const Node& node = nodes_[index];
        if (node.count == 0) {
            tested += 2;
            if (nodes_[node.first].bounds.Intersects(b))
                stack[top++] = static_cast<int>(node.first);
            if (nodes_[index + 1].bounds.Intersects(b)) stack[top++] = index + 1;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            ++tested;
            if (boxes_[i].bounds.Intersects(b)) out.push_back(boxes_[i].id);
        }
    }
    // Few are found as a rule: an insertion sort beats the general one there.
    if (out.size() <= 16) {
        for (size_t i = 1; i < out.size(); ++i) {
            const uint32_t id = out[i];
            size_t j = i;
            for (; j > 0 && out[j - 1] > id; --j) out[j] = out[j - 1];
            out[j] = id;
        }
    } else {
        std::sort(out.begin(), out.end());
    }
}

}  // namespace orvo

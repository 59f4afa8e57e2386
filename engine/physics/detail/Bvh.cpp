/*
 * Builds the tree top-down by reordering item indexes, never the boxes, until each leaf owns one
 * contiguous run of _items. Build sets up the identity order and the root. BuildNode then fills
 * the node at a given index and calls itself on both halves.
 */
#include "engine/physics/detail/Bvh.h"

#include <algorithm>
#include <numeric>

namespace Engine::Detail {

void Bvh::Build(const std::vector<Bounds>& boxes) {
    _nodes.clear();
    _items.resize(boxes.size());
    std::iota(_items.begin(), _items.end(), 0);
    if (boxes.empty()) return;
    // An estimate, not a bound: 20 boxes reserve 12 nodes but make 15.
    _nodes.reserve(boxes.size() * 2 / LeafSize + 2);
    _nodes.push_back({});
    BuildNode(boxes, 0, 0, static_cast<int>(boxes.size()));
}

void Bvh::BuildNode(const std::vector<Bounds>& boxes, int index, int first, int count) {
    // The first item seeds both boxes, so count must be at least 1.
    Bounds box = boxes[_items[first]];
    Bounds centres{box.center(), box.center()};
    for (int i = first; i < first + count; ++i) {
        const Bounds& b = boxes[_items[i]];
        box.min = glm::min(box.min, b.min);
        box.max = glm::max(box.max, b.max);
        centres.min = glm::min(centres.min, b.center());
        centres.max = glm::max(centres.max, b.center());
    }
    _nodes[index].box = box;
    if (count <= LeafSize) {
        _nodes[index].first = first;
        _nodes[index].count = count;
        return;
    }
    // Split at the median centre along the axis where the centres spread most; the halves stay
    // balanced, so the depth is about log2(n / LeafSize).
    const Vector3 spread = centres.size();
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const int half = count / 2;
    std::nth_element(_items.begin() + first, _items.begin() + first + half, _items.begin() + first + count,
                     [&](int a, int b) { return boxes[a].center()[axis] < boxes[b].center()[axis]; });
    // Both children are appended before either recursion, because queries expect the second at
    // left + 1. Nodes are reached by index, since push_back may move them.
    const int left = static_cast<int>(_nodes.size());
    _nodes[index].left = left;
    _nodes.push_back({});
    _nodes.push_back({});
    BuildNode(boxes, left, first, half);
    BuildNode(boxes, left + 1, first + half, count - half);
}

} // namespace Engine::Detail

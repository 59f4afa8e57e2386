#pragma once
// A bounding-volume tree over the colliders' world boxes, rebuilt at each physics sync, so that
// a ray or a sphere looks at a handful of colliders instead of all of them.
#include "engine/physics/detail/Geometry.h"

#include <vector>

namespace Engine::Detail {

class Bvh {
public:
    void Build(const std::vector<Bounds>& boxes);
    // Calls visit(index) for every item whose box overlaps `box`.
    template <class Visit> void QueryBox(const Bounds& box, Visit&& visit) const;
    // Calls visit(index) for every item whose box the ray enters before `maxDistance`, nearest
    // boxes first; visit returns the new (possibly shorter) limit.
    template <class Visit> void QueryRay(const Ray& ray, float maxDistance, Visit&& visit) const;
    // Calls visit(index) for every item whose box is within the sphere.
    template <class Visit> void QuerySphere(const Vector3& center, float radius, Visit&& visit) const;

private:
    struct Node {
        Bounds box;
        int left = -1; // inner node: children left and left + 1
        int first = 0; // leaf: items [first, first + count)
        int count = 0;
    };
    void BuildNode(const std::vector<Bounds>& boxes, int index, int first, int count);
    static constexpr int LeafSize = 4;
    static constexpr int MaxDepth = 64;
    std::vector<Node> _nodes;
    std::vector<int> _items;
};

template <class Visit> void Bvh::QueryBox(const Bounds& box, Visit&& visit) const {
    if (_nodes.empty()) return;
    int stack[MaxDepth];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = _nodes[stack[--top]];
        if (!AabbOverlap(node.box, box)) continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                visit(_items[i]);
            continue;
        }
        stack[top++] = node.left;
        stack[top++] = node.left + 1;
    }
}

template <class Visit> void Bvh::QuerySphere(const Vector3& center, float radius, Visit&& visit) const {
    if (_nodes.empty()) return;
    const float r2 = radius * radius;
    int stack[MaxDepth];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = _nodes[stack[--top]];
        if (SqDistancePointAabb(node.box, center) > r2) continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                visit(_items[i]);
            continue;
        }
        stack[top++] = node.left;
        stack[top++] = node.left + 1;
    }
}

template <class Visit> void Bvh::QueryRay(const Ray& ray, float maxDistance, Visit&& visit) const {
    if (_nodes.empty()) return;
    const Vector3 invDir = 1.0f / ray.direction;
    struct Pending {
        int node;
        float entry;
    };
    Pending stack[MaxDepth];
    int top = 0;
    float entry = 0;
    if (!RayAabb(_nodes[0].box, ray.origin, invDir, maxDistance, entry)) return;
    stack[top++] = {0, entry};
    while (top > 0) {
        const Pending p = stack[--top];
        if (p.entry > maxDistance) continue;
        const Node& node = _nodes[p.node];
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                maxDistance = visit(_items[i], maxDistance);
            continue;
        }
        float e0 = 0, e1 = 0;
        const bool h0 = RayAabb(_nodes[node.left].box, ray.origin, invDir, maxDistance, e0);
        const bool h1 = RayAabb(_nodes[node.left + 1].box, ray.origin, invDir, maxDistance, e1);
        // Push the farther child first so that the nearer one is looked at first.
        if (h0 && h1) {
            if (e0 <= e1) {
                stack[top++] = {node.left + 1, e1};
                stack[top++] = {node.left, e0};
            } else {
                stack[top++] = {node.left, e0};
                stack[top++] = {node.left + 1, e1};
            }
        } else if (h0) {
            stack[top++] = {node.left, e0};
        } else if (h1) {
            stack[top++] = {node.left + 1, e1};
        }
    }
}

} // namespace Engine::Detail

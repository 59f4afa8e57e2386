#pragma once
// An axis-aligned box: what colliders and meshes report as the space they take.
#include "engine/core/Math.h"

namespace Engine {

struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }
};

} // namespace Engine

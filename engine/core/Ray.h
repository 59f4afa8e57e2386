#pragma once
// A half-line in world space: where it starts and the unit direction it travels.
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(Vectors::Normalized(towards)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine

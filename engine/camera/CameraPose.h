#pragma once
// Where a camera stands, where it looks and how wide it sees: what a virtual camera asks for
// and what the camera brain hands to the render camera.
#include "engine/core/Math.h"

namespace Engine {

struct CameraPose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60; // vertical, degrees

    // From `a` at t = 0 to `b` at t = 1 (positions and views straight, rotations by the short way).
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

} // namespace Engine

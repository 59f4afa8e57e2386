/*
 * Mixes two poses after clamping t to [0, 1]: a field of view going from 60 to 40 is 55 at t =
 * 0.25.
 */
#include "engine/camera/CameraPose.h"

#include <algorithm>

namespace Engine {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.position + (b.position - a.position) * t, Quaternions::Slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

} // namespace Engine

#pragma once
// Helpers over 3-D vectors: ground-plane (x, z) and screen-plane (x, y) views.
#include "engine/core/Math.h"

#include <cmath>

namespace Selvane::Common::Extensions {

class Vector3Extension {
public:
    static Engine::Vector2 GetXZ(const Engine::Vector3& source) { return {source.x, source.z}; }
    static Engine::Vector3 GetX0Z(const Engine::Vector3& source) { return {source.x, 0.0f, source.z}; }
    static Engine::Vector3 GetXY0(const Engine::Vector3& source) { return {source.x, source.y, 0.0f}; }
    // Each component differs by at most sigma.
    static bool ApproxEq(const Engine::Vector3& a, const Engine::Vector3& b, float sigma) {
        return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma &&
               std::fabs(a.z - b.z) <= sigma;
    }
};

} // namespace Selvane::Common::Extensions

#pragma once
// Helpers over 2-D vectors.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <cmath>

namespace Selvane::Common::Extensions {

class Vector2Extension {
public:
    // Each component differs by at most sigma.
    static bool ApproxEq(const Engine::Vector2& a, const Engine::Vector2& b, float sigma) {
        return std::fabs(a.x - b.x) <= sigma && std::fabs(a.y - b.y) <= sigma;
    }
    // Uniform in [range.x, range.y].
    static float RandomInRange(const Engine::Vector2& range) {
        return Engine::Random::Range(range.x, range.y);
    }
};

} // namespace Selvane::Common::Extensions

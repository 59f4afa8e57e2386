#pragma once
// Random booleans.
#include "engine/core/Random.h"

#include <algorithm>

namespace Selvane::Common::Extensions {

class BoolExtension {
public:
    // True when a uniform draw in [0, 1] is at most the probability clamped to [0, 1] (so 1 is
    // always true, and 0 only when the draw is exactly 0).
    static bool RandomBool(float probability) {
        return Engine::Random::value() <= std::clamp(probability, 0.0f, 1.0f);
    }
};

} // namespace Selvane::Common::Extensions

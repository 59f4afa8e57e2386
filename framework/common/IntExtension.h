#pragma once
// Counting and random integers.
#include "engine/core/Random.h"

namespace Selvane::Common::Extensions {

class IntExtension {
public:
    // action(0), action(1), ... action(count - 1); nothing for count <= 0.
    template <class Action> static void Every(int count, Action action) {
        for (int i = 0; i < count; ++i)
            action(i);
    }
    // Uniform in [0, max], both ends included (max = INT_MAX included); 0 for max <= 0.
    static int RandomInRange(int max) { return Engine::Random::Range(-1, max) + 1; }
};

} // namespace Selvane::Common::Extensions

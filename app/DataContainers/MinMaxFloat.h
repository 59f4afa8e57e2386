#pragma once
// A float range set in content; where the game draws a value from it, both ends are included.
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::DataContainers {

struct MinMaxFloat {
    ENGINE_RECORD(MinMaxFloat)
public:
    static void Describe(Engine::TypeBuilder<MinMaxFloat>& type) {
        type.Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
    }

    float min = 0;
    float max = 0;
};

} // namespace Quarvin::Ostrand::DataContainers

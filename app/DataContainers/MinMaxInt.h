#pragma once
// An integer range set in content.
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::DataContainers {

struct MinMaxInt {
    ENGINE_RECORD(MinMaxInt)
public:
    static void Describe(Engine::TypeBuilder<MinMaxInt>& type) {
        type.Field("min", &MinMaxInt::min).Field("max", &MinMaxInt::max);
    }

    int min = 0;
    int max = 0;
};

} // namespace Quarvin::Ostrand::DataContainers

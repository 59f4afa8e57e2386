#pragma once
// A 3-D vector as content stores it: {"x": 1, "y": 2, "z": 3}.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace Selvane::Common::Misc {

class SerializableVector3 {
    ENGINE_RECORD(SerializableVector3)
public:
    static void Describe(Engine::TypeBuilder<SerializableVector3>& type) {
        type.Field("x", &SerializableVector3::x)
            .Field("y", &SerializableVector3::y)
            .Field("z", &SerializableVector3::z);
    }

    float x = 0;
    float y = 0;
    float z = 0;

    Engine::Vector3 ToVector3() const { return {x, y, z}; }
};

} // namespace Selvane::Common::Misc

#pragma once
// A 2-D vector as content stores it: {"x": 1, "y": 2}.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace Selvane::Common::Misc {

class SerializableVector2 {
    ENGINE_RECORD(SerializableVector2)
public:
    static void Describe(Engine::TypeBuilder<SerializableVector2>& type) {
        type.Field("x", &SerializableVector2::x).Field("y", &SerializableVector2::y);
    }

    float x = 0;
    float y = 0;

    Engine::Vector2 ToVector2() const { return {x, y}; }
};

} // namespace Selvane::Common::Misc

#pragma once
// One haptic pulse: a custom one (duration in ms, the vibrator's amplitude) or the default tick.
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::Configs {

struct VibrationParameters {
    ENGINE_RECORD(VibrationParameters)
public:
    static void Describe(Engine::TypeBuilder<VibrationParameters>& type) {
        type.Field("useCustom", &VibrationParameters::useCustom)
            .Field("duration", &VibrationParameters::duration)
            .Field("strength", &VibrationParameters::strength);
    }

    bool useCustom = false;
    int duration = 0; // milliseconds
    int strength = 0; // 1 to 255
};

} // namespace Quarvin::Ostrand::Configs

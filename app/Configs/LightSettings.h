#pragma once
// The directional light of a colour scheme: its colour, its rotation (Euler angles in degrees),
// its intensity and its bounce intensity.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::Configs {

struct LightSettings {
    ENGINE_RECORD(LightSettings)
public:
    static void Describe(Engine::TypeBuilder<LightSettings>& type) {
        type.Field("LightColor", &LightSettings::LightColor)
            .Field("LightAngle", &LightSettings::LightAngle)
            .Field("LightIntensity", &LightSettings::LightIntensity)
            .Field("LightIndirectMultiplier", &LightSettings::LightIndirectMultiplier);
    }

    Engine::Color LightColor = Engine::Color::White();
    Engine::Vector3 LightAngle{0};
    float LightIntensity = 1;
    float LightIndirectMultiplier = 1;
};

} // namespace Quarvin::Ostrand::Configs

#pragma once
// The fog of a colour scheme. A fog that would end before it starts is read as ending 0.01 past
// its start.
#include "engine/core/Math.h"
#include "engine/core/Types.h"
#include "engine/render/RenderSettings.h"

namespace Quarvin::Ostrand::Configs {

struct FogSettings {
    ENGINE_RECORD(FogSettings)
public:
    static void Describe(Engine::TypeBuilder<FogSettings>& type) {
        type.Field("Fog", &FogSettings::Fog)
            .Field("FogColor", &FogSettings::FogColor)
            .Field("FogMode", &FogSettings::FogMode)
            .Field("FogDensity", &FogSettings::FogDensity)
            .Field("FogStart", &FogSettings::FogStart)
            .Field("FogEnd", &FogSettings::FogEnd);
    }

    bool Fog = false;
    Engine::Color FogColor{0.5f, 0.5f, 0.5f, 1};
    Engine::FogMode FogMode = Engine::FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    float FogStart = 0;
    float FogEnd = 300;
};

} // namespace Quarvin::Ostrand::Configs

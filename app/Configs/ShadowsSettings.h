#pragma once
// The shadows of a colour scheme: the sun's shadow kind and strength, and the scene's shadow
// colour for baked lighting.
#include "engine/core/Math.h"
#include "engine/core/Types.h"
#include "engine/render/Light.h"

namespace Quarvin::Ostrand::Configs {

struct ShadowsSettings {
    ENGINE_RECORD(ShadowsSettings)
public:
    static void Describe(Engine::TypeBuilder<ShadowsSettings>& type) {
        type.Field("ShadowsType", &ShadowsSettings::ShadowsType)
            .Field("ShadowsColor", &ShadowsSettings::ShadowsColor)
            .Field("ShadowsStrength", &ShadowsSettings::ShadowsStrength);
    }

    Engine::LightShadows ShadowsType = Engine::LightShadows::Soft;
    Engine::Color ShadowsColor{0.42f, 0.478f, 0.627f, 1};
    float ShadowsStrength = 1;
};

} // namespace Quarvin::Ostrand::Configs

#pragma once
// The environment light of a colour scheme: the sky's material (none: the cameras' background)
// and the ambient intensity.
#include "engine/core/Types.h"
#include "engine/render/Material.h"

namespace Quarvin::Ostrand::Configs {

struct EnvironmentLightSettings {
    ENGINE_RECORD(EnvironmentLightSettings)
public:
    static void Describe(Engine::TypeBuilder<EnvironmentLightSettings>& type) {
        type.Field("SkyBoxMaterial", &EnvironmentLightSettings::SkyBoxMaterial)
            .Field("AmbientIntensity", &EnvironmentLightSettings::AmbientIntensity);
    }

    Engine::Ref<Engine::Material> SkyBoxMaterial;
    float AmbientIntensity = 1;
};

} // namespace Quarvin::Ostrand::Configs

#pragma once
// A scene's lighting environment as its file keeps it: ambient light, fog, sky and the height of
// the shadow plane. When it is enabled (as the scene loads) it sets RenderSettings to its values;
// changes made later through RenderSettings (a colour scheme) stand until it is enabled again.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

class SceneLighting final : public Behaviour {
    ENGINE_TYPE(SceneLighting, Behaviour)
public:
    // Sets RenderSettings to these values now.
    void Apply() const;

    static void Describe(TypeBuilder<SceneLighting>& type) {
        type.Field("ambientLight", &SceneLighting::_ambientLight)
            .Field("ambientIntensity", &SceneLighting::_ambientIntensity)
            .Field("ambientMode", &SceneLighting::_ambientMode)
            .Field("fog", &SceneLighting::_fog)
            .Field("fogColor", &SceneLighting::_fogColor)
            .Field("fogMode", &SceneLighting::_fogMode)
            .Field("fogDensity", &SceneLighting::_fogDensity)
            .Field("fogStartDistance", &SceneLighting::_fogStart)
            .Field("fogEndDistance", &SceneLighting::_fogEnd)
            .Field("skybox", &SceneLighting::_skybox)
            .Field("shadowPlaneHeight", &SceneLighting::_shadowPlaneHeight);
    }

protected:
    void OnEnable() override { Apply(); }

private:
    Color _ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    float _ambientIntensity = 1.0f;
    AmbientMode _ambientMode = AmbientMode::Flat;
    bool _fog = false;
    Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode _fogMode = FogMode::ExponentialSquared;
    float _fogDensity = 0.01f;
    float _fogStart = 0.0f;
    float _fogEnd = 300.0f;
    Ref<Material> _skybox;
    float _shadowPlaneHeight = 0.0f;
};

} // namespace Engine

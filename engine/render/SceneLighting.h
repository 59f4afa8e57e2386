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
    Color _ambientLight = DefaultLighting.ambientLight;
    float _ambientIntensity = DefaultLighting.ambientIntensity;
    AmbientMode _ambientMode = DefaultLighting.ambientMode;
    bool _fog = DefaultLighting.fog;
    Color _fogColor = DefaultLighting.fogColor;
    FogMode _fogMode = DefaultLighting.fogMode;
    float _fogDensity = DefaultLighting.fogDensity;
    float _fogStart = DefaultLighting.fogStartDistance;
    float _fogEnd = DefaultLighting.fogEndDistance;
    Ref<Material> _skybox;
    float _shadowPlaneHeight = DefaultLighting.shadowPlaneHeight;
};

} // namespace Engine

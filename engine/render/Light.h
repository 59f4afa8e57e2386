#pragma once
// The scene's sun: a directional light shining along its transform's forward. The renderer
// lights with the first enabled one and casts its blob shadows (see RenderSettings).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
    ENGINE_TYPE(Light, Behaviour)
public:
    ~Light() override;
    // The first enabled light, or null.
    static Light* main();

    Color color() const { return _color; }
    void color(const Color& value) { _color = value; }
    float intensity() const { return _intensity; }
    void intensity(float value) { _intensity = value; }
    // Kept for the colour schemes; the renderer has no indirect light to scale.
    float bounceIntensity() const { return _bounceIntensity; }
    void bounceIntensity(float value) { _bounceIntensity = value; }
    LightShadows shadows() const { return _shadows; }
    void shadows(LightShadows value) { _shadows = value; }
    float shadowStrength() const { return _shadowStrength; } // 0 (none) to 1 (black)
    void shadowStrength(float value) { _shadowStrength = value; }

    static void Describe(TypeBuilder<Light>& type) {
        type.Field("color", &Light::_color)
            .Field("intensity", &Light::_intensity)
            .Field("bounceIntensity", &Light::_bounceIntensity)
            .Field("shadows", &Light::_shadows)
            .Field("shadowStrength", &Light::_shadowStrength);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color{1.0f, 0.96f, 0.84f, 1.0f};
    float _intensity = 1.0f;
    float _bounceIntensity = 1.0f;
    LightShadows _shadows = LightShadows::Soft;
    float _shadowStrength = 1.0f;
};

} // namespace Engine

#pragma once
// The scene's lighting environment: ambient light, fog, the sky and the shadows.
//
// Fog darkens towards fogColor with the distance along the camera's view axis: Linear between
// fogStartDistance and fogEndDistance, Exponential exp(-density * d), ExponentialSquared
// exp(-(density * d)^2). The sky is the skybox material's "_TopColor", "_HorizonColor" and
// "_BottomColor" (its base colour where one is not set), or the camera's background colour when
// there is no skybox material. Shadows are soft blobs on the ground plane at shadowPlaneHeight,
// one under each shadow caster, as wide as its footprint and pushed away from the sun by its
// height.
#include "engine/core/Math.h"
#include "engine/render/Fwd.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
// Flat: ambientLight as set. Skybox: UpdateEnvironment takes it from the sky's colours.
enum class AmbientMode { Flat, Skybox };

// The lighting a new scene starts with, and a scene file's SceneLighting unless it says otherwise.
struct Lighting {
    Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    float ambientIntensity = 1.0f;
    AmbientMode ambientMode = AmbientMode::Flat;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float shadowPlaneHeight = 0.0f;
};
inline constexpr Lighting DefaultLighting{};

namespace RenderSettings {

Color ambientLight();
void ambientLight(const Color& value);
float ambientIntensity();
void ambientIntensity(float value);
AmbientMode ambientMode();
void ambientMode(AmbientMode value);

bool fog();
void fog(bool value);
Color fogColor();
void fogColor(const Color& value);
FogMode fogMode();
void fogMode(FogMode value);
float fogDensity();
void fogDensity(float value);
float fogStartDistance();
void fogStartDistance(float value);
float fogEndDistance();
void fogEndDistance(float value);

Material* skybox();
void skybox(Material* material);
// Kept for the colour schemes: the shadow colour of baked lighting, which this renderer lacks.
Color subtractiveShadowColor();
void subtractiveShadowColor(const Color& value);
float shadowPlaneHeight();
void shadowPlaneHeight(float y);

// The sky material's colour `name` ("_TopColor", "_HorizonColor", "_BottomColor"), or its base
// colour where that one is not set.
Color SkyColor(const Material& sky, const char* name);
// Recomputes what follows from the settings (the ambient light of AmbientMode::Skybox).
void UpdateEnvironment();
// Back to the defaults of a new scene.
void Reset();

} // namespace RenderSettings

} // namespace Engine

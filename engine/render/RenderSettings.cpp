/*
 * Holds the current lighting environment in one function-local static, so the values belong to the
 * process and outlive a scene until they are set again or Reset. Setters store what they are
 * given, without checking ranges or recomputing anything. The one derived value is the ambient
 * light of Skybox mode: after a change to the mode, the skybox or the sky's colours,
 * UpdateEnvironment has to be called for it to follow.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace Engine::RenderSettings {
namespace {

struct Settings {
    Lighting lighting = DefaultLighting;
    Ref<Material> skybox;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
};

Settings& S() {
    static Settings settings;
    return settings;
}

} // namespace

Color ambientLight() {
    return S().lighting.ambientLight;
}
void ambientLight(const Color& value) {
    // In Skybox mode with a sky set, the next UpdateEnvironment overwrites this value.
    S().lighting.ambientLight = value;
}
float ambientIntensity() {
    return S().lighting.ambientIntensity;
}
void ambientIntensity(float value) {
    S().lighting.ambientIntensity = value;
}
AmbientMode ambientMode() {
    return S().lighting.ambientMode;
}
void ambientMode(AmbientMode value) {
    S().lighting.ambientMode = value;
}

bool fog() {
    return S().lighting.fog;
}
void fog(bool value) {
    S().lighting.fog = value;
}
Color fogColor() {
    return S().lighting.fogColor;
}
void fogColor(const Color& value) {
    S().lighting.fogColor = value;
}
FogMode fogMode() {
    return S().lighting.fogMode;
}
void fogMode(FogMode value) {
    S().lighting.fogMode = value;
}
float fogDensity() {
    return S().lighting.fogDensity;
}
void fogDensity(float value) {
    S().lighting.fogDensity = value;
}
float fogStartDistance() {
    return S().lighting.fogStartDistance;
}
void fogStartDistance(float value) {
    S().lighting.fogStartDistance = value;
}
float fogEndDistance() {
    return S().lighting.fogEndDistance;
}
void fogEndDistance(float value) {
    S().lighting.fogEndDistance = value;
}

Material* skybox() {
    return S().skybox.TryGet();
}
void skybox(Material* material) {
    S().skybox = Ref<Material>(material);
}
Color subtractiveShadowColor() {
    return S().subtractiveShadowColor;
}
void subtractiveShadowColor(const Color& value) {
    S().subtractiveShadowColor = value;
}
float shadowPlaneHeight() {
    return S().lighting.shadowPlaneHeight;
}
void shadowPlaneHeight(float y) {
    S().lighting.shadowPlaneHeight = y;
}

// The fallback works colour by colour: a material that sets just "_TopColor" still gives its base
// colour for the horizon and the ground.
Color SkyColor(const Material& sky, const char* name) {
    return sky.HasProperty(name) ? sky.GetColor(name) : sky.color();
}

void UpdateEnvironment() {
    Material* sky = skybox();
    // Flat mode must keep the light that was set by hand; with no sky there is nothing to mix, so
    // the last ambient light stays.
    if (S().lighting.ambientMode != AmbientMode::Skybox || !sky) return;
    // The sky seen from the ground: half the horizon, a quarter each of the zenith and the ground.
    const Color top = SkyColor(*sky, "_TopColor"), horizon = SkyColor(*sky, "_HorizonColor"),
                bottom = SkyColor(*sky, "_BottomColor");
    // The weights add up to 1, so a sky of a single colour gives that colour back. Reds of 0.2,
    // 0.6 and 0.4 from top to bottom give 0.05 + 0.3 + 0.1 = 0.45. The mix replaces the stored
    // light, so going back to Flat keeps it until another is set.
    S().lighting.ambientLight = {top.r * 0.25f + horizon.r * 0.5f + bottom.r * 0.25f,
                                 top.g * 0.25f + horizon.g * 0.5f + bottom.g * 0.25f,
                                 top.b * 0.25f + horizon.b * 0.5f + bottom.b * 0.25f, 1.0f};
}

void Reset() {
    // A fresh Settings also drops the skybox and restores the subtractive shadow colour, which
    // Lighting does not cover.
    S() = Settings{};
}

} // namespace Engine::RenderSettings

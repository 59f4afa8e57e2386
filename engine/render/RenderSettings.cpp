#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace Engine::RenderSettings {
namespace {

struct Settings {
    Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    float ambientIntensity = 1.0f;
    AmbientMode ambientMode = AmbientMode::Flat;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Ref<Material> skybox;
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    float shadowPlaneHeight = 0.0f;
};

Settings& S() {
    static Settings settings;
    return settings;
}

Color SkyColor(const Material& sky, const char* name) {
    return sky.HasProperty(name) ? sky.GetColor(name) : sky.color();
}

} // namespace

Color ambientLight() {
    return S().ambientLight;
}
void ambientLight(const Color& value) {
    S().ambientLight = value;
}
float ambientIntensity() {
    return S().ambientIntensity;
}
void ambientIntensity(float value) {
    S().ambientIntensity = value;
}
AmbientMode ambientMode() {
    return S().ambientMode;
}
void ambientMode(AmbientMode value) {
    S().ambientMode = value;
}

bool fog() {
    return S().fog;
}
void fog(bool value) {
    S().fog = value;
}
Color fogColor() {
    return S().fogColor;
}
void fogColor(const Color& value) {
    S().fogColor = value;
}
FogMode fogMode() {
    return S().fogMode;
}
void fogMode(FogMode value) {
    S().fogMode = value;
}
float fogDensity() {
    return S().fogDensity;
}
void fogDensity(float value) {
    S().fogDensity = value;
}
float fogStartDistance() {
    return S().fogStart;
}
void fogStartDistance(float value) {
    S().fogStart = value;
}
float fogEndDistance() {
    return S().fogEnd;
}
void fogEndDistance(float value) {
    S().fogEnd = value;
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
    return S().shadowPlaneHeight;
}
void shadowPlaneHeight(float y) {
    S().shadowPlaneHeight = y;
}

void UpdateEnvironment() {
    Material* sky = skybox();
    if (S().ambientMode != AmbientMode::Skybox || !sky) return;
    // The sky seen from the ground: half the horizon, a quarter each of the zenith and the ground.
    const Color top = SkyColor(*sky, "_TopColor"), horizon = SkyColor(*sky, "_HorizonColor"),
                bottom = SkyColor(*sky, "_BottomColor");
    S().ambientLight = {top.r * 0.25f + horizon.r * 0.5f + bottom.r * 0.25f,
                        top.g * 0.25f + horizon.g * 0.5f + bottom.g * 0.25f,
                        top.b * 0.25f + horizon.b * 0.5f + bottom.b * 0.25f, 1.0f};
}

void Reset() {
    S() = Settings{};
}

} // namespace Engine::RenderSettings

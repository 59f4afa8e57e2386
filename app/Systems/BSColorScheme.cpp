/*
 * Carries a colour scheme from MColorSchemes to the scene along two paths. A change of
 * CurrentScheme runs ApplyScheme, which sets the scene-wide values and then walks the registered
 * targets; a newly registered target enters through OnInfoRegistered. Both paths meet in
 * UpdateSchemeEntity, which picks the update by class and looks the entry up by ID in the current
 * scheme. From there on the manager and its current scheme are dereferenced unchecked, so both
 * callers must make sure that they exist.
 */
#include "app/Systems/BSColorScheme.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "framework/common/Managers.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Ostrand::Systems::BSColorScheme);

namespace Quarvin::Ostrand::Systems {

namespace {

// The first entry whose ID is the target's, or null.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, const Components::CColorScheme& target) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.ID() == target.ID(); });
    // The pointer leads into the vector passed in, so it may be used only while that vector lives
    // unchanged.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

Engine::Task<> BSColorScheme::OnSystemEnable() {
    // Targets can register while this waits. OnInfoRegistered skips them as long as _colorSchemes
    // is null, and the first ApplyScheme reaches them through Info0List.
    _colorSchemes =
        co_await Selvane::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MColorSchemes>();
    if (!_colorSchemes)
        throw Engine::MissingReferenceException("[BSColorScheme]: MColorSchemes is not registered");
    LifetimeDisposables.Add(
        _colorSchemes->CurrentScheme.Subscribe([this](const Engine::Ref<Configs::ColorSchemeConfig>& scheme) {
            // A null scheme is ignored, and the scene keeps the look it has.
            if (scheme) ApplyScheme(*scheme);
        }));
}

void BSColorScheme::OnInfoRegistered(Components::CColorScheme& info) {
    // Both tests are needed: the manager may not be resolved yet, or may have no scheme chosen,
    // and the update methods check neither.
    if (_colorSchemes && _colorSchemes->CurrentScheme.Value()) UpdateSchemeEntity(info);
}

void BSColorScheme::ApplyScheme(const Configs::ColorSchemeConfig& scheme) {
    Engine::Debug::Log("Scheme changed: " + scheme.Name() + " (" + scheme.GetType().fullName + ")");
    const AppManagers::MColorSchemes& schemes = *_colorSchemes;
    // The four groups choose separately between scheme and default. A scheme with only
    // UseDefaultFog set brings its own light, environment and shadows but takes the default fog.
    ApplySchemeLight(scheme.UseDefaultLight() ? schemes.DefaultLightSettings() : scheme.LightSettings());
    ApplySchemeEnvironmentLight(scheme.UseDefaultEnvironmentLight()
                                    ? schemes.DefaultEnvironmentLightSettings()
                                    : scheme.EnvironmentLightSettings());
    ApplySchemeShadows(scheme.UseDefaultShadows() ? schemes.DefaultShadowsSettings()
                                                  : scheme.ShadowsSettings());
    ApplySchemeFog(scheme.UseDefaultFog() ? schemes.DefaultFogSettings() : scheme.FogSettings());
    // Has to follow the sky and ambient settings above, so that the environment is recomputed from
    // the new values and not from the previous scheme's.
    Engine::RenderSettings::UpdateEnvironment();
    for (Components::CColorScheme& target : Info0List())
        UpdateSchemeEntity(target);
}

void BSColorScheme::ApplySchemeLight(const Configs::LightSettings& settings) {
    Engine::Light* light = _colorSchemes->DirectionalLight();
    if (!light) return;
    light->transform().eulerAngles(settings.LightAngle);
    light->color(settings.LightColor);
    light->intensity(settings.LightIntensity);
    light->bounceIntensity(settings.LightIndirectMultiplier);
}

void BSColorScheme::ApplySchemeEnvironmentLight(const Configs::EnvironmentLightSettings& settings) {
    Engine::RenderSettings::skybox(settings.SkyBoxMaterial.TryGet());
    Engine::RenderSettings::ambientIntensity(settings.AmbientIntensity);
}

void BSColorScheme::ApplySchemeShadows(const Configs::ShadowsSettings& settings) {
    // Belongs to the render settings and not to the light, so it is set even in a scene without a
    // directional light.
    Engine::RenderSettings::subtractiveShadowColor(settings.ShadowsColor);
    Engine::Light* light = _colorSchemes->DirectionalLight();
    if (!light) return;
    light->shadowStrength(settings.ShadowsStrength);
    light->shadows(settings.ShadowsType);
}

// All the values are written even when Fog is false, so none of the previous scheme's fog settings
// remain.
void BSColorScheme::ApplySchemeFog(const Configs::FogSettings& settings) {
    Engine::RenderSettings::fog(settings.Fog);
    Engine::RenderSettings::fogColor(settings.FogColor);
    Engine::RenderSettings::fogDensity(settings.FogDensity);
    Engine::RenderSettings::fogMode(settings.FogMode);
    Engine::RenderSettings::fogStartDistance(settings.FogStart);
    Engine::RenderSettings::fogEndDistance(settings.FogEnd);
}

// By the target's own class: a class derived from one of the three is none of them.
void BSColorScheme::UpdateSchemeEntity(Components::CColorScheme& schemeObj) {
    // Comparing the addresses of the type records matches the exact class, which is what makes the
    // static_casts below valid. A target of any other class falls through unchanged.
    const Engine::TypeInfo& type = schemeObj.GetType();
    if (&type == &Components::CImageColorScheme::StaticType())
        UpdateImage(static_cast<Components::CImageColorScheme&>(schemeObj));
    else if (&type == &Components::CTextColorScheme::StaticType())
        UpdateText(static_cast<Components::CTextColorScheme&>(schemeObj));
    else if (&type == &Components::CRendererColorScheme::StaticType())
        UpdateRenderer(static_cast<Components::CRendererColorScheme&>(schemeObj));
}

void BSColorScheme::UpdateImage(Components::CImageColorScheme& schemeObj) {
    const auto* entry = EntryFor(_colorSchemes->CurrentScheme.Value()->ImageColorSchemes(), schemeObj);
    // Both can be missing: the scheme may have no entry with this ID, and the component may have
    // no image assigned.
    if (entry && schemeObj.TargetImage()) schemeObj.TargetImage()->color(entry->Color());
}

void BSColorScheme::UpdateText(Components::CTextColorScheme& schemeObj) {
    const auto* entry = EntryFor(_colorSchemes->CurrentScheme.Value()->TextColorSchemes(), schemeObj);
    if (entry && schemeObj.TargetText()) schemeObj.TargetText()->color(entry->Color());
}

// An entry without materials would leave the renderer with nothing to draw.
void BSColorScheme::UpdateRenderer(Components::CRendererColorScheme& schemeObj) {
    const auto* entry = EntryFor(_colorSchemes->CurrentScheme.Value()->RendererColorSchemes(), schemeObj);
    if (!entry || entry->Materials().empty() || !schemeObj.TargetRenderer()) return;
    // Filled in the entry's order, so the material at index i of the entry stays at index i in the
    // list handed to the renderer.
    std::vector<Engine::Material*> materials;
    materials.reserve(entry->Materials().size());
    for (const Engine::Ref<Engine::Material>& material : entry->Materials())
        materials.push_back(material.TryGet());
    // The whole list is handed over at once, so the entry has to name a material for each slot and
    // not just the ones that differ.
    schemeObj.TargetRenderer()->sharedMaterials(materials);
}

} // namespace Quarvin::Ostrand::Systems

#pragma once
// Applies the scheme in force (MColorSchemes::CurrentScheme) to the scene and to every
// colour-scheme target: on each new scheme it sets the directional light, the sky and ambient
// intensity, the shadows and the fog (each from the scheme, or from the scene's own captured at
// start where the scheme keeps the default), recomputes the environment light, then recolours
// every target in the order they joined; a target that joins later is recoloured as it joins.
// A target takes the first entry of its kind whose ID equals its own, case and all: an image or a
// text label its colour, a renderer the entry's materials (all of them; an entry without
// materials leaves the renderer's own). Only the three target classes themselves are recoloured
// (a class derived from one of them is not), and a target without a matching entry keeps what it
// has. Nothing is undone when the system is disabled; enabled again, it applies the scheme in
// force at once.
#include "app/AppManagers/MColorSchemes.h"
#include "app/Components/CColorScheme.h"
#include "app/Components/CImageColorScheme.h"
#include "app/Components/CRendererColorScheme.h"
#include "app/Components/CTextColorScheme.h"
#include "framework/common/BaseSystem.h"

namespace Quarvin::Ostrand::Systems {

class BSColorScheme final : public Selvane::Common::InfoSystems::BaseSystem<Components::CColorScheme> {
    ENGINE_TYPE(BSColorScheme, Selvane::Common::InfoSystems::BaseSystem<Components::CColorScheme>)
public:
    BSColorScheme() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnSystemDisable() override {}
    void OnInfoRegistered(Components::CColorScheme& info) override;

private:
    void ApplyScheme(const Configs::ColorSchemeConfig& scheme);
    void ApplySchemeLight(const Configs::LightSettings& settings);
    void ApplySchemeEnvironmentLight(const Configs::EnvironmentLightSettings& settings);
    void ApplySchemeShadows(const Configs::ShadowsSettings& settings);
    void ApplySchemeFog(const Configs::FogSettings& settings);
    void UpdateSchemeEntity(Components::CColorScheme& schemeObj);
    void UpdateImage(Components::CImageColorScheme& schemeObj);
    void UpdateText(Components::CTextColorScheme& schemeObj);
    void UpdateRenderer(Components::CRendererColorScheme& schemeObj);

    Engine::Ref<AppManagers::MColorSchemes> _colorSchemes;
};

} // namespace Quarvin::Ostrand::Systems

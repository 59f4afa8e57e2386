#pragma once
// One colour scheme: the scene's lighting (each of the four records, or the scene's own, captured
// at start, where its use-default flag is set) and the colours and materials of the tagged images,
// text labels and renderers, by ID.
//     {"class": "Quarvin.Ostrand.Configs.ColorSchemeConfig", "_useDefaultFog": false,
//      "_fogSettings": {"Fog": true, "FogColor": "#F6D7B0"},
//      "_rendererColorSchemes": [{"_id": "Ground", "_materials": [{"asset": "ColorSchemes/Sand"}]}]}
// Reading it: a colour left out is white (the light and the entries), the default shadow colour
// or grey fog, each with one warning; a fog that ends before it starts ends 0.01 past its start
// (with one warning); a renderer entry without materials leaves the renderers' own (one warning).
#include "app/Configs/EnvironmentLightSettings.h"
#include "app/Configs/FogSettings.h"
#include "app/Configs/ImageColorScheme.h"
#include "app/Configs/LightSettings.h"
#include "app/Configs/RendererColorScheme.h"
#include "app/Configs/ShadowsSettings.h"
#include "app/Configs/TextColorScheme.h"
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand::Configs {

class ColorSchemeConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(ColorSchemeConfig, Engine::ScriptableObject)
public:
    ColorSchemeConfig() = default;
    static void Describe(Engine::TypeBuilder<ColorSchemeConfig>& type);

    bool UseDefaultLight() const { return _useDefaultLight; }
    const Configs::LightSettings& LightSettings() const { return _lightSettings; }
    bool UseDefaultEnvironmentLight() const { return _useDefaultEnvironmentLight; }
    const Configs::EnvironmentLightSettings& EnvironmentLightSettings() const {
        return _environmentLightSettings;
    }
    bool UseDefaultShadows() const { return _useDefaultShadows; }
    const Configs::ShadowsSettings& ShadowsSettings() const { return _shadowsSettings; }
    bool UseDefaultFog() const { return _useDefaultFog; }
    const Configs::FogSettings& FogSettings() const { return _fogSettings; }
    const std::vector<ImageColorScheme>& ImageColorSchemes() const { return _imageColorSchemes; }
    const std::vector<TextColorScheme>& TextColorSchemes() const { return _textColorSchemes; }
    const std::vector<RendererColorScheme>& RendererColorSchemes() const { return _rendererColorSchemes; }

private:
    bool _useDefaultLight = true;
    Configs::LightSettings _lightSettings;
    bool _useDefaultEnvironmentLight = true;
    Configs::EnvironmentLightSettings _environmentLightSettings;
    bool _useDefaultShadows = true;
    Configs::ShadowsSettings _shadowsSettings;
    bool _useDefaultFog = true;
    Configs::FogSettings _fogSettings;
    std::vector<ImageColorScheme> _imageColorSchemes{ImageColorScheme()};
    std::vector<TextColorScheme> _textColorSchemes{TextColorScheme()};
    std::vector<RendererColorScheme> _rendererColorSchemes{RendererColorScheme()};
};

} // namespace Quarvin::Ostrand::Configs

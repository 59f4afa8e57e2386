#pragma once
// The colour schemes of the levels and the rule that picks one when a level has loaded.
//     {"class": "Quarvin.Ostrand.Configs.ColorSchemesConfig", "changeLogic": "ChangeWithLevelProgression",
//      "interval": 2, "_colorSchemes": [{"asset": "ColorSchemes/Meadow"}, {"asset": "ColorSchemes/Desert"}]}
// It needs at least one scheme, and an interval of at least 1 under the two rules that read it.
#include "app/Configs/ColorSchemeChangeLogic.h"
#include "app/Configs/ColorSchemeConfig.h"
#include "engine/assets/ScriptableObject.h"

#include <string>
#include <vector>

namespace Quarvin::Ostrand::Configs {

class ColorSchemesConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(ColorSchemesConfig, Engine::ScriptableObject)
public:
    ColorSchemesConfig() = default;
    static void Describe(Engine::TypeBuilder<ColorSchemesConfig>& type) {
        type.Field("changeLogic", &ColorSchemesConfig::changeLogic)
            .Field("interval", &ColorSchemesConfig::interval)
            .Field("_colorSchemes", &ColorSchemesConfig::_colorSchemes);
    }

    ColorSchemeChangeLogic changeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
    int interval = 1;

    const std::vector<Engine::Ref<ColorSchemeConfig>>& ColorSchemes() const { return _colorSchemes; }
    // What keeps the pick from working (no schemes, a missing one, an interval below 1 where the
    // rule reads it), one line each; empty when it can pick.
    std::vector<std::string> Problems() const;

private:
    // Whether the rule reads `interval`.
    bool _showInterval() const {
        return changeLogic == ColorSchemeChangeLogic::RandomEveryXCompletedLevels ||
               changeLogic == ColorSchemeChangeLogic::ChangeWithLevelProgression;
    }

    std::vector<Engine::Ref<ColorSchemeConfig>> _colorSchemes;
};

} // namespace Quarvin::Ostrand::Configs

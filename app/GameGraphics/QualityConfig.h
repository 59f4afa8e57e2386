#pragma once
// The game's quality entries: one per level in use, keyed by the level's name.
//     {"class": "Quarvin.GameGraphics.QualityConfig",
//      "qualitySettingsDict": {"Low": {"GeneralDownsample": "Downsample2x2"}, "High": {}}}
#include "app/GameGraphics/QualitySettingsDict.h"
#include "engine/assets/ScriptableObject.h"

namespace Quarvin::GameGraphics {

class QualityConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(QualityConfig, Engine::ScriptableObject)
public:
    QualityConfig() = default;
    static void Describe(Engine::TypeBuilder<QualityConfig>& type) {
        type.Field("qualitySettingsDict", &QualityConfig::qualitySettingsDict);
    }

    QualitySettingsDict qualitySettingsDict;
};

} // namespace Quarvin::GameGraphics

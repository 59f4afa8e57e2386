#pragma once
// What one quality level asks of the game: the scene's resolution, the frame rate and whether the
// image effects run (off: the main camera draws straight to the screen at full size).
#include "app/GameGraphics/AntiAliasing.h"
#include "app/GameGraphics/GeneralDownsample.h"
#include "app/GameGraphics/TargetFps.h"
#include "engine/core/Types.h"

namespace Quarvin::GameGraphics {

class QualityData {
    ENGINE_RECORD(QualityData)
public:
    static void Describe(Engine::TypeBuilder<QualityData>& type) {
        type.Field("GeneralDownsample", &QualityData::GeneralDownsample)
            .Field("GeneralAntiAliasing", &QualityData::GeneralAntiAliasing)
            .Field("GeneralTargetFps", &QualityData::GeneralTargetFps)
            .Field("PostProcessEnabled", &QualityData::PostProcessEnabled);
    }

    GameGraphics::GeneralDownsample GeneralDownsample = GameGraphics::GeneralDownsample::Native;
    GameGraphics::AntiAliasing GeneralAntiAliasing = GameGraphics::AntiAliasing::None;
    TargetFps GeneralTargetFps = TargetFps::Fps30;
    bool PostProcessEnabled = true;
};

} // namespace Quarvin::GameGraphics

#pragma once
// A scene with a main camera and the quality manager (thresholds 100, 200 and 300) with its
// quality camera, over a quality configuration whose four entries differ: Low draws at a quarter
// of the screen at 30 fps, Medium at half at 30, High at full size at 60, Ultra at full size at 60
// without image effects.
#include "PeripheryFixture.h"

#include "app/GameGraphics/CQM.h"
#include "app/GameGraphics/ImageEffects.h"
#include "app/GameGraphics/QualityManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/common/Modules.h"

namespace TestSupport {

inline Engine::Json QualityEntries() {
    return {{"Low", {{"GeneralDownsample", "Downsample4x4"}, {"GeneralTargetFps", "Fps30"}}},
            {"Medium", {{"GeneralDownsample", "Downsample2x2"}, {"GeneralTargetFps", "Fps30"}}},
            {"High", {{"GeneralDownsample", "Native"}, {"GeneralTargetFps", "Fps60"}}},
            {"Ultra", {{"GeneralTargetFps", "Fps60"}, {"PostProcessEnabled", false}}}};
}

class QualityTest : public PeripheryTest {
protected:
    using Quality = Quarvin::GameGraphics::Quality;

    // The scene, over the configuration's entries (all four unless the test says otherwise), with
    // the test's own objects after the manager.
    void Load(const Engine::Json& entries = QualityEntries(),
              const Engine::Json& more = Engine::Json::array()) {
        Write("Configs/QualityConfig.json",
              {{"class", "Quarvin.GameGraphics.QualityConfig"}, {"qualitySettingsDict", entries}});
        Engine::Json objects = Engine::Json::array(
            {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"class", "Engine.Camera"}}}}},
             {{"name", "Quality"},
              {"components",
               {{{"class", "Quarvin.GameGraphics.QualityManager"},
                 {"_lowMaxScores", 100},
                 {"_mediumMaxScores", 200},
                 {"_highMaxScores", 300},
                 {"_qualityCamera", {{"ref", "Quality/QualityCamera"}}},
                 {"_qualityConfig", {{"asset", "Configs/QualityConfig"}}}}}},
              {"children",
               {{{"name", "QualityCamera"},
                 {"components",
                  {{{"class", "Engine.Camera"},
                    {"cullingMask", 0},
                    {"clearFlags", "Nothing"},
                    {"depth", 1}}}}}}}}});
        objects.insert(objects.end(), more.begin(), more.end());
        LoadScene(objects);
        manager = Find<Quarvin::GameGraphics::QualityManager>("Quality");
        ASSERT_NE(manager, nullptr);
    }
    Engine::Camera* MainCamera() const { return Find<Engine::Camera>("Main Camera"); }
    ImageEffects* Effects() const {
        return manager->gameObject().transform().GetChild(0)->gameObject().GetComponent<ImageEffects>();
    }

    Quarvin::GameGraphics::QualityManager* manager = nullptr;
};

} // namespace TestSupport

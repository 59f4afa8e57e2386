// The sample top panel keeps out of a phone's notch: drawn offscreen with the top 60 pixels of
// the screen outside the safe area, its bar stands below them and the screen shows above it.
#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/SafeArea.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"
#include "samples/SampleHomeScreen.h"
#include "samples/SampleTopPanel.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Quarvin::Gui::DisplayMode;

class TopPanelNotch : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::ClearSafeArea();
        renderer.reset();
        RenderSettings::Reset();
        Resources::UnloadAll();
    }
    Runtime runtime;
    std::unique_ptr<RenderSystem> renderer;
};

TEST_F(TopPanelNotch, TheBarStandsBelowTheNotch) {
    renderer = TestSupport::OpenOffscreen(540, 960);
    ASSERT_TRUE(renderer);
    Resources::Root(TANKMERGE_ASSETS);
    SceneManager::LoadScene("GuiSample");
    runtime.Step();
    auto* gui = Selvane::Common::ManagersCore::Managers::Resolve<Quarvin::Gui::MGui>();
    ASSERT_TRUE(gui);
    Screen::SetSafeArea({0, 0, 540, 900});
    gui->TryGetOrCreate<Quarvin::Gui::Samples::SampleTopPanel>(DisplayMode::Persistent);
    gui->Show<Quarvin::Gui::Samples::SampleHomeScreen>(DisplayMode::Screen);
    runtime.RunFrames(30);
    const auto shot = TestSupport::NextFrame(runtime);
    const Color red{0.78f, 0.16f, 0.16f, 1}, green{0.18f, 0.49f, 0.20f, 1};
    EXPECT_TRUE(TestSupport::Near(TestSupport::Mean(*shot, 440, 930, 450, 940), green, 0.05f))
        << "the notch's strip";
    EXPECT_TRUE(TestSupport::Near(TestSupport::Mean(*shot, 440, 880, 450, 890), red, 0.05f))
        << "the bar below it";
    Screen::ClearSafeArea();
    runtime.RunFrames(2);
    const auto again = TestSupport::NextFrame(runtime);
    EXPECT_TRUE(TestSupport::Near(TestSupport::Mean(*again, 440, 930, 450, 940), red, 0.05f))
        << "without a notch";
}

} // namespace

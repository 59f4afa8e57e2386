// The sample top panel keeps out of a phone's notch: drawn offscreen with the top 60 pixels of
// the screen outside the safe area, its bar stands below them and the screen shows above it.
#include "SampleSceneFixture.h"

#include "engine/ui/SafeArea.h"
#include "samples/SampleHomeScreen.h"
#include "samples/SampleTopPanel.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Quarvin::Gui::DisplayMode;

class TopPanelNotch : public GuiTests::SampleScene {
protected:
    void SetUp() override { Open("GuiSample"); }
    void TearDown() override {
        Screen::ClearSafeArea();
        SampleScene::TearDown();
    }
};

TEST_F(TopPanelNotch, TheBarStandsBelowTheNotch) {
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

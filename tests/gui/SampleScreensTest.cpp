// The sample screens of assets/Gui on the sample scene, drawn offscreen and driven by a scripted
// player: the home screen under the top panel, a tap on its button opens the shop screen, a tap
// on the shop's button opens the dialog over it with the backdrop, a tap on the backdrop closes
// it, and after it has been opened again the back key (Escape) closes it. Each step is checked by
// the colours drawn where the screens, the dialog and the backdrop lie.
#include "SampleSceneFixture.h"

#include "engine/input/ScriptedInput.h"
#include "samples/SampleDialog.h"
#include "samples/SampleHomeScreen.h"
#include "samples/SampleShopScreen.h"
#include "samples/SampleTopPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine;
using Quarvin::Gui::DisplayMode;
using namespace Quarvin::Gui::Samples;

const Color Green{0.18f, 0.49f, 0.20f, 1}, Blue{0.08f, 0.40f, 0.75f, 1}, Yellow{0.98f, 0.66f, 0.15f, 1},
    Red{0.78f, 0.16f, 0.16f, 1};
// Under the backdrop's 60 % black.
Color Dimmed(const Color& c) {
    return {c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1};
}

using GuiTests::Point;
// Left of the dialog's window, below the panel; the window's middle; the panel's bar right of its label.
constexpr Point Side{40, 600}, Middle{270, 480}, Bar{450, 930};

class SampleScreens : public GuiTests::SampleScene {
protected:
    void SetUp() override { Open("GuiSample"); }
    // Runs up to frame `frame` of the run, then draws it.
    std::unique_ptr<Texture2D> ShotAt(int frame) {
        runtime.RunFrames(frame - static_cast<int>(runtime.FrameCount()) - 1);
        return TestSupport::NextFrame(runtime);
    }
    std::string Top() const {
        return gui->GetStackLast() ? gui->GetStackLast()->GetType().shortName : "none";
    }
};

TEST_F(SampleScreens, ScreenDialogBackdropTapAndBackKeyAsThePlayerSeesThem) {
    gui->TryGetOrCreate<SampleTopPanel>(DisplayMode::Persistent);
    auto* home = gui->Show<SampleHomeScreen>(DisplayMode::Screen);
    ASSERT_TRUE(home);
    runtime.Step();
    const Point button = CentreOf(home->transform().Find("ShopButton")->gameObject());
    const int start = static_cast<int>(runtime.FrameCount());
    const auto tap = [](int at, Point p) {
        return R"({"at": )" + std::to_string(at) + R"(, "touch": "tap", "position": [)" +
               std::to_string(p.x) + ", " + std::to_string(p.y) + "]}";
    };
    std::unique_ptr<ScriptedInput> script = ScriptedInput::Parse(
        R"({"timing": "frames", "events": [)" + tap(start + 40, button) + ", " + tap(start + 80, button) +
            ", " + tap(start + 120, Side) + ", " + tap(start + 160, button) + R"(, {"at": )" +
            std::to_string(start + 200) + R"(, "key": "Escape"}]})",
        "gui-sample.json");
    input.AddSource(std::move(script));

    const auto home0 = ShotAt(start + 35);
    EXPECT_TRUE(TestSupport::Near(At(*home0, Side), Green, 0.05f)) << "the home screen";
    EXPECT_TRUE(TestSupport::Near(At(*home0, Bar), Red, 0.05f)) << "the panel above it";

    const auto shop = ShotAt(start + 75);
    EXPECT_EQ(gui->GetStack(DisplayMode::Screen).size(), 1u);
    EXPECT_TRUE(gui->TryGet<SampleShopScreen>());
    EXPECT_TRUE(TestSupport::Near(At(*shop, Side), Blue, 0.05f)) << "the shop in the home screen's place";
    EXPECT_TRUE(TestSupport::Near(At(*shop, Bar), Red, 0.05f)) << "the panel stays above screens";

    const auto dialog = ShotAt(start + 115);
    EXPECT_EQ(Top(), "SampleDialog");
    EXPECT_TRUE(TestSupport::Near(At(*dialog, Middle), Yellow, 0.05f)) << "the dialog's window";
    EXPECT_TRUE(TestSupport::Near(At(*dialog, Side), Dimmed(Blue), 0.05f)) << "the shop under the backdrop";
    EXPECT_TRUE(TestSupport::Near(At(*dialog, Bar), Dimmed(Red), 0.05f))
        << "the backdrop covers the panel too";

    const auto tapped = ShotAt(start + 155);
    EXPECT_EQ(Top(), "SampleTopPanel") << "the tap on the backdrop closed the dialog";
    EXPECT_TRUE(TestSupport::Near(At(*tapped, Middle), Blue, 0.05f));
    EXPECT_TRUE(TestSupport::Near(At(*tapped, Side), Blue, 0.05f)) << "no backdrop left";

    const auto again = ShotAt(start + 195);
    EXPECT_EQ(Top(), "SampleDialog");
    EXPECT_TRUE(TestSupport::Near(At(*again, Middle), Yellow, 0.05f));
    EXPECT_TRUE(TestSupport::Near(At(*again, Side), Dimmed(Blue), 0.05f))
        << "the pooled backdrop fills the screen again";

    const auto back = ShotAt(start + 240);
    EXPECT_EQ(Top(), "SampleTopPanel") << "the back key closed the dialog";
    EXPECT_TRUE(TestSupport::Near(At(*back, Middle), Blue, 0.05f));
    EXPECT_TRUE(TestSupport::Near(At(*back, Side), Blue, 0.05f));
    EXPECT_TRUE(TestSupport::Near(At(*back, Bar), Red, 0.05f));
}

} // namespace

/*
 * Checks how panels are kept inside the part of the screen free of notches, by reading the anchors
 * that two components set. One fits again on each frame, on chosen axes and platforms; the other
 * fits a single time at the end of its first frame. Both divide the safe rectangle by the screen
 * size, so the simulated screen must be set before a frame is stepped. The last test takes a real
 * panel from the game's assets through the same steps.
 */
#include "GuiFixture.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Platform.h"
#include "engine/core/Screen.h"
#include "engine/ui/SafeArea.h"
#include "gui/SafeArea.h"
#include "gui/SafeAreaFitter.h"

#include <optional>

namespace {

using namespace GuiTests;
using Engine::Vector2;

class SafeAreas : public TestSupport::FrameworkTest {
protected:
    SafeAreas() {
        Engine::Screen::SetResolution(1080, 2340);
        // The rectangle is x, y, width, height in pixels. Its lower edge lies at 80 / 2340 =
        // 0.0342 and its upper at (80 + 2200) / 2340 = 0.9744, the fractions expected throughout.
        Engine::Screen::SetSafeArea({0, 80, 1080, 2200});
    }
    ~SafeAreas() override {
        // The screen and the platform are global and outlive the test, so the simulated values are
        // taken back here.
        Engine::Screen::ClearSafeArea();
        Engine::Platform::Simulate(std::nullopt);
    }
    Engine::RectTransform& Panel() {
        auto* panel = Engine::GameObject::Create("panel")->AddComponent<Engine::RectTransform>();
        panel->anchorMin(Vector2(0));
        panel->anchorMax(Vector2(1));
        // With no size beyond the anchors, the panel's edges lie exactly on them, and moving the
        // anchors is enough to fit it.
        panel->sizeDelta(Vector2(0));
        return *panel;
    }
    // The tolerance suits expected values written with four decimals.
    static void ExpectAnchors(const Engine::RectTransform& rect, Vector2 min, Vector2 max) {
        EXPECT_NEAR(rect.anchorMin().x, min.x, 1e-4f);
        EXPECT_NEAR(rect.anchorMin().y, min.y, 1e-4f);
        EXPECT_NEAR(rect.anchorMax().x, max.x, 1e-4f);
        EXPECT_NEAR(rect.anchorMax().y, max.y, 1e-4f);
    }
};

// `safe` is in pixels, `min` and `max` are the anchors expected from it.
struct FitCase {
    bool horizontal, vertical;
    Engine::Rect safe;
    Vector2 min, max;
};
class Fitting : public SafeAreas, public ::testing::WithParamInterface<FitCase> {};

TEST_P(Fitting, AnchorsAreTheSafeRectangleAsFractionsOfTheScreenOnTheFittedAxes) {
    Engine::Screen::SetSafeArea(GetParam().safe);
    Engine::RectTransform& panel = Panel();
    auto* fitter = panel.gameObject().AddComponent<SafeAreaFitter>();
    // The fields are set after the component is added but before the first step, which is when the
    // fitter reads them.
    SetField(*fitter, "fitHorizontaly", GetParam().horizontal);
    SetField(*fitter, "fitVerticaly", GetParam().vertical);
    runtime.Step();
    ExpectAnchors(panel, GetParam().min, GetParam().max);
}

const Engine::Rect Notched{0, 80, 1080, 2200}, Landscape{90, 0, 900, 2340};
// Landscape gives 90 / 1080 = 0.0833 and 990 / 1080 = 0.9167 across. In the second and fourth
// cases the rectangle is cut only on the axis that is not fitted, so the panel must keep the full
// screen.
INSTANTIATE_TEST_SUITE_P(Axes, Fitting,
                         ::testing::Values(FitCase{true, true, Notched, {0, 0.0342f}, {1, 0.9744f}},
                                           FitCase{true, false, Notched, {0, 0}, {1, 1}},
                                           FitCase{true, true, Landscape, {0.0833f, 0}, {0.9167f, 1}},
                                           FitCase{false, true, Landscape, {0, 0}, {1, 1}}));

TEST_F(SafeAreas, TheFitterFollowsChangesEveryFrame) {
    Engine::RectTransform& panel = Panel();
    panel.gameObject().AddComponent<SafeAreaFitter>();
    runtime.Step();
    // The component is not touched between the steps; the new rectangle alone has to bring the
    // panel back to full size.
    Engine::Screen::ClearSafeArea();
    runtime.Step();
    ExpectAnchors(panel, {0, 0}, {1, 1});
}

struct PlatformCase {
    Engine::RuntimePlatform platform;
    SafeAreaFitter::TargetPlatforms target;
    bool acts;
};
class Targets : public SafeAreas, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(Targets, TheFitterActsInTheEditorAndOnTheDevicesItTargets) {
    Engine::Platform::Simulate(GetParam().platform);
    Engine::RectTransform& panel = Panel();
    SetField(*panel.gameObject().AddComponent<SafeAreaFitter>(), "platforms", GetParam().target);
    runtime.Step();
    // Only the lower anchor is looked at: it leaves 0 as soon as the fitter acts, because the safe
    // area starts 80 pixels up.
    EXPECT_EQ(panel.anchorMin().y > 0, GetParam().acts);
}

using Target = SafeAreaFitter::TargetPlatforms;
using Engine::RuntimePlatform;
// An Android device with a fitter meant for iOS is the one case left alone. The editor acts even
// though the target names only iOS.
INSTANTIATE_TEST_SUITE_P(Platforms, Targets,
                         ::testing::Values(PlatformCase{RuntimePlatform::Android, Target::IOS, false},
                                           PlatformCase{RuntimePlatform::Editor, Target::IOS, true},
                                           PlatformCase{RuntimePlatform::Android, Target::Android, true},
                                           PlatformCase{RuntimePlatform::Android, Target::All, true}));

TEST_F(SafeAreas, SafeAreaFitsOnceAtTheEndOfItsFirstFrame) {
    Engine::RectTransform& panel = Panel();
    panel.gameObject().AddComponent<Selvane::Common::Modules::UI::SafeArea>();
    // Adding the component changes nothing yet; the anchors move during the step.
    ExpectAnchors(panel, {0, 0}, {1, 1});
    runtime.Step();
    ExpectAnchors(panel, {0, 0.0342f}, {1, 0.9744f});
    Engine::Screen::ClearSafeArea();
    runtime.Step();
    // Unlike the fitter, it keeps the first result after the safe area has gone, so a later change
    // of the screen does not reach it.
    ExpectAnchors(panel, {0, 0.0342f}, {1, 0.9744f});
}

TEST_F(SafeAreas, SafeAreaWithoutARectangleTransformRemovesItsObject) {
    Engine::GameObject* plain = Engine::GameObject::Create("plain");
    plain->AddComponent<Selvane::Common::Modules::UI::SafeArea>();
    // True straight after the component is added, with no frame run in between.
    EXPECT_TRUE(plain->IsDestroyed());
    EXPECT_EQ(Errors("Cannot apply safe area - no RectTransform found on plain"), 1);
}

TEST_F(SafeAreas, TheGamesTopPanelKeepsOutOfTheNotch) {
    Engine::Resources::Root(TANKMERGE_ASSETS);
    // The assets' root has to be set before this, and the settings applied before the panel is
    // loaded and copied.
    ASSERT_NE(Engine::ProjectSettings::Apply(), nullptr);
    auto* panel = Engine::Resources::Load<Engine::GameObject>("Gui/Screens/TopPanel");
    ASSERT_TRUE(panel);
    Engine::GameObject* copy = Engine::Instantiate(*panel);
    runtime.Step();
    ExpectAnchors(static_cast<Engine::RectTransform&>(copy->transform()), {0, 0.0342f}, {1, 0.9744f});
    Engine::Resources::UnloadAll();
}

} // namespace

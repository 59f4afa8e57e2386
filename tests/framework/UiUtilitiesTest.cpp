/*
 * Checks the UI helpers against numbers worked out by hand: virtual screen size, input points,
 * rectangle overlap, throttled button clicks and scenarios fed by an observable. The tests share
 * one fixture, which builds rectangles of a known size and puts back the screen resolution that
 * some of them change. The geometry tests call a static helper and compare its result at once,
 * while the click test also runs frames, because its outcome depends on time passing.
 */
#include "FrameworkFixture.h"

#include "engine/core/Screen.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/common/IObservableExtensions.h"
#include "framework/common/RectTransformExtension.h"
#include "framework/common/Scenario.h"
#include "framework/common/Utils.h"

#include <memory>
#include <vector>

namespace {

using Selvane::Common::Extensions::IObservableExtensions;
using Selvane::Common::Extensions::RectTransformExtension;
using Selvane::Common::Misc::Utils;

class UiUtilities : public TestSupport::FrameworkTest {
protected:
    // The resolution is engine-wide, so a change made in one test would reach the next. The
    // private members read it while the fixture is constructed, before a test body can change it.
    ~UiUtilities() override { Engine::Screen::SetResolution(_width, _height); }

    // A rect transform of the given size centred at (x, y) under `parent` (a root when null).
    Engine::RectTransform* Rect(float x, float y, float size, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go =
            parent ? Engine::GameObject::Create("rect", parent) : Engine::GameObject::Create("rect");
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->sizeDelta({size, size});
        rect->localPosition({x, y, 0});
        return rect;
    }

private:
    int _width = Engine::Screen::width();
    int _height = Engine::Screen::height();
};

struct ScreenCase {
    int width, height;
    Engine::Vector2 size;
};
class VirtualScreen : public UiUtilities, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(VirtualScreen, FollowsTheScreensShape) {
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    EXPECT_EQ(Utils::UI::UIScreenSize(), GetParam().size);
}
// The rows keep the screen's shape and scale it until the short side is at least 750 and the long
// side at least 1334. For 1080x2340 the short side decides: 2340 * 750 / 1080 = 1625. For
// 1440x2048 that would leave the long side at 1067, so the long side decides: 1440 * 1334 / 2048
// rounds to 938.
INSTANTIATE_TEST_SUITE_P(Screens, VirtualScreen,
                         ::testing::Values(ScreenCase{1080, 2340, {750, 1625}},
                                           ScreenCase{1440, 2048, {938, 1334}},
                                           ScreenCase{2340, 1080, {1625, 750}},
                                           ScreenCase{1000, 1000, {1334, 1334}}));

TEST_F(UiUtilities, InputPointsAreScaledToTheVirtualScreen) {
    Engine::Screen::SetResolution(1080, 2340);
    // The scale is 750 / 1080 on x and 1625 / 2340 on y, so 540 becomes 375 and 1170 becomes
    // 812.5.
    EXPECT_EQ(Utils::UI::InputToVirtualCoords(540, 1170), Engine::Vector2(375, 812.5f));
    EXPECT_EQ(Utils::UI::InputToVirtualCoords(Engine::Vector2(1080, 0)), Engine::Vector2(750, 0));
}

TEST_F(UiUtilities, APointCarriedIntoAnotherRectangle) {
    Engine::RectTransform* from = Rect(100, 200, 50);
    Engine::RectTransform* to = Rect(10, 20, 300);
    to->pivot({0, 0});
    const Engine::Vector2 placed = Utils::UI::SwitchToRectTransform(*from, *to);
    Engine::Vector2 local;
    // The expected place is rebuilt with the engine's own conversion of the point where `from` is
    // centred; `local` is used below only if that conversion succeeded.
    ASSERT_TRUE(
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*to, {100, 200}, nullptr, local));
    EXPECT_EQ(placed, to->anchoredPosition() + local);
}

TEST_F(UiUtilities, WorldRectanglesOverlapStrictlyAndFollowTheCanvasScale) {
    // Spans -50 to 50 on both axes: a rectangle from 45 to 65 overlaps it, one from 50 to 70 only
    // touches.
    Engine::RectTransform* a = Rect(0, 0, 100);
    EXPECT_TRUE(RectTransformExtension::CheckOverlap(*a, *Rect(55, 0, 20)));
    EXPECT_FALSE(RectTransformExtension::CheckOverlap(*a, *Rect(60, 0, 20)))
        << "touching edges do not overlap";
    EXPECT_TRUE(RectTransformExtension::CheckCenterOverlap(*Rect(49, 49, 2), *a));
    // A centre exactly on the edge counts as outside.
    EXPECT_FALSE(RectTransformExtension::CheckCenterOverlap(*Rect(50, 0, 2), *a));

    Engine::GameObject* canvas = Engine::GameObject::Create("canvas");
    canvas->transform().localScale({2, 2, 1});
    Engine::RectTransform* scaled = Rect(0, 0, 100, &canvas->transform());
    // The parent's scale of 2 stretches the rectangle to -100..100, so it meets the one from 80 to
    // 100; unscaled it would end at 50.
    EXPECT_TRUE(RectTransformExtension::CheckOverlap(*scaled, *Rect(90, 0, 20)))
        << "the scaled rectangle reaches 100";
    // The second argument scales the size and leaves the minimum corner in place: 200 x 200
    // becomes 200 x 100, still starting at (-100, -100).
    const Engine::Rect world = RectTransformExtension::GetWorldRect(*scaled, {1, 0.5f});
    EXPECT_EQ(world, Engine::Rect(-100, -100, 200, 100));
}

TEST_F(UiUtilities, ClicksWithinHalfASecondOfAPassedOneAreDropped) {
    auto* button = Engine::GameObject::Create("button")->AddComponent<Engine::Button>();
    std::vector<double> heard;
    IObservableExtensions::OnThrottledClickAsObservable(*button).Subscribe(
        [&] { heard.push_back(Engine::Time::realtimeSinceStartupAsDouble()); });
    // With game time stopped, the throttle can let a later click through only if it measures real
    // time.
    Engine::Time::timeScale(0);
    button->Press();
    runtime.RunFor(0.3);
    button->Press();
    runtime.RunFor(0.3);
    // This press comes 0.6 s after the one that passed but 0.3 s after the dropped one. It is
    // heard, so a dropped click does not restart the half second.
    button->Press();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1] - heard[0], 0.6, 0.02);
}

class Collect final : public Selvane::Common::Scenario<int> {
public:
    std::vector<int> seen;
    void Run(int args) override { seen.push_back(args); }
};

TEST_F(UiUtilities, AScenarioRunsForEveryValue) {
    Engine::Subject<int> values;
    auto scenario = std::make_shared<Collect>();
    const Engine::Disposable subscription = IObservableExtensions::SubscribeScenario<int>(values, scenario);
    values.OnNext(1);
    values.OnNext(2);
    subscription.Dispose();
    values.OnNext(3);
    EXPECT_EQ(scenario->seen, (std::vector<int>{1, 2}));
    // A null scenario is refused when subscribing, before any value arrives.
    EXPECT_THROW(IObservableExtensions::SubscribeScenario<int>(values, nullptr),
                 Engine::ArgumentNullException);
}

} // namespace

// Tweens of interface values carry their element as target, and a zero-second one shows its end
// value inside the call.
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

#include <functional>
#include <string>

namespace {

using namespace Engine;

// One kind of interface tween on a fresh element: how to start it and how to read its value
// (as one number) back.
struct UiTweenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // Adds the component that `start` and `read` cast back to. The static_casts are valid only
    // while all three functions of a case agree on its type.
    std::function<Component&(GameObject&)> make;
    std::function<Tween(Component&, float duration)> start;
    std::function<float(Component&)> read;
    // `start0` is the value a fresh component has by itself; nothing sets it before the tween.
    float start0, end;
};

std::string CaseName(const ::testing::TestParamInfo<UiTweenCase>& info) {
    return info.param.name;
}

class UiTweens : public UiTest, public ::testing::WithParamInterface<UiTweenCase> {
protected:
    // With frames of a quarter second a one-second tween takes four, so the five frames run below
    // pass its end.
    UiTweens() { runtime.FrameDuration(0.25); }
    // Each call builds a new canvas and element, so a test calls it once and keeps the reference.
    Component& Element() {
        GameObject* object = GameObject::Create("element", &MakeCanvas("canvas").transform());
        return GetParam().make(*object);
    }
};

TEST_P(UiTweens, ReachTheEndAndAnswerToTheirElement) {
    const UiTweenCase& c = GetParam();
    Component& element = Element();
    bool completed = false;
    c.start(element, 1.0f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(c.read(element), c.start0) << "nothing moves before the next update";
    runtime.RunFrames(5);
    EXPECT_FLOAT_EQ(c.read(element), c.end);
    EXPECT_TRUE(completed);

    // The first tween has completed and must no longer count, so Kill finds exactly this one.
    Tween second = c.start(element, 1.0f);
    EXPECT_EQ(Tweens::Kill(element), 1) << "the element is the tween's target";
    EXPECT_FALSE(second.IsActive());
}

TEST_P(UiTweens, EndQuietlyWhenTheirElementIsDestroyed) {
    Component& element = Element();
    bool completed = false;
    Tween tween = GetParam().start(element, 1.0f).OnComplete([&] { completed = true; });
    // One step takes the tween a quarter of the way, so the element is destroyed in mid-flight.
    // The five frames after it would have been enough to finish.
    runtime.Step();
    Object::Destroy(&element.gameObject());
    runtime.RunFrames(5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

// The end value is there when the call returns, but completion waits for the next update.
// Otherwise it would come before the caller had attached OnComplete, and the callback would be
// missed.
TEST_P(UiTweens, AZeroSecondTweenShowsItsEndInsideTheCallAndCompletesNextUpdate) {
    const UiTweenCase& c = GetParam();
    Component& element = Element();
    bool completed = false;
    c.start(element, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(c.read(element), c.end);
    EXPECT_FALSE(completed);
    runtime.Step();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(c.read(element), c.end);
}

// In every case the end differs from the component's starting value, so a tween that does nothing
// fails.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UiTweens,
    ::testing::Values(
        UiTweenCase{
            "CanvasGroupAlpha", [](GameObject& o) -> Component& { return *o.AddComponent<CanvasGroup>(); },
            [](Component& c, float d) { return Tweens::Fade(static_cast<CanvasGroup&>(c), 0.25f, d); },
            [](Component& c) { return static_cast<CanvasGroup&>(c).alpha(); }, 1.0f, 0.25f},
        UiTweenCase{"ImageAlpha", [](GameObject& o) -> Component& { return *o.AddComponent<Image>(); },
                    [](Component& c, float d) { return Tweens::Fade(static_cast<Image&>(c), 0.5f, d); },
                    [](Component& c) { return static_cast<Image&>(c).color().a; }, 1.0f, 0.5f},
        UiTweenCase{
            "AnchoredPosition", [](GameObject& o) -> Component& { return *o.AddComponent<RectTransform>(); },
            [](Component& c, float d) {
                // Only y is read back, so the target moves along y alone, from 0 to 300.
                return Tweens::AnchorPos(static_cast<RectTransform&>(c), Vector2(0, 300), d);
            },
            [](Component& c) { return static_cast<RectTransform&>(c).anchoredPosition().y; }, 0.0f, 300.0f},
        UiTweenCase{
            "ImageFill", [](GameObject& o) -> Component& { return *o.AddComponent<Image>(); },
            [](Component& c, float d) { return Tweens::FillAmount(static_cast<Image&>(c), 0.75f, d); },
            [](Component& c) { return static_cast<Image&>(c).fillAmount(); }, 1.0f, 0.75f}),
    CaseName);

} // namespace

/*
 * Runs two scale animations on a fixed clock and checks scales and arrival times against it. The
 * window effect grows a list of elements, each taking longer than the one before, and raises an
 * event per element as it arrives; starting it again or cancelling it completes what is still
 * running. The label effect needs no call: enabling its object plays it, and at the end it
 * switches that object off.
 */
#include "GuiFixture.h"

#include "engine/core/Time.h"
#include "gui/LabelPopupFx.h"
#include "gui/UIWindowPopupFx.h"

#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Selvane::Common::Modules::UI::LabelPopupFx;
using Selvane::Common::Modules::UI::UIWindowPopupFx;

class WindowPopup : public TestSupport::FrameworkTest {
protected:
    WindowPopup() {
        // A frame lasts 0.05 s, so 10 frames make half a second in the counts below.
        runtime.FrameDuration(0.05);
        fx = Spawn<UIWindowPopupFx>("window");
        for (const char* name : {"title", "hidden", "body", "button"}) {
            Engine::GameObject* element = Engine::GameObject::Create(name, &fx->transform());
            // An end scale other than 1 shows that the effect works from each element's own scale:
            // the start of 0.6 is 0.3 x 2.
            element->transform().localScale(Engine::Vector3(2));
            fx->elements.emplace_back(&element->transform());
        }
        fx->elements[1]->gameObject().SetActive(false);
        ended = [this] { arrivals.push_back(Engine::Time::time()); };
        fx->EffectEnded() += ended;
    }
    float Scale(int element) const { return fx->elements[static_cast<std::size_t>(element)]->localScale().x; }

    UIWindowPopupFx* fx;
    Quarvin::Utils::Action<> ended;
    std::vector<float> arrivals;
};

TEST_F(WindowPopup, ElementsGrowFromAFractionOfTheirScaleEachTakingLonger) {
    const float start = Engine::Time::time();
    fx->StartFx();
    EXPECT_FLOAT_EQ(Scale(0), 0.6f);
    EXPECT_FLOAT_EQ(Scale(1), 2) << "an inactive element is left alone";
    EXPECT_FLOAT_EQ(Scale(2), 0.6f);
    runtime.RunFrames(5);
    EXPECT_GT(Scale(0), 2) << "the ease overshoots on the way";
    runtime.RunFrames(20);
    ASSERT_EQ(arrivals.size(), 3u);
    // The tolerance is one frame of 0.05 s plus a little for rounding, as an arrival can only be
    // noticed on a frame.
    EXPECT_NEAR(arrivals[0] - start, 0.5f, 0.051f);
    EXPECT_NEAR(arrivals[1] - start, 0.7f, 0.051f) << "the hidden element added no time";
    EXPECT_NEAR(arrivals[2] - start, 0.9f, 0.051f);
    for (int element : {0, 2, 3})
        EXPECT_FLOAT_EQ(Scale(element), 2);
}

TEST_F(WindowPopup, ANewRunFirstCompletesTheRunningOne) {
    fx->StartFx();
    runtime.RunFrames(12); // 0.6 s: the first has arrived, the other two are on their way
    ASSERT_EQ(arrivals.size(), 1u);
    fx->StartFx();
    EXPECT_EQ(arrivals.size(), 3u) << "one arrival for each tween cut short";
    // Completing the old run first puts the element back at 2, so the new start is again 0.3 x 2.
    // Starting from the half-grown scale would give another value and let the elements drift with
    // each restart.
    EXPECT_FLOAT_EQ(Scale(2), 0.6f) << "the new run starts from the end scale of the first";
    fx->CancelFx();
    // The cancel completes the second run's three tweens, adding their arrivals to the three of
    // the first.
    EXPECT_EQ(arrivals.size(), 6u);
    EXPECT_FLOAT_EQ(Scale(3), 2);
}

TEST(LabelPopup, ShowsForAboutTwoSecondsThenItsObjectGoesAndEachEnableRepeatsIt) {
    Engine::Runtime runtime;
    runtime.FrameDuration(0.05);
    Engine::GameObject* label = Engine::GameObject::Create("label");
    label->AddComponent<LabelPopupFx>();
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.3f);
    for (int round = 0; round < 2; ++round) {
        runtime.RunFrames(10);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 1) << "grown in 0.5 s";
        runtime.RunFrames(20);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 1) << "held for a second";
        EXPECT_TRUE(label->activeSelf());
        // Ten frames of growth, 20 of holding and these 12 make 42 frames, or 2.1 s, a little more
        // than the whole show needs.
        runtime.RunFrames(12);
        EXPECT_FALSE(label->activeSelf()) << "shrunk away and put out, round " << round;
        // Switching the object on again is all that starts the second round, and the small start
        // scale is in place at once, before any frame runs.
        label->SetActive(true);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.3f);
    }
}

} // namespace

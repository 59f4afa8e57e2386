// The open and close animations of each kind on a controller of their own, outside the stack.
#include "GuiFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "gui/GentleAnimation.h"
#include "gui/GuiPopupTweener.h"

#include <cmath>
#include <memory>

namespace {

using namespace GuiTests;
using Kind = Quarvin::Gui::GuiController::AnimationType;
using Quarvin::Utils::GentleAnimation;

// Position x at time t is 30 * t, so a test recovers the clip frame by rounding x: half a second
// into the clip reads 15.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    // The clip shows its frame number (at 30 frames a second) as the x position.
    clip->curves.push_back({"", Engine::AnimatedProperty::LocalPositionX,
                            Engine::AnimationCurve::Linear(0, 0, length, length * 30)});
    return clip;
}

// Controllers made in one test share the event list, so tests that build several clear it in
// between. Each entry ends with the engine frame it came in, which is why tests compare only how
// it starts.
class Animations : public TestSupport::FrameworkTest {
protected:
    // A controller of the kind on an active object of its own, noting its opens and closes.
    ScreenA& Controller(Kind kind) {
        Engine::GameObject* object = Engine::GameObject::Create("Controller");
        // Kept inactive until the canvas group and the animation kind are set, so the controller
        // awakes with both.
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        auto* group = object->AddComponent<Engine::CanvasGroup>();
        auto* controller = object->AddComponent<ScreenA>();
        SetField(*controller, "m_CanvasGroup", Engine::Ref<Engine::CanvasGroup>(group));
        SetField(*controller, "_animationType", kind);
        controller->OnOpen = [this] {
            events.push_back("open " + std::to_string(Engine::Time::frameCount()));
        };
        controller->OnClose = [this] {
            events.push_back("close " + std::to_string(Engine::Time::frameCount()));
        };
        object->SetActive(true);
        return *controller;
    }
    // Frames until the event list holds `count` entries (at most `limit`).
    int FramesUntil(std::size_t count, int limit = 200) {
        int frames = 0;
        // The count is the list's total, not the number of new entries: after an open, waiting for
        // the close means waiting for 2. An event that never comes returns the limit, which fails
        // the comparison instead of hanging the test, and one already there returns 0.
        while (events.size() < count && frames < limit) {
            runtime.Step();
            ++frames;
        }
        return frames;
    }
    static float Alpha(ScreenA& c) { return c.CanvasGroup()->alpha(); }

    std::vector<std::string> events;
};

// At 60 frames a second each step adds 4/60 to the alpha, so 15 steps cover the range from 0 to 1
// in 0.25 s, and the end is raised on the frame after.
TEST_F(Animations, ACrossFadeTakesAQuarterSecondAndAFrameEachWay) {
    ScreenA& c = Controller(Kind::CrossFade);
    c.AnimateOpen();
    EXPECT_EQ(Alpha(c), 0);
    EXPECT_EQ(FramesUntil(1), 16) << "15 steps of 4/60, then the arrival";
    EXPECT_EQ(Alpha(c), 1);
    c.AnimateClose();
    EXPECT_EQ(FramesUntil(2), 16);
    EXPECT_EQ(Alpha(c), 0);
    // Nearly twice the length of a fade, so a second end from either run would show up.
    runtime.RunFrames(30);
    EXPECT_EQ(events.size(), 2u) << "each ran once";
}

// Five frames into a 16-frame fade the alpha is still well below 1, so reading 1 after the close
// call proves a jump. Forty frames would be enough for both fades to end, yet only the close may
// report.
TEST_F(Animations, AClosePartWayThroughTheOpenEndsOnlyTheClose) {
    ScreenA& c = Controller(Kind::CrossFade);
    c.AnimateOpen();
    runtime.RunFrames(5);
    c.AnimateClose();
    EXPECT_EQ(Alpha(c), 1) << "a close starts from full";
    runtime.RunFrames(40);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with("close"));
}

TEST_F(Animations, AfterDisableAnimationOpenAndCloseEndInsideTheCallOnce) {
    for (Kind kind :
         {Kind::CrossFade, Kind::Animator, Kind::GentleAnimation, Kind::PopupTweener, Kind::None}) {
        events.clear();
        ScreenA& c = Controller(kind);
        // The None kind is left as it is, since it has to end inside the call without being told
        // to.
        if (kind != Kind::None) c.DisableAnimation();
        c.AnimateOpen();
        c.AnimateClose();
        EXPECT_EQ(events.size(), 2u) << static_cast<int>(kind);
        // Sixty frames give a leftover fade or wait time to report a second end.
        runtime.RunFrames(60);
        EXPECT_EQ(events.size(), 2u) << static_cast<int>(kind);
    }
}

// No frame is run after the close, so both the event and the alpha of 0 must come from the call
// itself.
TEST_F(Animations, TheCloseOfAnInactiveControllerStillEnds) {
    ScreenA& c = Controller(Kind::CrossFade);
    c.gameObject().SetActive(false);
    c.AnimateClose();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Alpha(c), 0);
}

// ---------------------------------------------------------------- Animator kind

class AnimatorKind : public Animations {
protected:
    // Every animator gets a controller of its own, with an open clip of the given length and a
    // close clip of 0.3 s. The parameters share the names "open" and "close" with the clips.
    Engine::Animator& AnimatorOn(Engine::GameObject& object, float openLength) {
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->states = {
            {"Idle", nullptr, 1}, {"Open", Clip("open", openLength), 1}, {"Close", Clip("close", 0.3f), 1}};
        controller->parameters = {{"open"}, {"close"}};
        controller->transitions = {{"", "Open", "open"}, {"", "Close", "close"}};
        auto* animator = object.AddComponent<Engine::Animator>();
        animator->controller = controller;
        return *animator;
    }
    // The controller with animators of 0.5 s and 0.8 s "open" clips, and one of 2 s on an inactive child.
    ScreenA& Animated() {
        ScreenA& c = Controller(Kind::Animator);
        SetField(c, "_openSpeed", 2.0f);
        first = &AnimatorOn(c.gameObject(), 0.5f);
        second = &AnimatorOn(*Engine::GameObject::Create("Part", &c.transform()), 0.8f);
        Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", &c.transform());
        // Its 2 s clip is the longest of the three, so counting inactive animators by mistake
        // would lengthen the wait noticeably.
        hidden->SetActive(false);
        inactive = &AnimatorOn(*hidden, 2);
        return c;
    }
    Engine::Animator *first = nullptr, *second = nullptr, *inactive = nullptr;
};

TEST_F(AnimatorKind, WaitsForTheLongestOpenClipOfTheActiveAnimatorsAtTheOpenSpeed) {
    ScreenA& c = Animated();
    // The longest active clip decides: 0.8 / 2 = 0.4 s. The 0.5 s clip alone would give 0.25 s,
    // and the inactive one 1 s.
    EXPECT_FLOAT_EQ(c.GetAnimationTime("open", 2, false), 0.4f);
    c.AnimateOpen();
    EXPECT_TRUE(first->GetBool("open") && second->GetBool("open")) << "both triggers set";
    EXPECT_FALSE(inactive->GetBool("open"));
    EXPECT_EQ(first->speed, 2);
    EXPECT_EQ(second->speed, 2);
    EXPECT_EQ(inactive->speed, 1);
    // 0.4 s is 24 frames at 60 a second: after 23 the wait must still be running, and three more
    // leave room for the frame on which it ends.
    runtime.RunFrames(23);
    EXPECT_TRUE(events.empty());
    runtime.RunFrames(3);
    ASSERT_EQ(events.size(), 1u) << "0.4 s of game time";
    EXPECT_TRUE(events[0].starts_with("open"));
}

// Five frames into the 24-frame wait, the close cancels the wait and reports inside the call. It
// plays no close clip, so the trigger stays unset, and the 60 frames afterwards show that the
// open's end was dropped.
TEST_F(AnimatorKind, ACloseDuringTheOpenWaitEndsAtOnceWithoutItsTrigger) {
    ScreenA& c = Animated();
    c.AnimateOpen();
    runtime.RunFrames(5);
    c.AnimateClose();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with("close"));
    EXPECT_FALSE(first->GetBool("close"));
    runtime.RunFrames(60);
    EXPECT_EQ(events.size(), 1u) << "the open never ends";
}

// No animator exists, so the time to wait is zero, but the wait still passes through one frame. A
// test must step once before it looks for the event.
TEST_F(AnimatorKind, WithoutAMatchingClipTheWaitEndsNextFrame) {
    ScreenA& c = Controller(Kind::Animator);
    c.AnimateClose();
    EXPECT_TRUE(events.empty());
    runtime.Step();
    EXPECT_EQ(events.size(), 1u);
}

// ---------------------------------------------------------------- GentleAnimation

struct GentleCase {
    std::string name;
    float clipLength;
    double frameSeconds;
    float timeScale;
    // Clip length times 30, fraction dropped: 0.7 s gives 21, and 0.02 s gives 0, so only the
    // first frame is shown.
    int lastFrame;      // the last clip frame shown
    // Counted from the call to Play, with the first step as 1.
    int framesToFinish; // engine frames until onFinish
};

class Gentle : public Animations, public ::testing::WithParamInterface<GentleCase> {};

TEST_P(Gentle, ShowsEachClipFrameOnceAtThirtyASecondOfRealTime) {
    const GentleCase& c = GetParam();
    runtime.FrameDuration(c.frameSeconds);
    Engine::Time::timeScale(c.timeScale);
    // Must come before Play, because the player's pacing depends on the smoothed value.
    runtime.RunFrames(3); // the smoothed frame time settles
    Engine::GameObject* object = Engine::GameObject::Create("Clip");
    object->AddComponent<Engine::Animation>()->AddClip(Clip("open", c.clipLength));
    auto* gentle = object->AddComponent<GentleAnimation>();
    std::vector<int> shown;
    int finishedAfter = -1, frames = 0;
    std::string finishedName;
    gentle->Play("open", [&](const std::string& name) {
        // The counter is raised before each step, so a finish during step n is recorded as n.
        finishedAfter = frames;
        finishedName = name;
    });
    shown.push_back(static_cast<int>(std::lround(object->transform().localPosition().x)));
    // A negative value means not finished; the frame limit ends the loop if the callback never
    // comes.
    while (finishedAfter < 0 && frames < 400) {
        ++frames;
        runtime.Step();
        const int x = static_cast<int>(std::lround(object->transform().localPosition().x));
        // Only changes are stored, so a clip frame held for two engine frames counts once, while a
        // skipped frame leaves a gap that the comparison finds.
        if (x != shown.back()) shown.push_back(x);
    }
    std::vector<int> expected;
    for (int i = 0; i <= c.lastFrame; ++i)
        expected.push_back(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(finishedAfter, c.framesToFinish);
    EXPECT_EQ(finishedName, "open");
}

// Each clip frame, counting frame 0, lasts a whole number of engine frames: two at 60 a second,
// one at 20. One second at 60 takes (30 + 1) * 2 = 62, and 0.7 s takes (21 + 1) * 2 = 44. At 20 a
// second no clip frame is skipped to catch up, so the same clip takes 31 engine frames, or 1.55 s.
// The paused case matches the first because time scale has no effect.
INSTANTIATE_TEST_SUITE_P(Clips, Gentle,
                         ::testing::Values(GentleCase{"OneSecondAt60", 1, 1.0 / 60, 1, 30, 62},
                                           GentleCase{"Paused", 1, 1.0 / 60, 0, 30, 62},
                                           GentleCase{"OneSecondAt20", 1, 1.0 / 20, 1, 30, 31},
                                           GentleCase{"HalfSecond", 0.5f, 1.0 / 60, 1, 15, 32},
                                           GentleCase{"SevenTenths", 0.7f, 1.0 / 60, 1, 21, 44},
                                           GentleCase{"ShorterThanAFrame", 0.02f, 1.0 / 60, 1, 0, 2}),
                         [](const auto& info) { return info.param.name; });

// Half of a 30-frame clip is frame 15, which is also the x position read in the callback. Running
// 80 frames goes past the clip's end at 62, so a repeated call would add a second entry.
TEST_F(Animations, APercentCallbackRunsOnceOnTheFrameThatReachesIt) {
    Engine::GameObject* object = Engine::GameObject::Create("Clip");
    object->AddComponent<Engine::Animation>()->AddClip(Clip("open", 1));
    auto* gentle = object->AddComponent<GentleAnimation>();
    std::vector<int> at;
    gentle->SetOnPercentPlayed(
        [&](const std::string&) {
            at.push_back(static_cast<int>(std::lround(object->transform().localPosition().x)));
        },
        0.5f);
    gentle->Play("open", nullptr);
    runtime.RunFrames(80);
    EXPECT_EQ(at, std::vector<int>{15});
}

TEST_F(Animations, AMissingClipFinishesAtOnceWithNoName) {
    Engine::GameObject* object = Engine::GameObject::Create("Clip");
    object->AddComponent<Engine::Animation>()->AddClip(Clip("open", 1));
    auto* gentle = object->AddComponent<GentleAnimation>();
    std::vector<std::string> names;
    // Both lookups miss: the player has a single clip, at position 0, and none called "close". The
    // callback still runs inside each call, so a caller waiting for the end is not left hanging.
    gentle->PlayClipByIndex(1, [&](const std::string& name) { names.push_back(name); });
    gentle->Play("close", [&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"", ""}));
    gentle->Play("open", [&](const std::string& name) { names.push_back(name); });
    // Stopping drops the callback; 80 frames would have been enough for the clip to finish.
    gentle->Stop();
    runtime.RunFrames(80);
    EXPECT_EQ(names.size(), 2u) << "a stopped clip calls nothing";
}

TEST_F(Animations, TheGentleKindPlaysClipZeroToOpenAndClipOneToClose) {
    ScreenA& c = Controller(Kind::GentleAnimation);
    // Comes before "Part" and has no player, so the search has to go past the first child.
    Engine::GameObject::Create("Plain", &c.transform());
    Engine::GameObject* part = Engine::GameObject::Create("Part", &c.transform());
    auto* animation = part->AddComponent<Engine::Animation>();
    animation->AddClip(Clip("in", 0.5f));
    animation->AddClip(Clip("out", 0.2f));
    part->AddComponent<GentleAnimation>();
    runtime.Step(); // the first frame finds the clip player on the first child that has one
    c.AnimateOpen();
    EXPECT_TRUE(c.IsAnimating());
    // 0.5 s is clip frames 0 to 15, two engine frames each: 16 * 2 = 32. The 0.2 s close has
    // frames 0 to 6: 7 * 2 = 14.
    EXPECT_EQ(FramesUntil(1), 32);
    c.AnimateClose();
    EXPECT_EQ(FramesUntil(2), 14);
    EXPECT_FALSE(c.IsAnimating());

    animation->AddClip(Clip("in", 0.5f)); // still two clips
    ScreenA& single = Controller(Kind::GentleAnimation);
    single.gameObject().AddComponent<Engine::Animation>()->AddClip(Clip("in", 0.5f));
    single.gameObject().AddComponent<GentleAnimation>();
    // The player was added after the controller became active, so a frame must pass before it is
    // found.
    runtime.Step();
    events.clear();
    single.AnimateClose();
    EXPECT_EQ(events.size(), 1u) << "no clip at position 1: the close ends at once";
}

TEST_F(Animations, KindsWithoutTheirComponentEndAtOnce) {
    for (Kind kind : {Kind::GentleAnimation, Kind::PopupTweener}) {
        events.clear();
        ScreenA& c = Controller(kind);
        // Lets the search for a component run and find nothing, so the open below meets the
        // settled state and ends inside the call.
        runtime.Step();
        c.AnimateOpen();
        EXPECT_EQ(events.size(), 1u);
    }
    EXPECT_EQ(Failures(), 0) << "warned on the studio log";
}

// ---------------------------------------------------------------- PopupTweener

class Popup : public Animations {
protected:
    ScreenA& Popped() {
        ScreenA& c = Controller(Kind::PopupTweener);
        tweener = c.gameObject().AddComponent<Quarvin::Gui::GuiPopupTweener>();
        // A straight line from 0 to 1 keeps the growth steady, so a scale read part way lies
        // between its start and its end.
        tweener->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* element = Engine::GameObject::Create("Element", &c.transform());
            tweener->elements.emplace_back(&element->transform());
        }
        // The second element is inactive and has a scale no tween would set, so any change to it,
        // or any turn spent on it, is visible.
        tweener->elements[1]->gameObject().SetActive(false);
        tweener->elements[1]->localScale(Engine::Vector3(0.7f));
        // Stored after the controller is already active, so it must be in place before a test
        // calls AnimateOpen.
        SetField(c, "_popupTweener", Engine::Ref<Quarvin::Gui::GuiPopupTweener>(tweener));
        return c;
    }
    float Scale(int i) const { return tweener->elements[static_cast<std::size_t>(i)]->localScale().x; }
    Quarvin::Gui::GuiPopupTweener* tweener = nullptr;
};

TEST_F(Popup, OpensAtOnceAndGrowsTheActiveElementsOneAfterAnother) {
    // Both 0.125 and 0.25 are exact in binary, so one delay is exactly two frames with no
    // rounding.
    runtime.FrameDuration(0.125);
    ScreenA& c = Popped();
    tweener->delayBetweenElements = 0.25f;
    c.AnimateOpen();
    EXPECT_EQ(events.size(), 1u) << "before any element has grown";
    EXPECT_FLOAT_EQ(Scale(0), 0.3f);
    EXPECT_FLOAT_EQ(Scale(1), 0.7f) << "an inactive element keeps its scale";
    EXPECT_FLOAT_EQ(Scale(2), 0) << "waiting its turn";
    runtime.RunFrames(2);
    EXPECT_GT(Scale(0), 0.3f);
    // Element 2 starts after two frames and element 3 after four. If the inactive element took a
    // turn, they would start after four and six.
    EXPECT_FLOAT_EQ(Scale(2), 0.3f) << "one delay later, with no wait for the inactive one";
    EXPECT_FLOAT_EQ(Scale(3), 0);
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(Scale(3), 0.3f);
    // Ten frames are 1.25 s, enough for the last element to start and reach full size.
    runtime.RunFrames(10);
    for (int i : {0, 2, 3})
        EXPECT_FLOAT_EQ(Scale(i), 1) << i;
    EXPECT_FLOAT_EQ(Scale(1), 0.7f);
}

TEST_F(Popup, ClosesAsACrossFadeAndOpensAgainVisible) {
    ScreenA& c = Popped();
    c.AnimateOpen();
    runtime.RunFrames(60);
    c.AnimateClose();
    // The open reported inside its call, so the second entry is the end of the fade.
    FramesUntil(2);
    EXPECT_EQ(Alpha(c), 0);
    // The close left the canvas group at alpha 0, and growing the elements does not touch it;
    // unless the open set it back to 1, the popup would grow unseen.
    c.AnimateOpen();
    EXPECT_EQ(Alpha(c), 1) << "a pooled copy opens visible again";
}

TEST_F(Popup, ANewRunFirstCompletesTheLastOne) {
    ScreenA& c = Popped();
    c.AnimateOpen();
    runtime.RunFrames(2);
    // No frame runs between the cancel and the check, so the element must be put at its final
    // scale by the call itself, not left where the tween had brought it.
    tweener->CancelTween();
    EXPECT_FLOAT_EQ(Scale(0), 1) << "its tween completed";
}

} // namespace

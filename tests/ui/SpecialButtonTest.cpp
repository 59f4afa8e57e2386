// The game's push button on a small interface of its own: the long press, the squash and bounce
// on the manual clock, the point that stays fixed while it scales, and its lock owners. Without
// the sound and haptics managers each click's feedback shows as their "not initialized" lines.
#include "ui/SpecialButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Engine::Vector3;
using Quarvin::Ostrand::Gui::SpecialButton;

// Feedback compares whole messages with these two texts, so a changed wording in the managers
// would make the counts fall to zero.
constexpr const char* SoundLine = "[MSound]: Action failed. Sound Manager is not initialized yet.";
constexpr const char* VibrationLine =
    "[MVibration]: Action failed. Vibration Manager is not initialized yet.";

class SpecialButtonTest : public ::testing::Test {
protected:
    // The quality level is set before a button exists, because a button decides at its start
    // whether it will animate.
    SpecialButtonTest() {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::QualitySettings::SetQualityLevel(2);
        Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        canvas = Engine::GameObject::Create("canvas")->AddComponent<Engine::Canvas>();
        canvas->gameObject().AddComponent<Engine::GraphicRaycaster>();
    }
    // The level is global and outlives the fixture, so a test that lowers it to 0 must not hand
    // that on to the next one.
    ~SpecialButtonTest() override { Engine::QualitySettings::SetQualityLevel(2); }

    // A 400 x 200 button whose pivot sits at `pivot`, placed so that its rectangle spans
    // (300, 500) to (700, 700) on the screen; its hooks run at once.
    SpecialButton& MakeButton(Vector2 pivot = {0.5f, 0.5f}, Vector2 animationPivot = {0.5f, 0.5f}) {
        Engine::GameObject* object = Engine::GameObject::Create("button", &canvas->transform());
        // Kept inactive while it is assembled, so that the hooks find the rectangle, the image and
        // the animation pivot already in place.
        object->SetActive(false);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->anchorMin(Vector2(0));
        rect->anchorMax(Vector2(0));
        rect->pivot(pivot);
        rect->sizeDelta({400, 200});
        // With both anchors at the lower-left corner the position is that of the pivot on the
        // screen: pivot (0, 0) gives (300, 500), pivot (0.5, 0.5) gives (500, 600).
        rect->anchoredPosition(Vector2(300, 500) + pivot * Vector2(400, 200));
        object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<SpecialButton>();
        button->AnimationPivot = animationPivot;
        button->onClick.Subscribe([this] { journal.push_back("click"); });
        button->onLongPress.Subscribe([this] { journal.push_back("long press"); });
        button->AddBeforeClickListner([this] { journal.push_back("before click"); });
        object->SetActive(true);
        runtime.Step();
        return *button;
    }
    Engine::RectTransform& Rect(SpecialButton& b) { return *b.GetComponent<Engine::RectTransform>(); }
    float ScaleX(SpecialButton& b) { return Rect(b).localScale().x; }
    Vector2 Centre(SpecialButton& b) {
        auto corners = Rect(b).GetWorldCorners();
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }

    void Send(InputEvent::Kind kind, Vector2 at) {
        input.Push(InputEvent::Pointer(kind, 0, at));
        runtime.Step();
    }
    void Down(Vector2 at = Inside) { Send(InputEvent::Kind::PointerDown, at); }
    void Move(Vector2 at) { Send(InputEvent::Kind::PointerMove, at); }
    void Up(Vector2 at = Inside) { Send(InputEvent::Kind::PointerUp, at); }
    // Half a frame is added before the cast so that the count rounds to the nearest: 0.1 s at 60
    // frames a second is 6 frames even if the division gives 5.9999.
    void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / runtime.FrameDuration() + 0.5)); }
    int Feedback(const char* line) const {
        int n = 0;
        for (const auto& entry : log.Entries())
            if (entry.message == line) ++n;
        return n;
    }

    static constexpr Vector2 Inside{500, 600};
    static constexpr Vector2 Outside{100, 100};
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::InputSystem input;
    Engine::Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

struct LongPressCase {
    const char* name;
    bool handlesLongPress;
    double holdSeconds;
    bool slideOff; // the finger leaves the button before it lifts
    std::vector<std::string> heard;
    int feedback; // click sounds and pulses
};

class LongPress : public SpecialButtonTest, public ::testing::WithParamInterface<LongPressCase> {};

// The two holds lie on either side of the timeout: 0.5 s must fall short of it and 1.2 s must pass
// it. A timeout moved beyond these bounds needs new hold times here.
TEST_P(LongPress, FiresOnceAndSwallowsTheClickButNeverItsFeedback) {
    const LongPressCase& c = GetParam();
    SpecialButton& button = MakeButton();
    button.HandlesLongPress = c.handlesLongPress;
    Down();
    if (c.slideOff) Move(Outside);
    Run(c.holdSeconds);
    Up(c.slideOff ? Outside : Inside);
    Run(1.5); // well past any timeout
    EXPECT_EQ(journal, c.heard);
    EXPECT_EQ(Feedback(SoundLine), c.feedback);
    EXPECT_EQ(Feedback(VibrationLine), c.feedback);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, LongPress,
    ::testing::Values(LongPressCase{"HeldPastTheTimeout", true, 1.2, false, {"long press"}, 1},
                      LongPressCase{
                          "ReleasedBeforeTheTimeout", true, 0.5, false, {"before click", "click"}, 1},
                      LongPressCase{"SlidOffBeforeTheTimeout", true, 0.5, true, {}, 0},
                      LongPressCase{"NotHandled", false, 1.2, false, {"before click", "click"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The click swallowed by the long press must not cost the next one: the first press leaves just
// its long press in the journal, the second adds both click entries.
TEST_F(SpecialButtonTest, AfterALongPressTheNextShortPressClicksAgain) {
    SpecialButton& button = MakeButton();
    button.HandlesLongPress = true;
    Down();
    Run(1.1);
    Up();
    Down();
    Up();
    EXPECT_EQ(journal, (std::vector<std::string>{"long press", "before click", "click"}));
}

TEST_F(SpecialButtonTest, PressSquashesAndReleaseBouncesThenRests) {
    SpecialButton& button = MakeButton();
    Down();
    EXPECT_TRUE(button.PointerPressed());
    Run(0.1);
    EXPECT_FLOAT_EQ(ScaleX(button), 0.95f);
    Up();
    std::vector<float> scales;
    int restedAt = -1, clearedAt = -1;
    // Ends in the frame that clears the press; the limit of 30 makes a press that stays set fail
    // the checks below rather than loop for ever.
    for (int frame = 0; frame < 30 && clearedAt < 0; ++frame) {
        runtime.Step();
        scales.push_back(ScaleX(button));
        // The first two samples are passed over because the scale crosses 1 on its way from 0.95
        // to 1.05, and an exact hit there would be mistaken for the rest.
        if (restedAt < 0 && scales.size() > 2 && scales.back() == 1.0f) restedAt = frame;
        if (!button.PointerPressed()) clearedAt = frame;
    }
    EXPECT_FLOAT_EQ(*std::max_element(scales.begin(), scales.end()), 1.05f);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    // Without this a scale that did not come to rest could pass the next check, as -1 + 1 equals a
    // clearing in frame 0.
    ASSERT_GE(restedAt, 0);
    EXPECT_EQ(clearedAt, restedAt + 1) << "the press is over one frame after the resting scale is back";
    EXPECT_LT(clearedAt, 12) << "two legs of 0.05 s at 60 frames a second";
}

TEST_F(SpecialButtonTest, APressDuringTheBounceStartsAgainFromTheRestingScale) {
    SpecialButton& button = MakeButton();
    Down();
    Run(0.1);
    Up();
    runtime.RunFrames(4); // into the overshoot
    ASSERT_GT(ScaleX(button), 1.0f);
    Down(); // the first step of the new leg runs inside the press
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
    // The target must come from the resting scale: 0.95 of the 1.05 peak would be 0.9975.
    Run(0.1);
    EXPECT_FLOAT_EQ(ScaleX(button), 0.95f);
}

TEST_F(SpecialButtonTest, TheRestingScaleIsTakenAtTheFirstPressAndKept) {
    SpecialButton& button = MakeButton();
    Rect(button).localScale(Vector3(2.0f));
    Down();
    Up();
    Run(0.3);
    EXPECT_FLOAT_EQ(ScaleX(button), 2.0f);
    // A scale set from outside after the first press is not picked up: the squash goes to 0.95 x 2
    // = 1.9, where 3 would give 2.85, and the release returns to 2.
    Rect(button).localScale(Vector3(3.0f));
    Down();
    Run(0.1);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.9f) << "0.95 of the scale found at the first press";
    Up();
    Run(0.3);
    EXPECT_FLOAT_EQ(ScaleX(button), 2.0f);
}

TEST_F(SpecialButtonTest, QualityZeroAtStartOrAGreyedButtonNeverAnimatesButStillSounds) {
    Engine::QualitySettings::SetQualityLevel(0);
    SpecialButton& low = MakeButton();
    Down();
    Run(0.1);
    EXPECT_FLOAT_EQ(ScaleX(low), 1.0f);
    // The pressed flag belongs to the animation: it stays false although the finger is down.
    EXPECT_FALSE(low.PointerPressed());
    Up();
    EXPECT_EQ(Feedback(SoundLine), 1);
    Engine::QualitySettings::SetQualityLevel(2);
    EXPECT_FALSE(low.EnableAnimation) << "for the life of the button";
    // Both buttons cover the same rectangle, so the first must be gone before the second is
    // pressed.
    Engine::Object::DestroyImmediate(&low.gameObject());
    journal.clear();

    SpecialButton& greyed = MakeButton();
    greyed.interactable(false);
    Down();
    Run(0.1);
    EXPECT_FLOAT_EQ(ScaleX(greyed), 1.0f);
    EXPECT_FALSE(greyed.PointerPressed());
    Up();
    // The log is not cleared between the two parts, unlike the journal, so this is one line from
    // each button.
    EXPECT_EQ(Feedback(SoundLine), 2) << "the click feedback does not look at the interactable flag";
    EXPECT_EQ(journal, std::vector<std::string>{"before click"}) << "the greyed button raises no click";
}

struct PivotCase {
    const char* name;
    Vector2 pivot, animationPivot;
    Vector2 fixedPoint; // screen point of the rectangle that must stay where it was
};

class Pivot : public SpecialButtonTest, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(Pivot, ThePivotPointStaysInPlaceWhileTheButtonScales) {
    const PivotCase& c = GetParam();
    SpecialButton& button = MakeButton(c.pivot, c.animationPivot);
    const Vector2 anchored = Rect(button).anchoredPosition();
    Down();
    Run(0.1);
    ASSERT_FLOAT_EQ(ScaleX(button), 0.95f);
    auto corners = Rect(button).GetWorldCorners();
    const Vector2 lowerLeft(corners[0]), upperRight(corners[2]);
    // The same fraction of the scaled rectangle as of the full one. For a corner pivot and a
    // centre animation pivot the rectangle shrinks to 380 x 190 and must shift by (10, 5), to a
    // lower left of (310, 505), for its centre to stay at (500, 600).
    const Vector2 fixed = lowerLeft + (upperRight - lowerLeft) * c.animationPivot;
    EXPECT_NEAR(fixed.x, c.fixedPoint.x, 0.01f);
    EXPECT_NEAR(fixed.y, c.fixedPoint.y, 0.01f);
    // When the two pivots agree, scaling alone keeps the point in place, so the position must be
    // exactly the old one.
    if (c.pivot == c.animationPivot) {
        EXPECT_EQ(Rect(button).anchoredPosition(), anchored) << "only the scale changes";
    }
}

INSTANTIATE_TEST_SUITE_P(Points, Pivot,
                         ::testing::Values(PivotCase{"OwnPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 600}},
                                           PivotCase{
                                               "CentreOfACornerPivot", {0, 0}, {0.5f, 0.5f}, {500, 600}},
                                           PivotCase{"TopRightOfACornerPivot", {0, 0}, {1, 1}, {700, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialButtonTest, LockOwnersCountOnceAndAllMustLetGo) {
    SpecialButton& button = MakeButton();
    int first = 0, second = 0;
    button.Lock(true, &first);
    button.Lock(true, &first);
    button.Lock(true, &second);
    EXPECT_FALSE(button.enabled());
    // One release is enough after two locks by the same owner; were calls counted, the button
    // would stay locked at the end.
    button.Lock(false, &first);
    EXPECT_FALSE(button.enabled()) << "the second owner still holds it";
    Down();
    Up();
    EXPECT_TRUE(journal.empty()) << "a locked button hears no pointer";
    button.Lock(false, &second);
    EXPECT_TRUE(button.enabled());
    Down();
    Up();
    EXPECT_EQ(journal, (std::vector<std::string>{"before click", "click"}));
}

TEST_F(SpecialButtonTest, DisablingMidPressSnapsBackAndStaysThere) {
    // A corner pivot with a centre animation pivot makes the press move the position as well as
    // the scale, so the snap back has to restore both.
    SpecialButton& button = MakeButton({0, 0}, {0.5f, 0.5f});
    const Vector2 anchored = Rect(button).anchoredPosition();
    Down();
    runtime.RunFrames(2); // half-way down
    int owner = 0;
    button.Lock(true, &owner);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
    EXPECT_NEAR(Rect(button).anchoredPosition().x, anchored.x, 1e-3f);
    // Twelve frames, far more than the press leg had left, would reveal a tween that survived the
    // disabling.
    Run(0.2);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "the press leg does not come back";
    EXPECT_NEAR(Rect(button).anchoredPosition().y, anchored.y, 1e-3f);
}

TEST_F(SpecialButtonTest, ARemovedBeforeClickListenerIsNotCalled) {
    SpecialButton& button = MakeButton();
    Quarvin::Utils::Action<> extra([this] { journal.push_back("extra"); });
    // The same Action object goes to both calls, because a lambda cannot be compared with another
    // to find it again. The listener from MakeButton must survive the removal.
    button.AddBeforeClickListner(extra);
    button.RemoveBeforeClickListner(extra);
    Down();
    Up();
    EXPECT_EQ(journal, (std::vector<std::string>{"before click", "click"}));
}

} // namespace

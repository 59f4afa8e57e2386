/*
 * Drives a horizontal scroller with made-up pointer events and checks what it raises, its velocity
 * and its position. The fixture fixes the screen, the frame length and the tuning fields so that
 * expected numbers can be worked out by hand, and two listeners write clicks and flicks into one
 * journal. Pointer calls come first and a runtime step follows, because velocity and position are
 * read after the frame that handles the drag. Other tests set the position and a magnet directly
 * and let frames run until the scroller settles.
 */
#include "GuiFixture.h"

#include "engine/core/Screen.h"
#include "engine/ui/EventData.h"
#include "gui/CustomHorizontalScroller.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Quarvin::Gui::CustomHorizontalScroller;

// 1080 pixels wide at 96 dpi: a drag of d pixels counts d x 1920 / (96 x 1080).
constexpr float Reference = 1920.0f / (96.0f * 1080.0f);

class Scroller : public TestSupport::FrameworkTest {
protected:
    Scroller() {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Screen::dpi(96);
        // With frames of 0.02 s a drag of three steps lasts 0.06 s, inside the click time of 0.2
        // s, while thirty steps last 0.6 s and fall outside it.
        runtime.FrameDuration(0.02);
        scroller = Spawn<CustomHorizontalScroller>("scroller", [](CustomHorizontalScroller& s) {
            SetField(s, "_clickThreshold", 25.0f);
            SetField(s, "_clickTime", 0.2f);
            SetField(s, "_sensitivity", 1.0f);
            SetField(s, "_inertia", 0.5f);
            SetField(s, "_highVelocityThreshold", 2.0f);
            SetField(s, "_dragForce", 1.0f);
            SetField(s, "_decelerationRate", 1.0f);
        });
        clicks = [this](Engine::Vector3 p) { journal.push_back("click " + std::to_string(int(p.x))); };
        flicks = [this](float d) { journal.push_back("next " + std::to_string(int(d))); };
        scroller->Click() += clicks;
        scroller->ScrollToNext() += flicks;
    }
    Engine::PointerEventData At(Engine::Vector2 p, Engine::Vector2 delta = Engine::Vector2(0)) {
        Engine::PointerEventData e;
        e.position = p;
        e.delta = delta;
        return e;
    }
    // Presses at x 500, drags `steps` frames by `step` pixels each, then lets go.
    void Press(int steps, Engine::Vector2 step) {
        Engine::Vector2 at(500, 800);
        auto down = At(at);
        scroller->OnPointerDown(down);
        for (int i = 0; i < steps; ++i) {
            at += step;
            auto drag = At(at, step);
            scroller->OnDrag(drag);
            runtime.Step();
        }
        // No frame runs between the last drag step and the release, so the scroller still has that
        // step's velocity; an idle frame while held would bring it to 0.
        auto up = At(at);
        scroller->OnPointerUp(up);
        // The end of the drag follows the pointer-up, and a press that did not move gets no such
        // call.
        if (steps > 0) scroller->OnEndDrag(up);
    }

    CustomHorizontalScroller* scroller;
    std::vector<std::string> journal;
    Quarvin::Utils::Action<Engine::Vector3> clicks;
    Quarvin::Utils::Action<float> flicks;
};

struct PressCase {
    const char* name;
    int steps;
    Engine::Vector2 step;
    // Journal entries in the order raised: a flick to the right gives -1, one to the left 1, and
    // an empty list means a free scroll.
    std::vector<std::string> raised;
    bool highVelocity;
};
class PressKinds : public Scroller, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressKinds, AreTapsFlicksOrFreeScrolls) {
    runtime.Step();
    Press(GetParam().steps, GetParam().step);
    EXPECT_EQ(journal, GetParam().raised);
    EXPECT_EQ(scroller->HighVelocity(), GetParam().highVelocity);
}

// In reference units 20 pixels a frame count 0.37 and 150 count 2.78, on either side of the
// high-velocity threshold of 2. The last case moves 4 pixels each way: its length of 5.66 is below
// 25, but its squared length of 32 is above it, and the press is no click.
INSTANTIATE_TEST_SUITE_P(Presses, PressKinds,
                         ::testing::Values(PressCase{"ShortAndStill", 0, {0, 0}, {"click 500"}, false},
                                           PressCase{
                                               "ShortAndSlowToTheRight", 3, {20, 0}, {"next -1"}, false},
                                           PressCase{"ShortAndSlowToTheLeft", 3, {-20, 0}, {"next 1"}, false},
                                           PressCase{"Fast", 3, {150, 0}, {}, true},
                                           PressCase{"LongAndSlow", 30, {5, 0}, {}, false},
                                           PressCase{"ShortButMovedTooFar", 1, {4, 4}, {"next -1"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scroller, WhileHeldThePositionFollowsTheFingerInTheReferenceUnits) {
    scroller->NormalizedValue = 0.5f;
    auto down = At({500, 800});
    scroller->OnPointerDown(down);
    auto drag = At({560, 800}, {60, 0});
    scroller->OnDrag(drag);
    runtime.Step();
    // Moving the finger right lowers the position: 60 pixels count 1.111, and over a frame of 0.02
    // s that takes 0.5 to about 0.4778.
    EXPECT_NEAR(scroller->NormalizedValue, 0.5f - 0.02f * 60 * Reference, 1e-5f);
    EXPECT_NEAR(scroller->Velocity(), -60 * Reference, 1e-5f);
    runtime.Step();
    EXPECT_NEAR(scroller->Velocity(), 0, 1e-6f) << "no drag step this frame";
}

struct DragStep {
    Engine::Vector2 delta;
    // The sign follows x. When x is the larger part, the size is the length of the whole step:
    // sqrt(10 x 10 + 5 x 5) = 11.18.
    float counted; // pixels
};
class DragSteps : public Scroller, public ::testing::WithParamInterface<DragStep> {};

TEST_P(DragSteps, CountInTheDirectionTheFingerWent) {
    auto down = At({500, 800});
    scroller->OnPointerDown(down);
    // The position stays at the press point, so the counted step can come from the delta alone.
    auto drag = At({500, 800}, GetParam().delta);
    scroller->OnDrag(drag);
    runtime.Step();
    EXPECT_NEAR(scroller->Velocity(), -GetParam().counted * Reference, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Steps, DragSteps,
                         ::testing::Values(DragStep{{-5, -10}, -5},         // mostly down: x alone
                                           DragStep{{-10, -5}, -11.18034f}, // mostly left: its length
                                           DragStep{{10, 5}, 11.18034f}, DragStep{{10, -5}, 11.18034f},
                                           DragStep{{3, 30}, 3}));

struct MagnetCase {
    float from, magnet;
    float direction; // the sign of the first move
};
class Magnet : public Scroller, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(Magnet, PullsTheShorterWayRoundAndSettlesThere) {
    scroller->NormalizedValue = GetParam().from;
    scroller->SetMagnetPosition(GetParam().magnet);
    runtime.Step();
    EXPECT_GT(scroller->Velocity() * GetParam().direction, 0);
    runtime.RunFrames(600);
    EXPECT_NEAR(scroller->NormalizedValue, GetParam().magnet, 1e-3f);
}

// From 0.9 to 0.1 the way up across 1 is 0.2 long and the way down 0.8, so the first velocity is
// positive although the target number is smaller.
INSTANTIATE_TEST_SUITE_P(Offsets, Magnet,
                         ::testing::Values(MagnetCase{0.9f, 0.1f, 1}, MagnetCase{0.1f, 0.9f, -1},
                                           MagnetCase{0.3f, 0.6f, 1}, MagnetCase{0.6f, 0.3f, -1}));

TEST_F(Scroller, WithoutInertiaTheVelocityDropsToTheMagnetsPullAtOnce) {
    SetField(*scroller, "_inertia", 0.0f);
    scroller->NormalizedValue = 0.25f;
    scroller->SetMagnetPosition(0.5f);
    runtime.Step();
    // The expected value is the distance to the magnet, 0.5 - 0.25, with a drag force of 1.
    EXPECT_NEAR(scroller->Velocity(), 0.25f, 1e-5f);
    runtime.RunFrames(500);
    // Friction takes off the frame time divided by the inertia, so an inertia of 0 is where
    // infinity or NaN could enter.
    EXPECT_TRUE(std::isfinite(scroller->NormalizedValue));
    EXPECT_NEAR(scroller->NormalizedValue, 0.5f, 1e-3f);
}

TEST_F(Scroller, AFastScrollIsNotPulledUntilItSlowsDown) {
    scroller->NormalizedValue = 0.2f;
    Press(3, {200, 0});
    scroller->SetMagnetPosition(0.2f);
    EXPECT_TRUE(scroller->HighVelocity());
    const float before = scroller->Velocity();
    runtime.Step();
    // One frame takes 0.02 / 0.5, or 4 %, off the velocity; the magnet is already set and must add
    // nothing yet.
    EXPECT_NEAR(scroller->Velocity(), before - before * 0.02f / 0.5f, 1e-5f) << "friction only";
    runtime.RunFrames(400);
    EXPECT_FALSE(scroller->HighVelocity());
    EXPECT_NEAR(scroller->NormalizedValue, 0.2f, 1e-3f) << "then the magnet takes it";
}

} // namespace

/*
 * Checks how raw pointer, key and scroll events turn into the per-frame state that game code reads
 * through the static Input functions. Tests push events into the input system, and nothing shows
 * until the next runtime.Step() takes them in. Finger 0 also drives mouse button 0 and the mouse
 * position. Order within a frame matters, since some events are merged and others wait for a later
 * frame.
 */
#include "engine/input/InputSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

class InputFrames : public ::testing::Test {
protected:
    void Pointer(Kind kind, int finger, float x, float y) {
        input.Push(InputEvent::Pointer(kind, finger, {x, y}));
    }
    void Key(Kind kind, KeyCode key) { input.Push(InputEvent::Key(kind, key)); }
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches())
            out.push_back(t.phase);
        return out;
    }

    // Members are constructed in this order and destroyed in reverse, so the runtime exists for
    // the whole life of the input system.
    Runtime runtime;
    InputSystem input;
};

TEST_F(InputFrames, OneFingerGoesThroughEveryPhaseAndLeaves) {
    Pointer(Kind::PointerDown, 0, 100, 100);
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    runtime.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Two moves in one frame merge into one Moved phase. The delta runs from last frame's position
    // to the latest one: (110, 104) - (100, 100) = (10, 4).
    Pointer(Kind::PointerMove, 0, 105, 100);
    Pointer(Kind::PointerMove, 0, 110, 104);
    runtime.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 4));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 104, 0));
    // The release carries its own position, which the Ended touch reports in place of the last
    // move's.
    Pointer(Kind::PointerUp, 0, 112, 104);
    runtime.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(112, 104));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch stays listed for one frame. After that the list is empty and asking for index
    // 0 throws.
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputFrames, AQuickTapIsSeenBeganThenEnded) {
    Pointer(Kind::PointerDown, 0, 10, 10);
    // Both events arrive before the same step, yet a touch shows one phase per frame, so the
    // release is held back until the next step.
    Pointer(Kind::PointerUp, 0, 10, 10);
    runtime.Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    runtime.Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    Pointer(Kind::PointerDown, 0, 20, 20);
    Pointer(Kind::PointerCancel, 0, 20, 20);
    // The first step shows Began and the second shows the cancel that waited behind it.
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Canceled});
}

TEST_F(InputFrames, MultiTouchSwitchDecidesWhetherASecondFingerCounts) {
    Pointer(Kind::PointerDown, 0, 10, 10);
    Pointer(Kind::PointerDown, 1, 50, 50);
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    Pointer(Kind::PointerUp, 0, 10, 10);
    Pointer(Kind::PointerUp, 1, 50, 50);
    // One step reports both fingers as Ended and the next removes them, so the second half starts
    // with no touches.
    runtime.Step();
    runtime.Step();

    Input::multiTouchEnabled(false);
    Pointer(Kind::PointerDown, 0, 10, 10);
    Pointer(Kind::PointerDown, 1, 50, 50);
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Finger 0 lifts while finger 1 stays: finger 1 is still ignored until it lifts too.
    Pointer(Kind::PointerUp, 0, 10, 10);
    Pointer(Kind::PointerMove, 1, 60, 50);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The lift ends the ignoring of finger 1, so the press that follows in the same frame counts
    // as a new touch.
    Pointer(Kind::PointerUp, 1, 60, 50);
    Pointer(Kind::PointerDown, 1, 70, 70);
    runtime.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // The switch is set through Input and not on this fixture's members, so it is put back on for
    // whatever runs next.
    Input::multiTouchEnabled(true);
}

TEST_F(InputFrames, KeysAreDownForOneFrameAndHeldUntilReleased) {
    Key(Kind::KeyDown, KeyCode::Space);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown("Return"));
    // A name that matches no key reads as not pressed and raises no error.
    EXPECT_FALSE(Input::GetKeyDown("no such key"));
    runtime.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Key(Kind::KeyDown, KeyCode::Space); // a repeat while held is not a new press
    runtime.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Key(Kind::KeyUp, KeyCode::Space);
    Key(Kind::KeyDown, KeyCode::Escape);
    Key(Kind::KeyUp, KeyCode::Escape);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "down and up within one frame still counts";
}

TEST(KeyNames, RoundTripIgnoringCase) {
    for (KeyCode key :
         {KeyCode::Space, KeyCode::Return, KeyCode::Escape, KeyCode::A, KeyCode::Alpha7, KeyCode::F12}) {
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    EXPECT_EQ(KeyFromName("RETURN"), KeyCode::Return);
    EXPECT_EQ(KeyFromName("None"), KeyCode::None);
}

} // namespace

namespace {

TEST_F(InputFrames, TheWheelsTurnsAddUpForTheirFrameOnly) {
    input.Push(InputEvent::Scroll({0, 1}));
    // Turns within one frame are summed: (0, 1) + (-1, 2) = (-1, 3). The next step starts again
    // from zero.
    input.Push(InputEvent::Scroll({-1, 2}));
    runtime.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{-1, 3}));
    runtime.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0));
}

} // namespace

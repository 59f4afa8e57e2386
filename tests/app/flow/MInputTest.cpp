// Touch input on the game scene: the drag threshold, swipes, touches over the interface, input
// switched off between rounds, and the joystick's value on a canvas scaled to half. Touches stay
// above the game screen's strip along the bottom, which is interface too.
#include "GameSceneFixture.h"

#include "app/AppManagers/MInput.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gui/Canvases/StaticCanvas.h"

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Engine::Vector3;
using Quarvin::Ostrand::AppManagers::MInput;

class TouchInput : public TestSupport::GameSceneTest {
protected:
    void SetUp() override {
        Boot();
        input = Managers::Resolve<MInput>();
        ASSERT_NE(input, nullptr);
        input->OnInputStart.Subscribe([this](const Vector3& p) { Note("start", p); });
        input->OnInputHold.Subscribe([this](const Vector3& p) { Note("hold", p); });
        input->OnInputEnd.Subscribe(
            [this](const Vector3& p) { Note(input->isDragging.Value() ? "end while dragging" : "end", p); });
        input->isDragging.Subscribe([this](bool dragging) {
            if (dragging) seen.push_back("drag");
        });
        input->OnSwipeUp.Subscribe([this] { seen.push_back("up"); });
        input->OnSwipeDown.Subscribe([this] { seen.push_back("down"); });
        input->OnSwipeLeft.Subscribe([this] { seen.push_back("left"); });
        input->OnSwipeRight.Subscribe([this] { seen.push_back("right"); });
        seen.clear();
    }
    void Note(const char* what, const Vector3& p) {
        seen.push_back(Engine::Format("{0} {1},{2}", what, p.x, p.y) + (p.z == 0 ? "" : " off the screen"));
    }
    // One event, then the frame that reads it.
    void Touch(InputEvent::Kind kind, Vector2 at) {
        events.Push(InputEvent::Pointer(kind, 0, at));
        runtime.Step();
    }
    void Stroke(Vector2 from, Vector2 to) {
        Touch(InputEvent::Kind::PointerDown, from);
        Touch(InputEvent::Kind::PointerMove, to);
        Touch(InputEvent::Kind::PointerUp, to);
        runtime.Step();
    }

    Engine::InputSystem events;
    MInput* input = nullptr;
    std::vector<std::string> seen;
};

struct DragCase {
    float distance;
    std::vector<std::string> seen;
};
class DragThreshold : public TouchInput, public ::testing::WithParamInterface<DragCase> {};
// The end listeners already see the drag over.
TEST_P(DragThreshold, ATouchBecomesADragAtTenPixelsFromItsStart) {
    Stroke({100, 400}, {100 + GetParam().distance, 400});
    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_FALSE(input->isDragging.Value());
}
INSTANTIATE_TEST_SUITE_P(
    Distances, DragThreshold,
    ::testing::Values(DragCase{9.9f, {"start 100,400", "hold 109.9,400", "end 109.9,400", "right"}},
                      DragCase{10.0f, {"start 100,400", "drag", "hold 110,400", "end 110,400", "right"}}));

struct SwipeCase {
    Vector2 to;
    std::vector<std::string> swipes;
};
class Swipes : public TouchInput, public ::testing::WithParamInterface<SwipeCase> {};
TEST_P(Swipes, AtMostOneDirectionWithinTheSideTolerance) {
    Stroke({100, 400}, GetParam().to + Vector2(0, 300));
    std::vector<std::string> swipes;
    for (const std::string& s : seen)
        if (s == "up" || s == "down" || s == "left" || s == "right") swipes.push_back(s);
    EXPECT_EQ(swipes, GetParam().swipes);
}
INSTANTIATE_TEST_SUITE_P(Strokes, Swipes,
                         ::testing::Values(SwipeCase{{101, 110}, {"up"}}, SwipeCase{{110, 108}, {}},
                                           SwipeCase{{100, 100}, {}}, SwipeCase{{99, 40}, {"down"}},
                                           SwipeCase{{20, 130}, {"left"}}, SwipeCase{{101, 100}, {"right"}}));

// A touch that begins over the interface raises no start; moved off it, its holds and its end
// come without a start, measured from the previous touch's start; one that ends over it raises
// no end and keeps its drag.
TEST_F(TouchInput, TouchesOverTheInterfaceAreIgnoredFrameByFrame) {
    Stroke({300, 300}, {300, 300});
    Engine::GameObject* panel =
        Engine::GameObject::Create("Panel", &Quarvin::Gui::Canvases::StaticCanvas::Instance()->transform());
    panel->layer(5);
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    rect->anchorMin({0, 0});
    rect->anchorMax({0.25f, 1});
    rect->sizeDelta({0, 0});
    panel->AddComponent<Engine::Image>();
    runtime.Step();
    seen.clear();

    Touch(InputEvent::Kind::PointerDown, {50, 300});
    Touch(InputEvent::Kind::PointerMove, {305, 300});
    Touch(InputEvent::Kind::PointerUp, {305, 300});
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"hold 305,300", "end 305,300", "right"}));
    seen.clear();
    Touch(InputEvent::Kind::PointerDown, {300, 300});
    Touch(InputEvent::Kind::PointerMove, {60, 300});
    Touch(InputEvent::Kind::PointerUp, {60, 300});
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"start 300,300"}));
    EXPECT_FALSE(input->isDragging.Value());
}

TEST_F(TouchInput, NothingIsReadFromTheRoundsFinishUntilTheNextRoundStarts) {
    game()->GameplayEnded.Execute(false);
    runtime.RunFor(0.5);
    EXPECT_FALSE(input->IsEnabled.Value());
    Stroke({100, 400}, {200, 400});
    EXPECT_TRUE(seen.empty());
    game()->OpenLobby(false, false).Forget();
    ASSERT_TRUE(RunUntilRound(2));
    Stroke({100, 400}, {200, 400});
    EXPECT_EQ(seen.front(), "start 100,400");
}

struct StickCase {
    float right;
    float value;
};
class Joystick : public TouchInput, public ::testing::WithParamInterface<StickCase> {};
// The scene's canvas is scaled to half on the 540-pixel-wide screen: the stick's radius is 75.
TEST_P(Joystick, ReachesFullDeflectionAtItsScaledRadius) {
    *static_cast<bool*>(MInput::StaticType().FindField("_useJoyStick")->address(input)) = true;
    std::vector<Vector3> held;
    input->OnJoystickHold.Subscribe([&](const Vector3& value) { held.push_back(value); });
    Touch(InputEvent::Kind::PointerDown, {200, 400});
    Touch(InputEvent::Kind::PointerMove, {200 + GetParam().right, 400});
    ASSERT_FALSE(held.empty());
    EXPECT_FLOAT_EQ(held.front().x, GetParam().value);
    EXPECT_FLOAT_EQ(held.front().y, 0);
    EXPECT_EQ(input->JoystickValue(), held.back());
}
INSTANTIATE_TEST_SUITE_P(Offsets, Joystick,
                         ::testing::Values(StickCase{100, 1.0f}, StickCase{37.5f, 0.5f},
                                           StickCase{-300, -1.0f}));

} // namespace

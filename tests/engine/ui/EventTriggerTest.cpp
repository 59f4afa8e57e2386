/*
 * Drives one-finger taps through the input system, the event system and a raycaster, and checks
 * what reaches components on a panel when the finger lands on a label inside it. Small trigger
 * types write the name of each event into a list owned by the fixture, so a test compares whole
 * sequences, order included. The last test counts presses through a subscription stream instead
 * and steps the press and the lift separately to show which of the two it answers to.
 */
#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDownStream.h"

#include <string>
#include <vector>

namespace {

// Points at the running fixture's notes from its constructor to its destructor. AddComponent
// builds the triggers with no arguments, so the list has to reach them this way, and a handler may
// run only while a fixture is alive.
std::vector<std::string>* heard = nullptr;

// Overrides the pointer handlers it wants and writes down what it gets.
struct PressOnly : Engine::EventTrigger {
    ENGINE_TYPE(PressOnly, Engine::EventTrigger)
public:
    void OnPointerDown(Engine::PointerEventData&) override { heard->push_back("down"); }
    void OnPointerClick(Engine::PointerEventData&) override { heard->push_back("click"); }
};
struct EveryPointerEvent : Engine::EventTrigger {
    ENGINE_TYPE(EveryPointerEvent, Engine::EventTrigger)
public:
    void OnPointerEnter(Engine::PointerEventData&) override { heard->push_back("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { heard->push_back("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { heard->push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { heard->push_back("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { heard->push_back("click"); }
};
ENGINE_REGISTER(PressOnly);
ENGINE_REGISTER(EveryPointerEvent);

// A panel with a label inside; the trigger sits on the panel and the finger taps the label.
class Triggers : public UiTest {
protected:
    Triggers() {
        heard = &notes;
        Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        Engine::Canvas& canvas = MakeCanvas("canvas");
        canvas.gameObject().AddComponent<Engine::GraphicRaycaster>();
        panel = &MakeAt<Engine::Image>("panel", canvas.transform(), {0, 0}, {200, 200}).gameObject();
        // Covers 50 to 150 both ways inside the panel's 0 to 200, so the tap at (100, 100) lands
        // on the label.
        MakeAt<Engine::Image>("label", panel->transform(), {50, 50}, {100, 100});
        runtime.Step();
    }
    ~Triggers() override { heard = nullptr; }

    void TapTheLabel() {
        // Press and lift each get a frame of their own, so they are handled as two steps in order.
        for (auto kind : {Engine::InputEvent::Kind::PointerDown, Engine::InputEvent::Kind::PointerUp}) {
            input.Push(Engine::InputEvent::Pointer(kind, 0, {100, 100}));
            runtime.Step();
        }
        runtime.RunFrames(2);
    }

    Engine::InputSystem input;
    Engine::GameObject* panel = nullptr;
    std::vector<std::string> notes;
};

TEST_F(Triggers, HearEveryPointerEventOfTheirObjectAndWhatLiesInside) {
    panel->AddComponent<EveryPointerEvent>();
    TapTheLabel();
    EXPECT_EQ(notes, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(Triggers, HandlersLeftAloneDoNothing) {
    panel->AddComponent<PressOnly>();
    TapTheLabel();
    EXPECT_EQ(notes, (std::vector<std::string>{"down", "click"}));
}

} // namespace

namespace {

TEST_F(Triggers, ThePressStreamHearsTheFingerGoDownBeforeItLifts) {
    int presses = 0;
    // The handle is kept so that this subscription alone can be ended later. The second one drops
    // its handle and goes on counting.
    Engine::Disposable first =
        Engine::UiStreams::OnPointerDownAsObservable(*panel->GetComponent<Engine::Image>()).Subscribe([&] {
            ++presses;
        });
    Engine::UiStreams::OnPointerDownAsObservable(panel->transform()).Subscribe([&] { ++presses; });
    EXPECT_EQ(panel->GetComponents<Engine::ObservablePointerDownTrigger>().size(), 1u)
        << "one trigger shared";
    input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerDown, 0, {100, 100}));
    runtime.Step();
    EXPECT_EQ(presses, 2) << "the label takes no press: the panel's stream hears it at the press";
    // Ended between press and lift. The lift adds nothing and the next tap reaches one subscriber,
    // so the count goes from 2 to 3.
    first.Dispose();
    input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerUp, 0, {100, 100}));
    runtime.Step();
    TapTheLabel();
    EXPECT_EQ(presses, 3);
    panel->GetComponent<Engine::ObservablePointerDownTrigger>()->enabled(false);
    TapTheLabel();
    EXPECT_EQ(presses, 3) << "a disabled trigger hears nothing";
}

} // namespace

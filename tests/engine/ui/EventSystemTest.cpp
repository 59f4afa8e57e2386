/*
 * Plays pointer events through the event system and compares the notifications that reach the
 * objects under the pointer. The Pointers fixture pushes an event into the input queue and runs
 * one frame for it; raycasts then pick the targets, and the Listener and Draggable components
 * write what they hear through the shared journal into the running test's notes. Buttons and
 * toggles are watched by subscriptions instead. A canvas needs a raycaster to take part, and most
 * tests run a frame after building the scene before they touch it.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

using Engine::Button;
using Engine::Canvas;
using Engine::GameObject;
using Engine::Image;
using Engine::InputEvent;
using Engine::PointerEventData;
using Engine::Vector2;

namespace {

// The running test's notes; null while the fixture is torn down (the runtime outlives them).
std::vector<std::string>* journal = nullptr;
// Without a journal the line is dropped, so components that are notified during teardown do no
// harm.
void Write(std::string line) {
    if (journal) journal->push_back(std::move(line));
}

// Writes every notification it gets as "kind:object".
struct Listener : Engine::Behaviour,
                  Engine::IPointerEnterHandler,
                  Engine::IPointerExitHandler,
                  Engine::IPointerDownHandler,
                  Engine::IPointerUpHandler,
                  Engine::IPointerClickHandler {
    ENGINE_TYPE(Listener, Engine::Behaviour)
public:
    // The object's name is part of the note, so one list shows both the kind of event and who got
    // it, as in "down:below".
    void Note(const char* kind) { Write(std::string(kind) + ":" + gameObject().Name()); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// Something that can be dragged (a scrolling panel): it takes drags and scrolls.
struct Draggable : Engine::Behaviour,
                   Engine::IBeginDragHandler,
                   Engine::IDragHandler,
                   Engine::IEndDragHandler,
                   Engine::IScrollHandler {
    ENGINE_TYPE(Draggable, Engine::Behaviour)
public:
    // Drag and scroll notes carry no object name, unlike a Listener's, so a test that puts several
    // of these in one scene could not tell them apart.
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData& e) override {
        // The delta is the movement since the previous event, not since the press. The cast drops
        // the fraction, so a move of 15.0 reads "drag 15".
        Write("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
    void OnScroll(PointerEventData& e) override {
        Write("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }
};

ENGINE_REGISTER(Listener);
ENGINE_REGISTER(Draggable);

// Pointers fed by the test, for what the touch screen cannot say (the mouse wheel).
struct ScriptedPointers : Engine::PointerInput {
    // Borrowed from the test and not copied, so the vector must outlive the reads. A change the
    // test makes to it shows in the next read.
    std::vector<Engine::PointerState>* next;
    explicit ScriptedPointers(std::vector<Engine::PointerState>* states) : next(states) {}
    // Replaces whatever the list held and hands out the same states on each call until the test
    // changes them.
    void Read(std::vector<Engine::PointerState>& out) override { out = *next; }
};

class Pointers : public UiTest {
protected:
    Pointers() {
        // The notes are declared further down but are members, so they are already constructed
        // when this body runs.
        journal = &notes;
        GameObject::Create("events")->AddComponent<Engine::EventSystem>();
    }
    // A destructor body runs before the members and the base class are destroyed. The journal is
    // therefore null before the notes go, and before the runtime in the base takes its objects
    // down.
    ~Pointers() override { journal = nullptr; }

    // The raycaster is what lets pointers hit the canvas's graphics; MakeCanvas alone gives one
    // that is drawn but not hit.
    Canvas& TapCanvas(const std::string& name, int order = 0) {
        Canvas& c = MakeCanvas(name, order);
        c.gameObject().AddComponent<Engine::GraphicRaycaster>();
        return c;
    }
    // The image gives the raycast something to hit and the Listener on the same object notes what
    // arrives.
    Image& Target(const std::string& name, Engine::Transform& parent, Vector2 at, Vector2 size) {
        Image& image = MakeAt<Image>(name, parent, at, size);
        image.gameObject().AddComponent<Listener>();
        return image;
    }
    // Needs a current event system; the constructor makes one for each test.
    Engine::EventSystem& events() { return *Engine::EventSystem::current(); }
    // Asks the raycasters directly: no event is pushed and no frame runs, so this neither changes
    // hover or press state nor writes notes. The names come topmost first and include the covered
    // objects, not just the winner.
    std::vector<std::string> HitsAt(Vector2 p) {
        PointerEventData data;
        data.position = p;
        std::vector<Engine::RaycastResult> hits;
        events().RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->Name());
        return names;
    }
    void Down(Vector2 p) { Send(InputEvent::Kind::PointerDown, p); }
    void Move(Vector2 p) { Send(InputEvent::Kind::PointerMove, p); }
    void Up(Vector2 p) { Send(InputEvent::Kind::PointerUp, p); }
    // One frame per event, always with pointer 0. A press and its release therefore fall into
    // separate frames, and a tap takes two.
    void Send(InputEvent::Kind kind, Vector2 p) {
        input.Push(InputEvent::Pointer(kind, 0, p));
        runtime.Step();
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }

    Engine::InputSystem input;
    std::vector<std::string> notes;
};

TEST_F(Pointers, RaycastsFindTheTopmostAcrossCanvasesAndSiblings) {
    Canvas& back = TapCanvas("back", 0);
    Canvas& front = TapCanvas("front", 3);
    Target("back.image", back.transform(), {0, 0}, {100, 100});
    Target("front.first", front.transform(), {0, 0}, {100, 100});
    Target("front.second", front.transform(), {50, 0}, {100, 100});
    auto& dialog = MakeAt("dialog", back.transform(), {0, 0}, {300, 300});
    auto* dialogCanvas = dialog.gameObject().AddComponent<Canvas>();
    dialogCanvas->overrideSorting(true);
    dialogCanvas->sortingOrder(9);
    Target("dialog.image", dialog, {0, 50}, {20, 20});
    runtime.Step();

    // x = 60 lies in front.second (50 to 150) as well as in the two images that span 0 to 100. At
    // x = 10 front.second drops out.
    EXPECT_EQ(HitsAt({60, 10}), (std::vector<std::string>{"front.second", "front.first", "back.image"}));
    EXPECT_EQ(HitsAt({10, 10}), (std::vector<std::string>{"front.first", "back.image"}));
    // The point is inside dialog.image, which spans 0 to 20 across and 50 to 70 up, yet the back
    // canvas's raycaster does not report it.
    EXPECT_EQ(HitsAt({10, 60}), (std::vector<std::string>{"front.first", "back.image"}))
        << "a canvas of its own is not seen without a raycaster of its own";
    dialog.gameObject().AddComponent<Engine::GraphicRaycaster>();
    EXPECT_EQ(HitsAt({10, 60}), (std::vector<std::string>{"dialog.image", "front.first", "back.image"}))
        << "a raycaster added at run time works at once; the dialog's order 9 puts it on top";
    // Order -1 puts the whole front canvas behind the back one at 0, while its two images keep
    // their order between themselves. A frame runs before the new order is checked.
    front.sortingOrder(-1);
    runtime.Step();
    EXPECT_EQ(HitsAt({60, 10}), (std::vector<std::string>{"back.image", "front.second", "front.first"}));
}

TEST_F(Pointers, OverlaysAreAboveWorldSpaceCanvases) {
    auto* camera = GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographic(true);
    // Half of the 1920 high screen. With the camera centred on (540, 960), one world unit is one
    // pixel, and a screen point has the same x and y in the world.
    camera->orthographicSize(960);
    camera->transform().position({540, 960, -100});
    Canvas& world = TapCanvas("world");
    world.renderMode(Engine::RenderMode::WorldSpace);
    world.worldCamera(camera);
    // In the world the image spans 500 to 700 across and 900 to 1100 up, so both points below hit
    // it.
    Target("world.image", world.transform(), {0, 0}, {200, 200}).rectTransform().position({500, 900, 0});
    // The order is lower than the world canvas's 0 on purpose: being an overlay must outweigh the
    // sorting order. Its image spans 450 to 550 and 850 to 950, so it covers (520, 920) but not
    // (650, 1050).
    Canvas& overlay = TapCanvas("overlay", -5);
    Target("overlay.image", overlay.transform(), {450, 850}, {100, 100});
    runtime.Step();
    EXPECT_EQ(HitsAt({520, 920}), (std::vector<std::string>{"overlay.image", "world.image"}));
    EXPECT_EQ(HitsAt({650, 1050}), (std::vector<std::string>{"world.image"}))
        << "world hits go through the camera";
}

TEST_F(Pointers, CanvasGroupsLetTapsThroughOrLockButtons) {
    Canvas& canvas = TapCanvas("canvas");
    Target("below", canvas.transform(), {0, 0}, {100, 100});
    // The panel's button covers "below" completely, so who hears a tap depends on the group alone.
    auto& panel = MakeAt("panel", canvas.transform(), {0, 0}, {100, 100});
    auto& buttonImage = MakeAt<Image>("button", panel, {0, 0}, {100, 100});
    auto* button = buttonImage.gameObject().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button->onClick.Subscribe([&] { ++clicks; });
    auto* group = panel.gameObject().AddComponent<Engine::CanvasGroup>();
    runtime.Step();

    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // Not interactable is not the same as not there: the button still takes the raycast, so the
    // tap neither clicks it nor falls through.
    group->interactable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1) << "a locked group's button does not click";
    EXPECT_TRUE(notes.empty()) << "but it still covers what lies below";
    EXPECT_EQ(button->currentSelectionState(), Engine::Selectable::SelectionState::Disabled);

    // This takes the button out of raycasts altogether, and the same tap now lands on the Listener
    // underneath.
    group->blocksRaycasts(false);
    Tap({50, 50});
    // The extra frames would show a second "enter:below" if the lifted finger were still treated
    // as hovering.
    runtime.RunFrames(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"enter:below", "down:below", "up:below", "click:below",
                                               "exit:below"}))
        << "a lifted finger does not hover where it lifted";
    EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"below"}));
}

TEST_F(Pointers, AClickNeedsThePressAndReleaseOnTheSameObjectWithoutADrag) {
    Canvas& canvas = TapCanvas("canvas");
    auto& panel = MakeAt<Image>("panel", canvas.transform(), {0, 0}, {400, 400});
    auto& buttonImage = MakeAt<Image>("button", panel.rectTransform(), {100, 100}, {100, 100});
    auto* button = buttonImage.gameObject().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button->onClick.Subscribe([&] { ++clicks; });
    runtime.Step();

    Down({120, 120});
    // The pointer travels 70 units each way, far more than the drag threshold, but no object above
    // the button handles drags yet, so the press survives. (190, 190) is still inside the button's
    // 100 to 200.
    Move({190, 190});
    Up({190, 190});
    EXPECT_EQ(clicks, 1) << "moving inside a button that nothing drags still clicks";
    Down({120, 120});
    // (300, 300) is on the panel and outside the button; the next pair tries the reverse.
    Up({300, 300});
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    Down({300, 300});
    Up({120, 120});
    EXPECT_EQ(clicks, 1) << "pressed elsewhere";

    // The handler sits on the button's parent. A press on the button can now turn into a drag of
    // the panel, as in a scrolling list.
    panel.gameObject().AddComponent<Draggable>();
    Down({120, 120});
    // A move of 5 units starts no drag, so the click stands and the journal stays empty.
    Move({125, 120});
    Up({125, 120});
    EXPECT_EQ(clicks, 2) << "below the drag threshold";
    EXPECT_TRUE(notes.empty());
    Down({120, 120});
    // 15 units exceed the threshold. The drag begins in this frame and the same frame already
    // delivers its first delta, the full 15.
    Move({135, 120});
    EXPECT_EQ(button->currentSelectionState(), Engine::Selectable::SelectionState::Highlighted)
        << "the drag ended the button's press";
    Move({140, 120});
    // The release is still over the button, so it is the drag alone that prevents the click.
    Up({140, 120});
    EXPECT_EQ(clicks, 2) << "a drag is not a click";
    EXPECT_EQ(notes, (std::vector<std::string>{"begin-drag", "drag 15", "drag 5", "end-drag"}));
}

TEST_F(Pointers, EnterAndExitFollowThePointerThroughTheHierarchy) {
    Canvas& canvas = TapCanvas("canvas");
    Image& parent = Target("parent", canvas.transform(), {0, 0}, {200, 100});
    Target("left", parent.rectTransform(), {0, 0}, {100, 100});
    Target("right", parent.rectTransform(), {100, 0}, {100, 100});
    runtime.Step();

    Move({50, 50});
    // (150, 50) is in "right", which is also a child of "parent". Enter and exit stop at the
    // common ancestor, so the parent hears nothing here.
    Move({150, 50});
    // Nothing lies at (500, 500), so the whole chain is left, child before parent.
    Move({500, 500});
    EXPECT_EQ(notes, (std::vector<std::string>{"enter:left", "enter:parent", "exit:left", "enter:right",
                                               "exit:right", "exit:parent"}))
        << "moving between siblings keeps the parent entered";
}

TEST_F(Pointers, PointerOverInterfaceIncludesTheReleaseFrame) {
    Canvas& canvas = TapCanvas("canvas");
    MakeAt<Image>("picture", canvas.transform(), {0, 0}, {100, 100});
    // Drawn like any other image but left out of raycasts, so the press at (250, 50) finds
    // nothing.
    MakeAt<Image>("decoration", canvas.transform(), {200, 0}, {100, 100}).raycastTarget(false);
    runtime.Step();

    Down({50, 50});
    EXPECT_TRUE(events().IsPointerOverGameObject(0)) << "any raycast target counts, not only buttons";
    Up({50, 50});
    // The frame that handled the release has already run at this point, and the answer for that
    // finger still holds.
    EXPECT_TRUE(events().IsPointerOverGameObject(0)) << "a finger that lifts over the interface was over it";
    Down({250, 50});
    EXPECT_FALSE(events().IsPointerOverGameObject(0)) << "a graphic that is not a raycast target";
    Up({250, 50});
    // A pointer id that was never used gives false and is not an error.
    EXPECT_FALSE(events().IsPointerOverGameObject(3)) << "an unknown finger";
}

TEST_F(Pointers, ScrollGoesToTheNearestScrollHandlerAbove) {
    std::vector<Engine::PointerState> states{{0, {50, 50}, false, false, {0, -3}}};
    // The event system takes ownership of the reader, while the states stay with the test.
    events().SetPointerInput(std::make_unique<ScriptedPointers>(&states));
    Canvas& canvas = TapCanvas("canvas");
    auto& list = MakeAt<Image>("list", canvas.transform(), {0, 0}, {100, 100});
    // The list is the one object here that handles scrolling; its item has no handler of its own.
    list.gameObject().AddComponent<Draggable>();
    MakeAt<Image>("item", list.rectTransform(), {0, 0}, {100, 20});
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"scroll -3"}));
}

TEST_F(Pointers, AThrowingClickHandlerIsLoggedAndTheOthersStillRun) {
    Canvas& canvas = TapCanvas("canvas");
    auto* button =
        MakeAt<Image>("button", canvas.transform(), {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    int heard = 0;
    // Subscribed first, so that its exception comes before the second handler has had its turn.
    auto first = button->onClick.Subscribe([] { throw std::runtime_error("broken handler"); });
    auto second = button->onClick.Subscribe([&] { ++heard; });
    runtime.Step();
    // Must exist before the tap in order to catch what the throwing handler causes.
    Engine::LogCapture log;
    Tap({50, 50});
    EXPECT_EQ(heard, 1);
    // The sum accepts either log type but demands exactly one entry, so an exception logged twice
    // fails as well.
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "broken handler") +
                  log.Count(Engine::LogType::Error, "broken handler"),
              1);
    button->interactable(false);
    Tap({50, 50});
    EXPECT_EQ(heard, 1) << "a button that is not interactable does not click";
}

TEST_F(Pointers, ATogglesFlipsOnClickAndStreamsItsValue) {
    Canvas& canvas = TapCanvas("canvas");
    auto& box = MakeAt<Image>("sound", canvas.transform(), {0, 0}, {100, 100});
    auto& mark = MakeAt<Image>("check", box.rectTransform(), {20, 20}, {60, 60});
    // The mark spans 20 to 80 and lies on top of the box. Out of raycasts, it leaves the tap at
    // (50, 50) to hit the box itself.
    mark.raycastTarget(false);
    auto* toggle = box.gameObject().AddComponent<Engine::Toggle>();
    toggle->graphic(&mark);
    // Set before anyone subscribes, so false is the first value heard, and the mark is hidden
    // without waiting for a frame.
    toggle->isOn(false);
    std::vector<bool> heard;
    auto subscription = toggle->OnValueChangedAsObservable().Subscribe([&](bool on) { heard.push_back(on); });
    EXPECT_EQ(heard, (std::vector<bool>{false})) << "the current value at once";
    EXPECT_FALSE(mark.enabled());
    runtime.Step();

    Tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark.enabled()) << "the checkmark shows while it is on";
    Tap({50, 50});
    // The third tap adds no value: the list stays at the initial false, then true and false from
    // the two taps before.
    toggle->interactable(false);
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false})) << "a locked toggle does not flip";
    // The toggle is already off after the second tap, so there is no change to report.
    toggle->isOn(false);
    EXPECT_EQ(heard.size(), 3u) << "setting the same value tells nobody";
}

TEST_F(Pointers, TheMouseWheelScrollsWhatTheMouseIsOver) {
    Canvas& canvas = TapCanvas("canvas");
    Image& panel = MakeAt<Image>("panel", canvas.transform(), {0, 0}, {200, 200});
    panel.gameObject().AddComponent<Draggable>();
    runtime.Step();
    // A scroll event carries no position. The pointer has to be moved over the panel first, and
    // the wheel then goes to what lies there.
    Move({50, 50});
    input.Push(InputEvent::Scroll({0, -3}));
    runtime.Step();
    EXPECT_EQ(notes, std::vector<std::string>{"scroll -3"});
    // No new event is pushed for this frame, so a turn that were kept from the last one would show
    // as a second note.
    runtime.Step();
    EXPECT_EQ(notes.size(), 1u) << "one frame's turn, heard once";
}

} // namespace

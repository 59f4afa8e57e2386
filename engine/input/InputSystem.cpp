/*
 * Turns raw events into the touches, pointer and key flags that the Input functions read. Once per
 * frame the phase hook runs Update, which ages last frame's state, gathers events in a fixed order
 * (deferred ends, sources, pushed events) and hands them one by one to Apply. Apply changes the
 * shared InputState, or puts the end of a touch that has only just begun into `_deferred` for the
 * next frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/input/detail/InputState.h"

#include <algorithm>

namespace Engine {

InputSystem* InputSystem::_current = nullptr;

InputSystem::InputSystem() : _runtime(Runtime::Current()) {
    // Checked before any shared state changes: a constructor that throws runs no destructor, so
    // the running system keeps its slot and its touches.
    if (_current) throw InvalidOperationException("Only one InputSystem can run at a time");
    _current = this;
    Detail::State().Reset();
    _hook = _runtime.AddPhaseHook(FramePhase::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
    // The hook captured `this`, so it must be gone before the object is.
    _runtime.RemovePhaseHook(FramePhase::Input, _hook);
    Detail::State().Reset();
    _current = nullptr;
}

void InputSystem::AddSource(std::unique_ptr<InputSource> source) {
    _sources.push_back(std::move(source));
}

void InputSystem::Push(const InputEvent& event) {
    _pushed.push_back(event);
}

void InputSystem::Update() {
    Detail::InputState& state = Detail::State();
    auto& touches = state.touches;
    // Touches that ended last frame have been visible for one whole frame and go now, before new
    // events arrive, so their fingers can go down again.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
    }
    state.down.fill(false);
    state.up.fill(false);
    state.scroll = Vector2(0);

    // Deferred ends come first, so a finger that lifted last frame is released before its newer
    // events are applied. A moved-from vector has no specified content, hence the clear.
    _frame = std::move(_deferred);
    _deferred.clear();
    for (auto& source : _sources)
        source->Poll(_frame);
    _frame.insert(_frame.end(), _pushed.begin(), _pushed.end());
    _pushed.clear();
    for (const InputEvent& e : _frame)
        Apply(e);
    _frame.clear();
}

void InputSystem::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    Detail::InputState& state = Detail::State();
    auto& touches = state.touches;
    auto& ignored = state.ignoredFingers;
    const bool isIgnored = std::find(ignored.begin(), ignored.end(), e.finger) != ignored.end();
    auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    const bool live =
        touch != touches.end() && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;

    switch (e.kind) {
    case Kind::PointerDown:
        if (touch != touches.end() || isIgnored) return;
        if (!state.multiTouch && !touches.empty()) {
            ignored.push_back(e.finger);
            return;
        }
        state.pointer = e.position;
        touches.push_back({e.finger, e.position, Vector2(0), TouchPhase::Began});
        return;
    case Kind::PointerMove:
        if (isIgnored) return;
        // Finger 0 moves the pointer even when nothing is held, which lets a mouse hover; other
        // fingers move it only while they touch.
        if (live || e.finger == 0) state.pointer = e.position;
        if (!live) return;
        // Deltas add up over a frame: moves from x = 10 to 14 and then 20 give 4 + 6 = 10.
        touch->deltaPosition += e.position - touch->position;
        touch->position = e.position;
        // Began must survive a move in the same frame, or the game would miss the start of the
        // touch.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        return;
    case Kind::PointerUp:
    case Kind::PointerCancel:
        if (isIgnored) {
            ignored.erase(std::find(ignored.begin(), ignored.end(), e.finger));
            return;
        }
        if (!live) return;
        if (touch->phase == TouchPhase::Began) {
            _deferred.push_back(e); // let the frame see the touch begin first
            return;
        }
        // A cancel changes only the phase; the touch keeps the position it last had.
        if (e.kind == Kind::PointerUp) {
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            state.pointer = e.position;
        }
        touch->phase = e.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return;
    case Kind::Scroll:
        state.scroll += e.position;
        return;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        const auto k = static_cast<std::size_t>(e.key);
        if (e.key == KeyCode::None || k >= Detail::InputState::KeyCount) return;
        const bool pressing = e.kind == Kind::KeyDown;
        // Only a change of `held` counts, so a repeated KeyDown sets no second `down`. A press and
        // release within one frame leave both `down` and `up` set, with `held` false.
        if (state.held[k] == pressing) return;
        state.held[k] = pressing;
        (pressing ? state.down : state.up)[k] = true;
        return;
    }
    }
}

} // namespace Engine

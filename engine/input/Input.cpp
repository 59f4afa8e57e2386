/*
 * Answers the game's questions about touches, the pointer and keys from one shared InputState,
 * which InputSystem rewrites at the start of a frame. Mouse buttons have no state of their own:
 * they are derived from the phase of the touch with finger 0, so the mouse and the first finger
 * look alike. Key queries share one bounds-checked lookup in the held, down and up flags.
 */
#include "engine/input/Input.h"

#include "engine/input/detail/InputState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace Detail {
InputState& State() {
    static InputState state;
    return state;
}

// Leaves multiTouch as it is, so the game's choice outlasts the InputSystem that starts or ends.
void InputState::Reset() {
    touches.clear();
    ignoredFingers.clear();
    pointer = Vector2(0);
    scroll = Vector2(0);
    held.fill(false);
    down.fill(false);
    up.fill(false);
}
} // namespace Detail

namespace Input {
namespace {
using Detail::State;

const Touch* FingerZero() {
    for (const Touch& t : State().touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}

// A negative code becomes a huge index in the cast and fails the size test, so codes out of range
// read as not pressed.
bool KeyFlag(const std::array<bool, Detail::InputState::KeyCount>& flags, KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < flags.size() && key != KeyCode::None && flags[i];
}
} // namespace

int touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Index out of bounds.");
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& touches() {
    return State().touches;
}
bool multiTouchEnabled() {
    return State().multiTouch;
}
void multiTouchEnabled(bool value) {
    State().multiTouch = value;
}

Vector3 mousePosition() {
    return {State().pointer, 0.0f};
}

Vector2 mouseScrollDelta() {
    return State().scroll;
}

bool GetMouseButton(int button) {
    const Touch* t = button == 0 ? FingerZero() : nullptr;
    // A touch stays in the list during the frame in which it ends, so finding it is not enough:
    // its phase must be tested too.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? FingerZero() : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? FingerZero() : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

bool GetKey(KeyCode key) {
    return KeyFlag(State().held, key);
}
bool GetKeyDown(KeyCode key) {
    return KeyFlag(State().down, key);
}
bool GetKeyUp(KeyCode key) {
    return KeyFlag(State().up, key);
}
bool GetKeyDown(std::string_view name) {
    return GetKeyDown(KeyFromName(name));
}
bool anyKeyDown() {
    return std::any_of(State().down.begin(), State().down.end(), [](bool b) { return b; });
}

} // namespace Input
} // namespace Engine

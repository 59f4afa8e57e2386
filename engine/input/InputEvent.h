#pragma once
// A raw event from a device or a script, as the input system takes it at the start of a frame.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace Engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Scroll };
    Kind kind = Kind::PointerDown;
    int finger = 0;      // pointer events: 0 for the mouse and the first finger
    Vector2 position{0}; // pointer events: pixels from the bottom-left corner; Scroll: the wheel's turn
    KeyCode key = KeyCode::None;

    static InputEvent Pointer(Kind kind, int finger, Vector2 position) {
        return {kind, finger, position, KeyCode::None};
    }
    static InputEvent Key(Kind kind, KeyCode key) { return {kind, 0, Vector2(0), key}; }
    // The mouse wheel turned by `delta` notches (x to the right, y away from the player).
    static InputEvent Scroll(Vector2 delta) { return {Kind::Scroll, 0, delta, KeyCode::None}; }
};

// Something that produces raw events: the SDL event queue, a script. Polled once per frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last poll, in order.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

} // namespace Engine

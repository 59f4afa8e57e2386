#pragma once
// One finger on the screen (the mouse's left button counts as finger 0). Positions are pixels
// from the bottom-left corner.
#include "engine/core/Math.h"

namespace Engine {

// Began: down this frame. Moved / Stationary: held, with or without movement this frame.
// Ended / Canceled: lifted or lost this frame; the touch is gone the next frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine

#pragma once
// What the player is touching and pressing in the current frame. The state changes only at the
// start of a frame (the Input phase), while an InputSystem runs; without one nothing is touched.
//
// Touch rules: a touch that begins and ends between two frames is seen as Began in one frame and
// Ended in the next. With multi-touch off, one finger at a time is reported: a finger that goes
// down while another is held is ignored until it lifts.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string_view>
#include <vector>

namespace Engine::Input {

// ---- Touches
int touchCount();
// The i-th touch in the order the fingers went down; throws std::out_of_range.
Touch GetTouch(int index);
const std::vector<Touch>& touches();
bool multiTouchEnabled();
void multiTouchEnabled(bool value);

// ---- The pointer (mouse, or finger 0)
// Where the pointer was last seen, in pixels, with z = 0.
Vector3 mousePosition();
// How far the mouse wheel turned this frame, in notches (x to the right, y away from the player).
Vector2 mouseScrollDelta();
// Button 0 only: held, went down this frame, went up this frame.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

// ---- Keys (the back key is Escape)
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// By name, ignoring case; an unknown name is never down.
bool GetKeyDown(std::string_view name);
bool anyKeyDown();

} // namespace Engine::Input

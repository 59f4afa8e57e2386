/*
 * Rebuilds the pointer list from the touches on each read, falling back to the mouse only when
 * there are none.
 */
#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"

namespace Engine {

void TouchPointerInput::Read(std::vector<PointerState>& out) {
    out.clear();
    const Vector2 wheel = Input::mouseScrollDelta();
    for (const Touch& touch : Input::touches()) {
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        out.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ended,
                       touch.fingerId == 0 ? wheel : Vector2(0)});
        if (ended) {
            _liftedAt = touch.position;
            _lifted = true;
        }
    }
    if (!out.empty()) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 at(mouse.x, mouse.y);
    // The comparison is exact. Once the mouse has moved, the flag is dropped, so coming back to
    // the lift point hovers again.
    if (_lifted && at == _liftedAt) return;
    _lifted = false;
    out.push_back({0, at, false, false, wheel});
}

} // namespace Engine

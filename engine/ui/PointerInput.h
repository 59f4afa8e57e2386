#pragma once
// Where the event system reads its pointers each frame: by default the engine's touches (the
// mouse's left button counts as finger 0) and, while nothing touches, the mouse hovering as
// pointer 0 once it has moved from where the last touch lifted (a lifted finger hovers nowhere).
// The mouse wheel scrolls with pointer 0.
// Tests and tools may feed their own.
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

struct PointerState {
    int id = 0;
    Vector2 position{0};
    bool pressed = false;  // went down this frame
    bool released = false; // went up (or was lost) this frame
    Vector2 scrollDelta{0};
};

class PointerInput {
public:
    virtual ~PointerInput() = default;
    // The pointers of this frame, in the order they went down.
    virtual void Read(std::vector<PointerState>& out) = 0;
};

class TouchPointerInput final : public PointerInput {
public:
    void Read(std::vector<PointerState>& out) override;

private:
    Vector2 _liftedAt{0};
    bool _lifted = false;
};

} // namespace Engine

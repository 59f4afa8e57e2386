#pragma once
// Clips the interface below it to its rectangle: while it is enabled on an active object, every
// graphic below it (and on its own object) draws only the part inside the rectangle, nothing at
// all when it lies wholly outside, and takes taps only inside it. Masks below masks clip to all
// of them. The clipping is done in the mask's own plane, so a mask may be moved, scaled or turned.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"

namespace Engine {

class RectMask2D final : public Behaviour {
    ENGINE_TYPE(RectMask2D, Behaviour)
public:
    RectTransform& rectTransform() const;
    // True when the screen point lies inside the rectangle of every enabled mask on the object or
    // above it (true when there is none).
    static bool IsRaycastLocationValid(const GameObject& object, Vector2 screenPoint,
                                       const Camera* eventCamera);

protected:
    void Awake() override;
};

} // namespace Engine

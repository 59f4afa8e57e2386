/*
 * Decides whether a screen point may hit an object by walking from it up to the root and refusing
 * at the first enabled mask whose rectangle misses the point.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiObjects.h"

namespace Engine {

ENGINE_REGISTER(RectMask2D);

RectTransform& RectMask2D::rectTransform() const {
    return Detail::EnsureRectTransform(gameObject());
}

void RectMask2D::Awake() {
    Detail::EnsureRectTransform(gameObject());
}

bool RectMask2D::IsRaycastLocationValid(const GameObject& object, Vector2 screenPoint,
                                        const Camera* eventCamera) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        // An inactive object's masks are passed over, but the walk goes on to its parents, whose
        // masks still count. The test is on the object's own flag.
        if (!above.activeSelf()) continue;
        for (const auto& component : above.AllComponents()) {
            const auto* mask = dynamic_cast<const RectMask2D*>(component.get());
            if (mask && mask->enabled() && !mask->IsDestroyed() &&
                !RectTransformUtility::RectangleContainsScreenPoint(mask->rectTransform(), screenPoint,
                                                                    eventCamera))
                return false;
        }
    }
    return true;
}

} // namespace Engine

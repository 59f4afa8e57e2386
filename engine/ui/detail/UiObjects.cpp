/*
 * Returns the existing transform when the cast shows it is a RectTransform; otherwise adds one and
 * returns that.
 */
#include "engine/ui/detail/UiObjects.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Detail {

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) return *rect;
    return *object.AddComponent<RectTransform>();
}

} // namespace Engine::Detail

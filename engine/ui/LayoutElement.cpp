/*
 * Finds one size of a rect transform's object by asking its components, and registers the
 * component that sets such sizes by hand. The three size queries pick a width or height getter by
 * axis and hand it to one shared search, which goes over the components afresh on each call. No
 * result is cached, so a changed field shows at the next query.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(LayoutElement);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight);
}

namespace LayoutUtility {

namespace {
using Getter = float (ILayoutElement::*)() const;

// The winning value among the object's enabled layout elements (see LayoutElement.h).
float Property(const RectTransform& rect, Getter getter) {
    float value = 0;
    // Below priority 0, so that the first ordinary source with a say replaces the default of 0.
    int bestPriority = -1;
    for (const auto& component : rect.gameObject().AllComponents()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || component->IsDestroyed()) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->enabled()) continue;
        const float v = (element->*getter)();
        const int priority = element->layoutPriority();
        // A negative size is skipped before its priority counts. With a LayoutElement at
        // preferredWidth -1 and an image at 64 the result is 64; with the LayoutElement at 30 it
        // is 30, though smaller.
        if (v < 0 || priority < bestPriority) continue;
        value = priority > bestPriority ? v : std::max(value, v);
        bestPriority = priority;
    }
    return value;
}
} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight);
    // The two can come from different components: min 120 from one and preferred 80 from another
    // give 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

bool IgnoresLayout(const RectTransform& rect) {
    // Over the components in place: a layout pass asks this of every child, every frame.
    for (const auto& component : rect.gameObject().AllComponents()) {
        const auto* e = dynamic_cast<const LayoutElement*>(component.get());
        if (e && e->enabled() && e->ignoreLayout()) return true;
    }
    return false;
}

} // namespace LayoutUtility

} // namespace Engine

/*
 * Resizes its own rect transform on each axis to the minimum or preferred size its layout reports.
 * It is registered with LayoutRebuilder only between OnEnable and OnDisable, and the layout calls
 * reach Fit with axis 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiObjects.h"

namespace Engine {

ENGINE_REGISTER(ContentSizeFitter);

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::_horizontal)
        .Field("verticalFit", &ContentSizeFitter::_vertical);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // Returns before touching the rect, so that axis keeps its size.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = Detail::EnsureRectTransform(gameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Engine

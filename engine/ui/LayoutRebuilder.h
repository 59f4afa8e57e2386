#pragma once
// Runs layout passes. A pass over a subtree: the layout elements' inputs bottom-up, widths set
// top-down, then the same for heights. Layout groups and size fitters register while enabled;
// before every canvas update each topmost one has its subtree laid out.
#include "engine/ui/Fwd.h"

namespace Engine {

namespace LayoutRebuilder {
// Lays out the subtree of `rect` now (its parent's group is not asked).
void ForceRebuildLayoutImmediate(RectTransform& rect);
// Lays out every registered controller's topmost subtree (the canvas update calls this).
void RebuildAll();
// Controllers call these when they are enabled and disabled.
void Register(ILayoutController& controller);
void Unregister(ILayoutController& controller);
} // namespace LayoutRebuilder

} // namespace Engine

#pragma once
// The anchors that fit a panel to a rectangle of the screen (pixels from the bottom left): its
// corners as fractions of the screen's width and height.
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Quarvin::Gui::SafeAreaAnchors {

void Apply(Engine::RectTransform& panel, const Engine::Rect& r);

} // namespace Quarvin::Gui::SafeAreaAnchors

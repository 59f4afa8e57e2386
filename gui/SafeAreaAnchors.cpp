/*
 * Divides the rectangle's corners by the screen size: on a 1000 by 2000 screen, corners (0, 100)
 * and (1000, 1900) give the anchors (0, 0.05) and (1, 0.95).
 */
#include "gui/SafeAreaAnchors.h"

#include "engine/core/Screen.h"

namespace Quarvin::Gui::SafeAreaAnchors {

void Apply(Engine::RectTransform& panel, const Engine::Rect& r) {
    const Engine::Vector2 screen(static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height()));
    panel.anchorMin(r.min() / screen);
    panel.anchorMax(r.max() / screen);
}

} // namespace Quarvin::Gui::SafeAreaAnchors

/*
 * Keeps an optional override in a function-local static and answers with it while set, otherwise
 * with a rectangle built from the current screen size.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"

#include <optional>

namespace Engine::Screen {

namespace {
std::optional<Rect>& Simulated() {
    static std::optional<Rect> area;
    return area;
}
} // namespace

Rect safeArea() {
    if (Simulated()) return *Simulated();
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}

void SetSafeArea(const Rect& area) {
    Simulated() = area;
}

void ClearSafeArea() {
    Simulated().reset();
}

} // namespace Engine::Screen

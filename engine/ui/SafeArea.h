#pragma once
// The part of the screen that no notch, rounded corner or system bar covers, in pixels from the
// bottom-left corner. On a desktop (and headless) it is the whole screen; tests and tools set
// one to play as a phone would.
#include "engine/ui/Rect.h"

namespace Engine::Screen {

Rect safeArea();
// Simulates a device's safe area until cleared.
void SetSafeArea(const Rect& area);
// Back to the whole screen.
void ClearSafeArea();

} // namespace Engine::Screen

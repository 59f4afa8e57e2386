/*
 * Turns the screen's safe rectangle into anchors for its own panel, in one pass: Awake finds the
 * panel, a routine waits out the frame, and ApplySafeArea hands the rectangle to SafeAreaAnchors.
 */
#include "gui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SafeArea.h"
#include "gui/SafeAreaAnchors.h"

ENGINE_REGISTER(Selvane::Common::Modules::UI::SafeArea);

namespace Selvane::Common::Modules::UI {

void SafeArea::Awake() {
    panel = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!panel) {
        Engine::Debug::LogError("Cannot apply safe area - no RectTransform found on " + gameObject().Name());
        // Returning here keeps the fitting routine from being started on an object that is on its
        // way out.
        return Destroy(&gameObject());
    }
    Engine::Routines::Start(*this, FitAtEndOfFrame());
}

Engine::Routine SafeArea::FitAtEndOfFrame() {
    co_yield Engine::WaitForEndOfFrame{};
    safeAreaRect = Engine::Screen::safeArea();
    ApplySafeArea(safeAreaRect);
}

void SafeArea::ApplySafeArea(Engine::Rect r) {
    // This runs later than Awake, so the panel is resolved again and a missing one is skipped.
    if (Engine::RectTransform* rect = panel.TryGet()) Quarvin::Gui::SafeAreaAnchors::Apply(*rect, r);
}

} // namespace Selvane::Common::Modules::UI

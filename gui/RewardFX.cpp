/*
 * Prepares a pooled sprite's object in one call; the component references stay unset until Init
 * has run, so it has to come before code that uses them.
 */
#include "gui/RewardFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(Selvane::Common::UI::RewardFX);

namespace Selvane::Common::UI {

void RewardFX::Init() {
    canvasGroup = gameObject().EnsureComponent<Engine::CanvasGroup>();
    canvasGroup->alpha(0);
    canvasGroup->interactable(false);
    canvasGroup->blocksRaycasts(false);
    // A failed cast leaves this null, and Init still returns normally after the log.
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!rectTransform) Engine::Debug::LogError("RewardFX object should have RectTransform component");
}

} // namespace Selvane::Common::UI

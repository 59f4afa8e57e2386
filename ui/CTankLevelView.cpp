/*
 * Caches the badge's own components and searches upward for its tank, so the badge must already be
 * parented when it is created.
 */
#include "ui/CTankLevelView.h"

#include "engine/core/GameObject.h"

#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CTankLevelView);

namespace Quarvin::Pavrel::Components {

void CTankLevelView::OnComponentCreation() {
    tr = GetComponent<Engine::RectTransform>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    tank = GetComponentInParent<CTank>();
}

} // namespace Quarvin::Pavrel::Components

/*
 * Registers the level badge and looks up its label once at creation, so later readers use the
 * stored reference.
 */
#include "game/grid/CTankLevel.h"

#include "engine/core/GameObject.h"

#include "ui/CTankLevelView.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CTankLevel);

namespace Quarvin::Pavrel::Components {

void CTankLevel::OnComponentCreation() {
    levelView = GetComponentInChildren<CTankLevelView>();
}

} // namespace Quarvin::Pavrel::Components

/*
 * Registers the battle container and fills its enemy spot list from the scene at creation.
 */
#include "game/battle/CBattleContainer.h"

#include "engine/core/GameObject.h"
#include "game/battle/CEnemySpot.h"
#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CBattleContainer);

namespace Quarvin::Pavrel::Components {

void CBattleContainer::OnComponentCreation() {
    // Cleared first, so a repeated call lists no spot twice.
    EnemySpotsList.clear();
    for (CEnemySpot* spot : Engine::GameObject::FindObjectsOfType<CEnemySpot>())
        EnemySpotsList.emplace_back(spot);
}

} // namespace Quarvin::Pavrel::Components

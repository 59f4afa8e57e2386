/*
 * Registers the chest component and caches its transform and collider on creation, so neither is
 * set before then.
 */
#include "game/grid/CChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CEnemySpot.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CChest);

namespace Quarvin::Pavrel::Components {

void CChest::OnComponentCreation() {
    tr = &transform();
    col = GetComponent<Engine::Collider>();
}

} // namespace Quarvin::Pavrel::Components

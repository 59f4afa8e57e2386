/*
 * Stores the place's own transform at creation, so tr is ready only after that call.
 */
#include "game/battle/CSpawnPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CSpawnPlace);

namespace Quarvin::Pavrel::Components {

void CSpawnPlace::OnComponentCreation() {
    tr = &transform();
}

} // namespace Quarvin::Pavrel::Components

/*
 * Links the hit points to their tank at creation; the search begins on the object itself and then
 * climbs its parents.
 */
#include "game/battle/CHealth.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "game/battle/CHealthBarView.h"
#include "game/grid/CTank.h"

ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::CHealthBarView>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CHealth);

namespace Quarvin::Pavrel::Components {

void CHealth::OnComponentCreation() {
    tank = GetComponentInParent<CTank>();
}

} // namespace Quarvin::Pavrel::Components

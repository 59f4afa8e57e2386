/*
 * Stores the object's own transform in tr at creation, so tr must not be used earlier.
 */
#include "game/battle/CFloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CFloatingText);

namespace Quarvin::Pavrel::Components {

void CFloatingText::OnComponentCreation() {
    tr = &transform();
}

} // namespace Quarvin::Pavrel::Components

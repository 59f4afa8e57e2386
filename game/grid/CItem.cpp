/*
 * Registers the item component and caches its transform when the component is created.
 */
#include "game/grid/CItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CItem);

namespace Quarvin::Pavrel::Components {

void CItem::OnComponentCreation() {
    tr = &transform();
}

} // namespace Quarvin::Pavrel::Components

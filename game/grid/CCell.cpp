/*
 * Registers the cell component and caches its transform on creation, so tr is not set before then.
 */
#include "game/grid/CCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CCell);

namespace Quarvin::Pavrel::Components {

void CCell::OnComponentCreation() {
    tr = &transform();
}

} // namespace Quarvin::Pavrel::Components

/*
 * Registers the crowd component and describes its start count, containers and collider by name;
 * Units and spotsDic are left out and start empty.
 */
#include "game/grid/CCrowd.h"

#include "engine/assets/Serialization.h"
#include "game/grid/CRecruit.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CCrowd);

namespace Quarvin::Pavrel::Components {

void CCrowd::Describe(Engine::TypeBuilder<CCrowd>& type) {
    type.Field("startUnitsCount", &CCrowd::startUnitsCount)
        .Field("recruitsContainer", &CCrowd::recruitsContainer)
        .Field("spotsContainer", &CCrowd::spotsContainer)
        .Field("actionCollider", &CCrowd::actionCollider);
}

} // namespace Quarvin::Pavrel::Components

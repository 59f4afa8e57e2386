/*
 * Rebuilds the camera list from the hierarchy at creation, so the order of the child objects
 * decides each camera's index.
 */
#include "game/battle/CCams.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CCams);

namespace Quarvin::Pavrel::Components {

void CCams::OnComponentCreation() {
    cams.clear();
    for (Engine::VirtualCamera* cam : GetComponentsInChildren<Engine::VirtualCamera>())
        cams.emplace_back(cam);
}

} // namespace Quarvin::Pavrel::Components

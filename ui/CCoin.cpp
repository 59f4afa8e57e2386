/*
 * Looks up the coin's sibling components once at creation, so later users need no search, and
 * hands both tweens to one kill call on disable.
 */
#include "ui/CCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/studio/U.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CCoin);

namespace Quarvin::Pavrel::Components {

void CCoin::OnComponentCreation() {
    tr = &transform();
    col = GetComponent<Engine::Collider>();
    rb = GetComponent<Engine::Rigidbody>();
}

void CCoin::OnComponentDisable() {
    U::Tweens::KillAll({moveCoinTween, travelTimeTween});
}

} // namespace Quarvin::Pavrel::Components

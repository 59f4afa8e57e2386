/*
 * Describes the column's adjustable fields and caches the components that sit beside it at
 * creation.
 */
#include "game/battle/CPlayer.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CEnemySpot.h"
#include "game/grid/CTank.h"

// followSpeed is described as a whole reactive property, not as a plain float, so this type must
// be serializable too.
ENGINE_SERIALIZABLE(Engine::ReactiveProperty<float>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CPlayer);

namespace Quarvin::Pavrel::Components {

void CPlayer::Describe(Engine::TypeBuilder<CPlayer>& type) {
    type.Field("camPosTr", &CPlayer::camPosTr)
        .Field("followSpeed", &CPlayer::followSpeed)
        .Field("stopFollowSpeedTime", &CPlayer::stopFollowSpeedTime)
        .Field("followTankContainer", &CPlayer::followTankContainer);
}

void CPlayer::OnComponentCreation() {
    // These lookups cover the column's own object only, not its children.
    rb = GetComponent<Engine::Rigidbody>();
    col = GetComponent<Engine::Collider>();
    tr = &transform();
    splineFollower = GetComponent<Engine::SplineFollower>();
}

} // namespace Quarvin::Pavrel::Components

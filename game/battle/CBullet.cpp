/*
 * Registers the bullet, names its view, curve, material and gradient fields for serialization, and
 * prepares its runtime state. Creation caches the component references, while each enable resets
 * the state of the last flight.
 */
#include "game/battle/CBullet.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/grid/CTank.h"

ENGINE_SERIALIZABLE(std::vector<Engine::Ref<Engine::GameObject>>,
                    std::vector<Engine::Ref<Engine::TrailRenderer>>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CBullet);

namespace Quarvin::Pavrel::Components {

void CBullet::Describe(Engine::TypeBuilder<CBullet>& type) {
    type.Field("projectileView", &CBullet::projectileView)
        .Field("projectileRend", &CBullet::projectileRend)
        .Field("trailRends", &CBullet::trailRends)
        .Field("PositionCurve", &CBullet::PositionCurve)
        .Field("NoiseCurve", &CBullet::NoiseCurve)
        .Field("otPlayerProj", &CBullet::otPlayerProj)
        .Field("aoePlayerProj", &CBullet::aoePlayerProj)
        .Field("otEnemyProj", &CBullet::otEnemyProj)
        .Field("aoeEnemyProj", &CBullet::aoeEnemyProj)
        .Field("greenGr", &CBullet::greenGr)
        .Field("blueGr", &CBullet::blueGr)
        .Field("redGr", &CBullet::redGr);
}

void CBullet::OnComponentCreation() {
    tr = &transform();
    col = GetComponent<Engine::Collider>();
    rb = GetComponent<Engine::Rigidbody>();
}

void CBullet::OnComponentEnable() {
    // Only the hit flag, kind and target data are reset. Side, damage, radius, height and flight
    // time keep their last values until set again, so a reused bullet needs them assigned for its
    // new shot.
    hitTarget = false;
    type.Value(Ostrand::DataContainers::EBullet::bulletOt);
    prevTargetPos = Engine::Vector3(0);
    targetTank = nullptr;
}

} // namespace Quarvin::Pavrel::Components

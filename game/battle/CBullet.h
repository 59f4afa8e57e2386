#pragma once
// A bullet in flight: who shot it, at what, how hard, and its looks by kind (lists indexed by EBullet).
#include "app/DataContainers/EBullet.h"
#include "app/DataContainers/ESide.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CTank;

class CBullet final : public Tarnix::Core::EntityComponent<CBullet> {
    ENGINE_TYPE(CBullet, Tarnix::Core::EntityComponent<CBullet>)
public:
    CBullet() = default;
    static void Describe(Engine::TypeBuilder<CBullet>& type);

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::Ref<Engine::Collider> col; // cached at creation
    Engine::Ref<Engine::Rigidbody> rb; // cached at creation
    std::vector<Engine::Ref<Engine::GameObject>> projectileView;
    std::vector<Engine::Ref<Engine::Renderer>> projectileRend;
    std::vector<Engine::Ref<Engine::TrailRenderer>> trailRends;
    Ostrand::DataContainers::ESide side = Ostrand::DataContainers::ESide::none;
    Engine::ReactiveProperty<Ostrand::DataContainers::EBullet> type{
        Ostrand::DataContainers::EBullet::bulletOt};
    Engine::Ref<CTank> targetTank;
    Engine::Vector3 prevTargetPos{0};
    bool hitTarget = false;
    float damage = 0;
    float aoeRadius = 0;
    float bulletHeight = 0;
    float bulletFlyTime = 0;              // seconds
    Engine::AnimationCurve PositionCurve; // progress along the line, by flight fraction
    Engine::AnimationCurve NoiseCurve;    // arc height in units of bulletHeight, by flight fraction
    Engine::Ref<Engine::Material> otPlayerProj;
    Engine::Ref<Engine::Material> aoePlayerProj;
    Engine::Ref<Engine::Material> otEnemyProj;
    Engine::Ref<Engine::Material> aoeEnemyProj;
    Engine::Gradient greenGr; // player ot trail
    Engine::Gradient blueGr;  // player aoe trail
    Engine::Gradient redGr;   // enemy trail
    Engine::Tween jumpSphereTween;
    Engine::Tween jumpTween;
    Engine::Tween scaleRadiusCircleTween;
    Engine::Tween hitRadiusCircleTween;
    Engine::Sequence jumpSeq;
    Engine::Disposable triggerTankDisp;
    Engine::ReactiveCommand<Engine::Ref<CBullet>> FX_HitTarget;

protected:
    void OnComponentCreation() override;
    // A bullet taken again from the pool starts as a new one: no hit yet, kind bulletOt.
    void OnComponentEnable() override;
};

} // namespace Quarvin::Pavrel::Components

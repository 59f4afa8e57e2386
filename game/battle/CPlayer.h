#pragma once
// The player's column: one shared pool of hit points, its ride along the level's path and the
// commands of the battle's progress.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CEnemySpot;
class CTank;

class CPlayer final : public Tarnix::Core::EntityComponent<CPlayer> {
    ENGINE_TYPE(CPlayer, Tarnix::Core::EntityComponent<CPlayer>)
public:
    CPlayer() = default;
    static void Describe(Engine::TypeBuilder<CPlayer>& type);

    // The pool is not spent: exactly 0 is dead.
    bool IsAlive() const { return Hp.Value() > 0; }

    Engine::Ref<Engine::Rigidbody> rb; // cached at creation
    Engine::Ref<Engine::Collider> col; // cached at creation
    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::Ref<Engine::Transform> camPosTr;
    Engine::Ref<Engine::SplineFollower> splineFollower; // found at creation
    Engine::ReactiveProperty<float> followSpeed{0.0f};  // cruising speed along the path
    Engine::Ref<CEnemySpot> nearestSpot;
    float stopFollowSpeedTime = 0.2f; // seconds of every speed change
    bool isStopping = false;
    Engine::ReactiveProperty<double> splinePercent{0.0}; // progress along the whole path, two decimals
    Engine::ReactiveProperty<float> MaxHp{0.0f};
    Engine::ReactiveProperty<float> Hp{0.0f};
    Engine::ReactiveCommand<float> changeHp; // a signed change of the pool
    Engine::Ref<Engine::Transform> followTankContainer;
    std::vector<Engine::Ref<CTank>> followTankList;
    Engine::ReactiveProperty<bool> canMove{false};
    Engine::ReactiveProperty<Engine::Ref<CEnemySpot>> OnBossSpot;
    Engine::ReactiveCommand<Engine::Ref<CEnemySpot>> OnSpot;
    Engine::ReactiveCommand<float> LeaveSpot; // the delay before the column accelerates
    Engine::ReactiveCommand<> ReachedSplineEnd;
    Engine::ReactiveCommand<> Die;
    Engine::Disposable splinePercentDisp;
    Engine::Disposable stopNearSpotDisp;
    Engine::Disposable dieSpotDisp;
    Engine::Tween finishGameplayEndedTween;
    Engine::Tween attackTween;
    Engine::Tween attackAnimTween;
    Engine::Tween afterAttackTween;
    Engine::Tween smoothSpeedTween;
    Engine::Tween delayFollowSpeedAfterKillTween;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components

/*
 * Runs a chain of reactions for a registered spot: an emptied tank list sets Dead, Dead starts
 * Clear, and Clear either releases the column at once or spawns a chest and schedules its loot.
 * The column's death cuts the chain by killing the pending delay, and a spot that dies after the
 * column gets no Clear. Handlers test their spot reference before use, but read the level and
 * column from members that the latest registration has set.
 */
#include "game/battle/SEnemySpots.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/PrefabConfig.h"
#include "app/Configs/TankAnimConfigFromChest.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/CChest.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SEnemySpots);

namespace Quarvin::Pavrel::Systems {

using Components::CChest;
using Components::CEnemySpot;
using Selvane::Common::ManagersCore::Managers;
using SpotRef = Engine::Ref<CEnemySpot>;

Engine::Task<> SEnemySpots::OnSystemEnable() {
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
}

void SEnemySpots::OnComponentRegistered(CEnemySpot& spot) {
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    bc = lvl ? lvl->battleContainer : nullptr;
    const SpotRef self(&spot);
    if (player) {
        player->Die
            .Subscribe([this, self] {
                if (self) KillTweens(*self);
            })
            .AddTo(spot.LifetimeDisposables);
        // Measured once, at registration; later movement of the column or the spot does not change
        // it.
        if (player->tr && spot.tr)
            spot.distanceToPlayer = Engine::Vectors::Distance(player->tr->position(), spot.tr->position());
    }
    spot.tankList.ObserveCountChanged()
        .Subscribe([self](int count) {
            if (self && count <= 0) self->Dead.Value(true);
        })
        .AddTo(spot.LifetimeDisposables);
    spot.Dead.Where([](bool dead) { return dead; })
        .Subscribe([this, self](bool) {
            // Clear uses player without a check of its own, so this test is its precondition.
            if (self && player && player->IsAlive()) Clear(*self);
        })
        .AddTo(spot.LifetimeDisposables);
}

void SEnemySpots::Clear(CEnemySpot& spot) {
    const float r = Engine::Random::value();
    // The roll succeeds up to and including tankPercent: at 0.3, a roll of 0.25 drops a chest and
    // 0.31 does not. A full grid refuses the chest whatever the roll.
    if (!(r <= spot.tankPercent && lvl && lvl->HasFreeCells.Value())) {
        player->LeaveSpot.Execute(0);
        return;
    }
    SpawnChest(spot);
    player->LeaveSpot.Execute(spot.delayFollowSpeedAfterKill);
    const SpotRef self(&spot);
    // Kept on the spot so that KillTweens can cancel it while it waits. Both delays run on real
    // time, so they do not follow the game's time scale.
    spot.takeLootDelayTween = Engine::Tweens::DelayedCall(
        spot.spawnTankDelay,
        [this, self] {
            if (!self || !lvl) return;
            lvl->SpawnChest.Execute(self);
            // Counted from the moment the tank starts, not from the kill: with a spawnTankDelay of
            // 1 s and a startScaleTime of 0.4 s the chest shrinks 1.4 s after Clear. This second
            // delay is not stored, so KillTweens does not reach it; the chest reference guards it
            // instead.
            const float shrinkAfter = self->fakeTankAnimCfg ? self->fakeTankAnimCfg->startScaleTime : 0.25f;
            Engine::Tweens::DelayedCall(
                shrinkAfter,
                [chest = Engine::Ref<CChest>(self->chest)] {
                    if (chest) chest->ScaleDown.Execute();
                },
                Engine::TimeBase::Real);
        },
        Engine::TimeBase::Real);
}

void SEnemySpots::SpawnChest(CEnemySpot& spot) {
    CChest* prefab = _config->Prefab() ? _config->Prefab()->chest.TryGet() : nullptr;
    // Without a template spot.chest is left as it was, and Clear goes on with its delays.
    if (!prefab || !lvl) {
        Engine::Debug::LogError(
            Engine::Format("[SEnemySpots] no chest template: {0} drops no chest", spot.gameObject().Name()));
        return;
    }
    CChest* chest =
        Engine::Instantiate(*prefab, spot.tr->position(), Engine::Quaternions::Identity(), lvl->tr.TryGet());
    // The link is set both ways before any delayed step runs, since the loot step finds the chest
    // through the spot.
    chest->spot = &spot;
    spot.chest = chest;
    // Skips two updates and acts on the third; First then ends the subscription, so the chest is
    // told to grow once. Tying it to the chest drops it if the chest goes earlier.
    Engine::Observable<>::EveryUpdate()
        .Skip(2)
        .First()
        .Subscribe([grown = Engine::Ref<CChest>(chest)](auto) {
            if (grown) grown->ScaleUp.Execute();
        })
        .AddTo(*chest);
}

void SEnemySpots::KillTweens(CEnemySpot& spot) {
    U::Tweens::KillAll({spot.takeLootDelayTween});
}

} // namespace Quarvin::Pavrel::Systems

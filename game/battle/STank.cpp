/*
 * Runs each tank's fight as a chain of signals on the tank itself. OnSpot starts a delayed search
 * that writes the target property; OnTarget then aims and raises StartAttackTarget, which fires
 * the first shot and sets up the cadence. Hit leads to damage, and a death passes through OnDeath
 * to Explode. Writing null to target is the common way to cease fire, used by the target's death,
 * the column's death and the search alike. Handles and the cooldown live on the tank, while the
 * level, the column, the container and the candidate buffer are shared by all tanks through the
 * system.
 */
#include "game/battle/STank.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "app/DataContainers/EBullet.h"
#include "app/DataContainers/ESpawnContext.h"
#include "app/DataContainers/ETankType.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/ecs/IEnumerableExtension.h"
#include "framework/studio/U.h"
#include "game/battle/CBullet.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CHealth.h"
#include "game/battle/DebugLine.h"
#include "game/battle/MParticles.h"
#include "game/grid/CCell.h"
#include "game/grid/CTankLevel.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::STank);

namespace Quarvin::Pavrel::Systems {

using Components::CBattleContainer;
using Components::CBullet;
using Components::CEnemySpot;
using Components::CPlayer;
using Components::CTank;
using Ostrand::DataContainers::EBullet;
using Ostrand::DataContainers::ESide;
using Ostrand::DataContainers::ESpawnContext;
using Ostrand::DataContainers::ETankType;
using Ostrand::DataContainers::EUnitType;
using Ostrand::DataContainers::UnitStats;
using Selvane::Common::ManagersCore::Managers;
using TankRef = Engine::Ref<CTank>;

Engine::Task<> STank::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
    _mGame = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    _core = (co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>())->Core();
    _camera = co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    _input = co_await Managers::ResolveAsync<Ostrand::AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
    _mParticles = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MParticles>();
    // Both configs are read through _config, so they have to follow its await.
    ddConfig = _config->DynamicDifficultyConfig();
    _lvlConfig = _config->Levels();
    gridHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MEconomyHelper>();
}

// Overwrites the level, column and container that the handlers of tanks registered earlier read as
// well, since these are fields of the system. The callbacks test their Ref to the tank before
// touching it.
void STank::OnComponentRegistered(CTank& t) {
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    bc = lvl ? lvl->battleContainer : nullptr;
    const TankRef self(&t);
    SetRbState(t, false);
    // Stats still equal to the defaults are skipped, so hit points, scale and the idle bob wait
    // for real values.
    t.stats.Where([](const UnitStats& s) { return s != UnitStats{}; })
        .Subscribe([this, self](const UnitStats& s) {
            if (!self) return;
            InitUnit(*self, s);
            SetTankMoveAnimation(*self);
        })
        .AddTo(t.LifetimeDisposables);
    // A tank that registers while the column already stands at a spot has missed that OnSpot, so
    // its attack is started here; the subscription below serves the later arrivals.
    if (player && IsOnSpot(*player)) AttackSub(t);
    if (player)
        player->OnSpot
            .Subscribe([this, self](const Engine::Ref<CEnemySpot>&) {
                if (self) AttackSub(*self);
            })
            .AddTo(t.LifetimeDisposables);
    t.target
        .Subscribe([this, self](const TankRef& target) {
            if (self) OnTarget(*self, target.TryGet());
        })
        .AddTo(t.LifetimeDisposables);
    t.StartAttackTarget
        .Subscribe([this, self] {
            if (self) OnStartAttackTarget(*self);
        })
        .AddTo(t.LifetimeDisposables);
    t.Hit
        .Subscribe([this, self](const Engine::Ref<CBullet>& b) {
            if (self && b) OnHit(*self, *b);
        })
        .AddTo(t.LifetimeDisposables);
    if (t.health)
        t.health->IsDead.Where([](bool dead) { return dead; })
            .Subscribe([this, self](bool) {
                if (self) OnDeath(*self);
            })
            .AddTo(t.LifetimeDisposables);
    t.Explode
        .Subscribe([this, self] {
            if (self) OnExplode(*self);
        })
        .AddTo(t.LifetimeDisposables);
    if (player)
        player->Die
            .Subscribe([this, self] {
                if (!self) return;
                // The kill comes before the target is cleared: it ends the per-frame aiming, and
                // the null then passes through OnTarget, which turns the barrel back to rest.
                KillAllTweens(*self);
                self->target.Value(nullptr);
            })
            .AddTo(t.LifetimeDisposables);
    t.SpawnFloatingHit
        .Subscribe([this, self](float money) {
            if (self) OnFloatingHit(*self, money);
        })
        .AddTo(t.LifetimeDisposables);
    _mGame->FightClicked
        .Subscribe([this, self] {
            // The side is read at the moment of Fight, not at registration.
            if (!self || self->side.Value() != ESide::enemy) return;
            CalcHealthMult(*self);
            SetEnemyDps(*self);
        })
        .AddTo(t.LifetimeDisposables);
    // Minus infinity outweighs whatever hit points the tank has, so the present amount need not be
    // looked up.
    t.InstaKill
        .Subscribe([self] {
            if (self && self->health) self->health->changeHp.Execute(-std::numeric_limits<float>::infinity());
        })
        .AddTo(t.LifetimeDisposables);
    SetOffsetMaterialSub(t, 0.4f);
    if (t.side.Value() == ESide::enemy) SetStateTankLevel(t, false);
    // PlayAppearBounce reads t.cell directly, so the IsOnCell test has to come first.
    if (t.side.Value() == ESide::player && t.IsOnCell()) PlayAppearBounce(t);
    _mGame->GameplayEnded
        .Subscribe([this, self](bool) {
            if (self) KillAllTweens(*self);
        })
        .AddTo(t.LifetimeDisposables);
}

// Several handles, among them findTargetDisp, attackDisp and barrelLookAtDisp, are not added to
// LifetimeDisposables; this kill is what ends them with the tank.
void STank::OnComponentUnregistered(CTank& t) {
    KillAllTweens(t);
}

// The spawn context picks the bounce's strength and whether an appear effect goes with it: a chest
// tank gets the merged scale plus the effect, a merged one the same scale without it.
void STank::PlayAppearBounce(CTank& t) {
    const auto& settings = t.animSettings;
    switch (t.cell->spawnContext) {
    case ESpawnContext::common:
        OnLvlUpBounceAnimation(t, settings.lvlUpScaleCommon);
        _mParticles->FX_TankAppear(*t.tr);
        return;
    case ESpawnContext::chestAppear:
        OnLvlUpBounceAnimation(t, settings.lvlUpScaleMerged);
        _mParticles->FX_TankAppear(*t.tr);
        return;
    case ESpawnContext::none:
    case ESpawnContext::merged:
        OnLvlUpBounceAnimation(t, settings.lvlUpScaleMerged);
        return;
    }
    throw Engine::ArgumentOutOfRangeException("spawnContext");
}

bool STank::IsOnSpot(const CPlayer& p) const {
    return p.nearestSpot && p.tr && p.nearestSpot->tr &&
           Engine::Vectors::Distance(p.tr->position(), p.nearestSpot->tr->position()) <= _core->stopDistance;
}

// Each tank draws its own delay, so tanks that get the same OnSpot begin their searches at
// different moments.
void STank::AttackSub(CTank& t) {
    const float delay =
        Engine::Random::Range(_core->rndDelayTankStartAttack.min, _core->rndDelayTankStartAttack.max);
    const TankRef self(&t);
    t.delayStartAttackTween = Engine::Tweens::DelayedCall(
        delay,
        [this, self] {
            if (!self) return;
            self->findTargetDisp = Engine::Observable<>::EveryUpdate().Subscribe([this, self] {
                if (!self || !bc) return;
                // A target destroyed with its object (a merge during the fight) counts as none.
                if (self->target.Value().ControlBlock() && !self->target.Value()) self->target.Value(nullptr);
                // The search runs only without a target, so a tank keeps its target even if the
                // range is later exceeded. Because a destroyed target was cleared just above, its
                // replacement is sought in the same frame.
                if (!self->target.Value()) FindTargets(*self, *bc);
            });
        },
        Engine::TimeBase::Real);
    // Ends the search and also a start delay still running, which would otherwise begin a search
    // after the column has left. The target is not touched, so a tank already firing goes on until
    // its target is gone.
    if (player)
        player->LeaveSpot
            .Subscribe([self](float) {
                if (!self) return;
                U::Disp::KillAll({self->findTargetDisp});
                U::Tweens::KillAll({self->delayStartAttackTween});
            })
            .AddTo(t.LifetimeDisposables);
}

// Returns the container's live list, not a copy, so entries come and go as tanks die.
const Engine::ReactiveCollection<TankRef>& STank::Opposing(const CTank& t,
                                                           const CBattleContainer& container) const {
    switch (t.side.Value()) {
    case ESide::player:
        return container.enemiesList;
    case ESide::enemy:
        return container.playersList;
    default:
        throw Engine::ArgumentOutOfRangeException("side");
    }
}

void STank::FindTargets(CTank& t, CBattleContainer& container) {
    const auto& opposing = Opposing(t, container);
    // With nobody left to fight, the kill also ends the per-frame search that called this method;
    // the next OnSpot starts a new one.
    if (opposing.Count() == 0) {
        KillAllTweens(t);
        if (t.side.Value() == ESide::player)
            DebugLine::Write("<color=#{0}> NO MORE TARGETS </color>", U::C::orange);
        return;
    }
    // The buffer is shared by all tanks and therefore emptied before each search; it keeps its
    // capacity, which spares an allocation on most searches. With range 6 and tanks at 4, 6 and 9,
    // those at 4 and 6 are candidates, and chance decides between them, not distance.
    _candidates.clear();
    const Engine::Vector3 from = t.tr->position();
    for (const TankRef& other : opposing)
        if (other && Engine::Vectors::Distance(other->tr->position(), from) <= t.stats.Value().range)
            _candidates.push_back(other);
    // Nobody in range is not the end of the search: the subscription stays on and tries again next
    // frame.
    if (_candidates.empty()) {
        t.target.Value(nullptr);
        return;
    }
    t.target.Value(Tarnix::Extensions::IEnumerableExtension::GetRandomElement(_candidates));
}

// Runs on changes of the target property. Null turns the barrel back over 0.3 s and stops the
// fire; a tank starts the aiming, watches for its death and begins the attack.
void STank::OnTarget(CTank& t, CTank* target) {
    if (!target) {
        if (t.barrelTr) Engine::Tweens::LocalRotate(*t.barrelTr, {0, 0, 0}, 0.3f);
        KillLostTargetTweens(t);
        return;
    }
    LookAtTargetSub(t);
    const TankRef self(&t);
    // When the target dies, null is written to the property, which leads back into this method's
    // first branch; the search, if still on, then picks another tank.
    if (target->health)
        t.dieTargetDisp =
            target->health->IsDead.Where([](bool dead) { return dead; }).Subscribe([self](bool) {
                if (self) self->target.Value(nullptr);
            });
    t.StartAttackTarget.Execute();
}

// The barrel follows whatever the tank targets now: the subscription outlives a lost target (it
// then leaves the barrel to turn back), so that a fight's changes of target make none; the tank's
// kills end it.
void STank::LookAtTargetSub(CTank& t) {
    if (!t.barrelLookAtDisp.IsDisposed()) return;
    t.barrelLookAtDisp = Engine::Observable<>::EveryUpdate().Subscribe([self = TankRef(&t)] {
        if (!self || !self->barrelTr) return;
        const CTank* aim = self->target.Value().TryGet();
        if (aim && aim->tr) self->barrelTr->LookAt(*aim->tr);
    });
}

// The first shot waits for what is left of the last shot's cooldown, so a change of target wins no
// extra shot. With an attackTime of 2 s and a target lost 0.5 s after a shot, a new one taken at
// once is fired on about 1.5 s later, then every 2 s. A tank with no cooldown left waits 0.
void STank::OnStartAttackTarget(CTank& t) {
    const TankRef self(&t);
    t.waitingNextTween = Engine::Tweens::DelayedCall(
        t.inAttackDuration,
        [this, self] {
            if (!self || !self->target.Value()) return;
            SetAttack(*self);
            // The previous cadence ends before its handle is overwritten. The new interval takes
            // attackTime as it is now; a later change of the stats takes effect when the next
            // attack starts.
            U::Disp::KillAll({self->attackDisp});
            self->attackDisp =
                Engine::Observable<>::Interval(self->stats.Value().attackTime, Engine::TimeBase::Real)
                    .Subscribe([this, self](std::int64_t) {
                        if (!self) return;
                        // A target destroyed with its object does not change the property by
                        // itself. After LeaveSpot has ended the search, which otherwise clears
                        // such a target, this tick is what stops the fire.
                        if (self->target.Value())
                            SetAttack(*self);
                        else
                            KillLostTargetTweens(*self);
                    });
        },
        Engine::TimeBase::Real);
}

// The cooldown starts whether or not a bullet comes of the shot, so after a failed spawn the next
// attempt waits for the next tick.
void STank::SetAttack(CTank& t) {
    InAttackCooldown(t);
    SpawnProjectile(t);
    SpawnMuzzleFx(t);
    DoBarrelSquash(t);
}

// The countdown's subscription stays on at 0 and takes up the next shot's cooldown, so that
// steady firing makes no new one; the tank's kills end it.
void STank::InAttackCooldown(CTank& t) {
    t.inAttackDuration = t.stats.Value().attackTime;
    if (!t.inAttackDurationDisp.IsDisposed()) return;
    const TankRef self(&t);
    t.inAttackDurationDisp = Engine::Observable<>::EveryUpdate().Subscribe([self] {
        if (!self) return;
        if (self->inAttackDuration > 0) self->inAttackDuration -= Engine::Time::deltaTime();
        // A frame can overshoot the end: 0.010 s left less a frame of 0.016 s gives -0.006, which
        // is set to 0 because the value later serves as a delay.
        if (self->inAttackDuration <= 0) self->inAttackDuration = 0;
    });
}

void STank::SpawnProjectile(CTank& t) {
    CBullet* prefab = _config->Prefab() ? _config->Prefab()->bulletPrefab.TryGet() : nullptr;
    if (!prefab || !lvl || !t.firePoint) {
        Engine::Debug::LogError(Engine::Format(
            "[STank] {0} cannot fire: no bullet template, level or fire point", t.gameObject().Name()));
        return;
    }
    Engine::Transform* shot = _pool->Spawn(prefab->gameObject(), t.firePoint->position(),
                                           Engine::Quaternions::Identity(), lvl->tr.TryGet());
    CBullet* b = shot ? shot->gameObject().GetComponent<CBullet>() : nullptr;
    // When the pool gives no object, or one without a CBullet, the shot is dropped.
    if (!b) return;
    // Bullets come from a pool and may carry the values of an earlier shot, so side, target,
    // damage and flight data are all written anew.
    const UnitStats& s = t.stats.Value();
    b->side = t.side.Value();
    b->targetTank = t.target.Value();
    // An enemy's Dps goes in whole as the damage of one bullet and is not multiplied by
    // attackTime: a Dps of 12 means 12 per hit at any cadence.
    b->damage = t.side.Value() == ESide::player ? s.damage : t.Dps.Value();
    b->aoeRadius = s.aoeRadius;
    b->bulletHeight = s.bulletHeight;
    b->bulletFlyTime = s.bulletFlyTime;
    // The kind one frame later, as the bullet's look expects. The call is tied to the bullet, so
    // that its plain pointer (kept inline by the callback, with no heap storage) never outlives it.
    Engine::Tweens::DelayedCall(0, [b, kind = GetBulletType(t)] {
        // kind was worked out when the shot was fired, so this does not read the tank, which may
        // be gone a frame later.
        b->type.Value(kind);
    }).SetTarget(Engine::Ref<Engine::Object>(b));
}

// SpawnMuzzleFx switches over the same types, so a new tank type needs a case in both; without
// one, both throw.
EBullet STank::GetBulletType(const CTank& t) const {
    switch (t.stats.Value().type) {
    case ETankType::ot:
        return EBullet::bulletOt;
    case ETankType::aoe:
        return EBullet::bulletAoe;
    case ETankType::none:
        return EBullet::none;
    }
    throw Engine::ArgumentOutOfRangeException("type");
}

void STank::SpawnMuzzleFx(CTank& t) {
    switch (t.stats.Value().type) {
    case ETankType::ot:
        _mParticles->FX_ShotRegular(*t.firePoint);
        return;
    case ETankType::aoe:
        _mParticles->FX_ShotSplash(*t.firePoint);
        return;
    case ETankType::none:
        return;
    }
    throw Engine::ArgumentOutOfRangeException("type");
}

void STank::InitUnit(CTank& t, const UnitStats& stats) {
    InitHealth(t, stats);
    SetTankScale(t, stats);
}

// Sets the maximum first and reads Hp back from it, so the two start equal. New stats thus refill
// the tank completely.
void STank::InitHealth(CTank& t, const UnitStats& stats) {
    if (!t.health) return;
    t.health->MaxHp.Value(static_cast<float>(stats.health));
    t.health->Hp.Value(t.health->MaxHp.Value());
}

// Multiplies the scale the body already has, so the template's own proportions are kept: a body at
// 1.5 with a stats scale of 2 ends at 3.
void STank::SetTankScale(CTank& t, const UnitStats& stats) {
    if (t.bodyTr) t.bodyTr->localScale(t.bodyTr->localScale() * stats.scale);
}

void STank::SetRbState(CTank& t, bool state) {
    if (t.rb) t.rb->isKinematic(!state);
}

void STank::SetStateTankLevel(CTank& t, bool state) {
    if (t.level) t.level->gameObject().SetActive(state);
}

void STank::OnHit(CTank& t, const CBullet& b) {
    OnHitBounceAnimation(t);
    switch (t.side.Value()) {
    case ESide::none:
        return;
    case ESide::player:
        // changeHp takes a signed amount, hence the minus for damage. The tank's own health is
        // left alone on this side.
        if (player) player->changeHp.Execute(-b.damage);
        return;
    case ESide::enemy:
        // The money is worked out and shown before the damage is applied, because the damage may
        // kill the tank, and its death kills the tweens and switches the object off.
        t.SpawnFloatingHit.Execute(CalcMoneyForHit(t, b));
        if (t.health) t.health->changeHp.Execute(-b.damage);
        return;
    }
    throw Engine::ArgumentOutOfRangeException("side");
}

// The kill comes first, so no shot or search of the dead tank is left running. Enemies leave the
// lists before they explode; player tanks are not removed here, and a tank without a side does
// neither.
void STank::OnDeath(CTank& t) {
    KillAllTweens(t);
    SetStateTankLevel(t, false);
    if (t.side.Value() == ESide::enemy) {
        if (bc) RemoveFromList(t, *bc);
        t.Explode.Execute();
    } else if (t.side.Value() == ESide::player) {
        t.Explode.Execute();
    }
}

// Once out of enemiesList the tank can no longer be picked by a player tank's search, and an empty
// list is what makes FindTargets stop. std::erase removes every equal entry and does nothing when
// there is none.
void STank::RemoveFromList(CTank& t, CBattleContainer& container) {
    const TankRef self(&t);
    if (t.spot) t.spot->tankList.Remove(self);
    if (player) std::erase(player->followTankList, self);
    container.enemiesList.Remove(self);
}

void STank::OnExplode(CTank& t) {
    // The effects' places first: the object is switched off below.
    Engine::Transform& fire = t.firePoint ? *t.firePoint : *t.tr;
    const ESide side = t.side.Value();
    const EUnitType unit = t.unitType.Value();
    Engine::Transform& own = *t.tr;
    ThrowDebris(t); // out of the tank first: switching the tank off would hide it
    t.gameObject().SetActive(false);
    // The object is switched off but not destroyed, so the transforms taken above still give the
    // effects their place. Enemy effects sit at the fire point, or at the tank itself if it has
    // none; player tanks use their own transform.
    if (side == ESide::enemy) {
        if (unit == EUnitType::Boss)
            _mParticles->FX_Explosion_Big_Tank(fire);
        else if (unit == EUnitType::Normal)
            _mParticles->FX_Explosion_Small_Tank(fire);
    } else if (side == ESide::player) {
        _mParticles->FX_Explosion_Player_Tanks(own);
    }
}

// A handle added to CTank belongs in these lists unless something else ends it. The countdown is
// ended but inAttackDuration keeps its value: killed with 0.8 s left, the tank waits 0.8 s before
// its first shot at the next target.
void STank::KillAllTweens(CTank& t) {
    U::Tweens::KillAll({t.waitingNextTween, t.inAttackDurationTween, t.barrelSquashTween, t.lvlUpScaleSeq,
                        t.barrelSquashSeq, t.hitTween, t.moveAnimSeq, t.delayStartAttackTween});
    U::Disp::KillAll({t.attackDisp, t.dieTargetDisp, t.findTargetDisp, t.barrelLookAtDisp,
                      t.inAttackDurationDisp, t.trackOffsetDisp});
}

// Narrower than KillAllTweens: the search, the cooldown and the aiming go on, so the tank can take
// a new target at once and still owes the rest of its cooldown.
void STank::KillLostTargetTweens(CTank& t) {
    U::Tweens::KillAll({t.waitingNextTween});
    U::Disp::KillAll({t.attackDisp, t.dieTargetDisp});
}

} // namespace Quarvin::Pavrel::Systems

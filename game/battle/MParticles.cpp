/*
 * Turns battle events and direct calls into pooled particle effects. A new level is followed for
 * added bullets and merges, and each bullet is followed in turn for its hits. Every FX_ method
 * looks up its template through Prefab and hands it to Play with a place, a rotation and a parent.
 * Play takes a copy from the pool and StopInMainDuration schedules its end through a slot table.
 * The managers must be resolved before the first effect, since Play uses the pool directly.
 */
#include "game/battle/MParticles.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MRateUs.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/FXConfig.h"
#include "app/DataContainers/EBullet.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/grid/CCell.h"
#include "game/grid/CTank.h"
#include "gui/MGui.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MParticles);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using Configs::FXConfig;
using DataContainers::EBullet;
using Engine::Quaternions::Identity;
using Pavrel::Components::CBullet;
using Selvane::Common::ManagersCore::Managers;

namespace {
const Engine::Vector3 Up{0, 1, 0};
} // namespace

Engine::Task<> MParticles::ManagerInitialization() {
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _rateUs = co_await Managers::ResolveAsync<AppManagers::MRateUs>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    // Only logged, so start-up goes on; while there is no configuration, Prefab returns null and
    // the FX_ methods do nothing.
    if (!_config->FX()) Engine::Debug::LogError("[MParticles] FXConfig is not stated: no effect plays");
    // Subscribed last, because the handler may run at once for a level that is already current.
    // Null or destroyed levels are filtered out, so lvl then keeps its earlier value.
    _mWorld->CurrentLevel
        .Where([](const Engine::Ref<DataContainers::CLevelData>& level) { return Alive(level); })
        .Subscribe([this](const Engine::Ref<DataContainers::CLevelData>& level) { FollowLevel(*level); })
        .AddTo(LifetimeDisposables);
}

void MParticles::FollowLevel(DataContainers::CLevelData& level) {
    // Set before the subscriptions, since the handlers and LevelRoot read it.
    lvl = &level;
    level.Bullets.ObserveAdd()
        .Subscribe([this](const Engine::CollectionAddEvent<Engine::Ref<CBullet>>& added) {
            if (CBullet* bullet = added.Value.TryGet()) Follow(*bullet);
        })
        .AddTo(LifetimeDisposables);
    level.ItemMerged
        .Subscribe([this](const Engine::Ref<Pavrel::Components::CCell>& cell) {
            if (cell && cell->tr) FX_TankMerged(*cell->tr);
        })
        .AddTo(LifetimeDisposables);
}

// A bullet from the pool is followed once, for all its flights (its hit effect is raised only by
// its death in flight), so that a shot in steady play subscribes to nothing.
void MParticles::Follow(CBullet& bullet) {
    // Membership is tested by reference to the bullet object, so the second flight of a pooled
    // bullet returns at the next line. Without that, its hits would play two effects.
    const Engine::Ref<CBullet> ref(&bullet);
    if (std::find(_followed.begin(), _followed.end(), ref) != _followed.end()) return;
    // Entries of destroyed bullets are dropped only when a new bullet joins, which keeps the list
    // from growing with dead references.
    std::erase_if(_followed, [](const Engine::Ref<CBullet>& b) { return !b; });
    _followed.push_back(ref);
    // The subscription ends with the manager or with the bullet, whichever goes first. lvl is read
    // at the time of the hit, not when the bullet was first followed.
    bullet.FX_HitTarget
        .Subscribe([this](const Engine::Ref<CBullet>& hit) {
            if (hit && lvl) SpawnHitFx({lvl->Bullets.IndexOf(hit), hit});
        })
        .AddTo(LifetimeDisposables)
        .AddTo(bullet);
}

void MParticles::SpawnHitFx(const Engine::CollectionAddEvent<Engine::Ref<CBullet>>& b) {
    CBullet* bullet = b.Value.TryGet();
    if (!bullet) return;
    // The kind is read at the hit, so a pooled bullet that changed its kind between flights gets
    // the matching effect.
    switch (bullet->type.Value()) {
    case EBullet::bulletOt:
        return FX_Hit(*bullet);
    case EBullet::bulletAoe:
        return FX_Explosion(*bullet);
    case EBullet::none:
        return;
    }
    // Every case above returns, so this is reached only by a value outside the three kinds.
    throw Engine::ArgumentOutOfRangeException("[MParticles] SpawnHitFx: unknown bullet kind");
}

// ---------------------------------------------------------------- the effects

Engine::Transform* MParticles::LevelRoot() const {
    // Null before the first level and after the level is destroyed; Play then passes a null parent
    // to the pool.
    return lvl ? lvl->tr.TryGet() : nullptr;
}

void MParticles::FX_Hit(CBullet& b) {
    const Engine::GameObject* prefab = Prefab(&FXConfig::FX_Hit, "FX_Hit");
    if (!prefab) return;
    const Engine::Vector3 at = b.transform().position();
    const Pavrel::Components::CTank* target = b.targetTank.TryGet();
    const Engine::Collider* hitCollider = target ? target->colForHits.TryGet() : nullptr;
    // For a bullet at height 1 the collider is asked for its point nearest to height 1.2, which
    // puts the effect on the target's surface rather than at the bullet's centre.
    Play(*prefab, hitCollider ? hitCollider->ClosestPoint(at + Up * 0.2f) : at, Identity(), LevelRoot());
}

void MParticles::FX_Explosion(CBullet& b) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_Explosion, "FX_Explosion"))
        Play(*prefab, b.transform().position(), Identity(), LevelRoot());
}

void MParticles::FX_ExplosionFlareGun(CBullet& b) {
    FX_Explosion(b);
}

void MParticles::FX_ShotRegular(Engine::Transform& tr) {
    // Only the forward direction is taken from tr; Up settles the roll, so a muzzle tilted
    // sideways does not tilt the flash.
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_ShotRegular, "FX_ShotRegular"))
        Play(*prefab, tr.position(), Engine::Quaternions::LookRotation(tr.forward(), Up), LevelRoot());
}

void MParticles::FX_ShotSplash(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_ShotSplash, "FX_ShotSplash"))
        Play(*prefab, tr.position(), Engine::Quaternions::LookRotation(tr.forward(), Up), LevelRoot());
}

void MParticles::FX_Explosion_Floor(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_Explosion_Floor, "FX_Explosion_Floor"))
        Play(*prefab, tr.position(), Identity(), LevelRoot());
}

void MParticles::FX_Explosion_Small_Tank(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab =
            Prefab(&FXConfig::FX_Explosion_Small_Tank, "FX_Explosion_Small_Tank"))
        Play(*prefab, tr.position(), Identity(), LevelRoot());
}

void MParticles::FX_Explosion_Big_Tank(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_Explosion_Big_Tank, "FX_Explosion_Big_Tank"))
        Play(*prefab, tr.position(), Identity(), LevelRoot());
}

void MParticles::FX_Explosion_Player_Tanks(Engine::Transform& tr) {
    // The pool gets an explicit rotation, so the template's own is passed on; Identity would lose
    // any turn set in the template.
    if (const Engine::GameObject* prefab =
            Prefab(&FXConfig::FX_Explosion_Player_Tanks, "FX_Explosion_Player_Tanks"))
        Play(*prefab, tr.position() + Up * 0.5f, prefab->transform().rotation(), LevelRoot());
}

void MParticles::FX_TankMerged(Engine::Transform& tr) {
    // Parented to tr, so the burst moves with it and is destroyed with it.
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_Merger, "FX_Merger"))
        Play(*prefab, tr.position() + Up * 0.5f, prefab->transform().rotation(), &tr);
}

void MParticles::FX_TankAppear(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_TankAppear, "FX_TankAppear"))
        Play(*prefab, tr.position(), prefab->transform().rotation(), &tr);
}

void MParticles::FX_NewSign(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_NewSign, "FX_NewSign"))
        Play(*prefab, tr.position() + Up * 1.5f, Identity(), &tr);
}

void MParticles::FX_NewUnit(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_NewUnit, "FX_NewUnit"))
        Play(*prefab, tr.position(), Identity(), &tr);
}

void MParticles::FX_DeathCoin(Engine::Transform& tr) {
    if (const Engine::GameObject* prefab = Prefab(&FXConfig::FX_DeathCoin, "FX_DeathCoin"))
        Play(*prefab, tr.position(), Identity(), LevelRoot());
}

void MParticles::SetPSColors(Engine::Transform& fx, const Engine::Color& c) {
    for (Engine::ParticleSystem* system :
         fx.gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->main.startColor = Engine::ColorRange(c);
}

// ---------------------------------------------------------------- playing and ending

const Engine::GameObject* MParticles::Prefab(Engine::Ref<Engine::GameObject> Configs::FXConfig::*which,
                                             const char* name) const {
    // The member pointer picks the template, so one set of checks serves all effects; name is used
    // only in the log line.
    const Configs::FXConfig* effects = _config ? _config->FX() : nullptr;
    if (!effects) return nullptr; // reported once, at start-up
    const Engine::GameObject* prefab = (effects->*which).TryGet();
    if (!prefab)
        Engine::Debug::LogError(Engine::Format("[MParticles] the effect template {0} is missing", name));
    return prefab;
}

void MParticles::Play(const Engine::GameObject& prefab, const Engine::Vector3& position,
                      const Engine::Quaternion& rotation, Engine::Transform* parent) {
    Engine::Transform* copy = _pool->Spawn(prefab, position, rotation, parent);
    Engine::ParticleSystem* fx = copy->gameObject().GetComponent<Engine::ParticleSystem>();
    if (!fx) {
        Engine::Debug::LogError(Engine::Format(
            "[MParticles] the effect template {0} has no particle system on its root", prefab.Name()));
        // Without a particle system there is no duration to schedule an end from, so the copy goes
        // back at once instead of staying in the scene.
        _pool->Despawn(*copy);
        return;
    }
    StopInMainDuration(*fx);
}

void MParticles::StopInMainDuration(Engine::ParticleSystem& fx) {
    const float duration = fx.main.duration;
    // Leaves only the parent's scale in effect: under a parent scaled to 2 the effect shows at
    // double size, whatever scale the copy had before.
    fx.transform().localScale({1, 1, 1});
    // The slot is held until the second call. With a duration of 2 s, the stop comes at 2.0 and
    // the release at 2.1, so no pending call can touch an effect that takes the slot later.
    const int slot = TakeSlot(fx);
    Engine::Tweens::DelayedCall(
        duration, [this, slot] { StopSlot(slot); }, Engine::TimeBase::Real)
        .SetTarget(Engine::Ref<Engine::Object>(this));
    Engine::Tweens::DelayedCall(
        duration + 0.1f, [this, slot] { DespawnSlot(slot); }, Engine::TimeBase::Real)
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

int MParticles::TakeSlot(Engine::ParticleSystem& fx) {
    // The table grows only when no slot is free, up to the largest number of effects running at
    // once. With slots 0 to 2 in use the next effect gets 3; if 1 was released, it gets 1.
    if (_freeSlots.empty()) {
        _running.emplace_back(&fx);
        return static_cast<int>(_running.size()) - 1;
    }
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    _running[static_cast<std::size_t>(slot)] = &fx;
    return slot;
}

void MParticles::StopSlot(int slot) {
    // The effect may have been destroyed with its parent, hence the check. The slot stays taken
    // here; DespawnSlot releases it.
    if (Engine::ParticleSystem* fx = _running[static_cast<std::size_t>(slot)].TryGet()) fx->Stop();
}

void MParticles::DespawnSlot(int slot) {
    Engine::Ref<Engine::ParticleSystem>& held = _running[static_cast<std::size_t>(slot)];
    if (Engine::ParticleSystem* fx = held.TryGet(); fx && _pool) _pool->Despawn(*fx);
    // Cleared and released even if the effect is already gone, otherwise its slot would be lost
    // for good. This must happen once per TakeSlot: a slot listed twice would be given to two
    // effects.
    held = nullptr;
    _freeSlots.push_back(slot);
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers

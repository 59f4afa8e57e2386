/*
 * Flies all bullets from one list of flight records, a step per frame, and ends each flight by a
 * contact or by its fly time running out. A registered bullet waits for the late frame, enters the
 * level's bullet list, gets its record and first step, and only then has its collider watched.
 * Both endings go through Die, which raises the effect or the landing, marks the record over and
 * retires the bullet. Records are only marked when a flight ends and are erased after the update
 * loop, so code that walks the list can end flights without shifting it.
 */
#include "game/battle/SBullet.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerStream.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CHealth.h"
#include "game/battle/MParticles.h"
#include "game/grid/CTank.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SBullet);

namespace Quarvin::Pavrel::Systems {

using Components::CBullet;
using Components::CTank;
using Ostrand::DataContainers::EBullet;
using Ostrand::DataContainers::ESide;
using Selvane::Common::ManagersCore::Managers;

namespace {
const Engine::Vector3 Up{0, 1, 0};
} // namespace

Engine::Task<> SBullet::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
    _config = co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    _core = (co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>())->Core();
    _mGame = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _input = co_await Managers::ResolveAsync<Ostrand::AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    _camera = co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _mParticles = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MParticles>();
    _vibro = co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
    // The layer names are the project's, applied before any content is read.
    _tankLayer = Engine::LayerMask::NameToLayer("tank");
    // _tankLayer is a layer number, compared with a collider's layer in OnTEnter. _tankMask is a
    // bit set for the overlap query: were the layer number 8, the mask would be 256.
    _tankMask = Engine::LayerMask::GetMask({"tank"});
    // A won round ends the contacts of every bullet: those in flight pass through tanks.
    _mGame->OnRoundFinished.Where([](bool won) { return won; })
        .Subscribe([this](bool) {
            for (const Engine::Ref<CBullet>& b : AffectedComponents())
                if (b) KillAllTweens(*b);
        })
        .AddTo(LifetimeDisposables);
}

void SBullet::OnComponentRegistered(CBullet& b) {
    // A bullet taken again from the pool registers inside the spawn, before its shooter has filled
    // it in: its flight begins in the late frame, as a new bullet's does.
    if (Engine::Runtime::Current().CurrentPhase() != Engine::FramePhase::LateUpdate) {
        _pending.emplace_back(&b);
        return;
    }
    Begin(b);
}

void SBullet::OnSystemLateUpdate() {
    if (_pending.empty()) return;
    // Swapping keeps this walk apart from _pending, which registrations append to, and lets both
    // vectors reuse their storage. _begun must be left empty at the end, since the next swap makes
    // it the new _pending.
    _begun.swap(_pending);
    // A bullet destroyed or switched off between its registration and now never gets a flight.
    for (const Engine::Ref<CBullet>& b : _begun)
        if (b && b->gameObject().activeInHierarchy()) Begin(*b);
    _begun.clear();
}

void SBullet::Begin(CBullet& b) {
    lvl = _mWorld->CurrentLevel.Value();
    if (!lvl) {
        Engine::Debug::LogError(
            Engine::Format("[SBullet] {0} was fired with no level loaded", b.gameObject().Name()));
        Retire(b);
        return;
    }
    player = lvl->player;
    // Must come before FindTarget: the first step can already end in Die, which takes the bullet
    // out of this list. A bulletFlyTime of 0 does so, as 0 < 0 is false.
    lvl->Bullets.Add(&b);
    FindTarget(b);
    if (!b.gameObject().activeInHierarchy()) return; // it has died already: it watches nothing more
    WatchContacts(b);
}

// A bullet from the pool keeps watching its collider from one flight to the next: only a flight
// in progress with its contacts on takes a contact up (see OnTEnter), so a shot in steady play
// subscribes to nothing.
void SBullet::WatchContacts(CBullet& b) {
    // A subscription still alive from an earlier flight is kept. Adding a second one would deliver
    // every contact twice.
    if (!b.triggerTankDisp.IsDisposed()) return;
    if (!b.col) {
        Engine::Debug::LogError(Engine::Format("[SBullet] {0} has no collider: it hits nothing on its way",
                                               b.gameObject().Name()));
        return;
    }
    b.triggerTankDisp = Engine::Triggers::OnTriggerEnterAsObservable(*b.col).Subscribe(
        [self = Engine::Ref<SBullet>(this),
         bullet = Engine::Ref<CBullet>(&b)](const Engine::Ref<Engine::Collider>& other) {
            if (self && bullet && other) self->OnTEnter(*other, *bullet);
        });
}

void SBullet::OnComponentUnregistered(CBullet& b) {
    // Clears only the flag on the flight record. The collider subscription stays for the bullet's
    // next flight.
    StopContacts(b);
    U::Tweens::KillAll({b.jumpTween, b.jumpSphereTween});
}

// ---------------------------------------------------------------- flight

void SBullet::FindTarget(CBullet& b) {
    // Forgets the cached parent placement, which may be out of date by the late frame.
    _parentOf = nullptr;
    _flights.push_back({&b, b.transform().position()});
    _flights.back().dressed = b.type.Value();
    Engine::Runtime::Guard("bullet look", [&] { Dress(b, b.type.Value()); });
    // The record is fetched through back() again for the write. This step places the bullet at
    // clock 0, its starting point, and then advances the clock.
    if (!Step(_flights.back(), Engine::Time::deltaTime())) _flights.back().over = true;
}

void SBullet::OnSystemUpdate() {
    // A step may end other flights (an area hit kills nothing in flight, but a death may retire
    // bullets); flights that begin meanwhile are stepped from the next frame on.
    _parentOf = nullptr;
    const float dt = Engine::Time::deltaTime();
    const std::size_t count = _flights.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!_flights[i].over && !Step(_flights[i], dt)) _flights[i].over = true;
    // The only place where records leave the list, so the indexes used in the loop above stay
    // valid whatever a step ends.
    std::erase_if(_flights, [](const Flight& f) { return f.over; });
}

// Runs along the straight line from start to the target position and adds height on top. With
// start (0,0,0), target (10,0,0), bulletFlyTime 2, bulletHeight 4 and t 1, u is 0.5; if the curves
// give 0.5 and 1 there, the point is (5,4,0). The clamp keeps a curve that overshoots from
// carrying the bullet past the target, while the height is not clamped. bulletFlyTime must be
// above 0, which Step ensures by calling only while t is below it.
Engine::Vector3 SBullet::PointAt(const CBullet& b, const Engine::Vector3& start, float t) const {
    const float u = U::Remap(0, b.bulletFlyTime, 0, 1, t);
    const float p = std::clamp(b.PositionCurve.Evaluate(u), 0.0f, 1.0f);
    const float h = b.NoiseCurve.Evaluate(u) * b.bulletHeight;
    return start + (b.prevTargetPos - start) * p + Up * h;
}

bool SBullet::Step(Flight& flight, float dt) {
    CBullet* b = flight.bullet.TryGet();
    if (!b) return false;
    // Written as a negation so that a NaN fly time also ends the flight. The bullet dies where its
    // last step put it: with bulletFlyTime 0.5 and dt 0.2 it is placed for 0, 0.2 and 0.4, and
    // dies on the next step without moving.
    if (!(flight.t < b->bulletFlyTime)) {
        Die(*b);
        return false;
    }
    // The position is stored on the bullet so that the flight goes on to the last known point once
    // the target is gone.
    if (const CTank* target = b->targetTank.TryGet())
        b->prevTargetPos = target->transform().WorldPose().position;
    // The point the last step looked at is this step's, unless the target has moved since.
    const Engine::Vector3 at = flight.aheadValid && flight.aheadTarget == b->prevTargetPos
                                   ? flight.ahead
                                   : PointAt(*b, flight.start, flight.t);
    flight.t += dt;
    // In the first half of the flight the bullet faces its next point, and afterwards the target
    // position itself. With bulletFlyTime 2 and dt 0.25, the step at 0.5 looks at the point for
    // 0.75; the step at 0.75 moves the clock to 1.0, which is not below 1, and looks at the
    // target.
    flight.aheadValid = flight.t < b->bulletFlyTime / 2;
    if (flight.aheadValid) {
        flight.ahead = PointAt(*b, flight.start, flight.t);
        flight.aheadTarget = b->prevTargetPos;
    }
    Place(b->transform(), at, (flight.aheadValid ? flight.ahead : b->prevTargetPos) - at);
    return true;
}

// Writes the bullet's local placement from its parent's placement, found once a frame for the
// bullets' common parent (the level root): the world setters would invert a matrix per bullet.
void SBullet::Place(Engine::Transform& tr, const Engine::Vector3& position, const Engine::Vector3& facing) {
    // A facing shorter than about a millionth of a unit has no usable direction, and normalising
    // it could yield NaN. The current rotation is kept instead.
    const bool turns = glm::dot(facing, facing) > 1e-12f;
    const Engine::Quaternion rotation = turns ? Engine::Quaternions::LookRotation(facing, Up) : tr.rotation();
    const Engine::Transform* parent = tr.parent();
    if (!parent) {
        tr.position(position);
        tr.rotation(rotation);
        return;
    }
    // The cache is keyed by the parent's address alone, so it holds only while the parent stays
    // still. OnSystemUpdate and FindTarget reset it for that reason.
    if (parent != _parentOf) {
        _parentOf = parent;
        _parentPose = parent->WorldPose();
        _parentInverse = glm::inverse(_parentPose.rotation);
    }
    // Undoes the parent's move, turn and scale in that order. For an unturned parent at (10,0,0)
    // with scale 2, world (14,0,0) becomes local (2,0,0). No component of the scale may be zero.
    tr.localPosition(_parentInverse * (position - _parentPose.position) / _parentPose.scale);
    tr.localRotation(glm::normalize(_parentInverse * rotation));
}

// ---------------------------------------------------------------- contacts and hits

void SBullet::OnTEnter(Engine::Collider& otherColl, CBullet& b) {
    const Flight* flight = FlightOf(b);
    if (!flight || !flight->contacts) return; // retired by an earlier contact, or its contacts ended
    if (otherColl.gameObject().layer() != _tankLayer) return;
    // A contact of this step with a tank that has exploded (switched off) since: nothing to hit.
    if (!otherColl.gameObject().activeInHierarchy()) return;
    CTank* tank = otherColl.GetComponentInParent<CTank>();
    if (!tank) {
        Engine::Debug::LogError(Engine::Format("[SBullet] {0} is on the layer \"tank\" with no tank above it",
                                               otherColl.gameObject().Name()));
        return;
    }
    // Tanks of the shooter's own side are flown through, and the contact does not mark a hit.
    if (tank->side.Value() == b.side) return;
    // Makes Die raise the hit effect instead of DoSpecialOnDeath, which for an aoe bullet would
    // hit everything in the radius a second time. A bullet of kind none flies on, and raises the
    // hit effect when its time runs out.
    b.hitTarget = true;
    switch (b.type.Value()) {
    case EBullet::none:
        return;
    case EBullet::bulletAoe:
        // The touched tank gets no separate hit. It is struck only as one of the tanks found in
        // the radius.
        HitInRadius(b);
        break;
    case EBullet::bulletOt:
        HitTankExecute(b, *tank);
        break;
    default:
        throw Engine::ArgumentOutOfRangeException("[SBullet] OnTEnter: unknown bullet kind of " +
                                                  b.gameObject().Name());
    }
    Die(b);
}

void SBullet::HitTankExecute(CBullet& b, CTank& tank) {
    tank.Hit.Execute(&b);
}

void SBullet::HitInRadius(CBullet& b) {
    // The query fills a fixed buffer of 50 entries, so no more than 50 colliders are considered
    // per explosion.
    const int found =
        Engine::Physics::OverlapSphereNonAlloc(b.transform().position(), b.aoeRadius, _overlaps, _tankMask);
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = _overlaps[static_cast<std::size_t>(i)].TryGet();
        CTank* tank = collider ? collider->GetComponentInParent<CTank>() : nullptr;
        // IsDead is read anew for each collider, so a tank that an earlier hit in this loop has
        // marked dead is not hit again through its second collider.
        if (tank && tank->side.Value() != b.side && tank->health && !tank->health->IsDead.Value())
            HitTankExecute(b, *tank);
    }
    // Drops the references so that the buffer does not hold on to colliders between explosions.
    // Only the first `found` entries were written.
    std::fill(_overlaps.begin(), _overlaps.begin() + found, nullptr);
}

void SBullet::AoeExplosion(CBullet& b) {
    HitInRadius(b);
}

// ---------------------------------------------------------------- death

void SBullet::Die(CBullet& b) {
    // The effect or landing runs first, while the bullet is still active and in its place. Retire
    // comes last because it may hand the bullet back to the pool.
    if (b.hitTarget)
        b.FX_HitTarget.Execute(&b);
    else
        DoSpecialOnDeath(b);
    if (lvl) lvl->Bullets.Remove(&b);
    // Marked before Retire, so a further contact from the same physics step finds no flight and
    // cannot kill the bullet again.
    for (Flight& flight : _flights)
        if (flight.bullet == &b) flight.over = true;
    Retire(b);
}

void SBullet::DoSpecialOnDeath(CBullet& b) {
    // Runs only for bullets that touched no enemy tank. An ot bullet then simply disappears,
    // without an effect.
    switch (b.type.Value()) {
    case EBullet::bulletOt:
    case EBullet::none:
        return;
    case EBullet::bulletAoe:
        if (_mParticles) _mParticles->FX_Explosion_Floor(b.transform());
        HitInRadius(b);
        return;
    }
    throw Engine::ArgumentOutOfRangeException("[SBullet] DoSpecialOnDeath: unknown bullet kind of " +
                                              b.gameObject().Name());
}

void SBullet::Retire(CBullet& b) {
    // IsSpawned is asked first, so only a bullet the pool counts as handed out is given back to
    // it.
    if (Engine::SpawnPool* pool = _pool ? _pool->SpawnPool() : nullptr;
        pool && pool->IsSpawned(b.transform())) {
        pool->Despawn(b.transform());
        return;
    }
    b.gameObject().SetActive(false);
}

// The flights themselves go on: bullets keep moving until their time is up, and an aoe bullet
// still hits around the point where it ends. Flights begun later start with contacts on.
void SBullet::KillAllTweens(CBullet& b) {
    StopContacts(b);
    U::Tweens::KillAll({b.jumpTween, b.jumpSphereTween, b.hitRadiusCircleTween, b.scaleRadiusCircleTween});
}

void SBullet::StopContacts(CBullet& b) {
    for (Flight& flight : _flights)
        if (flight.bullet == &b) flight.contacts = false;
}

const SBullet::Flight* SBullet::FlightOf(const CBullet& b) const {
    // A pooled bullet fired again before the next update can have two records, the old one marked
    // over and the new one. Skipping the finished one finds the right flight.
    for (const Flight& flight : _flights)
        if (!flight.over && flight.bullet == &b) return &flight;
    return nullptr;
}

// ---------------------------------------------------------------- looks

void SBullet::Dress(CBullet& b, EBullet k) {
    // A pooled bullet may still show the look of its previous flight, so all views go off before
    // one is switched on.
    for (const Engine::Ref<Engine::GameObject>& view : b.projectileView)
        if (view) view->SetActive(false);
    const auto index = static_cast<std::size_t>(k);
    // The kind is the index into three parallel lists, so kind value 2 needs at least three
    // entries in each. All three sizes are checked before any is read.
    if (index >= b.projectileView.size() || index >= b.projectileRend.size() || index >= b.trailRends.size())
        throw Engine::ArgumentOutOfRangeException("[SBullet] " + b.gameObject().Name() +
                                                  " has no look of kind " + std::to_string(index));
    if (Engine::Renderer* renderer = b.projectileRend[index].TryGet())
        if (Engine::Material* material = GetBulletMat(b, b.side, k)) renderer->sharedMaterial(material);
    if (Engine::TrailRenderer* trail = b.trailRends[index].TryGet()) {
        if (const Engine::Gradient* colours = GetColorGradient(b, b.side, k)) trail->colorGradient = *colours;
        trail->gameObject().SetActive(true);
    }
    if (Engine::GameObject* look = b.projectileView[index].TryGet()) look->SetActive(true);
}

Engine::Material* SBullet::GetBulletMat(CBullet& b, ESide side, EBullet type) {
    if (side == ESide::player && type == EBullet::bulletOt) return b.otPlayerProj.TryGet();
    if (side == ESide::player && type == EBullet::bulletAoe) return b.aoePlayerProj.TryGet();
    if (side == ESide::enemy && type == EBullet::bulletOt) return b.otEnemyProj.TryGet();
    if (side == ESide::enemy && type == EBullet::bulletAoe) return b.aoeEnemyProj.TryGet();
    return nullptr;
}

const Engine::Gradient* SBullet::GetColorGradient(CBullet& b, ESide side, EBullet type) {
    // Enemy bullets get the red trail whatever their kind, so this test comes before those by
    // kind. The pointer refers into the bullet itself.
    if (side == ESide::enemy) return &b.redGr;
    if (side == ESide::player && type == EBullet::bulletOt) return &b.greenGr;
    if (side == ESide::player && type == EBullet::bulletAoe) return &b.blueGr;
    return nullptr;
}

} // namespace Quarvin::Pavrel::Systems

/*
 * Turns three events (the column's death, the Fight click and the end of the path) into camera
 * switches for a registered camera set. The handlers are bound once per set and end with its
 * LifetimeDisposables. ToPlayer pairs the switch with new targets, while the start and end
 * switches leave targets alone. The level and the column are members shared by all sets, so a
 * handler that needs the column uses the one read at the latest registration.
 */
#include "game/battle/SCams.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/MParticles.h"
#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SCams);

namespace Quarvin::Pavrel::Systems {

using Components::CCams;
using Ostrand::DataContainers::ECam;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SCams::OnSystemEnable() {
    // Registration uses _mGame and _mWorld without a check, so both must be resolved here first;
    // the other managers are only waited for and their results dropped.
    _mGame = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MParticles>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
}

void SCams::OnComponentRegistered(CCams& c) {
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    ChangeCamTo(ECam::start, c);
    // The handlers hold a reference they can test, so an event that comes after the camera set is
    // gone does nothing.
    const Engine::Ref<CCams> self(&c);
    if (player)
        player->Die
            .Subscribe([this, self] {
                if (self) ToPlayer(*self);
            })
            .AddTo(c.LifetimeDisposables);
    _mGame->FightClicked
        .Subscribe([this, self] {
            if (self) ToPlayer(*self);
        })
        .AddTo(c.LifetimeDisposables);
    if (player)
        player->ReachedSplineEnd
            .Subscribe([this, self] {
                if (self) ChangeCamTo(ECam::end, *self);
            })
            .AddTo(c.LifetimeDisposables);
}

void SCams::ToPlayer(CCams& c) {
    ChangeCamTo(ECam::player, c);
    // Runs even when the player camera was already current and ChangeCamTo returned early, so its
    // targets are set anew. With no column the target is null, which clears them.
    ChangeLookAt(ECam::player, player ? player->tr.TryGet() : nullptr, c);
}

void SCams::ChangeCamTo(ECam type, CCams& c) {
    if (type == c.currentType.Value()) return;
    for (const auto& cam : c.cams)
        if (cam) cam->gameObject().SetActive(false);
    // The kind's numeric value is its slot in cams, so the order of that list must match ECam.
    const auto index = static_cast<std::size_t>(type);
    if (index >= c.cams.size()) throw Engine::ArgumentOutOfRangeException("index");
    if (c.cams[index]) c.cams[index]->gameObject().SetActive(true);
    c.currentType.Value(type);
    if (type != ECam::player && type != ECam::boss && type != ECam::start && type != ECam::end)
        throw Engine::ArgumentOutOfRangeException("type");
}

void SCams::ChangeLookAt(ECam type, Engine::Transform* target, CCams& c) {
    switch (type) {
    case ECam::start:
    case ECam::end:
        return;
    case ECam::player: {
        Engine::VirtualCamera& cam = *c.cams.at(static_cast<std::size_t>(ECam::player));
        cam.follow = target;
        cam.lookAt = target;
        return;
    }
    case ECam::boss: {
        Engine::VirtualCamera& cam = *c.cams.at(static_cast<std::size_t>(ECam::boss));
        // The boss camera aims without following. The spot's pivot is turned to the same target
        // only when boss, spot, pivot and target all exist.
        cam.follow = nullptr;
        cam.lookAt = target;
        auto* boss = lvl ? lvl->CurrentBoss.Value().TryGet() : nullptr;
        if (boss && boss->spot && boss->spot->camPivot && target) boss->spot->camPivot->LookAt(*target);
        return;
    }
    }
    // Each case above returns, so only a value outside the four kinds gets here.
    throw Engine::ArgumentOutOfRangeException("type");
}

} // namespace Quarvin::Pavrel::Systems

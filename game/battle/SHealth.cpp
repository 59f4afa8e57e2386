/*
 * Applies hit-point changes to one tank's record and turns the result into events that others
 * listen to. Changes arrive through changeHp or AutoKill and both end in HPChange, which alone
 * writes Hp and IsDead here. The bar is not told directly: it reacts to the tank's side and to
 * IsDead.
 */
#include "game/battle/SHealth.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/ESide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"
#include "game/battle/CHealthBarView.h"
#include "game/grid/CTank.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SHealth);

namespace Quarvin::Ostrand::Systems {

using DataContainers::ESide;
using Pavrel::Components::CHealth;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SHealth::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _camera = co_await Managers::ResolveAsync<AppManagers::MCamera>();
    _input = co_await Managers::ResolveAsync<AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
}

void SHealth::OnComponentRegistered(CHealth& h) {
    // A missing tank or bar only ends the bar's binding; changeHp is still bound below, so such a
    // record can take damage.
    BindBarVisibility(h);
    h.changeHp
        .Subscribe([self = Engine::Ref<SHealth>(this), health = Engine::Ref<CHealth>(&h)](float change) {
            if (self && health) self->HPChange(change, *health);
        })
        .AddTo(h.LifetimeDisposables);
}

void SHealth::BindBarVisibility(CHealth& h) {
    if (!h.tank || !h.healthBar) {
        // When both are missing, the message names the tank.
        Engine::Debug::LogError(Engine::Format("[SHealth] {0} has no {1}: its bar is left as it is",
                                               h.gameObject().Name(), h.tank ? "bar" : "tank above it"));
        return;
    }
    Engine::Ref<CHealthBarView> bar = h.healthBar;
    h.tank->side
        .Subscribe([bar](ESide side) {
            if (bar) bar->gameObject().SetActive(side == ESide::enemy);
        })
        .AddTo(h.LifetimeDisposables);
    h.IsDead.Where([](bool dead) { return dead; })
        .Subscribe([bar](bool) {
            if (bar) bar->gameObject().SetActive(false);
        })
        .AddTo(h.LifetimeDisposables);
}

void SHealth::HPChange(float change, CHealth& h) {
    // Tested first because comparisons with NaN are false: it would pass the death test, and the
    // clamp would then give Hp 0 without setting IsDead.
    if (std::isnan(change)) {
        Engine::Debug::LogError(Engine::Format(
            "[SHealth] {0}: a hit-point change that is not a number is ignored", h.gameObject().Name()));
        return;
    }
    if (change < 0 && h.isInvincible) {
        h.onDamagePrevented.Execute();
        return;
    }
    // Read before onHurt runs, so the sums below start from the hit points before the hit.
    // Listeners to onHurt still see the old Hp.
    const float hp = h.Hp.Value();
    if (change < 0) h.onHurt.Execute(change);
    if (hp + change <= 0) {
        // Hp is 0 before IsDead is raised, so death listeners find no hit points left. From 30, a
        // change of -40 gives -10 and ends here; +90 with a maximum of 100 is cut to 100 below.
        h.Hp.Value(0);
        h.IsDead.Value(true);
        return;
    }
    h.Hp.Value(std::max(0.0f, std::min(hp + change, h.MaxHp.Value())));
}

void SHealth::AutoKill(CHealth& h) {
    // Goes through the same rules as a hit, so an invincible tank with hit points left refuses it
    // and lives.
    HPChange(-h.Hp.Value(), h);
}

} // namespace Quarvin::Ostrand::Systems

/*
 * Connects a bar to one hit-point source and redraws it on the values that source sends.
 * Registration chooses between the column's pool and the tank above the bar, Bind subscribes, and
 * Show sets the number and starts two fills towards the same target. A bar that finds no source
 * logs an error and stays unbound.
 */
#include "game/battle/SHealthBarView.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CHealth.h"
#include "game/battle/DebugLine.h"
#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SHealthBarView);

namespace Quarvin::Ostrand::Systems {

using DataContainers::ESide;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SHealthBarView::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _camera = co_await Managers::ResolveAsync<AppManagers::MCamera>();
    _input = co_await Managers::ResolveAsync<AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
}

void SHealthBarView::OnComponentRegistered(CHealthBarView& b) {
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    Pavrel::DebugLine::Write("<color=# {0}> OnComponentRegistered CHealthBarView </color>", U::C::yellow);
    // The side set on the bar beforehand picks the source, so this test must come before the
    // tank's side is copied below. A bar under a player's tank also ends with side player, but is
    // bound to that tank.
    if (b.side == ESide::player) {
        if (!player) {
            Engine::Debug::LogError(Engine::Format(
                "[SHealthBarView] {0} is the column's bar, but no column is loaded", b.Name()));
            return;
        }
        return Bind(b, player->Hp, player->MaxHp, true);
    }
    Pavrel::Components::CTank* tank = b.GetComponentInParent<Pavrel::Components::CTank>();
    if (!tank || !tank->health) {
        Engine::Debug::LogError(
            Engine::Format("[SHealthBarView] {0} has no tank with hit points above it", b.Name()));
        return;
    }
    b.side = tank->side.Value();
    Bind(b, tank->health->Hp, tank->health->MaxHp, false);
}

void SHealthBarView::Bind(CHealthBarView& b, const Engine::ReadOnlyReactiveProperty<float>& source,
                          const Engine::ReadOnlyReactiveProperty<float>& maximum, bool column) {
    // Drops negative values, and NaN too since it fails the comparison. Only hit points trigger a
    // redraw: a maximum that changes alone shows at the next hit-point value.
    source.Where([](float v) { return v >= 0; })
        .Subscribe([bar = Engine::Ref<CHealthBarView>(&b), maximum, column](float v) {
            if (bar) Show(*bar, v, maximum.Value(), column);
        })
        .AddTo(b.LifetimeDisposables);
}

void SHealthBarView::Show(CHealthBarView& b, float v, float maximum, bool column) {
    if (b.text) b.text->text(Engine::Format("{0}", v));
    // The column flag changes nothing but this debug line.
    Pavrel::DebugLine::Write(column ? "<color=# {0}> hp {1} </color>" : "<color=#{0}> hp {1} </color>",
                             U::C::yellow, v);
    // The old fills must go first, or a delayed one from the previous hit would still pull its bar
    // towards an outdated target.
    U::Tweens::KillAll({b.hpFillTween1, b.hpFillTween2});
    // The share of the maximum, used as the fill amount: 30 of 120 gives 0.25. After a hit from 60
    // to 30, bar1 falls from 0.5 to 0.25 within 0.1 s, and bar2 gets there 0.6 s after the hit.
    const float target = U::Remap(0, maximum, 0, 1, v);
    if (b.bar1)
        b.hpFillTween1 = Engine::Tweens::FillAmount(*b.bar1, target, 0.1f).SetEase(Engine::Ease::OutCirc);
    if (b.bar2)
        b.hpFillTween2 =
            Engine::Tweens::FillAmount(*b.bar2, target, 0.35f).SetEase(Engine::Ease::InQuad).SetDelay(0.25f);
}

} // namespace Quarvin::Ostrand::Systems

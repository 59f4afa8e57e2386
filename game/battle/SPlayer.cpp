/*
 * Keeps the column's pool in step with the grid through two inputs: changeHp carries signed
 * changes into HPChange, and the game's Power starts TopUp. TopUp compares the present power and
 * hit-point sum with prevPower and prevHp, which live on the game manager and so outlast a column.
 * The first accepted power sets that baseline, and the first maximum fills the pool. An empty pool
 * raises Die, which OnDie turns into the death of all listed tanks and a lost round.
 */
#include "game/battle/SPlayer.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/DebugLine.h"
#include "game/battle/MParticles.h"
#include "game/grid/CTank.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SPlayer);

namespace Quarvin::Pavrel::Systems {

using Components::CPlayer;
using Components::CTank;
using Ostrand::DataContainers::CLevelData;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SPlayer::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _core = (co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>())->Core();
    _camera = co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    _data = co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
    _mParticles = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MParticles>();
    _vibro = co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
    gridHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MGridHelper>();
    _economyHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MEconomyHelper>();
}

void SPlayer::OnComponentRegistered(CPlayer& column) {
    lvl = _mWorld->CurrentLevel.Value();
    battleContainer = lvl ? lvl->battleContainer : nullptr;
    DebugLine::Write("<color=#{0}> OnComponentRegistered SPlayer </color>", U::C::green);
    const Engine::Ref<CPlayer> self(&column);
    // Holds the level of this registration by value, so a later registration that replaces lvl
    // does not change which level the gate asks. Values that arrive before the units may load are
    // passed over.
    const auto unitsLoaded = [level = lvl] { return level && level->CanLoadUnits.Value(); };
    // Bound before the fill and the top-up, since both send their amounts through changeHp.
    column.changeHp
        .Subscribe([this, self](float change) {
            if (self) HPChange(change, *self);
        })
        .AddTo(column.LifetimeDisposables);
    // The fill: the first maximum once the grid's tanks are placed fills the empty pool.
    column.MaxHp.First([unitsLoaded](float maxHp) { return maxHp != 0 && unitsLoaded(); })
        .Subscribe([self](float) {
            if (self) self->changeHp.Execute(self->MaxHp.Value());
        })
        .AddTo(column.LifetimeDisposables);
    // The baseline of the top-ups: the first power once the grid's tanks are placed.
    _mGame->Power.First([unitsLoaded](float power) { return power != 0 && unitsLoaded(); })
        .Subscribe([this](float power) {
            _mGame->prevPower.Value(power);
            _mGame->prevHp.Value(gridHelper->CalcHpSum());
        })
        .AddTo(column.LifetimeDisposables);
    _mGame->Power.Where([unitsLoaded](float power) { return power != 0 && unitsLoaded(); })
        .Subscribe([this, self](float power) {
            if (self) TopUp(power, *self);
        })
        .AddTo(column.LifetimeDisposables);
    column.Die
        .Subscribe([this, self] {
            if (self) OnDie(*self);
        })
        .AddTo(column.LifetimeDisposables);
}

void SPlayer::OnComponentUnregistered(CPlayer&) {
    // Clears the stored power for the next column; prevHp stays until a new baseline overwrites
    // it.
    if (_mGame) _mGame->prevPower.Value(0);
}

void SPlayer::HPChange(float change, CPlayer& column) {
    // NaN would pass the test for an empty pool, and the clamp would then set Hp to 0 without
    // raising Die.
    if (std::isnan(change)) {
        Engine::Debug::LogError(
            "[SPlayer] a change of the column's hit points that is not a number is ignored");
        return;
    }
    const float hp = column.Hp.Value() + change;
    if (hp <= 0) {
        // The pool is emptied before Die, so its listeners read 0: from 50, a change of -80 gives
        // -30 and ends here.
        column.Hp.Value(0);
        column.Die.Execute();
        return;
    }
    column.Hp.Value(std::max(0.0f, std::min(hp, column.MaxHp.Value())));
}

void SPlayer::TopUp(float power, CPlayer& column) {
    DebugLine::Write("<b><color=#b5f719>[Power SetHpView]</color></b> Power {0}", power);
    const float hpSum = gridHelper->CalcHpSum();
    // Raised before the top-up is sent, because HPChange cuts the pool at the maximum of that
    // moment.
    column.MaxHp.Value(hpSum + power);
    const float prevPower = _mGame->prevPower.Value();
    // Without growth in power only the maximum changes. The stored values stay, so a larger
    // hit-point sum is credited at the next growth.
    if (!(power > prevPower)) return;
    // The gain in the sum plus the gain in power. From prevPower 20 and prevHp 100 to power 25 and
    // sum 130 this is 130 + 5 - 100 = 35, so a pool of 70 becomes 105 of 155. It is negative when
    // the sum fell by more than the power grew.
    column.changeHp.Execute(hpSum + (power - prevPower) - _mGame->prevHp.Value());
    _mGame->prevPower.Value(power);
    _mGame->prevHp.Value(hpSum);
}

void SPlayer::OnDie(CPlayer& column) {
    // The attack tweens are stopped first, then the tanks are killed, and the loss is announced
    // last.
    KillTweens(column);
    if (battleContainer) {
        // A copy: a tank's death may change the list.
        const std::vector<Engine::Ref<CTank>> tanks(battleContainer->playersList.begin(),
                                                    battleContainer->playersList.end());
        for (const Engine::Ref<CTank>& tank : tanks)
            if (tank) tank->InstaKill.Execute();
    }
    _mGame->GameplayEnded.Execute(false);
}

void SPlayer::KillTweens(CPlayer& column) {
    U::Tweens::KillAll({column.attackTween, column.attackAnimTween, column.afterAttackTween});
}

} // namespace Quarvin::Pavrel::Systems

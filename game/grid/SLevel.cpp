/*
 * Connects a level's events to the grid helper when the level registers. The subscriptions live as
 * long as the level, so a reloaded level brings its own and the old ones end with it.
 */
#include "game/grid/SLevel.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "framework/common/Managers.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SLevel);

namespace Quarvin::Ostrand::Systems {

using namespace AppManagers;
using namespace _Scripts::_Managers;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SLevel::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    gridHelper = co_await Managers::ResolveAsync<MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<MEconomyHelper>();
}

void SLevel::OnComponentRegistered(DataContainers::CLevelData& l) {
    player = l.player;
    // The player and its spline follower have to be in place when the level registers, since the
    // path is assigned at once.
    player->splineFollower->spline = l.splineComputer;
    l.ItemMerged
        .Subscribe([this](const Engine::Ref<Pavrel::Components::CCell>&) {
            gridHelper->CalcPower();
            gridHelper->SaveGrid();
        })
        .AddTo(l.LifetimeDisposables);
    l.ItemBought.Subscribe([this](const Engine::Ref<Pavrel::Components::CCell>&) { gridHelper->CalcPower(); })
        .AddTo(l.LifetimeDisposables);
    // A move leaves the same tanks on the grid in other places, so only the layout is saved and
    // the power is not worked out again.
    l.ItemMoved.Subscribe([this](const Engine::Ref<Pavrel::Components::CCell>&) { gridHelper->SaveGrid(); })
        .AddTo(l.LifetimeDisposables);
}

} // namespace Quarvin::Ostrand::Systems

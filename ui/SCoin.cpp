/*
 * Ties each registered coin to the end of gameplay: the game manager is resolved when the system
 * is enabled, a coin subscribes to the ending as it registers, and the ending completes the coin's
 * tweens.
 */
#include "ui/SCoin.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SCoin);

namespace Quarvin::Ostrand::Systems {

using namespace AppManagers;
using Pavrel::Components::CCoin;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SCoin::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    gridHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
}

void SCoin::OnComponentRegistered(CCoin& c) {
    const Engine::Ref<CCoin> coin(&c);
    // The captured Ref is tested when the event comes, because the coin may be gone by then; the
    // subscription goes into the coin's own disposables, so it ends with them.
    _mGame->GameplayEnded
        .Subscribe([coin](bool) {
            if (coin) KillTweens(*coin);
        })
        .AddTo(c.LifetimeDisposables);
}

void SCoin::KillTweens(CCoin& c) {
    U::Tweens::CompleteTweens({c.travelTimeTween, c.moveCoinTween});
}

} // namespace Quarvin::Ostrand::Systems

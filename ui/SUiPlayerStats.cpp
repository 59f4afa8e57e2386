/*
 * Connects a stats panel to the game as it registers: power and money are formatted by HudTexts
 * and written to the labels, and the fight click starts the panel's slide. The managers must be
 * resolved before a panel registers, since registration reads them at once.
 */
#include "ui/SUiPlayerStats.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/ui/UiTweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "ui/HudTexts.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SUiPlayerStats);

namespace Quarvin::Ostrand::Systems {

using namespace AppManagers;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SUiPlayerStats::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<MData>();
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    // The core configuration comes from _config, so this line must stay after its await.
    _core = _config->Core();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<MVibrations>();
    gridHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
}

void SUiPlayerStats::OnComponentRegistered(CUiPlayerStats& ps) {
    // Refreshed at each registration; the two references below are null when there is no current
    // level.
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    bc = lvl ? lvl->battleContainer : nullptr;
    // The callbacks use the panel without testing it, so each subscription must be tied to the
    // panel's LifetimeDisposables.
    const Engine::Ref<CUiPlayerStats> panel(&ps);
    _mGame->Power.Subscribe([panel](float power) { panel->powerText->text(Gui::HudTexts::Power(power)); })
        .AddTo(ps.LifetimeDisposables);
    _data->Money.Subscribe([panel](float money) { panel->moneyText->text(Gui::HudTexts::Money(money)); })
        .AddTo(ps.LifetimeDisposables);
    // The zero-second move undoes an earlier slide, so a panel registered again starts from
    // startYPos.
    Engine::Tweens::AnchorPos(*ps.tr, Engine::Vector2(0, ps.startYPos), 0);
    // runYPos is read at the click, not at registration.
    _mGame->FightClicked
        .Subscribe([panel] { Engine::Tweens::AnchorPos(*panel->tr, Engine::Vector2(0, panel->runYPos), 1); })
        .AddTo(ps.LifetimeDisposables);
}

} // namespace Quarvin::Ostrand::Systems

/*
 * Connects a chest to its scale animations. On registration it looks up the money text and
 * subscribes the chest's two commands and the end of the gameplay, each subscription lasting as
 * long as the chest's LifetimeDisposables. ScaleUpAnim keeps its sequence in the chest, which is
 * how KillTweens and a repeated appear can stop it; the tween of ScaleDownAnim is kept nowhere, so
 * neither reaches it.
 */
#include "game/grid/SChest.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "gui/IGuiManager.h"
#include "gui/MGui.h"
#include "ui/CUiPlayerStats.h"
#include "ui/GameScreen.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SChest);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SChest::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<MData>();
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _mGui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<MVibrations>();
    _economy = (co_await Managers::ResolveAsync<MConfig>())->Economy();
    gridHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MGridHelper>();
    eh = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MEconomyHelper>();
}

void SChest::OnComponentRegistered(CChest& c) {
    // lvl and player belong to the system, not to the chest, so each registration overwrites them;
    // without a current level player becomes null.
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    const Quarvin::Gui::IGuiManager* manager = _mGui->GuiManager.Value();
    // Any link from the GUI manager to the money text may be missing; the chest still gets its
    // subscriptions below.
    const auto* screen = manager ? manager->TryGet<Ostrand::Gui::GameScreen>() : nullptr;
    if (screen && screen->playerStats && screen->playerStats->moneyText)
        c.playerStatsPos = &screen->playerStats->moneyText->rectTransform();
    else
        Engine::Debug::LogWarning("[SChest] No game screen is open: the chest knows no money text");
    // The callbacks hold this reference instead of c and test it at each call, because they run
    // long after this method has returned.
    const Engine::Ref<CChest> chest(&c);
    c.ScaleUp
        .Subscribe([this, chest] {
            if (chest) ScaleUpAnim(*chest, nullptr);
        })
        .AddTo(c.LifetimeDisposables);
    c.ScaleDown
        .Subscribe([this, chest] {
            if (chest) ScaleDownAnim(*chest);
        })
        .AddTo(c.LifetimeDisposables);
    _mGame->GameplayEnded
        .Subscribe([this, chest](bool) {
            if (chest) KillTweens(*chest);
        })
        .AddTo(c.LifetimeDisposables);
}

void SChest::ScaleUpAnim(CChest& c, const std::function<void()>&) {
    if (!c.bodyTr) return;
    // Without this, a second command during an appear would leave two sequences scaling the same
    // body.
    U::Tweens::KillAll({c.scaleSeq});
    Engine::Transform& body = *c.bodyTr;
    c.scaleSeq = Engine::Tweens::CreateSequence();
    // The zero-length step hides the body at once. With the wait of 0.5 and the growth of 0.5 the
    // appear lasts one second, and OutBack carries the scale past 1 before it settles.
    c.scaleSeq.Append(Engine::Tweens::Scale(body, 0.0f, 0.0f))
        .AppendInterval(0.5f)
        .Append(Engine::Tweens::Scale(body, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack));
}

void SChest::ScaleDownAnim(CChest& c) {
    if (!c.bodyTr) return;
    const Engine::Ref<CChest> chest(&c);
    // InBack swells the body slightly before it shrinks. The body keeps the scale 0.2 after the
    // chest is switched off, until the next appear sets it to 0.
    Engine::Tweens::Scale(*c.bodyTr, 0.2f, 0.6f).SetEase(Engine::Ease::InBack).OnComplete([chest] {
        if (chest) U::SetActive(*chest, false);
    });
}

void SChest::KillTweens(CChest& c) {
    // These two are dropped where they stand, whereas activeStateTween below is carried to its end
    // so that its final state is reached.
    U::Tweens::KillAll({c.takeLootDelayTween, c.scaleSeq});
    U::Tweens::CompleteTweens({c.activeStateTween});
}

} // namespace Quarvin::Pavrel::Systems

/*
 * Decides which of the three merge-phase buttons are visible as the round moves on. Init resolves
 * the managers, hides the buttons, then subscribes to the level, fight and, if there is one,
 * tutorial signals; the handlers all end in SetButtonsState, which sets the three buttons
 * together, so the latest call wins. A click on Fight takes the same road: it raises FightClicked,
 * and the subscription made in Init hides the buttons.
 */
#include "ui/GameScreen.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/CTutorial.h"
#include "game/grid/CUiBuyBtn.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "ui/CUiPlayerStats.h"

ENGINE_SERIALIZABLE(Engine::Ref<CUiBuyBtn>, Engine::Ref<Engine::Button>, Engine::Ref<Engine::GameObject>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameScreen);

namespace Quarvin::Ostrand::Gui {

using DataContainers::EBtnType;
using Selvane::Common::ManagersCore::Managers;

void GameScreen::Describe(Engine::TypeBuilder<GameScreen>& type) {
    type.Field("tacticPanel", &GameScreen::tacticPanel)
        .Field("playPanel", &GameScreen::playPanel)
        .Field("ot", &GameScreen::ot)
        .Field("aoe", &GameScreen::aoe)
        .Field("fight", &GameScreen::fight);
}

Engine::Task<> GameScreen::Init() {
    co_await GuiController::Init();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _input = co_await Managers::ResolveAsync<AppManagers::MInput>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _economy = _config->Economy();
    _mGame = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _camera = co_await Managers::ResolveAsync<AppManagers::MCamera>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<AppManagers::MVibrations>();
    economyHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
    gridHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MGridHelper>();
    playerStats = GetComponentInChildren<CUiPlayerStats>();
    tutorial = GetComponentInChildren<Pavrel::Components::CTutorial>();
    // The level is read once per showing and may be null; BindTutorial then skips the steps that
    // wait for purchases.
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    // Done before the subscriptions, so it cannot undo a state that one of them sets.
    SetButtonsState(EBtnType::all, false);
    LifetimeDisposables().Add(
        _mWorld->LevelLoaded.Subscribe([this](bool) { SetButtonsState(EBtnType::all, true); }));
    LifetimeDisposables().Add(
        _mGame->FightClicked.Subscribe([this] { SetButtonsState(EBtnType::all, false); }));
    ButtonBindings().Add(fight->onClick.Subscribe([this] { PlayButtonClickedHandler(); }));
    if (tutorial) BindTutorial();
}

// The step handlers live as long as the lifetime bindings. Listeners for purchases and merges are
// added inside the handlers, when their step begins, so that earlier purchases do not move the
// buttons.
void GameScreen::BindTutorial() {
    auto onlyFight = [this] { SetButtonsState(EBtnType::fight, true); };
    LifetimeDisposables().Add(tutorial->State1.Subscribe(onlyFight));
    LifetimeDisposables().Add(tutorial->ConditionCompleted.Subscribe(onlyFight));
    LifetimeDisposables().Add(tutorial->State2.Subscribe([this, onlyFight] {
        SetButtonsState(EBtnType::aoe, true);
        if (!lvl) return;
        LifetimeDisposables().Add(lvl->ItemBought.Subscribe([this, onlyFight](const auto&) {
            // Hiding aoe alone shows ot and Fight, because the others get the opposite state; the
            // onlyFight call that follows hides ot again, so the order of the two matters.
            SetButtonsState(EBtnType::aoe, false);
            onlyFight();
        }));
    }));
    LifetimeDisposables().Add(tutorial->State3.Subscribe([this, onlyFight] {
        SetButtonsState(EBtnType::ot, true);
        if (!lvl) return;
        LifetimeDisposables().Add(lvl->ItemBought.Subscribe([this, onlyFight](const auto&) {
            SetButtonsState(EBtnType::all, false);
            // The merge listener is added by the purchase, so a merge made before it does not
            // bring Fight back.
            LifetimeDisposables().Add(lvl->ItemMerged.Subscribe([onlyFight](const auto&) { onlyFight(); }));
        }));
    }));
    LifetimeDisposables().Add(tutorial->State4.Subscribe([this] { SetButtonsState(EBtnType::all, true); }));
}

void GameScreen::SetButtonsState(EBtnType type, bool state) {
    Engine::Debug::Log(Engine::Format("<color=#{0}> SetButtonsState: {1}</color>", U::C::blue, state));
    bool shown[3];
    switch (type) {
    case EBtnType::ot:
    case EBtnType::aoe:
    case EBtnType::fight:
        // The enum value doubles as the index, with ot at 0, aoe at 1 and fight at 2. For example,
        // (aoe, true) gives false, true, false, while (fight, false) gives true, true, false.
        for (int i = 0; i < 3; ++i)
            shown[i] = i == static_cast<int>(type) ? state : !state;
        break;
    case EBtnType::all:
        shown[0] = shown[1] = shown[2] = state;
        break;
    default:
        throw Engine::ArgumentOutOfRangeException(
            Engine::Format("Specified argument was out of the range of valid values. (Parameter "
                           "'type')\nActual value was {0}.",
                           static_cast<int>(type)));
    }
    // Each button is tested on its own, so a screen that lacks one still updates the others.
    if (ot) U::SetActive(*ot, shown[0]);
    if (aoe) U::SetActive(*aoe, shown[1]);
    if (fight) U::SetActive(*fight, shown[2]);
}

// Leaves the hiding to the subscription in Init, so the buttons also vanish when something else
// raises the command.
void GameScreen::PlayButtonClickedHandler() {
    _mGame->FightClicked.Execute();
}

} // namespace Quarvin::Ostrand::Gui

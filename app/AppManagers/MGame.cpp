/*
 * Runs the cycle of a round: open the lobby, load the level, start play, take the first result,
 * show the end screen. OpenLobby and LaunchRound are the guarded entries to the coroutines Lobby
 * and Launch, and Lobby ends by running Launch. _inTransition keeps two openings from overlapping,
 * while _roundDisposables holds the subscription that turns GameplayEnded into EndRound.
 * ActiveGameplay is true from Launch until EndRound clears it.
 */
#include "app/AppManagers/MGame.h"

#include "app/Analytics/DevToDevHelper.h"
#include "app/Analytics/GameAnalyticsHelper.h"
#include "app/AppCore/AppParameters.h"
#include "app/AppManagers/Vibrations.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "gui/MGui.h"
#include "ui/CheatsScreen.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"
#include "ui/TopPanel.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MGame);

namespace Quarvin::Ostrand::AppManagers {

using AppCore::AppParameters;
using Quarvin::Gui::DisplayMode;
using Selvane::Common::ManagersCore::Managers;

namespace {

// Clears the transition flag however the transition ends, unless the manager went first.
struct TransitionFlag {
    Engine::Ref<MGame> game;
    bool& flag;
    ~TransitionFlag() {
        // The flag is a reference into the manager, so the manager is tested first; writing after
        // it was destroyed would touch dead memory.
        if (game) flag = false;
    }
};

constexpr float FadeSeconds = 1;

} // namespace

Engine::Task<> MGame::ManagerInitialization() {
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _data = co_await Managers::ResolveAsync<MData>();
    _rateUs = co_await Managers::ResolveAsync<MRateUs>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    LifetimeDisposables.Add(FightClicked.Subscribe([this] { OnFight(); }));
}

// A Fight from the end screen or from a round being left starts nothing: it is not reported.
void MGame::OnFight() {
    if (!ActiveGameplay.Value() || _inTransition) return;
    DevToDevHelper::Track::LevelStart(_data->Level.Value());
    GameAnalyticsHelper::Track::LevelStart(_data->Level.Value());
    Engine::Debug::Log("<color=#" + U::C::c.at(DataContainers::EC::yellow) +
                       "> GameAnalyticsHelper FightClicked LevelStart </color>");
}

// When refused, the caller gets a completed task, so awaiting it continues at once without a new
// round. Lobby calls Launch directly because its own flag would make this check refuse.
Engine::Task<> MGame::LaunchRound() {
    Engine::Runtime::OwnerScope owner(this);
    if (_inTransition) {
        Engine::Debug::LogWarning("[MGame] A round is being opened already: LaunchRound is ignored");
        return Engine::Task<>::CompletedTask();
    }
    return Launch();
}

Engine::Task<> MGame::OpenLobby(bool restart, bool victory) {
    Engine::Runtime::OwnerScope owner(this);
    if (_inTransition) {
        Engine::Debug::LogWarning("[MGame] A round is being opened already: OpenLobby is ignored");
        return Engine::Task<>::CompletedTask();
    }
    return Lobby(restart, victory);
}

Engine::Task<> MGame::Launch() {
    _inTransition = true;
    TransitionFlag transition{this, _inTransition};
    _roundDisposables.Clear();
    // Lobby has already loaded the level when LoadLevelInMenu is set; otherwise the load happens
    // here. Either way one pass through Lobby loads once.
    if (!AppParameters::LoadLevelInMenu) {
        CloseScreens();
        _gui->FadeIn.Execute({FadeSeconds, nullptr});
        co_await _mWorld->LoadLevelOrReport();
        _gui->FadeOut.Execute({FadeSeconds, nullptr});
    }
    // From here to the end on one frame.
    Screens().Show<Ostrand::Gui::GameScreen>(DisplayMode::Screen);
    ActiveGameplay.Value(true);
    co_await StartGameplay();
    // Subscribed before OnRoundStarted runs, so a result reported by one of its listeners is still
    // caught.
    BindGameplayEnd();
    // Cleared before the event rather than left to the destructor, so that OnFight and the guarded
    // entries already work for listeners of OnRoundStarted.
    _inTransition = false;
    OnRoundStarted.Execute();
    _mWorld->LevelLoaded.Value(false);
    RoundVictoryResult.Value(false);
}

Engine::Task<> MGame::Lobby(bool restart, bool victory) {
    _inTransition = true;
    TransitionFlag transition{this, _inTransition};
    _roundDisposables.Clear();
    CloseScreens();
    _gui->FadeIn.Execute({FadeSeconds, nullptr});
    // Level advances before either load and after the round's end was counted. A victory on index
    // 4 opens index 5; a restart or a loss stays on 4.
    if (victory && !restart) _data->Level.Value(_data->Level.Value() + 1);
    // Lasts as long as FadeSeconds, so the level is loaded once the fade has had its time; change
    // the two together.
    co_await Engine::Delay(1.0);
    if (AppParameters::LoadLevelInMenu) co_await _mWorld->LoadLevelOrReport();
    _gui->FadeOut.Execute({FadeSeconds, nullptr});
    co_await Engine::Delay(0.1);
    co_await Launch();
}

Engine::Task<> MGame::EndRound(bool victory) {
    _roundDisposables.Clear();
    RoundVictoryResult.Value(victory);
    Vibrations::PlayVibration(victory ? Configs::VibrationsTypes::RoundWin
                                      : Configs::VibrationsTypes::RoundLose);
    // Play is marked as over before the wait for the end screen, so a Fight clicked during the
    // delay is not reported.
    ActiveGameplay.Value(false);
    co_await FinishGameplay(victory);
    // The order matters: MDynamicDifficulty updates its counters in the first event, and listeners
    // of the second, like the end screen, come after that.
    OnPreRoundFinished.Execute(victory);
    OnRoundFinished.Execute(victory);
    Screens().Show<Ostrand::Gui::GameEndScreen>(DisplayMode::Screen);
}

Engine::Task<> MGame::FinishGameplay(bool victory) {
    // Core can be dereferenced because MConfig does not register without its core asset.
    const Configs::CoreConfig& core = *_config->Core();
    co_await Engine::Delay(victory ? core.WinScreenDelay() : core.LooseScreenDelay());
}

Engine::Task<> MGame::StartGameplay() {
    SetStartMoney();
    co_return;
}

// Every launch on the first level, restarts included, starts from the configured money.
void MGame::SetStartMoney() {
    // On later levels the player's money is left as it is; without an economy asset it is left on
    // the first level too.
    if (!_mWorld->IsFirstLevel(_data->Level.Value())) return;
    if (const EconomyConfig* economy = _config->Economy())
        _data->Money.Value(static_cast<float>(economy->startMoney));
}

// Only the round's first result ends it; EndRound belongs to this manager, not to the battle
// system whose hook reported the result.
void MGame::BindGameplayEnd() {
    _roundDisposables.Add(GameplayEnded.AsObservable().First().Subscribe([this](bool victory) {
        Engine::Runtime::OwnerScope owner(this);
        EndRound(victory).Forget();
    }));
}

Quarvin::Gui::IGuiManager& MGame::Screens() const {
    Quarvin::Gui::IGuiManager* screens = _gui->GuiManager.Value();
    // Thrown inside Launch or Lobby, this still passes through TransitionFlag, so a later opening
    // is not refused.
    if (!screens) throw Engine::MissingReferenceException("[MGame] The screen stack is not ready");
    return *screens;
}

void MGame::CloseScreens() const {
    // The cheats screen and the top panel stay open through every transition, since both Launch
    // and Lobby close screens through here.
    Screens().CloseAllExcept({&Ostrand::Gui::CheatsScreen::StaticType(), &TopPanel::StaticType()});
}

} // namespace Quarvin::Ostrand::AppManagers

#pragma once
// The round loop and the round's messages. A round: LaunchRound (with levels loaded in the round,
// it closes the screens, fades and loads first) shows the game screen, sets the start money on the
// first level, arms the round's end on the first GameplayEnded and raises OnRoundStarted; the
// merge phase; Fight (FightClicked, the level-start event); the battle's first GameplayEnded runs
// EndRound: the result, the win or loss pulse, the end delay (game time), OnPreRoundFinished,
// OnRoundFinished and the end screen; OpenLobby leaves the round (closing the screens but the top
// panel, fading, one level on after a win that is not a restart, 1 s, the load when levels load
// before the round, fade out, 0.1 s) and launches the next one.
// One transition at a time: an OpenLobby or LaunchRound asked for while one runs is ignored with a
// warning, and a Fight outside the round's merge and battle phases is not reported. A level that
// fails to load is logged and the round goes on without it, so the player can try again. The
// round flow's tasks belong to this manager, whoever asks for them.
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MRateUs.h"
#include "app/AppManagers/MWorld.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Manager.h"
#include "game/grid/CCell.h"

namespace Quarvin::Gui {
class IGuiManager;
class MGui;
} // namespace Quarvin::Gui

namespace Quarvin::Ostrand::AppManagers {

class MGame final : public Selvane::Common::ManagersCore::Manager<MGame> {
    ENGINE_TYPE(MGame, Selvane::Common::ManagersCore::Manager<MGame>)
public:
    MGame() = default;

    Engine::ReactiveCommand<> OnRoundStarted;
    Engine::ReactiveCommand<bool> GameplayEnded; // true: won
    Engine::ReactiveCommand<bool> OnRoundFinished;
    Engine::ReactiveCommand<bool> OnPreRoundFinished;
    Engine::ReactiveProperty<bool> ActiveGameplay{false};
    Engine::ReactiveProperty<bool> RoundVictoryResult{false}; // the round that has just ended
    Engine::ReactiveCommand<> FightClicked;
    Engine::ReactiveCommand<> BuyOtClicked;
    Engine::ReactiveCommand<> BuyAoeClicked;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> LastSpawnedCell;
    Engine::ReactiveCommand<> BaseTowerUpgraded;
    Engine::ReactiveProperty<float> prevPower{0.0f};
    Engine::ReactiveProperty<float> prevHp{0.0f};
    Engine::ReactiveProperty<float> Power{0.0f}; // set with a forced notification

    Engine::Task<> LaunchRound();
    Engine::Task<> OpenLobby(bool restart, bool victory);

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Task<> Launch();
    Engine::Task<> Lobby(bool restart, bool victory);
    Engine::Task<> EndRound(bool victory);
    Engine::Task<> FinishGameplay(bool victory);
    Engine::Task<> StartGameplay();
    void SetStartMoney();
    void BindGameplayEnd();
    void OnFight();
    // The screen stack; throws a missing object when MGui never came.
    Quarvin::Gui::IGuiManager& Screens() const;
    void CloseScreens() const;

    Engine::CompositeDisposable _roundDisposables;
    Engine::Ref<MWorld> _mWorld;
    Engine::Ref<MData> _data;
    Engine::Ref<MRateUs> _rateUs;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<MConfig> _config;
    bool _inTransition = false; // an OpenLobby or LaunchRound runs
};

} // namespace Quarvin::Ostrand::AppManagers

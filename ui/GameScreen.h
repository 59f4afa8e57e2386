#pragma once
// The merge-phase screen, shown at the start of every round: the two buy buttons, the fight button,
// the player's stats panel and the tutorial's fingers. It opens with every button hidden; each
// level-loaded value (true or false) shows all three; the fight click hides them. While the
// tutorial runs its step commands narrow the buttons: State1 and ConditionCompleted leave Fight;
// State2 leaves the aoe button, and each purchase then leaves Fight; State3 leaves the ot button,
// a purchase hides all and the next merge leaves Fight; State4 shows all. A click on Fight raises
// MGame::FightClicked, the one signal that starts the battle. Every showing binds afresh.
#include "app/DataContainers/EBtnType.h"
#include "engine/ui/Button.h"
#include "game/grid/Fwd.h"
#include "gui/GuiController.h"

class CUiBuyBtn;
class CUiPlayerStats;
namespace Quarvin::Pavrel::Components {
class CTutorial;
}

namespace Quarvin::Ostrand::Gui {

class GameScreen : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(GameScreen, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<GameScreen>& type);

    GameScreen() = default;

    // Shows or hides ot, aoe and fight (in that order) for the kind: the kind's own button(s) get
    // `state`, the others its opposite; `all` gives every button `state`. Another value throws
    // the argument-out-of-range error for "type" and changes nothing.
    void SetButtonsState(DataContainers::EBtnType type, bool state);
    void PlayButtonClickedHandler();

    Engine::Ref<CUiBuyBtn> ot;
    Engine::Ref<CUiBuyBtn> aoe;
    Engine::Ref<Engine::Button> fight;
    Engine::Ref<CUiPlayerStats> playerStats;

protected:
    Engine::Task<> Init() override;

private:
    void BindTutorial();

    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<AppManagers::MVibrations> _vibro;
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<Pavrel::Components::CPlayer> player;
    Engine::Ref<EconomyConfig> _economy;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Pavrel::Components::CTutorial> tutorial;
    Engine::Ref<Engine::GameObject> tacticPanel;
    Engine::Ref<Engine::GameObject> playPanel;
};

} // namespace Quarvin::Ostrand::Gui

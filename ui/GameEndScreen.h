#pragma once
// The screen shown when a round is over, dressed as a win or a loss from its two looks. It pays
// the round's reward and shows it as "+{0}": levelRewards[Level] while the level index is inside
// the table, else the cheaper tank price times levelRewardCoeff; a loss pays the same. The first
// click on continue asks for the next round (OpenLobby(false, victory)); later clicks only sound.
// A win shows the effect object and plays LevelCompleted, a loss hides it and plays LevelFailed.
// The reward is paid once per round end: a second setup for the same round (the screen enabled
// again before a new round started) shows it but does not pay it again.
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/grid/Fwd.h"
#include "gui/GuiController.h"
#include "ui/EndScreenData.h"

namespace Quarvin::Ostrand::Gui {

class SpecialButton;

class GameEndScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(GameEndScreen, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<GameEndScreen>& type);

    GameEndScreen() = default;

    void WinSetup();
    void LooseSetup();
    // Shows or hides the reward panel, then computes, shows and pays the reward.
    void SetRewardState(bool state);

protected:
    Engine::Task<> Init() override;

private:
    void Setup(const EndScreenData& look, bool victory);
    int Reward() const;

    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Transform> _fx;
    Engine::Ref<SpecialButton> _continueButton;
    Engine::Ref<Engine::Image> _continueButtonImage;
    Engine::Ref<Engine::Text> _continueButtonText;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _titleBackground;
    Engine::Ref<Engine::RectTransform> _rewardTransform;
    Engine::Ref<Engine::Text> _rewardText;
    EndScreenData _winScreenData;
    EndScreenData _looseScreenData;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> eh;
    Engine::Ref<EconomyConfig> economy;
    // Whether this round's reward is paid; every round start (heard from the first setup on) clears it.
    bool _rewardPaid = false;
    Engine::Disposable _roundStarts;
    bool _hearsRoundStarts = false;
};

} // namespace Quarvin::Ostrand::Gui

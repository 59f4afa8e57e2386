/*
 * Turns the result of a finished round into a dressed screen and a payment. Init resolves the
 * managers, picks the look from the round's stored result and passes it to Setup, which fills the
 * widgets, binds the continue button and calls SetRewardState. There Reward works out the amount,
 * the label shows it, and _rewardPaid decides whether it is added to the money. That flag outlives
 * a single showing and is cleared by the round-start subscription.
 */
#include "ui/GameEndScreen.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/Sound.h"
#include "app/Configs/EconomyConfig.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "framework/common/Managers.h"
#include "game/grid/MEconomyHelper.h"
#include "ui/SpecialButton.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Transform>, Engine::Ref<Engine::RectTransform>,
                    Engine::Ref<Engine::Image>, Engine::Ref<Engine::Text>,
                    Engine::Ref<Quarvin::Ostrand::Gui::SpecialButton>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::EndScreenData);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::GameEndScreen);

namespace Quarvin::Ostrand::Gui {

using Selvane::Common::ManagersCore::Managers;

void GameEndScreen::Describe(Engine::TypeBuilder<GameEndScreen>& type) {
    type.Field("_backgroundImage", &GameEndScreen::_backgroundImage)
        .Field("_fx", &GameEndScreen::_fx)
        .Field("_continueButton", &GameEndScreen::_continueButton)
        .Field("_continueButtonImage", &GameEndScreen::_continueButtonImage)
        .Field("_continueButtonText", &GameEndScreen::_continueButtonText)
        .Field("_titleText", &GameEndScreen::_titleText)
        .Field("_titleBackground", &GameEndScreen::_titleBackground)
        .Field("_rewardTransform", &GameEndScreen::_rewardTransform)
        .Field("_rewardText", &GameEndScreen::_rewardText)
        .Field("_winScreenData", &GameEndScreen::_winScreenData)
        .Field("_looseScreenData", &GameEndScreen::_looseScreenData);
}

Engine::Task<> GameEndScreen::Init() {
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    eh = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
    economy = _config->Economy();
    // Init runs again on later showings; without this guard each run would subscribe once more.
    if (!_hearsRoundStarts) {
        // Kept for the screen's life: the screen is disabled between round ends and must still
        // hear that a new round has begun.
        _hearsRoundStarts = true;
        // The handler can run long after this call, so it holds a reference it can test before
        // touching the flag.
        const Engine::Ref<GameEndScreen> self(this);
        _roundStarts = _game->OnRoundStarted.Subscribe([self] {
            if (self) self->_rewardPaid = false;
        });
    }
    if (_game->RoundVictoryResult.Value())
        WinSetup();
    else
        LooseSetup();
}

void GameEndScreen::WinSetup() {
    Setup(_winScreenData, true);
}

void GameEndScreen::LooseSetup() {
    Setup(_looseScreenData, false);
}

void GameEndScreen::Setup(const EndScreenData& look, bool victory) {
    _backgroundImage->color(look.BackgroundColor());
    _continueButtonText->text(look.ContinueButtonText());
    _continueButtonImage->sprite(look.ContinueButtonSprite());
    // The result is captured by value, so the click passes on the outcome this setup was made for,
    // even if the stored result has changed by then.
    ButtonBindings().Add(_continueButton->onClick.AsObservable().First().Subscribe(
        [this, victory] { _game->OpenLobby(false, victory).Forget(); }));
    _titleBackground->sprite(look.TitleBackgroundSprite());
    _titleText->text(look.TitleBackgroundText());
    SetRewardState(true);
    _fx->gameObject().SetActive(victory);
    AppManagers::Sound::PlaySound(victory ? Configs::SoundTypes::LevelCompleted
                                          : Configs::SoundTypes::LevelFailed);
}

// With five table entries, levels 0 to 4 read the table and level 5 takes the price-based amount.
// An empty table sends every level, 0 included, to that amount.
int GameEndScreen::Reward() const {
    // A level index below 0 is damaged data: it pays as the first level does.
    const int level = std::max(0, _data->Level.Value());
    if (level < static_cast<int>(economy->levelRewards.size())) return economy->levelRewards[level];
    return eh->GetMinWeaponMoney(economy->levelRewardCoeff);
}

// The label is written before the paid test, so a repeated setup still shows a reward. With 100
// money and a reward of 50, the first call shows "+50" and leaves 150; a second call in the same
// round shows it again and the balance stays 150.
void GameEndScreen::SetRewardState(bool state) {
    _rewardTransform->gameObject().SetActive(state);
    const int reward = Reward();
    _rewardText->text(Engine::Format("+{0}", reward));
    if (_rewardPaid) return;
    // Set before the money changes, so a call that came back here during the write would find the
    // reward already paid.
    _rewardPaid = true;
    _data->Money.Value(_data->Money.Value() + static_cast<float>(reward));
}

} // namespace Quarvin::Ostrand::Gui

/*
 * Binds the panel's buttons once its managers are resolved, and turns clicks into changes of saved
 * data, round or graphics quality. Init does the waiting and numbers each showing first, so that
 * it can tell before binding whether it still serves the current one. The handlers use _data,
 * _game and _qm without a check, which holds because they are bound after all three are set.
 */
#include "ui/DevPanel.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/GameGraphics/CQM.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/async/Delay.h"
#include "engine/core/Runtime.h"
#include "engine/rx/FirstAsync.h"
#include "engine/ui/Canvas.h"
#include "framework/common/Managers.h"
#include "framework/common/Modules.h"

#include <algorithm>

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Button>, Engine::Ref<Engine::Text>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::DevPanel);

namespace Quarvin::Ostrand::Gui {

using GameGraphics::Quality;
using Selvane::Common::ManagersCore::Managers;

namespace {
constexpr float AddedMoney = 500;
// Counts the levels as one past Ultra, so Ultra must stay the highest value of the enum for the
// wrap in NextQuality to work.
constexpr int QualityLevels = static_cast<int>(Quality::Ultra) + 1;
// The first three extra texture-coordinate channels, which the panel's shaders read.
constexpr int PanelShaderChannels = static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord1) |
                                    static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord2) |
                                    static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord3);
} // namespace

void DevPanel::Describe(Engine::TypeBuilder<DevPanel>& type) {
    type.Field("closeButton", &DevPanel::closeButton)
        .Field("previousLevelButton", &DevPanel::previousLevelButton)
        .Field("nextLevelButton", &DevPanel::nextLevelButton)
        .Field("addMoneyButton", &DevPanel::addMoneyButton)
        .Field("resetButton", &DevPanel::resetButton)
        .Field("qualityButton", &DevPanel::qualityButton)
        .Field("qualityText", &DevPanel::qualityText);
}

Engine::Task<> DevPanel::Init() {
    const int showing = ++_showings;
    co_await GuiController::Init();
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _qm =
        co_await Engine::FirstAsync(Selvane::Common::Modules::Modules::All.ResolveAsync<GameGraphics::CQM>());
    // The stack gives a dialog its canvas after the enable that started this.
    co_await Engine::NextFrame();
    // If the panel closes and reopens while showing 1 still waits, the counter is 2 when that wait
    // ends; 1 != 2, so the old run leaves and the buttons are bound by the newer run alone.
    if (showing != _showings || !isActiveAndEnabled()) co_return;
    if (_canvas) _canvas->additionalShaderChannels(PanelShaderChannels);
    ButtonBindings().Add(closeButton->onClick.Subscribe([this] { Close(); }));
    // At level 0 the step back gives max(0, -1) = 0, so the click replays the first level.
    ButtonBindings().Add(
        previousLevelButton->onClick.Subscribe([this] { PlayLevel(std::max(0, _data->Level.Value() - 1)); }));
    ButtonBindings().Add(nextLevelButton->onClick.Subscribe(
        [this] { PlayLevel(std::min(AppManagers::MData::MaxLevelIndex, _data->Level.Value() + 1)); }));
    ButtonBindings().Add(addMoneyButton->onClick.Subscribe([this] { AddMoney(); }));
    ButtonBindings().Add(resetButton->onClick.Subscribe([this] { ResetAndQuit(); }));
    ButtonBindings().Add(qualityButton->onClick.Subscribe([this] { NextQuality(); }));
    ShowQuality();
}

// The level is stored before the lobby is asked for, so the new round finds the new index.
void DevPanel::PlayLevel(int level) {
    _data->Level.Value(level);
    _game->OpenLobby(false, false).Forget();
}

void DevPanel::AddMoney() {
    // The clamp matters when the balance is negative: -800 + 500 = -300 is stored as 0.
    _data->Money.Value(std::max(0.0f, _data->Money.Value() + AddedMoney));
}

void DevPanel::ResetAndQuit() {
    _data->ResetData();
    _data->SaveData();
    Engine::Runtime::Current().Quit();
}

void DevPanel::NextQuality() {
    GameGraphics::IQualityManager* manager = _qm->QualityManager.Value();
    if (!manager) return;
    const int next = static_cast<int>(manager->Quality()) + 1;
    manager->SetQuality(next < QualityLevels ? static_cast<Quality>(next) : Quality::Low);
    ShowQuality();
}

void DevPanel::ShowQuality() {
    // Asks the manager again instead of showing the level requested, so the label names what is in
    // force; with no manager the old text stays.
    if (GameGraphics::IQualityManager* manager = _qm->QualityManager.Value())
        qualityText->text(std::string(Engine::Enums::Name(manager->Quality())));
}

} // namespace Quarvin::Ostrand::Gui

/*
 * Resolves the managers, arms the play button for one launch and then redraws the level strip as
 * the saved level changes. The configuration chooses which pointer event launches the round; the
 * level and the number of markers decide how the strip is numbered and marked.
 */
#include "ui/LobbyScreen.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/Configs/CoreConfig.h"
#include "engine/assets/Serialization.h"
#include "engine/ui/PointerDownStream.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"
#include "ui/LevelToggle.h"
#include "ui/SpecialButton.h"

ENGINE_SERIALIZABLE(std::vector<Engine::Ref<Quarvin::Ostrand::Gui::LevelToggle>>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::LobbyScreen);

namespace Quarvin::Ostrand::Gui {

using Selvane::Common::ManagersCore::Managers;

void LobbyScreen::Describe(Engine::TypeBuilder<LobbyScreen>& type) {
    type.Field("playBtn", &LobbyScreen::playBtn).Field("levelToggles", &LobbyScreen::levelToggles);
}

Engine::Task<> LobbyScreen::Init() {
    co_await GuiController::Init();
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    // Needs _game and _config, so it comes after their awaits.
    BindStart();
    LifetimeDisposables().Add(_data->Level.Subscribe([this](int level) { ShowLevel(level); }));
}

void LobbyScreen::BindStart() {
    auto launch = [this] { _game->LaunchRound().Forget(); };
    switch (_config->Core()->GameStart()) {
    case Configs::GameStart::StartOnTap:
        // First() ends the subscription after one click, so further clicks do not launch a second
        // round.
        ButtonBindings().Add(playBtn->onClick.AsObservable().First().Subscribe(launch));
        break;
    case Configs::GameStart::StartOnHold:
        ButtonBindings().Add(
            Engine::UiStreams::OnPointerDownAsObservable(*playBtn).First().Subscribe(launch));
        break;
    }
}

void LobbyScreen::ShowLevel(int level) {
    const int n = static_cast<int>(levelToggles.size());
    // Without markers there is no strip, and the remainder below would divide by zero.
    if (n == 0) return;
    // A level index below 0 is bad saved data: the strip shows the first group.
    const int shown = level < 0 ? 0 : level;
    // k is the current level's place in its group: with 5 markers and level 7, k is 2 and the
    // group starts at 5, so the markers read 6 to 10, two passed, the third current.
    const int k = shown % n;
    for (int i = 0; i < n; ++i)
        if (levelToggles[i]) levelToggles[i]->Init(shown - k + i + 1, i < k ? 0 : i == k ? 1 : 2);
}

} // namespace Quarvin::Ostrand::Gui

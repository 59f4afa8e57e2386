/*
 * Feeds the panel's texts from the data manager and switches its parts as screens open. Init first
 * resolves the managers one after another, then subscribes the level and money texts, binds the
 * restart button and joins the screen stack's change event. From then on the stack calls
 * OnStackChanged, which picks the visible parts by the class of the opened screen. Dispose leaves
 * that event again.
 */
#include "ui/TopPanel.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"
#include "ui/HudTexts.h"
#include "ui/LobbyScreen.h"
#include "ui/SpecialButton.h"

#include <typeinfo>

ENGINE_SERIALIZABLE(Engine::Ref<Engine::RectTransform>, Engine::Ref<Engine::Text>,
                    Engine::Ref<Engine::Image>);
ENGINE_REGISTER(Quarvin::Ostrand::TopPanel);

namespace Quarvin::Ostrand {

using Selvane::Common::ManagersCore::Managers;

namespace {
// A null part is skipped, so an unset reference does not stop the other parts from switching.
void Show(Engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
} // namespace

void TopPanel::Describe(Engine::TypeBuilder<TopPanel>& type) {
    type.Field("_settings", &TopPanel::_settings)
        .Field("_levelNumText", &TopPanel::_levelNumText)
        .Field("_moneyText", &TopPanel::_moneyText)
        .Field("_levelProgressBar", &TopPanel::_levelProgressBar)
        .Field("_levelProgressFill", &TopPanel::_levelProgressFill)
        .Field("_levelProgressText", &TopPanel::_levelProgressText)
        .Field("_restartButton", &TopPanel::_restartButton);
}

Engine::Task<> TopPanel::Init() {
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    // The stored level counts from 0 and the shown one from 1: index 4 gives "LEVEL 5" in both
    // texts.
    LifetimeDisposables().Add(_data->Level.Subscribe([this](int level) {
        const std::string text = Engine::Format("LEVEL {0}", level + 1);
        _levelNumText->text(text);
        _levelProgressText->text(text);
    }));
    LifetimeDisposables().Add(_data->Money.Subscribe([this](float money) {
        _moneyText->text(Gui::HudTexts::Money(money));
        // The new amount can differ in width, so the layout is rebuilt now rather than at the next
        // layout pass.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_moneyText->rectTransform());
    }));
    ButtonBindings().Add(
        _restartButton->onClick.Subscribe([this] { _game->OpenLobby(true, false).Forget(); }));
    // Each showing listens once: the listener of an earlier showing is taken off first.
    Quarvin::Gui::IGuiManager& stack = *_gui->GuiManager.Value();
    // Joining comes after _config is resolved, because OnStackChanged reads it when a game screen
    // opens.
    stack.OnGuiStackChanged() -= StackListener();
    stack.OnGuiStackChanged() += StackListener();
}

// Builds an equal action on each call, from the same object, method and name, so that -= finds
// what an earlier += added.
Quarvin::Utils::Action<Quarvin::Gui::GuiControllerBase*, bool> TopPanel::StackListener() {
    return Quarvin::Utils::Action<Quarvin::Gui::GuiControllerBase*, bool>::Bind(
        this, &TopPanel::OnStackChanged, "OnStackChanged");
}

void TopPanel::OnStackChanged(Quarvin::Gui::GuiControllerBase* gui, bool opened) {
    if (!opened || !gui) return;
    // typeid on the object gives its runtime class; on a null pointer it would throw, hence the
    // check above.
    const std::type_info& opener = typeid(*gui);
    if (opener == typeid(Gui::LobbyScreen)) {
        Show(_settings.TryGet(), true);
        Show(_levelNumText.TryGet(), true);
        Show(_levelProgressBar.TryGet(), false);
        Show(_restartButton.TryGet(), false);
    }
    if (opener == typeid(Gui::GameScreen)) {
        Show(_settings.TryGet(), false);
        Show(_levelNumText.TryGet(), true);
        Show(_levelProgressBar.TryGet(), false);
        Show(_restartButton.TryGet(), _config->Core()->ShowRestartOnGameScreen());
    }
    if (opener == typeid(Gui::GameEndScreen)) {
        Show(_settings.TryGet(), false);
        Show(_levelNumText.TryGet(), true);
        Show(_levelProgressBar.TryGet(), false);
        Show(_restartButton.TryGet(), false);
    }
}

void TopPanel::Dispose() {
    // _gui stays unset until the first await in Init finishes, and the stack has not been joined
    // before then.
    if (!_gui) return;
    if (Quarvin::Gui::IGuiManager* stack = _gui->GuiManager.Value())
        stack->OnGuiStackChanged() -= StackListener();
}

} // namespace Quarvin::Ostrand

#pragma once
// The persistent strip at the top of the interface, opened once at start-up and kept through every
// round: the level ("LEVEL 1" for index 0) and the saved money, the settings area, a level
// progress bar and a restart button. Which of these show follows the last of the three full
// screens that opened (the lobby, the game screen, the end screen); the layout's own choice holds
// until the first of them opens. Every click on restart restarts the level (OpenLobby(true, false)).
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/GuiController.h"

namespace Quarvin::Gui {
class MGui;
}
namespace Quarvin::Ostrand::AppManagers {
class MConfig;
class MData;
class MGame;
class MWorld;
} // namespace Quarvin::Ostrand::AppManagers
namespace Quarvin::Ostrand::Gui {
class SpecialButton;
}

namespace Quarvin::Ostrand {

class TopPanel final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(TopPanel, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<TopPanel>& type);

    TopPanel() = default;

    // Switches the panel's parts for a screen that has just opened; closes and other classes
    // (subclasses of the three included) change nothing.
    void OnStackChanged(Quarvin::Gui::GuiControllerBase* gui, bool opened);
    // Stops listening to the screen stack. The subscription sets are left to the disable hook.
    void Dispose() override;

protected:
    Engine::Task<> Init() override;

private:
    Quarvin::Utils::Action<Quarvin::Gui::GuiControllerBase*, bool> StackListener();

    Engine::Ref<Engine::RectTransform> _settings;
    Engine::Ref<Engine::Text> _levelNumText;
    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::RectTransform> _levelProgressBar;
    Engine::Ref<Engine::Image> _levelProgressFill;
    Engine::Ref<Engine::Text> _levelProgressText;
    Engine::Ref<Gui::SpecialButton> _restartButton;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<AppManagers::MWorld> _world;
    Engine::Ref<AppManagers::MConfig> _config;
};

} // namespace Quarvin::Ostrand

#pragma once
// A pre-round screen with a play button and a strip of level markers. The strip shows the group of
// markers-many consecutive levels that holds the current one, numbered as the player counts, with
// the current level marked. By the core configuration's game-start mode the play button starts the
// round on its first click (StartOnTap) or at the first touch, before the finger lifts
// (StartOnHold); once per showing. Nothing in the game opens it.
#include "gui/GuiController.h"

#include <vector>

namespace Quarvin::Gui {
class MGui;
}
namespace Quarvin::Ostrand::AppManagers {
class MConfig;
class MData;
class MGame;
} // namespace Quarvin::Ostrand::AppManagers

namespace Quarvin::Ostrand::Gui {

class LevelToggle;
class SpecialButton;

class LobbyScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(LobbyScreen, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<LobbyScreen>& type);

    LobbyScreen() = default;

    // The strip for a 0-based level index (0 or more).
    void ShowLevel(int level);

protected:
    Engine::Task<> Init() override;

private:
    void BindStart();

    Engine::Ref<SpecialButton> playBtn;
    std::vector<Engine::Ref<LevelToggle>> levelToggles;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<AppManagers::MConfig> _config;
};

} // namespace Quarvin::Ostrand::Gui

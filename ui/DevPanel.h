#pragma once
// The developers' panel: one level back or forward (each starts a fresh round at that level and
// closes the panel), 500 more money, a wipe of the whole saved store followed by quitting, and a
// button that steps through the graphics quality levels (Ultra wraps to Low) with the name of the
// level in force beside it. Nothing in the game opens it; it binds afresh on every showing.
// The level never goes below index 0 nor past MData::MaxLevelIndex, and money never below 0.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/grid/Fwd.h"
#include "gui/GuiController.h"

#include <memory>

namespace Quarvin::GameGraphics {
class CQM;
}

namespace Quarvin::Ostrand::Gui {

class DevPanel final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(DevPanel, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<DevPanel>& type);

    DevPanel() = default;

protected:
    Engine::Task<> Init() override;

private:
    // Stores the level and starts a fresh round at it, whatever the round in play did.
    void PlayLevel(int level);
    void AddMoney();
    // Wipes every saved key, makes sure the wipe is on disk, then quits the game.
    void ResetAndQuit();
    void NextQuality();
    void ShowQuality();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> previousLevelButton;
    Engine::Ref<Engine::Button> nextLevelButton;
    Engine::Ref<Engine::Button> addMoneyButton;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::Button> qualityButton;
    Engine::Ref<Engine::Text> qualityText;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<AppManagers::MData> _data;
    std::shared_ptr<GameGraphics::CQM> _qm;
    int _showings = 0; // a showing that ended while Init waited binds nothing
};

} // namespace Quarvin::Ostrand::Gui

#pragma once
// The merge-phase screen, shown at the start of every round. It is a plain screen until the game
// screen itself is built: the round is driven through the round flow's commands.
#include "gui/GuiController.h"

namespace Quarvin::Ostrand::Gui {

class GameScreen : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(GameScreen, Quarvin::Gui::GuiController)
public:
    GameScreen() = default;
};

} // namespace Quarvin::Ostrand::Gui

#pragma once
// The screen shown when a round is over. It is a plain screen until the end screen itself is built:
// the next round is opened through the round flow.
#include "gui/GuiController.h"

namespace Quarvin::Ostrand::Gui {

class GameEndScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(GameEndScreen, Quarvin::Gui::GuiController)
public:
    GameEndScreen() = default;
};

} // namespace Quarvin::Ostrand::Gui

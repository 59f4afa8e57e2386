#pragma once
// The developers' cheat screen: nothing opens it, and the round flow leaves it open when it closes
// the others.
#include "gui/GuiController.h"

namespace Quarvin::Ostrand::Gui {

class CheatsScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(CheatsScreen, Quarvin::Gui::GuiController)
public:
    CheatsScreen() = default;
};

} // namespace Quarvin::Ostrand::Gui

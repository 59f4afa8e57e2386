#pragma once
// The persistent strip at the top of the interface, opened once at start-up and kept through every
// round. It is a plain panel until the top panel itself is built.
#include "gui/GuiController.h"

namespace Quarvin::Ostrand {

class TopPanel final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(TopPanel, Quarvin::Gui::GuiController)
public:
    TopPanel() = default;
};

} // namespace Quarvin::Ostrand

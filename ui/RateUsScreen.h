#pragma once
// The rate-us dialog. It is a plain dialog until the rate-us screen itself is built.
#include "gui/GuiController.h"

namespace Quarvin::Ostrand::Gui {

class RateUsScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(RateUsScreen, Quarvin::Gui::GuiController)
public:
    RateUsScreen() = default;
};

} // namespace Quarvin::Ostrand::Gui

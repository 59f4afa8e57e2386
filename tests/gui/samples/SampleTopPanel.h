#pragma once
// The sample's persistent strip along the top, above every screen.
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleTopPanel final : public GuiController {
    ENGINE_TYPE(SampleTopPanel, GuiController)
public:
    SampleTopPanel() = default;
};

} // namespace Quarvin::Gui::Samples

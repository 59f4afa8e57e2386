#pragma once
// The sample's dialog: closed by a tap on the backdrop or by the back key.
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleDialog final : public GuiController {
    ENGINE_TYPE(SampleDialog, GuiController)
public:
    SampleDialog() = default;
};

} // namespace Quarvin::Gui::Samples

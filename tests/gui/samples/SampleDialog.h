#pragma once
// The sample's dialog: its window grows in (the PopupTweener kind); a tap on the backdrop or the
// back key closes it.
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleDialog final : public GuiController {
    ENGINE_TYPE(SampleDialog, GuiController)
public:
    SampleDialog() = default;
};

} // namespace Quarvin::Gui::Samples

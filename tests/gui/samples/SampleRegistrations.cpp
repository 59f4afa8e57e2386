// The sample classes without a source of their own.
#include "SampleDialog.h"
#include "SampleTopPanel.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleDialog);
ENGINE_REGISTER(Quarvin::Gui::Samples::SampleTopPanel);

#pragma once
// The sample's first screen: its button opens the shop screen in its place.
#include "SampleScreen.h"

namespace Quarvin::Gui::Samples {

class SampleHomeScreen final : public SampleScreen {
    ENGINE_TYPE(SampleHomeScreen, SampleScreen)
public:
    SampleHomeScreen() = default;

protected:
    void Next() override;
};

} // namespace Quarvin::Gui::Samples

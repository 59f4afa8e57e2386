#pragma once
// The sample's second screen: its button opens the sample dialog over it.
#include "SampleScreen.h"

namespace Quarvin::Gui::Samples {

class SampleShopScreen final : public SampleScreen {
    ENGINE_TYPE(SampleShopScreen, SampleScreen)
public:
    SampleShopScreen() = default;

protected:
    void Next() override;
};

} // namespace Quarvin::Gui::Samples

#pragma once
// The sample's first screen: its shop button opens the shop screen in its place.
#include "engine/ui/Button.h"
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleHomeScreen final : public GuiController {
    ENGINE_TYPE(SampleHomeScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleHomeScreen>& type);
    SampleHomeScreen() = default;

protected:
    Engine::Task<> Init() override;

private:
    Engine::Ref<Engine::Button> _shopButton;
};

} // namespace Quarvin::Gui::Samples

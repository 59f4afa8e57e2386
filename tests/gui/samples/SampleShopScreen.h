#pragma once
// The sample's second screen: its info button opens the sample dialog over it.
#include "engine/ui/Button.h"
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleShopScreen final : public GuiController {
    ENGINE_TYPE(SampleShopScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleShopScreen>& type);
    SampleShopScreen() = default;

protected:
    Engine::Task<> Init() override;

private:
    Engine::Ref<Engine::Button> _infoButton;
};

} // namespace Quarvin::Gui::Samples

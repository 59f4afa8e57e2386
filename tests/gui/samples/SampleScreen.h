#pragma once
// A sample screen with one button, bound each time the screen is shown: its click runs Next.
#include "engine/ui/Button.h"
#include "gui/GuiController.h"

namespace Quarvin::Gui::Samples {

class SampleScreen : public GuiController {
    ENGINE_TYPE(SampleScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleScreen>& type);

protected:
    SampleScreen() = default;
    Engine::Task<> Init() override;
    virtual void Next() = 0;

private:
    Engine::Ref<Engine::Button> _button;
};

} // namespace Quarvin::Gui::Samples

/*
 * Binds the button's click to the virtual Next after the base Init, so each derived screen only
 * decides where its button leads.
 */
#include "SampleScreen.h"

#include "engine/assets/Serialization.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleScreen);
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Button>);

namespace Quarvin::Gui::Samples {

void SampleScreen::Describe(Engine::TypeBuilder<SampleScreen>& type) {
    type.Field("_button", &SampleScreen::_button);
}

Engine::Task<> SampleScreen::Init() {
    co_await GuiController::Init();
    ButtonBindings().Add(_button->onClick.Subscribe([this] { Next(); }));
}

} // namespace Quarvin::Gui::Samples

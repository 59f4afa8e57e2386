/*
 * Once the base Init has finished, subscribes the button's click to showing SampleShopScreen in
 * Screen mode.
 */
#include "SampleHomeScreen.h"

#include "SampleShopScreen.h"
#include "engine/assets/Serialization.h"
#include "gui/MGui.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleHomeScreen);
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Button>);

namespace Quarvin::Gui::Samples {

void SampleHomeScreen::Describe(Engine::TypeBuilder<SampleHomeScreen>& type) {
    type.Field("_shopButton", &SampleHomeScreen::_shopButton);
}

Engine::Task<> SampleHomeScreen::Init() {
    co_await GuiController::Init();
    // _shopButton is dereferenced without a null check, so the content has to assign it.
    ButtonBindings().Add(
        _shopButton->onClick.Subscribe([this] { MGui->Show<SampleShopScreen>(DisplayMode::Screen); }));
}

} // namespace Quarvin::Gui::Samples

/*
 * After the base Init, subscribes the info button's click to showing SampleDialog in
 * DialogAddFront mode.
 */
#include "SampleShopScreen.h"

#include "SampleDialog.h"
#include "gui/MGui.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleShopScreen);

namespace Quarvin::Gui::Samples {

void SampleShopScreen::Describe(Engine::TypeBuilder<SampleShopScreen>& type) {
    type.Field("_infoButton", &SampleShopScreen::_infoButton);
}

Engine::Task<> SampleShopScreen::Init() {
    co_await GuiController::Init();
    // The lambda runs at each click, so nothing is shown during Init itself.
    ButtonBindings().Add(
        _infoButton->onClick.Subscribe([this] { MGui->Show<SampleDialog>(DisplayMode::DialogAddFront); }));
}

} // namespace Quarvin::Gui::Samples

// Where each sample screen's button leads.
#include "SampleDialog.h"
#include "SampleHomeScreen.h"
#include "SampleShopScreen.h"
#include "SampleTopPanel.h"
#include "gui/MGui.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleHomeScreen);
ENGINE_REGISTER(Quarvin::Gui::Samples::SampleShopScreen);
ENGINE_REGISTER(Quarvin::Gui::Samples::SampleDialog);
ENGINE_REGISTER(Quarvin::Gui::Samples::SampleTopPanel);

namespace Quarvin::Gui::Samples {

// Runs on the click that SampleScreen::Init binds; Screen mode puts the shop in the home screen's
// place.
void SampleHomeScreen::Next() {
    MGui->Show<SampleShopScreen>(DisplayMode::Screen);
}

// DialogAddFront, unlike Screen above, opens the dialog over the shop.
void SampleShopScreen::Next() {
    MGui->Show<SampleDialog>(DisplayMode::DialogAddFront);
}

} // namespace Quarvin::Gui::Samples

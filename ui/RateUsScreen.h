#pragma once
// The rate-us dialog, shown over the screen it hides. Its rate button counts the press in the
// saved data, opens the game's page in the app store (the store's address and the package name
// are project settings) and closes the dialog; its back button, the back key and the backdrop
// only close it. While it fades out the stack keeps its buttons from taking taps.
#include "engine/ui/Button.h"
#include "gui/GuiController.h"

namespace Quarvin::Ostrand::AppManagers {
class MData;
}

namespace Quarvin::Ostrand::Gui {

class RateUsScreen final : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(RateUsScreen, Quarvin::Gui::GuiController)
public:
    static void Describe(Engine::TypeBuilder<RateUsScreen>& type);

    RateUsScreen() = default;

protected:
    Engine::Task<> Init() override;

private:
    void Rate();

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> rateUsButton;
    Engine::Ref<AppManagers::MData> _data;
};

} // namespace Quarvin::Ostrand::Gui

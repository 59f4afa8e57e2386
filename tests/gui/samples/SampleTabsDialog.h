#pragma once
// The periphery sample's tabbed dialog: three tabs whose callbacks (bound by name in content)
// show their page; the third tab is disabled each time the dialog is shown.
#include "engine/core/GameObject.h"
#include "gui/Controllers/Elements/DialogTab.h"
#include "gui/DialogTabsManager.h"
#include "gui/GuiController.h"

#include <vector>

namespace Quarvin::Gui::Samples {

class SampleTabsDialog final : public GuiController {
    ENGINE_TYPE(SampleTabsDialog, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleTabsDialog>& type);

    SampleTabsDialog() = default;

protected:
    Engine::Task<> Init() override;

private:
    void ShowPage(std::size_t page);
    void ShowShop() { ShowPage(0); }
    void ShowBag() { ShowPage(1); }
    void ShowMap() { ShowPage(2); }

    Engine::Ref<DialogTabsManager> _tabs;
    Engine::Ref<Controllers::Elements::DialogTab> _lockedTab;
    std::vector<Engine::Ref<Engine::GameObject>> _pages;
};

} // namespace Quarvin::Gui::Samples

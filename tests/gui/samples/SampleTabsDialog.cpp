/*
 * Sets up the tabs at each Init and shows one page at a time; the tabs' callbacks reach ShowPage
 * through the three methods that Describe registers by name.
 */
#include "SampleTabsDialog.h"

#include "engine/assets/Serialization.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleTabsDialog);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Gui::DialogTabsManager>,
                    std::vector<Engine::Ref<Engine::GameObject>>);

namespace Quarvin::Gui::Samples {

void SampleTabsDialog::Describe(Engine::TypeBuilder<SampleTabsDialog>& type) {
    type.Field("_tabs", &SampleTabsDialog::_tabs)
        .Field("_lockedTab", &SampleTabsDialog::_lockedTab)
        .Field("_pages", &SampleTabsDialog::_pages)
        .Method("ShowShop", &SampleTabsDialog::ShowShop)
        .Method("ShowBag", &SampleTabsDialog::ShowBag)
        .Method("ShowMap", &SampleTabsDialog::ShowMap);
}

Engine::Task<> SampleTabsDialog::Init() {
    co_await GuiController::Init();
    // An earlier Init left this tab disabled, so it is enabled while _tabs->Init runs and disabled
    // again after it.
    if (_lockedTab) _lockedTab->Enabled(true);
    _tabs->Init();
    if (_lockedTab) _lockedTab->Enabled(false);
}

// Page 2 switches 0 and 1 off and 2 on; an index past the end hides them all.
void SampleTabsDialog::ShowPage(std::size_t page) {
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i]) _pages[i]->SetActive(i == page);
}

} // namespace Quarvin::Gui::Samples

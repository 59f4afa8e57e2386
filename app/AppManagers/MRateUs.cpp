/*
 * Answers two requests: RateUs opens the dialog unconditionally, while RateUsCheck goes through
 * CheckForRateUs first. Both end in OnRateUs.
 */
#include "app/AppManagers/MRateUs.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/Configs/CoreConfig.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"
#include "ui/RateUsScreen.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MRateUs);

namespace Quarvin::Ostrand::AppManagers {

using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MRateUs::ManagerInitialization() {
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _guiManager = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    // A start-up after a disable subscribes again: the earlier subscriptions go first.
    _lifetimeDisposables.Clear();
    _lifetimeDisposables.Add(RateUs.Subscribe([this] { OnRateUs(); }));
    _lifetimeDisposables.Add(RateUsCheck.Subscribe([this] { CheckForRateUs(); }));
}

void MRateUs::OnRateUs() {
    _guiManager->GuiManager.Value()->Show<Quarvin::Ostrand::Gui::RateUsScreen>(
        Quarvin::Gui::DisplayMode::DialogHideScreen);
}

void MRateUs::CheckForRateUs() {
    const int level = _data->Level.Value();
    if (level <= 0) return;
    const int frequency = _config->Core()->rateUsFrequency;
    // Also keeps the remainder below from dividing by zero.
    if (frequency < 1) return;
    // With a frequency of 5, indexes 5 and 10 open the dialog and 7 does not. Level, frequency and
    // the rated mark are read at each check, so a change counts from the next request on.
    if (level % frequency == 0 && _data->RateUsClicked.Value() <= 0) OnRateUs();
}

} // namespace Quarvin::Ostrand::AppManagers

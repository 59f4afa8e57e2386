#pragma once
// Opens the rate-us dialog (RateUsScreen, shown as a dialog that hides the screen): at once on
// RateUs, or on RateUsCheck every rateUsFrequency-th level index (never index 0) until the player
// has rated. A frequency below 1 never opens it. Its subscriptions are made afresh at every
// start-up, so a manager that was disabled and enabled again opens one dialog per request.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/common/Manager.h"

namespace Quarvin::Gui {
class MGui;
}

namespace Quarvin::Ostrand::AppManagers {

class MConfig;
class MData;

class MRateUs final : public Selvane::Common::ManagersCore::Manager<MRateUs> {
    ENGINE_TYPE(MRateUs, Selvane::Common::ManagersCore::Manager<MRateUs>)
public:
    MRateUs() = default;

    Engine::ReactiveCommand<> RateUs;
    Engine::ReactiveCommand<> RateUsCheck;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void OnRateUs();
    void CheckForRateUs();

    Engine::Ref<MData> _data;
    Engine::Ref<MConfig> _config;
    Engine::Ref<Quarvin::Gui::MGui> _guiManager;
    Engine::CompositeDisposable _lifetimeDisposables;
};

} // namespace Quarvin::Ostrand::AppManagers

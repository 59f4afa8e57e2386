#pragma once
// Answers offline-bonus requests made through COfflineBonusX (in Modules::All while enabled):
// bonus = floor(max(min(absence x rate, cap when limited), 0)) for an absence longer than the
// configuration's minimum, else 0. The absence is the device clock's time since the last play,
// kept within [0, maxWaitDays days]; a last play of 0 or less, or one later than the clock (a
// restart since), is no absence. Without a configuration it logs one error and answers nothing.
#include "app/Modules/OfflineBonus/COfflineBonusX.h"
#include "app/Modules/OfflineBonus/OfflineBonusConfig.h"
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"

#include <memory>

namespace Selvane::Common::Modules::OfflineBonus {

class OfflineBonusX final : public Engine::Behaviour {
    ENGINE_TYPE(OfflineBonusX, Engine::Behaviour)
public:
    static constexpr float HoursInDay = 24.0f;
    static constexpr float SecondsInHour = 3600.0f;

    OfflineBonusX() = default;
    static void Describe(Engine::TypeBuilder<OfflineBonusX>& type) {
        type.Field("_config", &OfflineBonusX::_config);
    }

    // The counted absence since `lastPlayTime`, in seconds.
    float GetPassedSeconds(float lastPlayTime) const;
    void GenerateOfflineBonus(const COfflineBonusX::Request& request) const;
    void GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const;

protected:
    void OnEnable() override;
    void OnDisable() override { _lifetimeDisposables.Clear(); }

private:
    Engine::Ref<OfflineBonusConfig> _config;
    std::shared_ptr<COfflineBonusX> _contract;
    // The two subscriptions and the registration, while enabled.
    Engine::CompositeDisposable _lifetimeDisposables;
};

} // namespace Selvane::Common::Modules::OfflineBonus

/*
 * Waits for COfflineBonusX, then sends it a request with fixed numbers and logs what the callback
 * receives.
 */
#include "app/Modules/OfflineBonus/OfflineBonusExample.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/common/Modules.h"

ENGINE_REGISTER(Selvane::Common::Modules::OfflineBonus::OfflineBonusExample);

namespace Selvane::Common::Modules::OfflineBonus {

void OfflineBonusExample::OnEnable() {
    // The contract may be registered later than this component is enabled, so GenerateBonus has to
    // cope with a null _offlineBonus.
    _waiting = Modules::All.ResolveAsync<COfflineBonusX>().Subscribe(
        [this](const std::shared_ptr<COfflineBonusX>& contract) { _offlineBonus = contract; });
}

void OfflineBonusExample::OnApplicationPause(bool pause) {
    if (!pause) GenerateBonus();
}

void OfflineBonusExample::GenerateBonus() {
    if (!_offlineBonus) {
        Engine::Debug::LogWarning("GenerateBonus controller not initialized.");
        return;
    }
    // With the configuration's default values and a device up for longer than 10000 s, 10000 x
    // 3.275 gives 32750.
    _offlineBonus->GenerateBonus.Execute(
        {_offlineBonus->GetCurrentTime() - 10000, 3.275f, [this](float bonus) { OnGeneratedBonus(bonus); }});
}

void OfflineBonusExample::OnGeneratedBonus(float bonus) {
    Engine::Debug::Log(Engine::Format("GENERATED BONUS: {0}", bonus));
}

} // namespace Selvane::Common::Modules::OfflineBonus

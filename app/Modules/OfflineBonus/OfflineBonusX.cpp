/*
 * Turns a last-play time and a rate into a bonus, once in float and once in double. Both request
 * handlers share GetPassedSeconds for the absence and then apply the minimum, the optional cap and
 * the rounding in the same order. They are reached through the contract's commands, which OnEnable
 * subscribes only when a configuration exists, so the calculations use _config and _contract
 * unchecked.
 */
#include "app/Modules/OfflineBonus/OfflineBonusX.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/services/BootClock.h"
#include "framework/common/ContractExtension.h"
#include "framework/common/Modules.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(Selvane::Common::Modules::OfflineBonus::OfflineBonusX);
ENGINE_REGISTER(Selvane::Common::Modules::OfflineBonus::OfflineBonusConfig);
ENGINE_SERIALIZABLE(Engine::Ref<Selvane::Common::Modules::OfflineBonus::OfflineBonusConfig>);

namespace Selvane::Common::Modules::OfflineBonus {

float COfflineBonusX::GetCurrentTime() const {
    const float milliseconds = static_cast<float>(Engine::BootTime::ElapsedRealtimeMs());
    // For example 2500 ms gives 2 and 3500 ms gives 4.
    return static_cast<float>(Engine::Numbers::RoundHalfToEven(milliseconds / 1000.0f));
}

void OfflineBonusX::OnEnable() {
    if (!_config) {
        Engine::Debug::LogError("[OfflineBonusX]: OfflineBonusConfig is not stated");
        return;
    }
    _contract = Extensions::ContractExtension::Get<COfflineBonusX>(*this, "");
    _lifetimeDisposables.Add(_contract->GenerateBonus.Subscribe(
        [this](const COfflineBonusX::Request& request) { GenerateOfflineBonus(request); }));
    _lifetimeDisposables.Add(_contract->GenerateBonusDouble.Subscribe(
        [this](const COfflineBonusX::RequestDouble& request) { GenerateOfflineBonusDouble(request); }));
    // Registered last, when both commands already have their subscriber.
    _lifetimeDisposables.Add(Modules::All.Register(_contract));
}

float OfflineBonusX::GetPassedSeconds(float lastPlayTime) const {
    // Written as a negation so that NaN also counts as no absence.
    if (!(lastPlayTime > 0)) return 0;
    // With the default of 3 days this is 3 x 24 x 3600 = 259200 s. maxWaitDays must not be
    // negative, since std::clamp needs its upper bound at or above the lower one.
    const float longest = _config->maxWaitDays * HoursInDay * SecondsInHour;
    return std::clamp(_contract->GetCurrentTime() - lastPlayTime, 0.0f, longest);
}

void OfflineBonusX::GenerateOfflineBonus(const COfflineBonusX::Request& request) const {
    const auto& [lastPlayTime, perSecond, callback] = request;
    const float passed = GetPassedSeconds(lastPlayTime);
    float bonus = 0;
    // The comparison is strict: at the default minimum exactly 300 s earns nothing, while 301 s at
    // 2.5 a second gives 752.5, floored to 752, or 500 with a cap of 500.
    if (passed > _config->secondsForGenerateBonus) {
        float amount = passed * perSecond;
        if (_config->limitMaxBonusAmount) amount = std::min(amount, _config->maxBonusAmount);
        bonus = std::floor(std::max(amount, 0.0f));
    }
    // Called for a bonus of 0 too, so the asker always gets an answer; an empty std::function
    // would throw if called.
    if (callback) callback(bonus);
}

void OfflineBonusX::GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const {
    const auto& [lastPlayTime, perSecond, callback] = request;
    const float passed = GetPassedSeconds(lastPlayTime);
    double bonus = 0;
    if (passed > _config->secondsForGenerateBonus) {
        // Widened before multiplying, so a large product keeps digits that float would round away.
        double amount = perSecond * static_cast<double>(passed);
        if (_config->limitMaxBonusAmount)
            amount = std::min(amount, static_cast<double>(_config->maxBonusAmount));
        bonus = std::floor(std::max(amount, 0.0));
    }
    if (callback) callback(bonus);
}

} // namespace Selvane::Common::Modules::OfflineBonus

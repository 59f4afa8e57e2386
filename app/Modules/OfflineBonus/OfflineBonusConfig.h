#pragma once
// How the time away is rewarded: only an absence longer than secondsForGenerateBonus earns
// anything, the absence counts up to maxWaitDays days, and with limitMaxBonusAmount the bonus is
// at most maxBonusAmount.
#include "engine/assets/ScriptableObject.h"

namespace Selvane::Common::Modules::OfflineBonus {

class OfflineBonusConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(OfflineBonusConfig, Engine::ScriptableObject)
public:
    OfflineBonusConfig() = default;
    static void Describe(Engine::TypeBuilder<OfflineBonusConfig>& type) {
        type.Field("maxWaitDays", &OfflineBonusConfig::maxWaitDays)
            .Field("limitMaxBonusAmount", &OfflineBonusConfig::limitMaxBonusAmount)
            .Field("maxBonusAmount", &OfflineBonusConfig::maxBonusAmount)
            .Field("secondsForGenerateBonus", &OfflineBonusConfig::secondsForGenerateBonus);
    }

    float maxWaitDays = 3;
    bool limitMaxBonusAmount = false;
    float maxBonusAmount = 0;
    float secondsForGenerateBonus = 300;
};

} // namespace Selvane::Common::Modules::OfflineBonus

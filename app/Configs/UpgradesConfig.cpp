/*
 * Registers the upgrade tuning asset and ties its members to their content names, so the getters
 * in the header compute from the loaded values.
 */
#include "app/Configs/UpgradesConfig.h"

ENGINE_REGISTER(Quarvin::Ostrand::UpgradesConfig);

namespace Quarvin::Ostrand {

void UpgradesConfig::Describe(Engine::TypeBuilder<UpgradesConfig>& type) {
    // Each string matches its member's spelling, down to the capital T of TutorScaleTime. The
    // header's initialisers are the starting values: a damage base of 100 and a delta of 5 give
    // 115 for id 3.
    type.Field("damagePercentBase", &UpgradesConfig::damagePercentBase)
        .Field("damagePercentDelta", &UpgradesConfig::damagePercentDelta)
        .Field("damagePrices", &UpgradesConfig::damagePrices)
        .Field("reloadPercentBase", &UpgradesConfig::reloadPercentBase)
        .Field("reloadPercentDelta", &UpgradesConfig::reloadPercentDelta)
        .Field("reloadPrices", &UpgradesConfig::reloadPrices)
        .Field("rewardPercentBase", &UpgradesConfig::rewardPercentBase)
        .Field("rewardPercentDelta", &UpgradesConfig::rewardPercentDelta)
        .Field("rewardPrices", &UpgradesConfig::rewardPrices)
        .Field("towerLevelBase", &UpgradesConfig::towerLevelBase)
        .Field("towerLevelDelta", &UpgradesConfig::towerLevelDelta)
        .Field("towerUpgradeLevels", &UpgradesConfig::towerUpgradeLevels)
        .Field("adRewardMultiplier", &UpgradesConfig::adRewardMultiplier)
        .Field("finalReward", &UpgradesConfig::finalReward)
        .Field("TutorScaleTime", &UpgradesConfig::TutorScaleTime);
}

} // namespace Quarvin::Ostrand

#pragma once
// Upgrade tuning; the game reads only the tower pair: a new tank's level is
// towerLevelBase + MData::TowerLevel x towerLevelDelta.
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class UpgradesConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(UpgradesConfig, Engine::ScriptableObject)
public:
    UpgradesConfig() = default;
    static void Describe(Engine::TypeBuilder<UpgradesConfig>& type);

    // base + id x delta of each pair.
    int GetDamagePower(int id) const { return damagePercentBase + id * damagePercentDelta; }
    int GetReloadPower(int id) const { return reloadPercentBase + id * reloadPercentDelta; }
    int GetRewardPower(int id) const { return rewardPercentBase + id * rewardPercentDelta; }
    int GetTowerPower(int id) const { return towerLevelBase + id * towerLevelDelta; }

    int damagePercentBase = 100;
    int damagePercentDelta = 5;
    std::vector<int> damagePrices;
    int reloadPercentBase = 100;
    int reloadPercentDelta = 5;
    std::vector<int> reloadPrices;
    int rewardPercentBase = 100;
    int rewardPercentDelta = 5;
    std::vector<int> rewardPrices;
    int towerLevelBase = 1;
    int towerLevelDelta = 1;
    std::vector<int> towerUpgradeLevels;
    int adRewardMultiplier = 5;
    int finalReward = 500;
    float TutorScaleTime = 1;
};

} // namespace Quarvin::Ostrand

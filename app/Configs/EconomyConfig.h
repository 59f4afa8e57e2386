#pragma once
// Money: the start money, the two tank prices (base + bought x step), kill money and round rewards.
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class EconomyConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(EconomyConfig, Engine::ScriptableObject)
public:
    EconomyConfig() = default;
    static void Describe(Engine::TypeBuilder<EconomyConfig>& type) {
        type.Field("startMoney", &EconomyConfig::startMoney)
            .Field("otPriceBase", &EconomyConfig::otPriceBase)
            .Field("otPriceDelta", &EconomyConfig::otPriceDelta)
            .Field("aoePriceBase", &EconomyConfig::aoePriceBase)
            .Field("aoePriceDelta", &EconomyConfig::aoePriceDelta)
            .Field("chestGoldCoeff", &EconomyConfig::chestGoldCoeff)
            .Field("killEnemyCoeff", &EconomyConfig::killEnemyCoeff)
            .Field("levelRewardCoeff", &EconomyConfig::levelRewardCoeff)
            .Field("levelRewards", &EconomyConfig::levelRewards);
    }

    int startMoney = 10; // set when a round starts on the first level
    int otPriceBase = 5;
    int otPriceDelta = 1;
    int aoePriceBase = 5;
    int aoePriceDelta = 1;
    float chestGoldCoeff = 1.5f;
    float killEnemyCoeff = 0.3f;   // kill money = the cheaper price x this, rounded down
    float levelRewardCoeff = 2.3f; // reward past the end of levelRewards = the cheaper price x this
    std::vector<int> levelRewards; // round reward by level index
};

} // namespace Quarvin::Ostrand

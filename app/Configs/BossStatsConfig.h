#pragma once
// Stats rows of the bosses, one per boss id that the levels' boss spawn places use.
#include "app/DataContainers/BossUnitStats.h"
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class BossStatsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(BossStatsConfig, Engine::ScriptableObject)
public:
    BossStatsConfig() = default;
    static void Describe(Engine::TypeBuilder<BossStatsConfig>& type) {
        type.Field("Stats", &BossStatsConfig::Stats);
    }

    std::vector<DataContainers::BossUnitStats> Stats;
};

} // namespace Quarvin::Ostrand

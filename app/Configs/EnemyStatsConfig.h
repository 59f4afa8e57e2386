#pragma once
// Stats rows of the enemy tanks: one row per kind and level that the spawn places use.
#include "app/DataContainers/UnitStats.h"
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class EnemyStatsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(EnemyStatsConfig, Engine::ScriptableObject)
public:
    EnemyStatsConfig() = default;
    static void Describe(Engine::TypeBuilder<EnemyStatsConfig>& type) {
        type.Field("Stats", &EnemyStatsConfig::Stats);
    }

    std::vector<DataContainers::UnitStats> Stats;
};

} // namespace Quarvin::Ostrand

/*
 * Holds one list of UnitStats rows, the row type that EnemyStatsConfig and PlayerStatsConfig also
 * use, and gives it to the engine under the name "Stats".
 */
#pragma once
// Stats rows of unused rows of enemy bosses.
#include "app/DataContainers/UnitStats.h"
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class EnemyBossStatsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(EnemyBossStatsConfig, Engine::ScriptableObject)
public:
    EnemyBossStatsConfig() = default;
    static void Describe(Engine::TypeBuilder<EnemyBossStatsConfig>& type) {
        type.Field("Stats", &EnemyBossStatsConfig::Stats);
    }

    std::vector<DataContainers::UnitStats> Stats;
};

} // namespace Quarvin::Ostrand

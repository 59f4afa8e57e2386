#pragma once
// Stats rows of the player's tanks: one row per kind and level.
#include "app/DataContainers/UnitStats.h"
#include "engine/assets/ScriptableObject.h"

#include <vector>

namespace Quarvin::Ostrand {

class PlayerStatsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(PlayerStatsConfig, Engine::ScriptableObject)
public:
    PlayerStatsConfig() = default;
    static void Describe(Engine::TypeBuilder<PlayerStatsConfig>& type) {
        type.Field("Stats", &PlayerStatsConfig::Stats);
    }

    std::vector<DataContainers::UnitStats> Stats;
};

} // namespace Quarvin::Ostrand

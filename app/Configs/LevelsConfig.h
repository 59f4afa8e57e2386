#pragma once
// The levels in playing order (template names under "Levels/"; list index = level index), where
// they are created, and what plays once every level has been played.
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Math.h"
#include "framework/common/Int2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarvin::Ostrand::Configs {

class LevelsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(LevelsConfig, Engine::ScriptableObject)
public:
    enum class OnAllCompletedChoose : std::int32_t {
        RandomFromAll = 0,
        LoopAll = 1,
        RandomFromInterval = 2,
        LoopInterval = 3
    };

    LevelsConfig() = default;
    static void Describe(Engine::TypeBuilder<LevelsConfig>& type) {
        type.Field("whenAllLevelsCompletedChoose", &LevelsConfig::whenAllLevelsCompletedChoose)
            .Field("interval", &LevelsConfig::interval)
            .Field("levelSpawnPosition", &LevelsConfig::levelSpawnPosition)
            .Field("Levels", &LevelsConfig::Levels);
    }

    OnAllCompletedChoose whenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
    Selvane::Common::Int2 interval; // first and last list index of the interval modes, both inclusive
    Engine::Vector3 levelSpawnPosition{0};
    std::vector<std::string> Levels;
};

static_assert(static_cast<std::int32_t>(LevelsConfig::OnAllCompletedChoose::RandomFromAll) == 0);
static_assert(static_cast<std::int32_t>(LevelsConfig::OnAllCompletedChoose::LoopAll) == 1);
static_assert(static_cast<std::int32_t>(LevelsConfig::OnAllCompletedChoose::RandomFromInterval) == 2);
static_assert(static_cast<std::int32_t>(LevelsConfig::OnAllCompletedChoose::LoopInterval) == 3);

} // namespace Quarvin::Ostrand::Configs

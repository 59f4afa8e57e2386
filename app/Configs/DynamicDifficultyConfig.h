#pragma once
// The enemy hit-point multiplier from the player's record: from level number DynDifStartLevel on,
// x = WinStreakHealthMultiplier x wins - LooseStreakHealthMultiplier x losses, and below 1 the
// multiplier is LooseEnemyHpMultiplier. All 0 in a fresh asset, which would give enemies no hit
// points: the shipped asset sets them.
#include "engine/assets/ScriptableObject.h"
#include "engine/rx/ReactiveProperty.h"

namespace Quarvin::Ostrand::Configs {

class DynamicDifficultyConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(DynamicDifficultyConfig, Engine::ScriptableObject)
public:
    DynamicDifficultyConfig() = default;
    static void Describe(Engine::TypeBuilder<DynamicDifficultyConfig>& type) {
        type.Field("DynDifStartLevel", &DynamicDifficultyConfig::DynDifStartLevel)
            .Field("WinStreakHealthMultiplier", &DynamicDifficultyConfig::WinStreakHealthMultiplier)
            .Field("LooseStreakHealthMultiplier", &DynamicDifficultyConfig::LooseStreakHealthMultiplier)
            .Field("LooseEnemyHpMultiplier", &DynamicDifficultyConfig::LooseEnemyHpMultiplier);
    }

    Engine::ReactiveProperty<int> DynDifStartLevel{0}; // a level number: index + 1
    Engine::ReactiveProperty<float> WinStreakHealthMultiplier{0.0f};
    Engine::ReactiveProperty<float> LooseStreakHealthMultiplier{0.0f};
    Engine::ReactiveProperty<float> LooseEnemyHpMultiplier{0.0f};
};

} // namespace Quarvin::Ostrand::Configs

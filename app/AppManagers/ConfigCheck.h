#pragma once
// The cross-references of the configuration that no single asset can check: one stats row per
// kind and level that a tank template exists for, one material per level, curves positive over
// every level index, a start cell and new tanks of a level that has a template, enemy and boss
// rows for every spawn place of every level, every referenced template present, and tuning
// values that would break a round (a dynamic difficulty that leaves enemies without hit points,
// prices of 0). Each problem is one line naming the asset, the field and what is wrong. The game
// logs them at start-up; the content test requires none.
#include "app/Configs/Fwd.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvin::Ostrand::AppManagers {

class MConfig;

class ConfigCheck {
public:
    // The assets to check; a null one is reported as missing.
    struct Assets {
        const Configs::CoreConfig* core = nullptr;
        const EconomyConfig* economy = nullptr;
        const Configs::LevelsConfig* levels = nullptr;
        const UpgradesConfig* upgrades = nullptr;
        const ItemVisualConfig* itemVisual = nullptr;
        const PlayerStatsConfig* playerStats = nullptr;
        const EnemyStatsConfig* enemyStats = nullptr;
        const BossStatsConfig* bossStats = nullptr;
        const Configs::DynamicDifficultyConfig* dynamicDifficulty = nullptr;
        const UiBuyBtnConfig* uiBuyBtn = nullptr;
        const TankMaterialsConfig* tankMaterials = nullptr;
        const Configs::PrefabConfig* prefab = nullptr;
        const Configs::FXConfig* fx = nullptr;
    };
    // The level template of a name in the levels list, or null.
    using LevelLookup = std::function<const Engine::GameObject*(const std::string& name)>;

    static Assets Of(const MConfig& config);
    // The problems of the assets; levels are only looked for (a file under "Levels/"), so that the
    // check stays cheap enough for every start-up.
    static std::vector<std::string> Problems(const Assets& assets);
    // The same, with the enemy spawn places of every level template checked too (it loads them).
    static std::vector<std::string> ProblemsWithLevels(const Assets& assets);
    // The same, with the level templates from `levelTemplate`.
    static std::vector<std::string> Problems(const Assets& assets, const LevelLookup& levelTemplate);
};

} // namespace Quarvin::Ostrand::AppManagers

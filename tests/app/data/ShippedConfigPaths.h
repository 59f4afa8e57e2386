/*
 * Builds the JSON object that gives each configuration field of an MConfig its resource path,
 * relative to the resources root and without the .json ending.
 */
#pragma once
// The fields of the game scene's MConfig: every asset under Configs/ by its class name.
#include "engine/assets/Serialization.h"

namespace TestSupport {

// Returns a new object on each call, so a test can blank single fields without affecting others.
// The keys must match MConfig's field names exactly.
inline Engine::Json ShippedConfigPaths() {
    return {{"_coreConfig", "Configs/CoreConfig"},
            {"_economyConfig", "Configs/EconomyConfig"},
            {"_levelsConfig", "Configs/LevelsConfig"},
            {"_upgradesConfig", "Configs/UpgradesConfig"},
            {"_itemVisualConfig", "Configs/ItemVisualConfig"},
            {"playerStatsConfig", "Configs/PlayerStatsConfig"},
            {"enemyStatsConfig", "Configs/EnemyStatsConfig"},
            {"enemyBossStatsConfig", "Configs/EnemyBossStatsConfig"},
            {"bossStatsConfig", "Configs/BossStatsConfig"},
            {"dynamicDifficultyConfig", "Configs/DynamicDifficultyConfig"},
            {"uiBuyBtnConfig", "Configs/UiBuyBtnConfig"},
            {"tankMaterialsConfig", "Configs/TankMaterialsConfig"},
            {"_prefabConfig", "Configs/PrefabConfig"},
            {"_fxConfig", "Configs/FXConfig"}};
}

} // namespace TestSupport

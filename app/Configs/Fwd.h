#pragma once
// Forward declarations of the configuration asset classes.
namespace Quarvin::Ostrand {
class BossStatsConfig;
class EconomyConfig;
class EnemyBossStatsConfig;
class EnemyStatsConfig;
class ItemVisualConfig;
class PlayerStatsConfig;
class TankAnimConfigFromChest;
class TankMaterialsConfig;
class UiBuyBtnConfig;
class UpgradesConfig;
namespace Configs {
class CoreConfig;
class DynamicDifficultyConfig;
class FXConfig;
class LevelsConfig;
class PrefabConfig;
class SoundsConfig;
class VibrationsConfig;
} // namespace Configs
} // namespace Quarvin::Ostrand

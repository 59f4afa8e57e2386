#pragma once
// The holder of the game's configuration assets. Each field names its asset by resource path
// ("Configs/CoreConfig"); the assets are loaded when the manager starts, so that a broken one is
// reported here, once, with its file, its JSON path and what was expected.
// Registration: the core and levels assets are required. A required asset that is not stated, or
// any stated asset that is missing or broken, logs its error, then "Couldn't initialize due to
// errors", and the manager does not register: the game does not run on half a configuration. An
// optional asset that is not stated reads as null. Once the assets are loaded, their
// cross-references are checked (ConfigCheck) and each problem is logged as an error; they do not
// stop registration. The properties return the shared asset, never a copy; it lives as long as
// the loaded resources.
#include "app/Configs/Fwd.h"
#include "framework/common/Manager.h"

#include <string>

namespace Quarvin::Ostrand::AppManagers {

class MConfig final : public Selvane::Common::ManagersCore::Manager<MConfig> {
    ENGINE_TYPE(MConfig, Selvane::Common::ManagersCore::Manager<MConfig>)
public:
    MConfig() = default;
    static void Describe(Engine::TypeBuilder<MConfig>& type);

    Configs::CoreConfig* Core() const { return _core.TryGet(); }
    EconomyConfig* Economy() const { return _economy.TryGet(); }
    Configs::LevelsConfig* Levels() const { return _levels.TryGet(); }
    UpgradesConfig* Upgrades() const { return _upgrades.TryGet(); }
    Quarvin::Ostrand::ItemVisualConfig* ItemVisualConfig() const { return _itemVisual.TryGet(); }
    PlayerStatsConfig* PlayerStats() const { return _playerStats.TryGet(); }
    EnemyStatsConfig* EnemyStats() const { return _enemyStats.TryGet(); }
    EnemyBossStatsConfig* EnemyBossStats() const { return _enemyBossStats.TryGet(); }
    Quarvin::Ostrand::BossStatsConfig* BossStatsConfig() const { return _bossStats.TryGet(); }
    Configs::DynamicDifficultyConfig* DynamicDifficultyConfig() const { return _dynamicDifficulty.TryGet(); }
    Quarvin::Ostrand::UiBuyBtnConfig* UiBuyBtnConfig() const { return _uiBuyBtn.TryGet(); }
    TankMaterialsConfig* TankMaterialsCfg() const { return _tankMaterials.TryGet(); }
    Configs::PrefabConfig* Prefab() const { return _prefab.TryGet(); }
    Configs::FXConfig* FX() const { return _fx.TryGet(); }

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    // Loads every stated asset; false when one of them is missing or broken (each is logged).
    bool LoadAssets();
    // The presence check of the two required assets; false when one is not stated.
    bool RequiredAssetsStated();

    // Resource paths, set on the scene object; empty means not stated.
    std::string _coreConfig;
    std::string _economyConfig;
    std::string _levelsConfig;
    std::string _upgradesConfig;
    std::string _itemVisualConfig;
    std::string playerStatsConfig;
    std::string enemyStatsConfig;
    std::string enemyBossStatsConfig;
    std::string bossStatsConfig;
    std::string dynamicDifficultyConfig;
    std::string uiBuyBtnConfig;
    std::string tankMaterialsConfig;
    std::string _prefabConfig;
    std::string _fxConfig;

    Engine::Ref<Configs::CoreConfig> _core;
    Engine::Ref<EconomyConfig> _economy;
    Engine::Ref<Configs::LevelsConfig> _levels;
    Engine::Ref<UpgradesConfig> _upgrades;
    Engine::Ref<Quarvin::Ostrand::ItemVisualConfig> _itemVisual;
    Engine::Ref<PlayerStatsConfig> _playerStats;
    Engine::Ref<EnemyStatsConfig> _enemyStats;
    Engine::Ref<EnemyBossStatsConfig> _enemyBossStats;
    Engine::Ref<Quarvin::Ostrand::BossStatsConfig> _bossStats;
    Engine::Ref<Configs::DynamicDifficultyConfig> _dynamicDifficulty;
    Engine::Ref<Quarvin::Ostrand::UiBuyBtnConfig> _uiBuyBtn;
    Engine::Ref<TankMaterialsConfig> _tankMaterials;
    Engine::Ref<Configs::PrefabConfig> _prefab;
    Engine::Ref<Configs::FXConfig> _fx;
};

} // namespace Quarvin::Ostrand::AppManagers

/*
 * Turns fourteen resource paths into loaded configuration assets when the manager starts. Loading
 * and the presence check both run and log before their results are combined, so one start shows
 * the errors of both. Only a start that passes both goes on to the cross-reference check, which
 * works from this object with its assets already loaded.
 */
#include "app/AppManagers/MConfig.h"

#include "app/AppManagers/ConfigCheck.h"
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/EnemyBossStatsConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/FXConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "app/Configs/UpgradesConfig.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MConfig);

namespace Quarvin::Ostrand::AppManagers {
namespace {

// The asset at `path` into `asset`; an empty path states none. False, with one error, when the
// stated asset is missing or broken.
template <class T> bool Load(const std::string& path, Engine::Ref<T>& asset) {
    // Cleared first, so that an empty path or a failed load leaves null rather than an asset from
    // an earlier call.
    asset = nullptr;
    if (path.empty()) return true;
    try {
        T* loaded = Engine::Resources::Load<T>(path);
        // A null result is reported with the path and the expected type, while an AssetError
        // brings its own text. Both end at the single return false below; exceptions of other
        // kinds pass on to the caller.
        if (loaded) {
            asset = loaded;
            return true;
        }
        Engine::Debug::LogError(path + ": expected a " + T::StaticType().fullName +
                                " config asset, found none");
    } catch (const Engine::AssetError& e) {
        Engine::Debug::LogError(e.what());
    }
    return false;
}

} // namespace

// The members described are the path strings, not the loaded references, which LoadAssets fills.
// Some names have a leading underscore and some do not; each string is spelled exactly as its
// member.
void MConfig::Describe(Engine::TypeBuilder<MConfig>& type) {
    type.Field("_coreConfig", &MConfig::_coreConfig)
        .Field("_economyConfig", &MConfig::_economyConfig)
        .Field("_levelsConfig", &MConfig::_levelsConfig)
        .Field("_upgradesConfig", &MConfig::_upgradesConfig)
        .Field("_itemVisualConfig", &MConfig::_itemVisualConfig)
        .Field("playerStatsConfig", &MConfig::playerStatsConfig)
        .Field("enemyStatsConfig", &MConfig::enemyStatsConfig)
        .Field("enemyBossStatsConfig", &MConfig::enemyBossStatsConfig)
        .Field("bossStatsConfig", &MConfig::bossStatsConfig)
        .Field("dynamicDifficultyConfig", &MConfig::dynamicDifficultyConfig)
        .Field("uiBuyBtnConfig", &MConfig::uiBuyBtnConfig)
        .Field("tankMaterialsConfig", &MConfig::tankMaterialsConfig)
        .Field("_prefabConfig", &MConfig::_prefabConfig)
        .Field("_fxConfig", &MConfig::_fxConfig);
}

Engine::Task<> MConfig::ManagerInitialization() {
    const bool loaded = LoadAssets();
    // Asked separately because Load accepts an empty path: with no levels path LoadAssets can
    // still return true, and only this check stops the start.
    const bool stated = RequiredAssetsStated();
    if (!loaded || !stated) {
        Engine::Debug::LogError("Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    for (const std::string& problem : ConfigCheck::Problems(ConfigCheck::Of(*this)))
        Engine::Debug::LogError(problem);
}

bool MConfig::LoadAssets() {
    bool ok = Load(_coreConfig, _core);
    // Load stands to the left of && so that it runs whatever came before; with ok first, one
    // failure would skip the later assets and hide their errors. Once ok is false, a later success
    // cannot turn it true again.
    ok = Load(_economyConfig, _economy) && ok;
    ok = Load(_levelsConfig, _levels) && ok;
    ok = Load(_upgradesConfig, _upgrades) && ok;
    ok = Load(_itemVisualConfig, _itemVisual) && ok;
    ok = Load(playerStatsConfig, _playerStats) && ok;
    ok = Load(enemyStatsConfig, _enemyStats) && ok;
    ok = Load(enemyBossStatsConfig, _enemyBossStats) && ok;
    ok = Load(bossStatsConfig, _bossStats) && ok;
    ok = Load(dynamicDifficultyConfig, _dynamicDifficulty) && ok;
    ok = Load(uiBuyBtnConfig, _uiBuyBtn) && ok;
    ok = Load(tankMaterialsConfig, _tankMaterials) && ok;
    ok = Load(_prefabConfig, _prefab) && ok;
    return Load(_fxConfig, _fx) && ok;
}

bool MConfig::RequiredAssetsStated() {
    bool stated = true;
    if (_coreConfig.empty()) {
        Engine::Debug::LogError("CoreConfig is not stated");
        stated = false;
    }
    if (_levelsConfig.empty()) {
        Engine::Debug::LogError("LevelsConfig is not stated");
        stated = false;
    }
    return stated;
}

} // namespace Quarvin::Ostrand::AppManagers

#pragma once
// A fresh engine run with the game's managers for the merge grid: the preferences store in a
// folder of its own, the shipped configuration (tests may change the loaded assets, which are
// reloaded for the next test), the saved data and the grid's helpers. Managers that the grid only
// awaits stand registered without running.
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/grid/MSaveLoad.h"
#include "gui/MGui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace TestSupport {

class GridTest : public ::testing::Test {
protected:
    using MConfig = Quarvin::Ostrand::AppManagers::MConfig;
    using MData = Quarvin::Ostrand::AppManagers::MData;
    using MSaveLoad = Quarvin::Ostrand::AppManagers::MSaveLoad;

    GridTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "grid-XXXXXX").string();
        dataFolder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(dataFolder);
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply();
    }
    ~GridTest() override {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        std::filesystem::remove_all(dataFolder);
    }

    // The saved data, the configuration and the saved grid, registered and ready.
    void StartManagers() {
        Dormant<Quarvin::Gui::MGui>();
        Dormant<Selvane::Common::Modules::Pool::MPool>();
        data = Spawn<MData>("MData");
        config = Spawn<MConfig>("MConfig", [](MConfig& c) {
            Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
            context.ReadFields(ConfigPaths(), &c, MConfig::StaticType());
        });
        saveLoad = Spawn<MSaveLoad>("MSaveLoad");
        ASSERT_EQ(Selvane::Common::ManagersCore::Managers::Resolve<MSaveLoad>(), saveLoad);
    }

    // A behaviour of class T on a new object, set up before its creation and enable hooks run.
    template <class T> T* Spawn(const std::string& name, const std::function<void(T&)>& setup = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        T* behaviour = go->AddComponent<T>();
        if (setup) setup(*behaviour);
        go->SetActive(true);
        return behaviour;
    }
    // A manager that is registered but never starts: what the grid awaits and does not use.
    template <class T> T* Dormant() {
        Engine::GameObject* go = Engine::GameObject::Create(Engine::ShortTypeName<T>());
        go->SetActive(false);
        T* manager = go->AddComponent<T>();
        Selvane::Common::ManagersCore::ManagersContainer::Instance()->RegisterManager<T>(manager);
        return manager;
    }

    std::string Stored() const { return Engine::PlayerPrefs::GetString("gridData"); }
    void Store(const std::string& text) const { Engine::PlayerPrefs::SetString("gridData", text); }
    int Warnings(const std::string& contains = "") const {
        return log.Count(Engine::LogType::Warning, contains);
    }
    int Failures() const { return log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception); }

    static Engine::Json ConfigPaths() {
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

    std::filesystem::path dataFolder;
    Engine::Runtime runtime;
    Engine::LogCapture log;
    MData* data = nullptr;
    MConfig* config = nullptr;
    MSaveLoad* saveLoad = nullptr;
};

} // namespace TestSupport

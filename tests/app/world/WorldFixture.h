#pragma once
// A world over content written by the test: a levels configuration and small level templates in
// a folder of their own, the saved data in another, and the managers a world needs (MData,
// MConfig, MWorld) started as the game scene starts them.
#include "app/data/ShellDataFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MWorld.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace TestSupport {

// The parts a level's root looks up, each on an object of its own under the root.
inline Engine::Json LevelTemplate(const std::string& name, bool withSurface = true) {
    Engine::Json children = Engine::Json::array(
        {{{"name", "Grid"}, {"components", {{{"class", "Quarvin.Pavrel.Components.CBattleGrid"}}}}},
         {{"name", "Battle"}, {"components", {{{"class", "Quarvin.Pavrel.Components.CBattleContainer"}}}}},
         {{"name", "Cams"}, {"components", {{{"class", "Quarvin.Pavrel.Components.CCams"}}}}},
         {{"name", "Player"}, {"components", {{{"class", "Quarvin.Pavrel.Components.CPlayer"}}}}},
         {{"name", "Path"},
          {"components", {{{"class", "Engine.SplinePath"}, {"points", {{0, 0, 0}, {0, 0, 10}}}}}}}});
    if (withSurface)
        children.push_back({{"name", "Ground"}, {"components", {{{"class", "Engine.NavMeshSurface"}}}}});
    return {{"objects",
             {{{"name", name},
               {"components", {{{"class", "Quarvin.Ostrand.DataContainers.CLevelData"}}}},
               {"children", children}}}}};
}

class WorldTest : public ShellDataTest {
protected:
    // The content folder of the test, beside the saved data's.
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-world-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    WorldTest() {
        std::filesystem::create_directories(folder / "Configs");
        std::filesystem::create_directories(folder / "Levels");
        Engine::Resources::Root(folder);
        Write("Configs/CoreConfig.json", {{"class", "Quarvin.Ostrand.Configs.CoreConfig"}});
    }
    ~WorldTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, const Engine::Json& json) {
        std::ofstream(folder / file) << json.dump(2);
    }
    // Levels "L0" ... "L<count-1>" and a configuration listing them.
    void WriteLevels(int count, const std::string& mode = "LoopAll", int x = 0, int y = 0) {
        Engine::Json names = Engine::Json::array();
        for (int i = 0; i < count; ++i) {
            names.push_back("L" + std::to_string(i));
            Write("Levels/L" + std::to_string(i) + ".json", LevelTemplate("L" + std::to_string(i)));
        }
        WriteConfig(names, mode, x, y);
    }
    void WriteConfig(const Engine::Json& names, const std::string& mode = "LoopAll", int x = 0, int y = 0) {
        Write("Configs/LevelsConfig.json", {{"class", "Quarvin.Ostrand.Configs.LevelsConfig"},
                                            {"whenAllLevelsCompletedChoose", mode},
                                            {"interval", {{"x", x}, {"y", y}}},
                                            {"levelSpawnPosition", {0, 0, 5}},
                                            {"Levels", names}});
    }

    // Starts the three managers and runs a frame, so that each has registered.
    void Start() {
        data = Spawn<Quarvin::Ostrand::AppManagers::MData>("MData");
        Spawn<Quarvin::Ostrand::AppManagers::MConfig>("MConfig", [](auto& config) {
            Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
            context.ReadFields(
                {{"_coreConfig", "Configs/CoreConfig"}, {"_levelsConfig", "Configs/LevelsConfig"}}, &config,
                config.GetType());
        });
        world = Spawn<Quarvin::Ostrand::AppManagers::MWorld>("MWorld");
        runtime.Step();
    }
    // Loads the level of `index` and runs frames until the load has ended; returns the task.
    Engine::Task<> Load(int index) {
        data->Level.Value(index);
        Engine::Task<> load = world->LoadLevel();
        runtime.RunUntil([&] { return load.IsCompleted(); }, 5);
        return load;
    }
    // The template name of the level in play ("" when none lives).
    std::string Playing() const {
        auto level = world->CurrentLevel.Value();
        if (!level) return "";
        std::string name = level->gameObject().Name();
        return name.substr(0, name.find("(Clone)"));
    }
    const std::filesystem::path folder = MakeFolder();
    Engine::Ref<Quarvin::Ostrand::AppManagers::MData> data;
    Engine::Ref<Quarvin::Ostrand::AppManagers::MWorld> world;
};

} // namespace TestSupport

#pragma once
// A fresh engine run over content that the test writes: a resources folder of its own (configs,
// scenes), the preferences store in another, the log captured. Scenes are files of objects loaded
// as the game loads its scenes.
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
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

class PeripheryTest : public ::testing::Test {
protected:
    PeripheryTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-periphery-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "content" / "Scenes");
        Engine::Resources::Root(folder / "content");
        Engine::PlayerPrefs::Open(folder / "data");
    }
    ~PeripheryTest() override {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        std::filesystem::remove_all(folder);
    }

    // Writes a content file under the resources folder ("Configs/QualityConfig.json").
    void Write(const std::string& file, const Engine::Json& json) {
        const std::filesystem::path path = folder / "content" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json.dump(2);
    }
    // Loads a scene of these objects, as the game loads its scenes.
    void LoadScene(const Engine::Json& objects) {
        Write("Scenes/Test.json", {{"objects", objects}});
        Engine::SceneManager::LoadScene("Test");
    }
    // The first component of class T on the named object of the loaded scene.
    template <class T> T* Find(const std::string& name) const {
        Engine::GameObject* go = Engine::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    std::filesystem::path folder;
    Engine::Runtime runtime;
    Engine::LogCapture log;
};

} // namespace TestSupport

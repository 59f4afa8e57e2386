#pragma once
// A fresh engine run with the log captured, the preferences store open in a folder of its own and
// the game's content as the resources folder.
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace TestSupport {

class ShellDataTest : public ::testing::Test {
protected:
    ShellDataTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-data-XXXXXX").string();
        dataFolder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(dataFolder);
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply(); // the layers the content names
    }
    ~ShellDataTest() override {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        std::filesystem::remove_all(dataFolder);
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
    std::vector<std::string> Lines(Engine::LogType type) const { return log.Messages(type); }

    std::filesystem::path dataFolder;
    Engine::Runtime runtime;
    Engine::LogCapture log;
};

} // namespace TestSupport

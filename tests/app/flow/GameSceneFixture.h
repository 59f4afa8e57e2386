#pragma once
// The game as it starts: the loader scene, then the game scene with every manager, on the manual
// clock, with its saved data in a folder of its own and its analytics and haptics recorded. The
// content is the shipped one, or a copy that a test may break first.
#include "app/AppCore/AppCore.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace TestSupport {

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-flow-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(folder / "data");
        Engine::Analytics::Install(analytics);
        Engine::Haptics::Install(haptics);
        // As the game makes it: kept across the scene loads.
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        runtime.DontDestroyOnLoad(*events);
    }
    ~GameSceneTest() override {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        Engine::Analytics::Install(nullptr);
        Engine::Haptics::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    // A copy of the shipped content that the test may change before Boot(true).
    std::filesystem::path CopyContent() {
        std::filesystem::copy(TANKMERGE_ASSETS, folder / "content", std::filesystem::copy_options::recursive);
        return folder / "content";
    }
    // Opens the loader scene and runs until the first round has started.
    void Boot(bool fromCopy = false) {
        Engine::Resources::Root(fromCopy ? folder / "content" : std::filesystem::path(TANKMERGE_ASSETS));
        Engine::ProjectSettings::Apply();
        Engine::SceneManager::LoadScene("Loading");
        ASSERT_TRUE(runtime.RunUntil([] { return Managers::Resolve<Game>() != nullptr; }, 5));
        game()->OnRoundStarted.Subscribe([this] { ++roundsStarted; });
        game()->OnPreRoundFinished.Subscribe(
            [this](bool won) { journal.push_back(won ? "pre won" : "pre lost"); });
        game()->OnRoundFinished.Subscribe(
            [this](bool won) { journal.push_back(won ? "finished won" : "finished lost"); });
        ASSERT_TRUE(RunUntilRound(1));
    }
    bool RunUntilRound(int round, double seconds = 10) {
        return runtime.RunUntil([&] { return roundsStarted >= round; }, seconds);
    }

    using Game = Quarvin::Ostrand::AppManagers::MGame;
    using Managers = Selvane::Common::ManagersCore::Managers;
    Game* game() const { return Managers::Resolve<Game>(); }
    Quarvin::Ostrand::AppManagers::MWorld* world() const {
        return Managers::Resolve<Quarvin::Ostrand::AppManagers::MWorld>();
    }
    Quarvin::Ostrand::AppManagers::MData* data() const {
        return Managers::Resolve<Quarvin::Ostrand::AppManagers::MData>();
    }
    Quarvin::Gui::IGuiManager& screens() const {
        return *Managers::Resolve<Quarvin::Gui::MGui>()->GuiManager.Value();
    }
    // The template name of the level in play ("" when none).
    std::string Playing() const {
        auto level = world()->CurrentLevel.Value();
        if (!level) return "";
        const std::string name = level->gameObject().Name();
        return name.substr(0, name.find("(Clone)"));
    }
    std::vector<Engine::AnalyticsEvent> Progressions() const {
        std::vector<Engine::AnalyticsEvent> out;
        for (const Engine::AnalyticsEvent& e : analytics->Events())
            if (e.name == "progression") out.push_back(e);
        return out;
    }

    std::filesystem::path folder;
    Engine::Runtime runtime;
    Engine::LogCapture log;
    std::shared_ptr<Engine::RecordingAnalytics> analytics = std::make_shared<Engine::RecordingAnalytics>();
    std::shared_ptr<Engine::RecordingHaptics> haptics = std::make_shared<Engine::RecordingHaptics>();
    int roundsStarted = 0;
    std::vector<std::string> journal;
};

} // namespace TestSupport

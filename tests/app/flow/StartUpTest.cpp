// Start-up from the loader scene: the loading label, the order of the first steps, levels loaded
// inside the round, a first level that cannot be loaded, and the saved data written when the game
// goes to the background.
#include "GameSceneFixture.h"

#include "app/AppCore/AppLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/TopPanel.h"

#include <fstream>
#include <sstream>

namespace {

using Quarvin::Ostrand::AppCore::AppCore;
using StartUp = TestSupport::GameSceneTest;

// A loader whose game scene is missing: the load's failure is logged and the label goes on.
TEST_F(StartUp, TheLoadingLabelCountsItsDotsEveryThreeTenthsOfASecond) {
    Engine::Resources::Root(folder);
    Engine::GameObject* go = Engine::GameObject::Create("AppLoader");
    // The object stays inactive while it is put together, so the loader first becomes active with
    // its label already in _loadingText.
    go->SetActive(false);
    go->AddComponent<Engine::CanvasGroup>();
    Engine::Text* label = Engine::GameObject::Create("Label", &go->transform())->AddComponent<Engine::Text>();
    label->text("Loading");
    auto* loader = go->AddComponent<Quarvin::Ostrand::AppCore::AppLoader>();
    *static_cast<Engine::Ref<Engine::Text>*>(loader->GetType().FindField("_loadingText")->address(loader)) =
        label;
    go->SetActive(true);
    std::vector<std::string> shown;
    // Thirteen steps of 0.1 s reach 1.3 s, just past the changes at 0.3, 0.6, 0.9 and 1.2 s. A
    // text is kept only when it differs from the last one, which leaves five entries; the fifth
    // shows that three dots are followed by one dot and not by none.
    for (int step = 0; step < 13; ++step) {
        runtime.RunFor(0.1);
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading."}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "GameProd"), 1);
}

TEST_F(StartUp, LoadsTheLevelThenReportsReadinessFadesOpensTheTopPanelAndLaunches) {
    std::vector<std::string> steps;
    // Subscribed before Boot, so that the change to true is seen when it happens. The fade
    // listeners are added inside the callback, once the managers are up, and therefore record only
    // the fades that follow readiness.
    AppCore::AppInitialized().Subscribe([&](bool initialized) {
        if (!initialized) return;
        steps.push_back("initialized on " + Playing());
        auto* gui = Managers::Resolve<Quarvin::Gui::MGui>();
        gui->FadeIn.Subscribe(
            [&](const auto& fade) { steps.push_back("fade in " + Engine::Format("{0}", fade.first)); });
        gui->FadeOut.Subscribe(
            [&](const auto& fade) { steps.push_back("fade out " + Engine::Format("{0}", fade.first)); });
    });
    Boot();
    // Added after Boot has returned, so it closes the list; its text also tells whether the top
    // panel was open by then.
    steps.push_back(screens().TryGet<Quarvin::Ostrand::TopPanel>() ? "top panel, round" : "round");
    EXPECT_EQ(steps, (std::vector<std::string>{"initialized on Level_1", "fade in 0", "fade out 0.5",
                                               "top panel, round"}));
    runtime.RunFor(1.5);
    EXPECT_FALSE(Engine::GameObject::Find("AppLoader")) << "the loader fades out and goes";
}

TEST_F(StartUp, WithLevelsLoadedInTheRoundTheFirstLoadHappensInsideTheLaunch) {
    // The switch is changed in a copy of the content, and before Boot(true), because the scene is
    // read during the boot.
    const std::filesystem::path scene = CopyContent() / "Scenes" / "GameProd.json";
    std::stringstream text;
    text << std::ifstream(scene).rdbuf();
    Engine::Json json = Engine::Json::parse(text.str());
    for (auto& object : json["objects"])
        if (object["name"] == "AppParameters") object["components"][0]["_loadLevelInMenu"] = false;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the boot reads it.
    std::ofstream(scene) << json.dump(2);
    // Playing() gives an empty string when no level is there, so the start value is something
    // else: a callback that never ran would leave "?" and fail the check.
    std::string levelAtReadiness = "?";
    AppCore::AppInitialized().Subscribe([&](bool initialized) {
        if (initialized) levelAtReadiness = Playing();
    });
    Boot(true);
    EXPECT_EQ(levelAtReadiness, "");
    EXPECT_EQ(Playing(), "Level_1");
    EXPECT_FALSE(world()->LevelLoaded.Value()) << "the launch sets it back at once";
}

TEST_F(StartUp, AFirstLevelThatCannotBeLoadedIsLoggedAndTheGameStillStarts) {
    // The file is removed, not damaged, so the error expected below is the one for a level that is
    // not there. It must be logged once, and readiness must still be reached.
    std::filesystem::remove(CopyContent() / "Levels" / "Level_1.json");
    Boot(true);
    EXPECT_TRUE(AppCore::AppInitialized().Value());
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "Levels/Level_1: no level there"), 1);
    EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::TopPanel>()) << "the player can restart from here";
}

// The sound manager without its configuration: its own lines at once, the registry's time-out
// lines after 30 s, and the game starts without sound.
TEST_F(StartUp, AManagerThatCannotStartIsReportedAndTheLoaderGoesOnAfterTheTimeOut) {
    const std::filesystem::path scene = CopyContent() / "Scenes" / "GameProd.json";
    std::stringstream text;
    text << std::ifstream(scene).rdbuf();
    Engine::Json json = Engine::Json::parse(text.str());
    // The whole field is erased from the sound manager's component, so the scene loads as usual
    // and the manager finds itself without a configuration.
    for (auto& object : json["objects"])
        if (object["name"] == "MSound") object["components"][0].erase("_soundsConfig");
    std::ofstream(scene) << json.dump(2);
    Engine::Resources::Root(folder / "content");
    Engine::ProjectSettings::Apply();
    // The loading scene is started directly here, which lets the test stop after one second and
    // look at the state in the middle of start-up.
    Engine::SceneManager::LoadScene("Loading");
    runtime.RunFor(1.0);
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    // The full list of errors is compared, so a time-out line that came too early would fail here
    // as well.
    EXPECT_EQ(errors, (std::vector<std::string>{"[SoundManager]: SoundConfig is not stated",
                                                "[SoundManager]: Couldn't initialize due to errors"}));
    EXPECT_FALSE(AppCore::AppInitialized().Value()) << "waiting for the sound manager";
    // The limit of 40 s leaves ten beyond the 30 s time-out. The clock check below then proves
    // that the wait ran its full length and was not cut short.
    ASSERT_TRUE(runtime.RunUntil([] { return AppCore::AppInitialized().Value(); }, 40));
    EXPECT_GE(runtime.clock().Now(), 30.0);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Awaiting for Quarvin.Ostrand.AppManagers.MSound Manager timed out!"),
              1);
    // The game manager may not be there yet when the first frames are tested, so the pointer is
    // checked before its value is read.
    ASSERT_TRUE(runtime.RunUntil([this] { return game() && game()->ActiveGameplay.Value(); }, 5));
}

TEST_F(StartUp, GoingToTheBackgroundWritesTheSavedDataAtOnce) {
    Boot();
    data()->Money.Value(77);
    runtime.Pause(true);
    // The file is read while the game is still paused and no frame has been run since, so the 77
    // in it can only have been written by the pause itself.
    std::stringstream file;
    file << std::ifstream(folder / "data" / Engine::PlayerPrefs::FileName).rdbuf();
    EXPECT_NE(file.str().find("77"), std::string::npos) << file.str();
    runtime.Pause(false);
}

} // namespace

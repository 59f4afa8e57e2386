#pragma once
// For the benchmarks of the running game: the game started as the player starts it (shipped
// content, manual clock) up to its first round, with its saved data in a folder of its own, which
// `saved` may fill first; the log is off, as the studio logger keeps it in play.
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Managers.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CHealth.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace BenchSupport {

class GameInPlay {
public:
    // `display`, when given, opens the screen the game draws on from its first frame.
    explicit GameInPlay(const std::string& name, const std::function<void()>& saved = nullptr,
                        const std::function<std::unique_ptr<Engine::RenderSystem>()>& display = nullptr) {
        using Selvane::Common::ManagersCore::Managers;
        if (display) renderer = display();
        folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::PlayerPrefs::Open(folder);
        if (saved) saved();
        Engine::Analytics::Install(std::make_shared<Engine::RecordingAnalytics>());
        Engine::Haptics::Install(std::make_shared<Engine::RecordingHaptics>());
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        runtime.DontDestroyOnLoad(*events);
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply();
        Engine::SceneManager::LoadScene("Loading");
        int rounds = 0;
        runtime.RunUntil([&] { return Managers::Resolve<Quarvin::Ostrand::AppManagers::MGame>() != nullptr; },
                         10);
        Managers::Resolve<Quarvin::Ostrand::AppManagers::MGame>()->OnRoundStarted.Subscribe(
            [&rounds] { ++rounds; });
        runtime.RunUntil([&] { return rounds > 0; }, 10);
        Engine::Debug::LogEnabled(false);
        level = Managers::Resolve<Quarvin::Ostrand::AppManagers::MWorld>()->CurrentLevel.Value().TryGet();
    }
    ~GameInPlay() {
        Engine::Debug::LogEnabled(true);
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        Engine::Analytics::Install(nullptr);
        Engine::Haptics::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
    GameInPlay(const GameInPlay&) = delete;
    GameInPlay& operator=(const GameInPlay&) = delete;

    std::filesystem::path folder;
    Engine::Runtime runtime;
    std::unique_ptr<Engine::RenderSystem> renderer; // while it lives, every frame is drawn
    Quarvin::Ostrand::DataContainers::CLevelData* level = nullptr;
};

// Saved data for a full grid of twelve level 4 tanks, the two kinds in turn, on the third level,
// whose first spot is the largest of the shipped levels (four enemies).
inline void FullGridOnTheThirdLevel() {
    std::string cells;
    for (int id = 0; id < 12; ++id)
        cells += (cells.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) +
                 R"(,"lvl":4,"type":)" + std::to_string(id % 2) + "}";
    Engine::PlayerPrefs::SetString("gridData",
                                   R"({"otPriceId":0,"aoePriceId":0,"cellData":[)" + cells + "]}");
    Engine::PlayerPrefs::SetInt("Level", 2);
}

// Hit points for both sides that a run cannot take. The column's maximum follows the grid's power
// whenever the power is set, so a run that sets it gives them again each frame.
inline void KeepBothSidesAlive(GameInPlay& game) {
    Quarvin::Pavrel::Components::CPlayer& column = *game.level->player;
    column.MaxHp.Value(1e9f);
    column.Hp.Value(1e9f);
    for (const auto& enemy : game.level->battleContainer->enemiesList) {
        enemy->health->MaxHp.Value(1e9f);
        enemy->health->Hp.Value(1e9f);
    }
}

// Fight pressed and the column stopped at the first spot, both sides kept alive, then 600 frames:
// every tank has found its target and fires on its cadence. False when the column did not arrive.
inline bool FightWithoutEnd(GameInPlay& game) {
    using Selvane::Common::ManagersCore::Managers;
    bool arrived = false;
    const Engine::Disposable arrival =
        game.level->player->OnSpot.Subscribe([&arrived](const auto&) { arrived = true; });
    game.runtime.RunFrames(60);
    Managers::Resolve<Quarvin::Ostrand::AppManagers::MGame>()->FightClicked.Execute();
    KeepBothSidesAlive(game);
    game.runtime.RunUntil([&] { return arrived; }, 30);
    arrival.Dispose();
    game.runtime.RunFrames(600);
    KeepBothSidesAlive(game);
    return arrived;
}

} // namespace BenchSupport

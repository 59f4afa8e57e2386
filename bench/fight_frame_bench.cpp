// The whole game drawn offscreen at 540 x 960 during its heaviest fight: level 3's first spot (four
// enemies, the largest of the shipped levels) against the nine tanks of the README's pictures, every
// tank on both sides firing. A frame is the engine's step with its drawing, the rasterisation
// waited for. Both sides get hit points they cannot lose in the run, so the fight lasts.
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Managers.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CHealth.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"
#include "tests/engine/ui/CountingAllocator.h"

#include "DrawnFrames.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Selvane::Common::ManagersCore::Managers;

// The saved grid of tools/screenshots: nine tanks of levels 1 to 4 on level 3.
constexpr const char* Grid =
    R"({"otPriceId":4,"aoePriceId":4,"cellData":[{"id":0,"lvl":2,"type":1},{"id":1,"lvl":3,"type":0},)"
    R"({"id":2,"lvl":2,"type":1},{"id":3,"lvl":2,"type":0},{"id":4,"lvl":4,"type":0},)"
    R"({"id":5,"lvl":2,"type":0},{"id":7,"lvl":3,"type":1},{"id":9,"lvl":1,"type":0},)"
    R"({"id":10,"lvl":1,"type":0}]})";

void DrawnFightFrame(benchmark::State& state) {
    Engine::Random::InitState(1);
    Engine::Runtime runtime;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    Engine::ProjectSettings::Apply();
    std::unique_ptr<Engine::RenderSystem> renderer = BenchSupport::OpenHeadless(state);
    if (!renderer) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fight-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Engine::PlayerPrefs::Open(folder);
    Engine::PlayerPrefs::SetInt("Titorial", 3);
    Engine::PlayerPrefs::SetInt("Level", 2);
    Engine::PlayerPrefs::SetString("gridData", Grid);
    Engine::Analytics::Install(std::make_shared<Engine::RecordingAnalytics>());
    Engine::Haptics::Install(std::make_shared<Engine::RecordingHaptics>());
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    runtime.DontDestroyOnLoad(*events);
    Engine::SceneManager::LoadScene("Loading");
    using Quarvin::Ostrand::AppManagers::MGame;
    runtime.RunUntil([] { return Managers::Resolve<MGame>() != nullptr; }, 10);
    int rounds = 0;
    Managers::Resolve<MGame>()->OnRoundStarted.Subscribe([&rounds] { ++rounds; });
    runtime.RunUntil([&] { return rounds > 0; }, 10);
    Engine::Debug::LogEnabled(false);

    auto* level = Managers::Resolve<Quarvin::Ostrand::AppManagers::MWorld>()->CurrentLevel.Value().TryGet();
    Quarvin::Pavrel::Components::CBattleContainer& bc = *level->battleContainer;
    Quarvin::Pavrel::Components::CPlayer& column = *level->player;
    bool arrived = false;
    column.OnSpot.Subscribe([&arrived](const auto&) { arrived = true; });
    Managers::Resolve<MGame>()->FightClicked.Execute();
    const auto endless = [&] {
        column.MaxHp.Value(1e9f);
        column.Hp.Value(1e9f);
        for (const auto& enemy : bc.enemiesList) {
            enemy->health->MaxHp.Value(1e9f);
            enemy->health->Hp.Value(1e9f);
        }
    };
    endless();
    runtime.RunUntil([&] { return arrived; }, 30);
    endless();
    runtime.RunFrames(120); // every tank has found its target and fires on its cadence
    BenchSupport::TimeFrames(state, *renderer, [&] { runtime.Step(); });
    state.counters["arrived"] = arrived ? 1 : 0;
    state.counters["players"] = bc.playersList.Count();
    state.counters["enemies"] = bc.enemiesList.Count();

    Engine::Debug::LogEnabled(true);
    Engine::PlayerPrefs::Close();
    Engine::Resources::UnloadAll();
    Engine::Analytics::Install(nullptr);
    Engine::Haptics::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(DrawnFightFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();

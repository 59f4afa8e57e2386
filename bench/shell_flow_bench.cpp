// The shell's flow: reloading a level (the previous one destroyed, the template copied and its
// records found, as between two rounds), the same from a template read from disk, and the whole
// start-up from the loader scene to the first round's start, engine work only (no drawing).
#include "app/AppCore/AppCore.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/common/Managers.h"
#include "tests/app/data/ShippedConfigPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace Quarvin::Ostrand::AppManagers;
using Selvane::Common::ManagersCore::Managers;

// A data folder of its own for the run.
struct Store {
    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-flow-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(folder);
    }
    ~Store() {
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

template <class T> T* Enabled(const std::function<void(T&)>& setup = nullptr) {
    Engine::GameObject* go = Engine::GameObject::Create(Engine::ShortTypeName<T>());
    go->SetActive(false);
    T* behaviour = go->AddComponent<T>();
    if (setup) setup(*behaviour);
    go->SetActive(true);
    return behaviour;
}

// One load of the first level, run frame by frame until it has ended.
void LoadOnce(Engine::Runtime& runtime, MWorld& world, benchmark::State& state) {
    Engine::Task<> load = world.LoadLevel();
    while (!load.IsCompleted())
        runtime.Step();
    if (load.IsFaulted()) state.SkipWithError("the level did not load");
}

void Level(benchmark::State& state, bool fromDisk) {
    Engine::Debug::LogEnabled(false);
    Engine::Runtime runtime;
    Store store;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    Engine::ProjectSettings::Apply();
    Enabled<MData>();
    MConfig* config = Enabled<MConfig>([](MConfig& c) {
        Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
        context.ReadFields(TestSupport::ShippedConfigPaths(), &c, MConfig::StaticType());
    });
    MWorld* world = Enabled<MWorld>();
    runtime.Step();
    LoadOnce(runtime, *world, state);
    for (auto _ : state) {
        if (fromDisk) {
            // Everything read again: the configuration's start-up is not timed, the level's load is.
            state.PauseTiming();
            Engine::Resources::UnloadAll();
            Engine::ProjectSettings::Apply();
            for (Engine::Behaviour* manager :
                 {static_cast<Engine::Behaviour*>(config), static_cast<Engine::Behaviour*>(world)})
                manager->gameObject().SetActive(false);
            config->gameObject().SetActive(true);
            world->gameObject().SetActive(true);
            runtime.Step();
            state.ResumeTiming();
        }
        LoadOnce(runtime, *world, state);
    }
    state.SetLabel("ms per load, its frames included");
    Engine::Debug::LogEnabled(true);
}

void BM_ReloadLevel(benchmark::State& state) {
    Level(state, false);
}
BENCHMARK(BM_ReloadLevel)->Unit(benchmark::kMillisecond);

void BM_LoadLevelFromDisk(benchmark::State& state) {
    Level(state, true);
}
BENCHMARK(BM_LoadLevelFromDisk)->Unit(benchmark::kMillisecond);

// The loader scene to the first round's start: every frame's work on the manual clock (about 40
// frames: the one-tick waits and the half-second fade wait), nothing drawn.
void BM_StartUpToTheFirstRound(benchmark::State& state) {
    Engine::Debug::LogEnabled(false);
    for (auto _ : state) {
        Engine::Runtime runtime;
        Store store;
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply();
        Engine::SceneManager::LoadScene("Loading");
        const bool started = runtime.RunUntil(
            [] {
                MGame* game = Managers::Resolve<MGame>();
                return game && game->ActiveGameplay.Value();
            },
            10);
        if (!started) state.SkipWithError("no round started");
        state.PauseTiming();
        Engine::Resources::UnloadAll();
        state.ResumeTiming();
    }
    state.SetLabel("ms from the loader to the first round");
    Engine::Debug::LogEnabled(true);
}
BENCHMARK(BM_StartUpToTheFirstRound)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

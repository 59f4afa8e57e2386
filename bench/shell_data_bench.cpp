// The shell's data at start-up and in play: loading and resolving every configuration asset, and
// a saved value's change reaching the preferences store.
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/Configs/SoundsConfig.h"
#include "app/Configs/VibrationsConfig.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/app/data/ShippedConfigPaths.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Quarvin::Ostrand::AppManagers::MConfig;
using Quarvin::Ostrand::AppManagers::MData;

template <class T> T* Enabled(const std::function<void(T&)>& setup) {
    Engine::GameObject* go = Engine::GameObject::Create(Engine::ShortTypeName<T>());
    go->SetActive(false);
    T* behaviour = go->AddComponent<T>();
    setup(*behaviour);
    go->SetActive(true);
    return behaviour;
}

// From nothing loaded to a registered MConfig: every config asset read from disk with the
// templates, materials and levels it names, then the cross-reference check; plus the sound and
// vibration assets that their managers hold.
void BM_LoadAndResolveEveryConfig(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    for (auto _ : state) {
        Engine::Resources::UnloadAll();
        MConfig* config = Enabled<MConfig>([](MConfig& c) {
            Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
            context.ReadFields(TestSupport::ShippedConfigPaths(), &c, MConfig::StaticType());
        });
        benchmark::DoNotOptimize(
            Engine::Resources::Load<Quarvin::Ostrand::Configs::SoundsConfig>("Configs/SoundsConfig"));
        benchmark::DoNotOptimize(
            Engine::Resources::Load<Quarvin::Ostrand::Configs::VibrationsConfig>("Configs/VibrationsConfig"));
        if (!config->Core()) state.SkipWithError("the configuration did not load");
        state.PauseTiming();
        Engine::Object::DestroyImmediate(&config->gameObject());
        state.ResumeTiming();
    }
    state.SetLabel("ms per start-up");
}
BENCHMARK(BM_LoadAndResolveEveryConfig)->Unit(benchmark::kMillisecond);

// A bound value's change through the property to the store's memory.
class SavedData {
public:
    SavedData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-data-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(folder);
        data = Enabled<MData>([](MData&) {});
    }
    ~SavedData() {
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    Engine::Runtime runtime;
    std::filesystem::path folder;
    MData* data = nullptr;
};

template <class Change> void MeasureChanges(benchmark::State& state, Change change) {
    SavedData saved;
    change(*saved.data, 0); // the first change of a frame schedules the frame's write
    long long i = 0;
    const long long before = TestSupport::Allocations();
    for (auto _ : state)
        change(*saved.data, ++i);
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(TestSupport::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_MDataIntChange(benchmark::State& state) {
    MeasureChanges(state, [](MData& d, long long i) { d.Level.Value(static_cast<int>(i & 1023)); });
}
BENCHMARK(BM_MDataIntChange);

void BM_MDataFloatChange(benchmark::State& state) {
    MeasureChanges(state, [](MData& d, long long i) { d.Money.Value(static_cast<float>(i & 1023) * 0.5f); });
}
BENCHMARK(BM_MDataFloatChange);

void BM_MDataFlagChange(benchmark::State& state) {
    MeasureChanges(state, [](MData& d, long long i) { d.SoundEnabled.Value((i & 1) != 0); });
}
BENCHMARK(BM_MDataFlagChange);

} // namespace

BENCHMARK_MAIN();

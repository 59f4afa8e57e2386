// Hot paths of content and saved data: instancing templates, loading a level from disk (written out
// or placing templates), setting and writing the preferences store.
#include "engine/assets/Instantiate.h"
#include "engine/assets/PreferencesStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// A behaviour with the kind of fields a game component carries, one of them a reference.
class Gear final : public Engine::Behaviour {
    ENGINE_TYPE(Gear, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<Gear>& type) {
        type.Field("speed", &Gear::speed)
            .Field("level", &Gear::level)
            .Field("offset", &Gear::offset)
            .Field("label", &Gear::label)
            .Field("target", &Gear::target);
    }
    float speed = 0;
    int level = 0;
    Engine::Vector3 offset{0};
    std::string label;
    Engine::Ref<Engine::Transform> target;
};
ENGINE_REGISTER(Gear);

class TempFolder {
public:
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "assets-bench-XXXXXX").string();
        _path = ::mkdtemp(name.data());
    }
    explicit TempFolder(const fs::path& base) {
        std::string name = (base / "assets-bench-XXXXXX").string();
        _path = ::mkdtemp(name.data());
    }
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// A template of `objects` objects with `gears` Gears each, node i under node (i - 1) / 10 (a bushy
// tree), each Gear pointing at the root.
Engine::Json Template(int objects, int gears) {
    Engine::Json nodes = Engine::Json::array();
    for (int i = 0; i < objects; ++i) {
        Engine::Json components = Engine::Json::array();
        for (int p = 0; p < gears; ++p)
            components.push_back({{"class", "Gear"},
                                  {"speed", 1.5 + i},
                                  {"level", p},
                                  {"offset", {i, 0, p}},
                                  {"label", "part"},
                                  {"target", {{"ref", "Root"}}}});
        nodes.push_back({{"name", i == 0 ? std::string("Root") : "Node" + std::to_string(i)},
                         {"transform", {{"position", {i, 0, 0}}}},
                         {"components", components},
                         {"children", Engine::Json::array()}});
    }
    for (int i = objects - 1; i > 0; --i)
        nodes[(i - 1) / 10]["children"].insert(nodes[(i - 1) / 10]["children"].begin(), nodes[i]);
    return {{"objects", {nodes[0]}}};
}

void WriteTemplate(const fs::path& root, const std::string& path, int objects, int gears) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / (path + ".json")) << Template(objects, gears).dump();
}

// A 50-object template with 100 components, copied; reported per copy.
void InstantiateTemplate(benchmark::State& state) {
    TempFolder folder;
    WriteTemplate(folder.Path(), "Prefabs/Squad", 50, 2);
    Engine::Runtime runtime;
    Engine::Resources::Root(folder.Path());
    const Engine::GameObject* squad = Engine::Resources::Load<Engine::GameObject>("Prefabs/Squad");
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(*squad);
        state.PauseTiming();
        Engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

int CountObjects(const Engine::Transform& object) {
    int count = 1;
    for (const Engine::Transform* child : object.Children())
        count += CountObjects(*child);
    return count;
}

// Each iteration forgets what was loaded, loads Levels/Level_1 from `folder` and copies it.
void LoadAndInstanceEach(benchmark::State& state, const fs::path& folder) {
    Engine::Runtime runtime;
    Engine::Resources::Root(folder);
    for (auto _ : state) {
        Engine::Resources::UnloadAll();
        const Engine::GameObject* level = Engine::Resources::Load<Engine::GameObject>("Levels/Level_1");
        Engine::GameObject* copy = Engine::Instantiate(*level);
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(CountObjects(copy->transform()));
        Engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}

// A 500-object level read from disk (parsed, built, its references resolved) and copied.
void LoadAndInstanceLevel(benchmark::State& state) {
    TempFolder folder;
    WriteTemplate(folder.Path(), "Levels/Level_1", 500, 1);
    LoadAndInstanceEach(state, folder.Path());
}
BENCHMARK(LoadAndInstanceLevel)->Unit(benchmark::kMillisecond);

// A level as the game's are laid out: a grid of 12 placed cells (8 objects each) and a column of 4
// placed tanks (25 objects each), each copy with an override, one of them a reference out of the
// copy. Read from disk with the two templates it places and copied; the median of 9 runs.
Engine::Json PlacingLevel() {
    Engine::Json cells = Engine::Json::array(), tanks = Engine::Json::array();
    for (int i = 0; i < 12; ++i)
        cells.push_back({{"template", "Prefabs/Cell"},
                         {"name", "Cell_" + std::to_string(i)},
                         {"transform", {{"position", {i % 3, 0, i / 3}}}},
                         {"overrides", {{{"path", ""}, {"class", "Gear"}, {"fields", {{"level", i}}}}}}});
    for (int i = 0; i < 4; ++i)
        tanks.push_back({{"template", "Prefabs/Tank"},
                         {"name", "Tank_" + std::to_string(i)},
                         {"overrides",
                          {{{"path", "Node1"},
                            {"class", "Gear"},
                            {"fields", {{"target", {{"ref", "Level_1/Column"}}}}}}}}});
    Engine::Json column = {
        {"name", "Column"},
        {"components", {{{"class", "Gear"}, {"target", {{"ref", "Level_1/Grid/Cell_3"}}}}}},
        {"children", tanks}};
    Engine::Json children = {
        {{"name", "Grid"}, {"children", cells}}, column, {{"name", "Camera"}}, {{"name", "FightCamera"}}};
    return {{"objects", {{{"name", "Level_1"}, {"children", children}}}}};
}

void LoadAndInstancePlacingLevel(benchmark::State& state) {
    TempFolder folder;
    WriteTemplate(folder.Path(), "Prefabs/Cell", 8, 1);
    WriteTemplate(folder.Path(), "Prefabs/Tank", 25, 2);
    fs::create_directories(folder.Path() / "Levels");
    std::ofstream(folder.Path() / "Levels/Level_1.json") << PlacingLevel().dump();
    LoadAndInstanceEach(state, folder.Path());
}
BENCHMARK(LoadAndInstancePlacingLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Money is set on every hit: one set of an existing float key inside a running engine.
void PreferencesSet(benchmark::State& state) {
    TempFolder folder;
    Engine::Runtime runtime;
    Engine::PreferencesStore store(folder.Path() / "prefs.json");
    float money = 0;
    for (auto _ : state) {
        store.SetFloat("Money", money);
        money += 1.5f;
    }
}
BENCHMARK(PreferencesSet);

// The store of about 4 KB that the write benchmark uses.
void FillStore(Engine::PreferencesStore& store) {
    for (int i = 0; i < 40; ++i) {
        store.SetInt("counter" + std::to_string(i), i * 1000);
        store.SetFloat("value" + std::to_string(i), static_cast<float>(i) * 0.37f);
        store.SetString("text" + std::to_string(i), std::string(56, 'x'));
    }
}

// What a frame with a change costs the main thread: a set of Money, then the frame, whose end
// hands a copy of the 4 KB store to the writer (which writes beside it, on disk).
void PreferencesSetAndHandOver(benchmark::State& state) {
    TempFolder folder;
    Engine::Runtime runtime;
    Engine::PreferencesStore store(folder.Path() / "prefs.json");
    FillStore(store);
    store.Save();
    float money = 0;
    for (auto _ : state) {
        store.SetFloat("Money", money += 1.5f);
        runtime.Step();
    }
    store.Save();
    state.counters["writes"] = static_cast<double>(store.Flushed().writes);
}
BENCHMARK(PreferencesSetAndHandOver)->Unit(benchmark::kMicrosecond);

// The same frame without the set: what the engine's frame costs by itself.
void EmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state)
        runtime.Step();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

// Opening a store of N keys (a third ints, a third floats, a third strings) at start-up.
void PreferencesStartUp(benchmark::State& state) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    {
        Engine::PreferencesStore store(file);
        for (int i = 0; i < state.range(0); ++i) {
            const std::string key = "key" + std::to_string(i);
            if (i % 3 == 0) store.SetInt(key, i);
            if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) * 0.25f);
            if (i % 3 == 2) store.SetString(key, "value " + std::to_string(i));
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
    for (auto _ : state) {
        auto store = std::make_unique<Engine::PreferencesStore>(file);
        benchmark::DoNotOptimize(store->GetInt("key0"));
        state.PauseTiming();
        store.reset(); // unchanged: closing writes nothing
        state.ResumeTiming();
    }
}
BENCHMARK(PreferencesStartUp)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// A store of about 4 KB, as Save writes it after a change (handed to the writer and waited for):
// encoded, written to a temporary file, synced and renamed. Argument 0 writes under the temporary folder (a
// disk here), argument 1 under /dev/shm, where the sync costs nothing, which leaves the write without it.
void PreferencesWrite(benchmark::State& state) {
    TempFolder folder = state.range(0) == 0 ? TempFolder() : TempFolder("/dev/shm");
    Engine::PreferencesStore store(folder.Path() / "prefs.json");
    FillStore(store);
    store.Save();
    state.counters["bytes"] = static_cast<double>(fs::file_size(store.File()));
    float money = 0;
    for (auto _ : state) {
        store.SetFloat("Money", money += 1.5f);
        store.Save();
    }
}
BENCHMARK(PreferencesWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

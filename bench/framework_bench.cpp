// Hot paths of the framework: the manager look-up and one late frame of entity matching.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/common/Managers.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnComponentSystem.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace Bench {

class MService final : public Selvane::Common::ManagersCore::Manager<MService> {
    ENGINE_TYPE(MService, Selvane::Common::ManagersCore::Manager<MService>)
public:
    MService() = default;
};

template <int K> class CPart final : public Tarnix::Core::EntityComponent<CPart<K>> {
    ENGINE_TYPE(CPart<K>, Tarnix::Core::EntityComponent<CPart<K>>)
public:
    CPart() = default;
};

// System number Code / 100, over the records of class CPart<Code % 100>: every game system serves
// one record class.
template <int Code> class SPart final : public Tarnix::Core::OnComponentSystem<CPart<Code % 100>> {
    ENGINE_TYPE(SPart<Code>, Tarnix::Core::OnComponentSystem<CPart<Code % 100>>)
public:
    SPart() = default;
};

} // namespace Bench

namespace {

void ResolveRegisteredManager(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject::Create("MService")->AddComponent<Bench::MService>();
    for (auto _ : state)
        benchmark::DoNotOptimize(Selvane::Common::ManagersCore::Managers::Resolve<Bench::MService>());
}
BENCHMARK(ResolveRegisteredManager);

template <std::size_t... K> std::vector<const Engine::TypeInfo*> RecordClasses(std::index_sequence<K...>) {
    return {&Bench::CPart<static_cast<int>(K)>::StaticType()...};
}
template <std::size_t... N> void AddOneSystemPerClass(Engine::GameObject& holder, std::index_sequence<N...>) {
    (holder.AddComponent<Bench::SPart<static_cast<int>(N * 100 + N)>>(), ...);
}
template <std::size_t... N>
void AddFiveSystemsPerClass(Engine::GameObject& holder, std::index_sequence<N...>) {
    (holder.AddComponent<Bench::SPart<static_cast<int>(N * 100 + N % 4)>>(), ...);
}

// 1,000 new objects with four records each: the frame in which they start, gain their entities and
// are matched in the late frame against 20 systems. Systems over 20 record classes with four of
// them on each object (each entity is served by 4 systems, as in the game), or, worst case, five
// systems for each of the four classes that every object carries (each entity served by all 20).
void MatchingFrame(benchmark::State& state) {
    const bool everySystemMatches = state.range(0) == 1;
    Engine::Runtime runtime;
    Engine::GameObject* systems = Engine::GameObject::Create("systems");
    const std::vector<const Engine::TypeInfo*> records = RecordClasses(std::make_index_sequence<20>());
    if (everySystemMatches)
        AddFiveSystemsPerClass(*systems, std::make_index_sequence<20>());
    else
        AddOneSystemPerClass(*systems, std::make_index_sequence<20>());
    runtime.Step();
    std::vector<Engine::GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("unit");
            for (int k = 0; k < 4; ++k)
                go->AddComponent(*records[everySystemMatches ? k : (i + 5 * k) % 20]);
            objects.push_back(go);
        }
        state.ResumeTiming();
        runtime.Step();
        state.PauseTiming();
        for (Engine::GameObject* go : objects)
            Engine::Object::DestroyImmediate(go);
        objects.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(MatchingFrame)->ArgName("everySystemMatches")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Hot paths of the engine core: per-frame dispatch and checked handles.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

struct Ticker : Engine::Behaviour {
    ENGINE_TYPE(Ticker, Engine::Behaviour)
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};
ENGINE_REGISTER(Ticker);

// One frame's Update dispatch over 10,000 active behaviours; reported per behaviour.
void UpdateDispatch(benchmark::State& state) {
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("t")->AddComponent<Ticker>();
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RefDereference(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Ref<Ticker> ref(Engine::GameObject::Create("t")->AddComponent<Ticker>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ref);
        ref->ticks++;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RefDereference);

} // namespace

BENCHMARK_MAIN();

// Hot paths of the engine core: per-frame dispatch, checked handles, reactive sets and
// subscriptions, task resumes, and the cost of a logged call stack.
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/rx/ReactiveProperty.h"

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
    for (int i = 0; i < count; ++i)
        Engine::GameObject::Create("t")->AddComponent<Ticker>();
    runtime.Step();
    for (auto _ : state)
        runtime.Step();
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

// Setting a property that notifies `subscribers` handlers; reported per set.
void ReactiveSet(benchmark::State& state) {
    Engine::ReactiveProperty<int> property(0);
    long long sum = 0;
    std::vector<Engine::Disposable> subscriptions;
    for (int i = 0; i < state.range(0); ++i)
        subscriptions.push_back(property.Subscribe([&sum](int v) { sum += v; }));
    int value = 0;
    for (auto _ : state)
        property.Value(++value);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(ReactiveSet)->Arg(1)->Arg(10)->Arg(100);

// A round's subscription: made, tied to a long-lived object, disposed (its listener taken back).
void SubscribeTiedAndDispose(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject* manager = Engine::GameObject::Create("manager");
    Engine::ReactiveProperty<int> property(0);
    for (auto _ : state)
        property.Subscribe([](int value) { benchmark::DoNotOptimize(value); }).AddTo(*manager).Dispose();
    if (manager->OnDestroyed().Count() != 0) state.SkipWithError("listeners left on the object");
}
BENCHMARK(SubscribeTiedAndDispose);

// The call stack that every error, assertion and exception record carries.
void StackTrace(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Debug::StackTrace());
}
BENCHMARK(StackTrace)->Unit(benchmark::kMicrosecond);

// One frame of 1,000 tasks each awaiting the next frame; reported per resume.
Engine::Task<> WaitFrames(const bool& stop) {
    while (!stop)
        co_await Engine::NextFrame();
}
void TaskResumeNextFrame(benchmark::State& state) {
    bool stop = false;
    {
        Engine::Runtime runtime;
        const int count = 1000;
        for (int i = 0; i < count; ++i)
            WaitFrames(stop).Forget();
        for (auto _ : state)
            runtime.Step();
        state.SetItemsProcessed(state.iterations() * count);
        stop = true;
        runtime.Step();
    }
}
BENCHMARK(TaskResumeNextFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

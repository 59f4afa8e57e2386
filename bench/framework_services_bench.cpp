// Hot paths of the framework's services: the update provider's fan-out and an info system's tick.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/common/BaseInfo.h"
#include "framework/common/BaseSystem.h"
#include "framework/common/ISystemWithUpdate.h"
#include "framework/common/UpdatableBehaviour.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

// Takes the provider's per-frame tick and counts it.
class Subscriber final : public Selvane::Common::UpdatableBehaviour {
    ENGINE_TYPE(Subscriber, Selvane::Common::UpdatableBehaviour)
public:
    Subscriber() = default;
    int ticks = 0;

protected:
    void Awake() override { SubscribeUpdate(); }
    void OnProviderUpdate(float) override { ++ticks; }
    void OnProviderFixedUpdate() override {}
    void OnProviderLateUpdate() override {}
};

class CMarker final : public Selvane::Common::InfoSystems::BaseInfo<CMarker> {
    ENGINE_TYPE(CMarker, Selvane::Common::InfoSystems::BaseInfo<CMarker>)
public:
    CMarker() = default;
    float value = 1;
};

// Walks its infos at every frame.
class SMarkers final : public Selvane::Common::InfoSystems::BaseSystem<CMarker>,
                       public Selvane::Common::InfoSystems::ISystemWithUpdate {
    ENGINE_TYPE(SMarkers, Selvane::Common::InfoSystems::BaseSystem<CMarker>)
public:
    SMarkers() = default;
    float sum = 0;

protected:
    void
    OnUpdate(float,
             Selvane::Common::InfoSystems::SystemImplementation::InfoLinkedList<CMarker> infos) override {
        for (CMarker& info : infos)
            sum += info.value;
    }
};

} // namespace Bench

ENGINE_REGISTER(Bench::Subscriber);
ENGINE_REGISTER(Bench::CMarker);
ENGINE_REGISTER(Bench::SMarkers);

namespace {

// A frame of an engine that runs nothing but the update provider with `state.range(0)`
// subscribers (0 gives the frame's own cost, to subtract).
void ProviderFanOutFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("Subscriber " + std::to_string(i))->AddComponent<Bench::Subscriber>();
    runtime.Step();
    for (auto _ : state)
        runtime.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ProviderFanOutFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame in which one info system's tick walks the live list of 1,000 infos.
void InfoSystemTickFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (int i = 0; i < 1000; ++i)
        Engine::GameObject::Create("Marker " + std::to_string(i))->AddComponent<Bench::CMarker>();
    auto* system = Engine::GameObject::Create("Markers")->AddComponent<Bench::SMarkers>();
    runtime.Step();
    for (auto _ : state)
        runtime.Step();
    benchmark::DoNotOptimize(system->sum);
}
BENCHMARK(InfoSystemTickFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Hot paths of the motion modules: a frame of running tweens, starting a tween in steady play
// (with a count of the heap allocations it makes) and evaluating a spline.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Every heap allocation of the program is counted. The release goes through a pointer so that
// the compiler does not mistake the pairing of new with free for a mismatch.
namespace {
std::atomic<long long> allocations{0};
void (*volatile release)(void*) = std::free;
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

namespace {

using namespace Engine;

// 2,000 endless tweens of the kinds the game runs most: moves, scales and value fades.
void TweenFrame(benchmark::State& state) {
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("tank")->transform();
        if (i % 4 < 2)
            Tweens::Move(t, {1, 2, 3}, 1.5f).SetLoops(-1, LoopType::Yoyo);
        else if (i % 4 == 2)
            Tweens::Scale(t, 2, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        else {
            float* v = &values[static_cast<std::size_t>(i)];
            Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.3f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
    for (auto _ : state)
        runtime.Step();
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(TweenFrame)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Starting a tween once the pool has warmed up: start and kill, with a frame every 256 starts
// that takes the killed tweens back into the pool.
void StartTween(benchmark::State& state) {
    Runtime runtime;
    Transform& t = GameObject::Create("tank")->transform();
    for (int i = 0; i < 512; ++i)
        Tweens::Move(t, {1, 0, 0}, 1).Kill();
    runtime.Step();
    const long long before = allocations.load(std::memory_order_relaxed);
    int started = 0;
    for (auto _ : state) {
        Tweens::Move(t, {1, 0, 0}, 1)
            .SetEase(Ease::OutBack)
            .OnComplete([&t] { benchmark::DoNotOptimize(&t); })
            .Kill();
        if (++started % 256 == 0) runtime.Step();
    }
    state.counters["allocs/start"] =
        benchmark::Counter(static_cast<double>(allocations.load(std::memory_order_relaxed) - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartTween);

SplinePath& LevelPath() {
    auto* path = GameObject::Create("path")->AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0},
                     {5, 0, 10},
                     {0, 0, 20},
                     {-6, 1, 32},
                     {0, 0, 45},
                     {8, 0, 55},
                     {3, 0, 70},
                     {0, 0, 85},
                     {-4, 0, 95},
                     {0, 0, 110}});
    return *path;
}

void SplineEvaluatePosition(benchmark::State& state) {
    Runtime runtime;
    SplinePath& path = LevelPath();
    double percent = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.EvaluatePosition(percent));
        percent += 0.000731;
        if (percent > 1) percent -= 1;
    }
}
BENCHMARK(SplineEvaluatePosition);

void SplineEvaluate(benchmark::State& state) {
    Runtime runtime;
    SplinePath& path = LevelPath();
    double percent = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Evaluate(percent));
        percent += 0.000731;
        if (percent > 1) percent -= 1;
    }
}
BENCHMARK(SplineEvaluate);

} // namespace

BENCHMARK_MAIN();

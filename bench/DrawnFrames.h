#pragma once
// For the benchmarks that draw: a renderer on the offscreen display (Mesa's software rasteriser)
// at the game's 540 x 960, and frames timed with the rasterisation waited for. Include it after
// tests/engine/ui/CountingAllocator.h, in one file of a benchmark program.
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BenchSupport {

// Null (the benchmark skipped with the reason) when there is no display.
inline std::unique_ptr<Engine::RenderSystem> OpenHeadless(benchmark::State& state) {
    Engine::WindowOptions options;
    options.headless = true;
    std::string error;
    std::unique_ptr<Engine::RenderSystem> renderer = Engine::RenderSystem::Open(options, error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer;
}

// Runs `frame` once an iteration and waits for the GPU; counters: the median frame, the last
// frame's draw calls and the heap allocations per frame.
template <class Frame> void TimeFrames(benchmark::State& state, Engine::RenderSystem& renderer, Frame frame) {
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    const long long before = TestSupport::Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        renderer.Finish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const long long allocations = TestSupport::Allocations() - before;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The offscreen display of a drawn benchmark, or none without `drawnFor`.
inline std::function<std::unique_ptr<Engine::RenderSystem>()> DisplayFor(benchmark::State* drawnFor) {
    if (!drawnFor) return nullptr;
    return [drawnFor] { return OpenHeadless(*drawnFor); };
}

} // namespace BenchSupport

// The merge grid's hot paths: a merge from the drop of the dragged tank to its rebuilt target and
// the saved grid, and saving a full grid.
#include "engine/core/Log.h"
#include "tests/game/grid/GridScene.h"

#include <benchmark/benchmark.h>

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;

// A level of twelve cells with the shipped tank templates, the game's log switched off as in play.
struct MergeScene : TestSupport::GridScene {
    MergeScene() {
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        StartGrid();
        LoadLevel();
        Engine::Debug::LogEnabled(false);
    }
    ~MergeScene() { Engine::Debug::LogEnabled(true); }
};

// Two equal tanks, the first dragged over the second; timed: the release, which merges them,
// rebuilds the target's tank from its template, empties the start cell and saves the grid.
void BM_MergeFromDropToSavedGrid(benchmark::State& state) {
    MergeScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Put(0, ETankType::ot, 1);
        scene.Put(1, ETankType::ot, 1);
        scene.Press(scene.ScreenOf(0));
        scene.Hold(scene.ScreenOf(0) + Engine::Vector2(0, 40));
        scene.Hold(scene.ScreenOf(1));
        const Engine::Vector3 at(scene.ScreenOf(1), 0);
        scene.input->isDragging.Value(false); // as MInput does just before its end command
        state.ResumeTiming();
        scene.input->OnInputEnd.Execute(at);
        state.PauseTiming();
        if (scene.CellAt(1).Level.Value() != 2) {
            state.SkipWithError("the tanks did not merge");
            break;
        }
        scene.CellAt(1).Level.Value(0);
        scene.fingers.Push(
            Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerUp, 0, Engine::Vector2(at)));
        scene.Frames(1);
        state.ResumeTiming();
    }
    state.SetLabel("per merge");
}
BENCHMARK(BM_MergeFromDropToSavedGrid)->Unit(benchmark::kMicrosecond);

// Every cell occupied: the text of twelve entries and the two counters into the store.
void BM_SaveAFullGrid(benchmark::State& state) {
    MergeScene scene;
    for (int id = 0; id < 12; ++id)
        scene.Put(id, id % 2 ? ETankType::aoe : ETankType::ot, 1 + id % 8);
    scene.data->otPriceId.Value(137);
    scene.data->aoePriceId.Value(52);
    for (auto _ : state)
        scene.saveLoad->SaveGridData();
    state.SetLabel("per save");
}
BENCHMARK(BM_SaveAFullGrid)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The whole game drawn offscreen at 540 x 960 during its heaviest fight: level 3's first spot (four
// enemies, the largest of the shipped levels) against the nine tanks of the README's pictures, every
// tank on both sides firing. A frame is the engine's step with its drawing, the rasterisation
// waited for. Both sides get hit points they cannot lose in the run, so the fight lasts.
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Random.h"

#include "tests/engine/ui/CountingAllocator.h"

#include "DrawnFrames.h"
#include "GameInPlay.h"

#include <benchmark/benchmark.h>

namespace {

using Selvane::Common::ManagersCore::Managers;

// The saved grid of tools/screenshots: nine tanks of levels 1 to 4 on level 3.
constexpr const char* Grid =
    R"({"otPriceId":4,"aoePriceId":4,"cellData":[{"id":0,"lvl":2,"type":1},{"id":1,"lvl":3,"type":0},)"
    R"({"id":2,"lvl":2,"type":1},{"id":3,"lvl":2,"type":0},{"id":4,"lvl":4,"type":0},)"
    R"({"id":5,"lvl":2,"type":0},{"id":7,"lvl":3,"type":1},{"id":9,"lvl":1,"type":0},)"
    R"({"id":10,"lvl":1,"type":0}]})";

// The game, seeded, on level 3 with that grid and the tutorial done, drawn from its first frame.
class Game : public BenchSupport::GameInPlay {
public:
    explicit Game(benchmark::State& state)
        : GameInPlay(
              "fight-frame-bench",
              [] {
                  Engine::Random::InitState(1);
                  Engine::PlayerPrefs::SetInt("Titorial", 3);
                  Engine::PlayerPrefs::SetInt("Level", 2);
                  Engine::PlayerPrefs::SetString("gridData", Grid);
              },
              BenchSupport::DisplayFor(&state)) {}
};

void DrawnFightFrame(benchmark::State& state) {
    Game game(state);
    if (!game.renderer) return;
    Quarvin::Pavrel::Components::CBattleContainer& bc = *game.level->battleContainer;
    bool arrived = false;
    game.level->player->OnSpot.Subscribe([&arrived](const auto&) { arrived = true; });
    Managers::Resolve<Quarvin::Ostrand::AppManagers::MGame>()->FightClicked.Execute();
    BenchSupport::KeepBothSidesAlive(game);
    game.runtime.RunUntil([&] { return arrived; }, 30);
    BenchSupport::KeepBothSidesAlive(game);
    game.runtime.RunFrames(120); // every tank has found its target and fires on its cadence
    BenchSupport::TimeFrames(state, *game.renderer, [&] { game.runtime.Step(); });
    state.counters["arrived"] = arrived ? 1 : 0;
    state.counters["players"] = bc.playersList.Count();
    state.counters["enemies"] = bc.enemiesList.Count();
}
BENCHMARK(DrawnFightFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();

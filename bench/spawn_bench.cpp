// Filling the largest spot of the shipped levels with its enemies, once the tank templates, their
// stats and materials are loaded and the lists have their size: the spawn call alone, and the
// spawn with the frame in which the battle systems take the new tanks in.
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "framework/common/Managers.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/SBattleContainer.h"
#include "game/grid/CTank.h"

#include "GameInPlay.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Quarvin::Pavrel::Components;
using Selvane::Common::ManagersCore::Managers;

// The game at its first round on the third level (the first with a spot of four).
struct ThirdLevel : BenchSupport::GameInPlay {
    ThirdLevel() : GameInPlay("spawn-bench", [] { Engine::PlayerPrefs::SetInt("Level", 2); }) {
        spawner = Engine::GameObject::FindObjectOfType<Quarvin::Pavrel::Systems::SBattleContainer>();
    }
    // The spot of the level with the most spawn places.
    CEnemySpot* LargestSpot() const {
        CEnemySpot* largest = nullptr;
        for (const auto& spot : level->battleContainer->EnemySpotsList)
            if (!largest || spot->spawnPlaces.size() > largest->spawnPlaces.size()) largest = spot.TryGet();
        return largest;
    }
    // Takes the spot's enemies out of the lists and the scene, as if they had never come.
    void Empty(CEnemySpot& spot) {
        const std::vector<Engine::Ref<CTank>> spawned(spot.tankList.begin(), spot.tankList.end());
        for (const Engine::Ref<CTank>& tank : spawned) {
            spot.tankList.Remove(tank);
            level->battleContainer->enemiesList.Remove(tank);
            Engine::Object::Destroy(&tank->gameObject());
        }
        runtime.Step();
    }

    Quarvin::Pavrel::Systems::SBattleContainer* spawner = nullptr;
};

// Arg 0: the spawn call; arg 1: the spawn and the frame that registers the tanks.
void SpawnFullSpot(benchmark::State& state) {
    ThirdLevel game;
    CEnemySpot* spot = game.LargestSpot();
    if (!spot || !game.spawner) {
        state.SkipWithError("no spot or no spawning system on the level");
        return;
    }
    CBattleContainer& bc = *game.level->battleContainer;
    const bool withFrame = state.range(0) != 0;
    for (int warm = 0; warm < 3; ++warm) {
        game.Empty(*spot);
        game.spawner->Spawn(*spot, bc);
        game.runtime.Step();
    }
    for (auto _ : state) {
        state.PauseTiming();
        game.Empty(*spot);
        state.ResumeTiming();
        game.spawner->Spawn(*spot, bc);
        if (withFrame) game.runtime.Step();
    }
    state.counters["enemies"] = spot->tankList.Count();
}
BENCHMARK(SpawnFullSpot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Hot paths of the battle, on the game scene as it starts (shipped content, manual clock):
// 200 bullets in flight over both sides' tanks with their contact tests, with the frame's heap
// allocations counted once the pools are warm; one shot's registration; and a whole battle frame
// of a full grid fighting the largest spot.
#include "app/AppManagers/MConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/QualitySettings.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CBullet.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CHealth.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"
#include "tests/engine/ui/CountingAllocator.h"

#include "DrawnFrames.h"

#include "GameInPlay.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::EBullet;
using Quarvin::Ostrand::DataContainers::ESide;
using Selvane::Common::ManagersCore::Managers;

// The game as the player starts it, with the pool and the bullet template at hand; with
// `drawnFor`, drawn on the offscreen display as it plays.
class Game : public BenchSupport::GameInPlay {
public:
    explicit Game(const std::function<void()>& saved = nullptr, benchmark::State* drawnFor = nullptr)
        : GameInPlay("battle-bench", saved, BenchSupport::DisplayFor(drawnFor)) {
        pool = Managers::Resolve<Selvane::Common::Modules::Pool::MPool>();
        bullet = &Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()
                      ->Prefab()
                      ->bulletPrefab->gameObject();
    }

    // A tank of the side on the layer "tank", a 1 m trigger box with hit points and a body that
    // the hits punch.
    CTank* Tank(ESide side, const Vector3& position) {
        Engine::GameObject* go = Engine::GameObject::Create("Tank", level->tr.TryGet());
        go->SetActive(false);
        go->layer(Engine::LayerMask::NameToLayer("tank"));
        go->transform().position(position);
        go->AddComponent<Engine::Rigidbody>()->isKinematic(true);
        go->AddComponent<Engine::BoxCollider>()->isTrigger(true);
        CTank* tank = go->AddComponent<CTank>();
        tank->bodyTr = &Engine::GameObject::Create("Body", &go->transform())->transform();
        tank->health = go->AddComponent<CHealth>();
        tank->side.Value(side);
        go->SetActive(true);
        tank->health->MaxHp.Value(1e9f); // more than the run's hits can take
        tank->health->Hp.Value(1e9f);
        return tank;
    }
    CBullet* Fire(const Vector3& from, ESide side, CTank* target, float flyTime) {
        Engine::Transform* shot =
            pool->Spawn(*bullet, from, Engine::Quaternions::Identity(), level->tr.TryGet());
        CBullet* b = shot->gameObject().GetComponent<CBullet>();
        b->side = side;
        b->targetTank = target;
        b->damage = 1;
        b->bulletHeight = 1;
        b->bulletFlyTime = flyTime;
        b->type.Value(EBullet::none); // flies through what it touches: every frame keeps its 200
        return b;
    }

    Selvane::Common::Modules::Pool::MPool* pool = nullptr;
    const Engine::GameObject* bullet = nullptr;
};

// One frame per iteration, with the heap allocations of a frame as a counter.
void StepAndCount(benchmark::State& state, Engine::Runtime& runtime) {
    const long long before = TestSupport::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        runtime.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(TestSupport::Allocations() - before) / static_cast<double>(frames);
}

// Two rows of tanks 20 m apart and 200 bullets crossing between them, half from each side, slow
// enough to stay in flight; the bullets touch tanks on their way (contacts are tested every step).
void BulletsInFlight(benchmark::State& state) {
    Game game;
    std::vector<CTank*> players, enemies;
    for (int i = 0; i < 12; ++i)
        players.push_back(game.Tank(ESide::player, {(i % 3 - 1) * 1.8f, 0.5f, -(i / 3) * 1.8f}));
    for (int i = 0; i < 10; ++i)
        enemies.push_back(game.Tank(ESide::enemy, {(i % 5 - 2) * 1.5f, 0.5f, 20.0f + (i / 5) * 1.5f}));
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const bool fromPlayer = i % 2 == 0;
        CTank* shooter = fromPlayer ? players[i % players.size()] : enemies[i % enemies.size()];
        CTank* target = fromPlayer ? enemies[i % enemies.size()] : players[i % players.size()];
        // Spread along their way, as the shots of a fight are.
        const float along = std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        const Vector3 from = shooter->transform().position() +
                             (target->transform().position() - shooter->transform().position()) * along;
        game.Fire(from, fromPlayer ? ESide::player : ESide::enemy, target, 1000.0f + static_cast<float>(i));
    }
    game.runtime.RunFrames(120); // registered, and every list and pool at its size
    StepAndCount(state, game.runtime);
    state.counters["inFlight"] = game.level->Bullets.Count();
}
BENCHMARK(BulletsInFlight)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// A steady fight: 40 shots a second between the rows (0.6 s flights, ot bullets that hit and
// die, each shot replaced by the next from the warm pool), with the hit effects they play. The
// counters give the heap allocations of a frame and of one shot (its registration).
void ShotsAndHits(benchmark::State& state) {
    Game game;
    std::vector<CTank*> players, enemies;
    for (int i = 0; i < 12; ++i)
        players.push_back(game.Tank(ESide::player, {(i % 3 - 1) * 1.8f, 0.5f, -(i / 3) * 1.8f}));
    for (int i = 0; i < 10; ++i)
        enemies.push_back(game.Tank(ESide::enemy, {(i % 5 - 2) * 1.5f, 0.5f, 20.0f + (i / 5) * 1.5f}));
    int fired = 0, frame = 0;
    const auto fire = [&] {
        const bool fromPlayer = fired % 2 == 0;
        CTank* shooter = fromPlayer ? players[fired % players.size()] : enemies[fired % enemies.size()];
        CTank* target = fromPlayer ? enemies[fired % enemies.size()] : players[fired % players.size()];
        CBullet* b = game.Fire(shooter->transform().position() + Vector3(0, 1.5f, 0),
                               fromPlayer ? ESide::player : ESide::enemy, target, 0.6f);
        b->type.Value(EBullet::bulletOt);
        ++fired;
    };
    const auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            if (frame++ % 3 < 2) fire(); // 40 shots a second at 60 frames a second
            game.runtime.Step();
        }
    };
    game.level->player->MaxHp.Value(1e9f); // the column outlives the run's hits
    game.level->player->Hp.Value(1e9f);
    play(600); // the first round: the pools and lists grow to their size
    const long long before = TestSupport::Allocations();
    const int firedBefore = fired;
    long long frames = 0;
    for (auto _ : state) {
        play(1);
        ++frames;
    }
    const double allocated = static_cast<double>(TestSupport::Allocations() - before);
    state.counters["allocs/frame"] = allocated / static_cast<double>(frames);
    state.counters["allocs/shot"] = allocated / static_cast<double>(fired - firedBefore);
    state.counters["inFlight"] = game.level->Bullets.Count();
}
BENCHMARK(ShotsAndHits)->Unit(benchmark::kMicrosecond);

// What the fight holds as the run ends.
void Count(benchmark::State& state, const Game& game, bool arrived) {
    const CBattleContainer& bc = *game.level->battleContainer;
    state.counters["arrived"] = arrived ? 1 : 0;
    state.counters["players"] = bc.playersList.Count();
    state.counters["enemies"] = bc.enemiesList.Count();
    state.counters["inFlight"] = game.level->Bullets.Count();
}

// One frame of the whole battle logic (no drawing): a full grid of twelve level 4 tanks stopped
// at the largest spot of the shipped levels (four enemies, the first spot of the third level),
// every tank searching, aiming and firing, with the bullets, hits, hit points, bars, hit texts and
// effects of a steady fight. Both sides get hit points they cannot lose in the run.
void BattleFrame(benchmark::State& state) {
    Game game(BenchSupport::FullGridOnTheThirdLevel);
    const bool arrived = BenchSupport::FightWithoutEnd(game);
    StepAndCount(state, game.runtime);
    Count(state, game, arrived);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

// The same fight drawn at 540 x 960 on Mesa's software rasteriser: the whole frame, logic and
// rasterisation, waited for.
void DrawnBattleFrame(benchmark::State& state) {
    Game game(BenchSupport::FullGridOnTheThirdLevel, &state);
    if (!game.renderer) return;
    const bool arrived = BenchSupport::FightWithoutEnd(game);
    BenchSupport::TimeFrames(state, *game.renderer, [&] { game.runtime.Step(); });
    Count(state, game, arrived);
    state.counters["renderers"] = game.renderer->LastFrame().renderers;
    state.counters["cameras"] = game.renderer->LastFrame().cameras;
    state.counters["qualityLevel"] = Engine::QualitySettings::GetQualityLevel();
}
BENCHMARK(DrawnBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();

// Particle effects on the game scene: their lifetime on real time, where a hit effect plays,
// which effect each kind of bullet hit plays, the merge burst, a second level, and a parent that
// goes before its effect.
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/FXConfig.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/common/MPool.h"
#include "game/battle/MParticles.h"
#include "game/grid/CCell.h"

#include <fstream>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::_Scripts::_Managers::MParticles;
using Quarvin::Ostrand::Configs::FXConfig;
using Quarvin::Ostrand::DataContainers::EBullet;
using Quarvin::Ostrand::DataContainers::ESide;
using Selvane::Common::ManagersCore::Managers;

// Boots two levels so that a test can move on to the second, and keeps the managers and the pool
// that serve both. Tests watch an effect in two ways: by how many copies of its template are out
// of the pool, and by the live copy itself.
class Effects : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        // The floor explosion lasts 2 s here.
        BootOn({{"First", TestSupport::BattleLevel("First", {})},
                {"Second", TestSupport::BattleLevel("Second", {})}},
               [](const std::filesystem::path& content) {
                   const auto path = content / "Prefabs" / "FX" / "FX_Explosion_Floor.json";
                   // The temporary input stream is closed at the end of this statement, before the
                   // same path is opened for writing, which empties it.
                   Engine::Json fx = Engine::Json::parse(std::ifstream(path));
                   fx["objects"][0]["components"][0]["main"]["duration"] = 2.0;
                   std::ofstream(path) << fx.dump(2);
               });
        // The managers can be resolved only once the game has booted.
        particles = Managers::Resolve<MParticles>();
        pool = Managers::Resolve<Selvane::Common::Modules::Pool::MPool>()->SpawnPool();
        fx = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()->FX();
    }
    // Counts the copies that are out at this moment, not those handed out so far, so it falls back
    // to 0 once they return.
    int Out(const Engine::Ref<Engine::GameObject>& prefab) const { return pool->CountSpawned(*prefab); }
    // The copy of the template that is out of the pool now (null when none is).
    Engine::GameObject* Copy(const Engine::Ref<Engine::GameObject>& prefab) const {
        // Copies are told apart only by name. When several are out, the first one found is
        // returned, so a test that plays the same effect twice lets time pass in between.
        for (Engine::ParticleSystem* system : Engine::GameObject::FindObjectsOfType<Engine::ParticleSystem>())
            if (system->gameObject().Name() == prefab->Name() + "(Clone)") return &system->gameObject();
        return nullptr;
    }
    // The time scale is global, so the pause made by one test must not reach the next.
    void TearDown() override { Engine::Time::timeScale(1); }

    MParticles* particles = nullptr;
    Engine::SpawnPool* pool = nullptr;
    FXConfig* fx = nullptr;
};

TEST_F(Effects, AnEffectStopsAfterItsMainDurationAndGoesBackATenthLaterOnRealTimeEvenWhenTheGameIsPaused) {
    runtime.FrameDuration(0.01);
    // With the game clock stopped, the effect can end only if its timing follows real time.
    Engine::Time::timeScale(0);
    particles->FX_Explosion_Floor(level()->tr->transform());
    Engine::GameObject* effect = Copy(fx->FX_Explosion_Floor);
    ASSERT_TRUE(effect);
    auto* system = effect->GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(effect->transform().localScale(), Vector3(1));
    // Two frames short of the 2 s duration set in SetUp. The next run ends at 2.03 s, after the
    // stop but before the return at 2.1 s, and the last at 2.13 s, after both.
    runtime.RunFor(1.98);
    EXPECT_TRUE(system->IsEmitting());
    runtime.RunFor(0.05);
    EXPECT_FALSE(system->IsEmitting()) << "stopped at 2 s";
    EXPECT_EQ(Out(fx->FX_Explosion_Floor), 1) << "its particles play out";
    runtime.RunFor(0.1);
    EXPECT_EQ(Out(fx->FX_Explosion_Floor), 0) << "back in the pool at 2.1 s";
    EXPECT_FALSE(effect->activeSelf());
    // The effect was played under the level and now hangs under the pool, so it is no longer part
    // of the level's tree.
    EXPECT_EQ(&effect->transform().parent()->gameObject(), &pool->gameObject());
}

TEST_F(Effects, AHitEffectPlaysOnTheTargetsHitColliderNearestTheBulletOrAtTheBulletWhenTheTargetIsGone) {
    CTank* target = Dummy("Target", ESide::enemy, {0, 0.5f, 5});
    // The place of the effect is taken from colForHits, which the test points at the dummy's own
    // box.
    target->colForHits = target->gameObject().GetComponent<Engine::BoxCollider>();
    CBullet* b = Fire({0.2f, 0, 3}, EBullet::bulletOt, ESide::player, target, 5);
    particles->FX_Hit(*b);
    Engine::GameObject* effect = Copy(fx->FX_Hit);
    ASSERT_TRUE(effect);
    // The nearest point keeps the bullet's x of 0.2, which lies within the box, and takes z from
    // the face towards the bullet: 5 - 0.5 = 4.5.
    EXPECT_NEAR(glm::distance(effect->transform().position(), Vector3(0.2f, 0.2f, 4.5f)), 0, 1e-4f);
    runtime.RunFor(0.5);
    // Destroyed at once, because FX_Hit is called on the next line with no frame in between and
    // must already find the target gone.
    Engine::Object::DestroyImmediate(&target->gameObject());
    particles->FX_Hit(*b);
    effect = Copy(fx->FX_Hit);
    ASSERT_TRUE(effect);
    // The bullet has flown on for half a second, so the effect is compared with where it is now
    // and not with where it was fired.
    EXPECT_EQ(effect->transform().position(), b->transform().position());
}

// One kind of bullet, whether it touches a tank on its way, and the most copies of each effect
// that may be out at once.
struct KindCase {
    const char* name;
    EBullet kind;
    bool touches;
    int hitFx, explosionFx, floorFx;
};
class HitEffects : public Effects, public ::testing::WithParamInterface<KindCase> {};
TEST_P(HitEffects, FollowTheKindOfTheBullet) {
    const KindCase& c = GetParam();
    runtime.FrameDuration(1.0 / 60);
    // Without colliders nothing can be touched, so the bullet lives until its flight time runs out
    // at the target.
    CTank* target = Dummy("Target", ESide::enemy, {0, 0.5f, 4},
                          c.touches ? std::vector<Vector3>{Vector3(0)} : std::vector<Vector3>{});
    Fire({0, 0.5f, 0}, c.kind, ESide::player, target, 0.5f, 10, 1);
    int hit = 0, explosion = 0, floor = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
        // An effect may be back in the pool before the loop ends, so every frame is sampled and
        // the peak kept. An effect that stays out for many frames still counts as 1.
        hit = std::max(hit, Out(fx->FX_Hit));
        explosion = std::max(explosion, Out(fx->FX_Explosion));
        floor = std::max(floor, Out(fx->FX_Explosion_Floor));
    }
    EXPECT_EQ(hit, c.hitFx);
    EXPECT_EQ(explosion, c.explosionFx);
    EXPECT_EQ(floor, c.floorFx);
}
// An area bullet plays the explosion on a contact and the floor effect on a landing, never both. A
// bullet of kind none raises its hit event in BulletTest.cpp, yet plays none of the three effects
// here.
INSTANTIATE_TEST_SUITE_P(Effects, HitEffects,
                         ::testing::Values(KindCase{"OtHit", EBullet::bulletOt, true, 1, 0, 0},
                                           KindCase{"AoeHit", EBullet::bulletAoe, true, 0, 1, 0},
                                           KindCase{"AoeLanding", EBullet::bulletAoe, false, 0, 0, 1},
                                           KindCase{"NoneHit", EBullet::none, true, 0, 0, 0},
                                           KindCase{"OtMiss", EBullet::bulletOt, false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, AMergePlaysItsBurstAboveTheCellAsItsChildAndASecondLevelGetsTheSameEffects) {
    // Asks for level() on each call, so the second call works on the level loaded in between.
    auto merge = [&] {
        Engine::GameObject* go = Engine::GameObject::Create("Cell", level()->tr.TryGet());
        go->transform().position({3, 0, 1});
        CCell* cell = go->AddComponent<CCell>();
        // The merge event is raised by hand on a bare cell, so no grid or real merge is needed.
        // The cell at (3, 0, 1) puts the burst at (3, 0.5, 1), half a unit above it.
        level()->ItemMerged.Execute(cell);
        Engine::GameObject* burst = Copy(fx->FX_Merger);
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->transform().parent(), &cell->transform());
        EXPECT_NEAR(glm::distance(burst->transform().position(), Vector3(3, 0.5f, 1)), 0, 1e-5f);
    };
    merge();
    runtime.RunFor(1.5); // the first burst is back in the pool
    // Levels count from 0, so 1 selects "Second". Loading is a task that moves on only as frames
    // run, hence the wait below.
    data()->Level.Value(1);
    Engine::Task<> load = world()->LoadLevel();
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }, 5));
    ASSERT_EQ(Playing(), "Second");
    merge();
    runtime.FrameDuration(1.0 / 60);
    CTank* target = Dummy("Target", ESide::enemy, {0, 0.5f, 4});
    Fire({0, 0.5f, 0}, EBullet::bulletOt, ESide::player, target, 0.5f);
    // Also shows that the new level's bullets are connected to the effects, not only its merge
    // event.
    EXPECT_TRUE(runtime.RunUntil([&] { return Out(fx->FX_Hit) == 1; }, 1)) << "the second level's bullets";
}

TEST_F(Effects, AnEffectWhoseParentGoesFirstGoesWithItAndItsEndIsSkipped) {
    // Problems logged before this point are not this test's concern, so only a rise in the count
    // fails it.
    const int problems = log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception);
    Engine::GameObject* parent = Engine::GameObject::Create("Tank", level()->tr.TryGet());
    particles->FX_TankAppear(parent->transform());
    ASSERT_TRUE(Copy(fx->FX_TankAppear));
    Engine::Object::Destroy(parent);
    // Leaves time for the effect's planned stop and return to come due after its parent has taken
    // it along.
    runtime.RunFor(1);
    EXPECT_EQ(Out(fx->FX_TankAppear), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), problems);
    particles->FX_TankAppear(level()->tr->transform()); // the pool goes on serving
    // The lost copy is not counted as out, and asking again must still yield a working one, so the
    // count is exactly 1.
    EXPECT_EQ(Out(fx->FX_TankAppear), 1);
}

} // namespace

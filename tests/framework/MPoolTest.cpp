/*
 * Exercises the pool manager, its static shortcut and the two components that clear up finished
 * effects, all on engine spawn pools. The fixture makes a game pool and a GUI pool for each test
 * and writes them into the manager's fields by reflection before it is enabled, because the enable
 * decides whether it registers. Spawned copies move between a holder and the pool's own transform,
 * and the tests follow them through the spawned and parked counts. The effect tests let the
 * runtime run past the end of the particles and then look at what became of the object.
 */
#include "FrameworkFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/pool/SpawnPool.h"
#include "engine/pool/SpawnPools.h"
#include "framework/common/DespawnAfterPlay.h"
#include "framework/common/DestroyAfterPlay.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/common/Pool.h"

#include <string>
#include <vector>

namespace {

using Selvane::Common::ManagersCore::Managers;
using Selvane::Common::Modules::Pool::MPool;
using Selvane::Common::Modules::Pool::Pool;

class MPoolTest : public TestSupport::FrameworkTest {
protected:
    // A pool manager with the given pools, set before it starts as the editor would.
    MPool* Manager(Engine::SpawnPool* game, Engine::SpawnPool* gui) {
        // The callback runs before the manager is enabled. Setting the fields later would be too
        // late, since the enable checks both pools and either registers or gives up. A null
        // argument becomes an empty reference, which stands for a pool left unset in the editor.
        return Spawn<MPool>("Pools", [&](MPool& manager) {
            Field(manager, "_spawnPool") = Engine::Ref<Engine::SpawnPool>(game);
            Field(manager, "_guiPool") = Engine::Ref<Engine::SpawnPool>(gui);
        });
    }
    // Finds the field by name in the type's reflection data and casts its untyped address. The
    // name has to exist and the field has to be a Ref to a SpawnPool, and the compiler checks
    // neither.
    static Engine::Ref<Engine::SpawnPool>& Field(MPool& manager, const char* name) {
        return *static_cast<Engine::Ref<Engine::SpawnPool>*>(
            MPool::StaticType().FindField(name)->address(&manager));
    }
    // An inactive template that the pools copy.
    Engine::GameObject* Template(const std::string& name) {
        Engine::GameObject* prefab = Engine::GameObject::Create(name);
        // Switched off so that components added to the template later do not start on the template
        // itself; the copies are switched on when they are spawned.
        prefab->SetActive(false);
        return prefab;
    }
    // An effect template whose particles are all gone about 0.3 s after it starts.
    Engine::GameObject* Effect(const std::string& name) {
        Engine::GameObject* prefab = Template(name);
        auto* ps = prefab->AddComponent<Engine::ParticleSystem>();
        // Emission ends at 0.2 s and the last particle lives 0.1 s longer, which gives the 0.3 s.
        // Looping has to be off or the emission would never end, and at 50 per second about ten
        // particles appear in that time.
        ps->main.duration = 0.2f;
        ps->main.looping = false;
        ps->main.startLifetime = 0.1f;
        ps->emission.rateOverTime = 50;
        return prefab;
    }

    Engine::SpawnPool& game = Engine::SpawnPools::Create("SpawnPool");
    Engine::SpawnPool& gui = Engine::SpawnPools::Create("GuiPool");
};

TEST_F(MPoolTest, WithBothPoolsItRegistersInsideItsEnable) {
    MPool* manager = Manager(&game, &gui);
    EXPECT_EQ(Managers::Resolve<MPool>(), manager);
    EXPECT_EQ(manager->SpawnPool(), &game);
    EXPECT_EQ(manager->GUIPool(), &gui);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MPoolTest, EachMissingPoolIsReportedWithTheSameTwoLinesAndNothingRegisters) {
    MPool* withoutGui = Manager(&game, nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"SpawnPool not stated!", "Initialization failed!"}));
    EXPECT_EQ(Managers::Resolve<MPool>(), nullptr);
    // The first manager goes before the log is cleared, so the second half counts only what the
    // second manager writes. There each of the two missing pools adds its own pair of lines.
    Engine::Object::DestroyImmediate(&withoutGui->gameObject());
    log.Clear();
    MPool* neither = Manager(nullptr, nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"SpawnPool not stated!", "Initialization failed!",
                                        "SpawnPool not stated!", "Initialization failed!"}));
    EXPECT_EQ(Managers::Resolve<MPool>(), nullptr);
    // A manager without pools still exists as an object, but spawning through it throws; it does
    // not return null as the static Spawn does when no manager is registered.
    EXPECT_THROW(neither->Spawn(*Template("Spark")), Engine::MissingReferenceException);
}

TEST_F(MPoolTest, SpawnsPlaceInTheWorldOrUnderAParent) {
    MPool* manager = Manager(&game, &gui);
    Engine::GameObject* prefab = Template("Spark");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // The holder is both moved and turned, so that a world placement and a local one cannot give
    // the same result by chance.
    holder->transform().position({10, 0, 0});
    holder->transform().rotation(Engine::Quaternions::Euler(0, 90, 0));

    // With the parent as the last argument the position is a world position: the copy is a child
    // of the holder and yet stands at {1, 2, 3}.
    Engine::Transform* world =
        manager->Spawn(prefab->transform(), {1, 2, 3}, Engine::Quaternions::Identity(), &holder->transform());
    EXPECT_TRUE(world->gameObject().activeSelf());
    EXPECT_EQ(world->parent(), &holder->transform());
    EXPECT_NEAR(Engine::Vectors::Distance(world->position(), {1, 2, 3}), 0, 1e-4);

    // With the parent before the position, the placement is local. The 90 degree turn about y
    // takes (1, 2, 3) to (3, 2, -1), and the holder's offset of 10 makes that {13, 2, -1} in the
    // world.
    Engine::Transform* local =
        manager->Spawn(*prefab, &holder->transform(), {1, 2, 3}, Engine::Quaternions::Identity());
    EXPECT_EQ(local->parent(), &holder->transform());
    EXPECT_NEAR(Engine::Vectors::Distance(local->localPosition(), {1, 2, 3}), 0, 1e-4);
    EXPECT_NEAR(Engine::Vectors::Distance(local->position(), {13, 2, -1}), 0, 1e-4);

    Engine::Transform* plain = manager->Spawn(*prefab, {4, 5, 6}, Engine::Quaternions::Identity());
    EXPECT_EQ(plain->parent(), &game.transform());
    EXPECT_NEAR(Engine::Vectors::Distance(plain->position(), {4, 5, 6}), 0, 1e-4);
    // Copies count as spawned wherever they are parented, so the two under the holder are
    // included.
    EXPECT_EQ(game.CountSpawned(*prefab), 3);
}

TEST_F(MPoolTest, DespawnReturnsACopyUnderThePoolKeepingItsPlacement) {
    MPool* manager = Manager(&game, &gui);
    Engine::GameObject* prefab = Template("Spark");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::Transform* copy =
        manager->Spawn(*prefab, {7, 0, 0}, Engine::Quaternions::Identity(), &holder->transform());
    manager->Despawn(*copy);
    EXPECT_EQ(copy->parent(), &game.transform());
    EXPECT_NEAR(Engine::Vectors::Distance(copy->position(), {7, 0, 0}), 0, 1e-4);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(game.CountParked(*prefab), 1);
    // The parked copy is handed out again instead of a new one being made, hence the same pointer.
    EXPECT_EQ(manager->Spawn(*prefab), copy);
    // The overload for game objects has to park that same copy, which brings the count back to one
    // and not to two.
    manager->Despawn(copy->gameObject());
    EXPECT_EQ(game.CountParked(*prefab), 1);
}

TEST_F(MPoolTest, TheStaticFaceNeedsARegisteredManager) {
    Engine::GameObject* prefab = Template("Spark");
    // Without a registered manager the static calls log the error and return; they do not throw.
    // Callers of Spawn therefore have to expect null.
    EXPECT_EQ(Pool::Spawn(*prefab), nullptr);
    Pool::Despawn(*prefab);
    EXPECT_EQ(Errors("[Pool]: Action failed. MPool is not initialized."), 2);
    Manager(&game, &gui);
    Engine::Transform* copy = Pool::Spawn(prefab->transform(), {1, 1, 1}, Engine::Quaternions::Identity());
    ASSERT_NE(copy, nullptr);
    Pool::Despawn(*copy);
    EXPECT_EQ(game.CountParked(*prefab), 1);
    // These are still the two errors from before the manager existed; the later calls added none.
    EXPECT_EQ(Errors(), 2);
}

TEST_F(MPoolTest, AnEffectGoesBackToTheGamePoolOnceItsParticlesAreGone) {
    Engine::GameObject* prefab = Effect("Burst");
    prefab->AddComponent<Selvane::Common::DespawnAfterPlay>();
    // No pool manager is made in this test, so the component has to find the game pool without
    // one. The first check at 0.1 s falls within the burst and the second at 0.6 s falls well
    // after its end at about 0.3 s.
    Engine::Transform* copy = game.Spawn(*prefab);
    runtime.RunFor(0.1);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    runtime.RunFor(0.5);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(game.CountParked(*prefab), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MPoolTest, WithoutAGamePoolOrParticlesAnEffectStaysOut) {
    Engine::GameObject* prefab = Effect("Burst");
    prefab->AddComponent<Selvane::Common::DespawnAfterPlay>();
    Engine::SpawnPool& other = Engine::SpawnPools::Create("EffectsPool");
    // Only the game pool is removed. The copy comes from another pool that is still there, but the
    // component does not fall back on the pool that spawned it, so the copy stays active.
    Engine::Object::DestroyImmediate(&game.gameObject());
    Engine::Transform* copy = other.Spawn(*prefab);
    // This template has no particle system, so there is no end of play to wait for; its copy has
    // to stay active without a failure being logged.
    Engine::GameObject* bare = Template("Bare");
    bare->AddComponent<Selvane::Common::DespawnAfterPlay>();
    Engine::Transform* bareCopy = other.Spawn(*bare);
    runtime.RunFor(1);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_TRUE(bareCopy->gameObject().activeSelf());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(MPoolTest, APlainEffectIsDestroyedOnceItsParticlesAreGone) {
    Engine::GameObject* effect = Engine::GameObject::Create("Smoke");
    // Kept inactive while it is put together, so that the component starts only once the particle
    // system has its final settings.
    effect->SetActive(false);
    auto* ps = effect->AddComponent<Engine::ParticleSystem>();
    ps->main.duration = 0.2f;
    ps->main.looping = false;
    ps->main.startLifetime = 0.1f;
    effect->AddComponent<Selvane::Common::DestroyAfterPlay>();
    effect->SetActive(true);
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, when the raw
    // pointer would be dangling.
    Engine::Ref<Engine::GameObject> handle(effect);
    runtime.RunFor(0.1);
    EXPECT_TRUE(handle);
    runtime.RunFor(0.5);
    EXPECT_FALSE(handle);
}

} // namespace

/*
 * Exercises SpawnPool through one inactive template whose copies carry a Counter, so that each
 * trip out of the pool and back shows as a number of enables and disables. The fixture makes the
 * template inside its own Runtime; the tests then build a pool, spawn and despawn copies, and step
 * the runtime where a destruction or a delay has to take effect. The last two tests look pools up
 * by name through SpawnPools, first for pools made in code and then for pools loaded with a scene.
 */
#include "engine/pool/SpawnPool.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPools.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::SpawnPool;
using Engine::Transform;
using Engine::Vector3;

namespace PoolTest {

// Counts its own hooks.
class Counter final : public Engine::Behaviour {
    ENGINE_TYPE(Counter, Engine::Behaviour)
public:
    // For a pooled copy awakes stays at 1 while the other two climb with each trip. A parked copy
    // has as many disables as enables, and one that is out has one enable more.
    int awakes = 0, enables = 0, disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

} // namespace PoolTest

// The content test reads a Counter from a copy of "Hit", whose components come from the loaded
// files and not from code here.
ENGINE_REGISTER(PoolTest::Counter);

namespace {

using PoolTest::Counter;

class SpawnPoolTest : public ::testing::Test {
protected:
    SpawnPoolTest() {
        // A template kept in the scene, inactive so that it never runs a hook itself.
        effect = GameObject::Create("Effect");
        // Has to come before AddComponent, or the Counter would join an active object and could
        // run its hooks.
        effect->SetActive(false);
        effect->AddComponent<Counter>();
        // Offset and scale both differ from the defaults, so a test can tell the template's own
        // placement from a plain reset.
        effect->transform().localPosition({0, 1, 0});
        effect->transform().localScale(Vector3(2));
    }

    SpawnPool& MakePool(std::string name, int preloaded) {
        // The batch ends when the function returns, after AddPreload has run. The caller therefore
        // gets a pool that is already filled: with 2 preloaded, two copies are parked before the
        // first Spawn.
        Engine::Runtime::ActivationBatch batch; // awakes once its preload is set
        GameObject* object = GameObject::Create(name);
        auto* pool = object->AddComponent<SpawnPool>();
        // With 0 the pool is not told of the template in advance, so those tests also cover Spawn
        // with a template it has not met.
        if (preloaded > 0) pool->AddPreload({Engine::Ref<GameObject>(effect), preloaded});
        return *pool;
    }

    Engine::Runtime runtime;
    GameObject* effect = nullptr;
};

// Dereferences without a check: the transform must not be null and its object must carry a
// Counter.
Counter& CounterOf(Transform* t) {
    return *t->gameObject().GetComponent<Counter>();
}

TEST_F(SpawnPoolTest, PreloadedCopiesAreEnabledOnceThenParked) {
    SpawnPool& pool = MakePool("GuiPool", 2);
    EXPECT_EQ(pool.CountParked(*effect), 2);
    // An assertion that stops the test, because GetChild(1) below needs two children.
    ASSERT_EQ(pool.transform().childCount(), 2);
    for (Transform* copy : pool.transform().Children()) {
        EXPECT_FALSE(copy->gameObject().activeSelf());
        const Counter& c = CounterOf(copy);
        EXPECT_EQ(c.awakes, 1);
        EXPECT_EQ(c.enables, 1);
        EXPECT_EQ(c.disables, 1);
    }
    Transform* spawned = pool.Spawn(*effect);
    EXPECT_EQ(spawned, pool.transform().GetChild(1)) << "the copy parked last goes out first";
    EXPECT_EQ(CounterOf(spawned).enables, 2) << "a preloaded copy's first spawn is its second enable";
    EXPECT_EQ(CounterOf(spawned).awakes, 1);
    EXPECT_TRUE(spawned->gameObject().activeInHierarchy());
    EXPECT_EQ(pool.CountParked(*effect), 1);
    EXPECT_EQ(pool.CountSpawned(*effect), 1);
}

TEST_F(SpawnPoolTest, DespawnedCopyIsHandedOutAgainAndPlacedAnew) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    Transform* first = pool.Spawn(*effect, Vector3(1, 2, 3), Engine::Quaternions::Identity());
    EXPECT_EQ(first->gameObject().Name(), "Effect(Clone)");
    EXPECT_EQ(first->parent(), &pool.transform()) << "without a parent a copy stays under the pool";
    EXPECT_EQ(CounterOf(first).enables, 1);
    ASSERT_TRUE(pool.Despawn(*first));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(pool.IsSpawned(*first));

    // Spoils the scale of the parked copy on purpose; the next spawn must bring back 2, not keep
    // 9.
    first->localScale(Vector3(9));
    const Engine::Quaternion turned = Engine::Quaternions::Euler(0, 90, 0);
    Transform* second = pool.Spawn(*effect, Vector3(-4, 0, 0), turned);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(pool.IsSpawned(*second));
    EXPECT_EQ(CounterOf(second).enables, 2);
    EXPECT_LT(Engine::Vectors::Distance(second->position(), Vector3(-4, 0, 0)), 1e-5f);
    EXPECT_NEAR(Engine::Quaternions::Angle(second->rotation(), turned), 0.0f, 1e-2f);
    EXPECT_EQ(second->localScale(), Vector3(2)) << "each spawn starts from the template's scale";
    // Still one child, so the second spawn reused the copy and made no new one.
    EXPECT_EQ(pool.transform().childCount(), 1);
}

TEST_F(SpawnPoolTest, SpawnsUnderAParentLocallyOrInTheWorld) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    GameObject* parent = GameObject::Create("Parent");
    // Moved and turned, so that local and world placement cannot be confused: local (0, 1, 0)
    // under this parent is (10, 1, 0) in the world.
    parent->transform().position({10, 0, 0});
    parent->transform().rotation(Engine::Quaternions::Euler(0, 90, 0));

    Transform* local = pool.Spawn(*effect, &parent->transform());
    EXPECT_EQ(local->parent(), &parent->transform());
    EXPECT_EQ(local->localPosition(), Vector3(0, 1, 0)) << "the template's own local placement";

    // The position is a world position even with a parent. Read as local, it would put the copy 5
    // units from (10, 0, 0) instead.
    Transform* world =
        pool.Spawn(*effect, Vector3(0, 0, 5), Engine::Quaternions::Identity(), &parent->transform());
    EXPECT_EQ(world->parent(), &parent->transform());
    EXPECT_LT(Engine::Vectors::Distance(world->position(), Vector3(0, 0, 5)), 1e-4f);
}

TEST_F(SpawnPoolTest, DespawnParksUnderThePoolKeepingTheWorldPlacement) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().position({0, 0, 7});
    Transform* copy = pool.Spawn(*effect, &parent->transform());
    // Taken before the despawn: the parent's (0, 0, 7) plus the template's local (0, 1, 0) gives
    // (0, 1, 7), which the change of parent must not disturb.
    const Vector3 world = copy->position();
    pool.Despawn(*copy);
    EXPECT_EQ(copy->parent(), &pool.transform());
    EXPECT_LT(Engine::Vectors::Distance(copy->position(), world), 1e-5f);
    EXPECT_EQ(CounterOf(copy).disables, 1);
}

TEST_F(SpawnPoolTest, CopiesDestroyedBySomeoneElseAreForgotten) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    Transform* parked = pool.Spawn(*effect);
    Transform* out = pool.Spawn(*effect);
    pool.Despawn(*parked);
    // A Ref can still be asked once its object is gone, while the raw pointers must not be
    // followed after the Step below.
    const Engine::Ref<GameObject> parkedObject(&parked->gameObject());
    GameObject::Destroy(&parked->gameObject());
    GameObject::Destroy(&out->gameObject());
    runtime.Step();
    EXPECT_EQ(pool.CountParked(*effect), 0);
    EXPECT_EQ(pool.CountSpawned(*effect), 0);

    Transform* fresh = pool.Spawn(*effect);
    ASSERT_NE(fresh, nullptr);
    // Asks the Ref instead of comparing fresh with parked, since a new copy may be allocated at
    // the old address.
    EXPECT_FALSE(parkedObject) << "the destroyed copy is not handed out again";
    EXPECT_TRUE(fresh->gameObject().activeInHierarchy());
    EXPECT_EQ(CounterOf(fresh).enables, 1);
}

TEST_F(SpawnPoolTest, DespawnOfACopyThatIsNotOutIsRefusedAndLeavesIt) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    GameObject* stranger = GameObject::Create("Stranger");
    Transform* copy = pool.Spawn(*effect);
    Engine::LogCapture log;
    EXPECT_FALSE(pool.Despawn(stranger->transform()));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), nullptr);
    EXPECT_TRUE(pool.Despawn(*copy));
    EXPECT_FALSE(pool.Despawn(*copy));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "SpawnPool \"SpawnPool\": Stranger is not out of this pool; it is left as it is",
                  "SpawnPool \"SpawnPool\": Effect(Clone) is not out of this pool; it is left as it is"}));
    // The refused second despawn did not park the copy twice.
    EXPECT_EQ(pool.CountParked(*effect), 1);
}

TEST_F(SpawnPoolTest, DelayedDespawnSparesACopyThatCameBackAndWentOutAgain) {
    SpawnPool& pool = MakePool("SpawnPool", 0);
    Transform* a = pool.Spawn(*effect);
    Transform* b = pool.Spawn(*effect);
    // Timeline: a is due at 1.0 and b at 0.5, but a is returned and spawned again at time 0. At
    // 0.4 both are out, at 0.6 b has been parked, and at 1.6 the moment set for a has passed
    // without touching its second spawn.
    pool.Despawn(*a, 1.0f);
    pool.Despawn(*b, 0.5f);
    pool.Despawn(*a);
    EXPECT_EQ(pool.Spawn(*effect), a);
    runtime.RunFor(0.4);
    EXPECT_TRUE(pool.IsSpawned(*b));
    runtime.RunFor(0.2);
    EXPECT_FALSE(pool.IsSpawned(*b));
    runtime.RunFor(1.0);
    EXPECT_TRUE(pool.IsSpawned(*a)) << "its earlier delayed despawn belonged to an earlier spawn";
}

TEST_F(SpawnPoolTest, KnownTemplatesSpawnByName) {
    SpawnPool& pool = MakePool("GuiPool", 1);
    // The name is the template's own, without "(Clone)". The second enable below shows that the
    // preloaded copy was used.
    Transform* byName = pool.Spawn("Effect");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(CounterOf(byName).enables, 2);
    EXPECT_EQ(pool.Spawn("TopPanel"), nullptr);
    EXPECT_EQ(pool.FindPrefab("Effect"), effect);
}

TEST_F(SpawnPoolTest, PoolsAreFoundByNameWhileTheyLive) {
    SpawnPool& game = Engine::SpawnPools::Create("SpawnPool");
    EXPECT_EQ(Engine::SpawnPools::Find("SpawnPool"), &game);
    EXPECT_EQ(Engine::SpawnPools::Find("GuiPool"), nullptr);
    Engine::LogCapture log;
    SpawnPool& twin = Engine::SpawnPools::Create("SpawnPool");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "another pool is named \"SpawnPool\""), 1);
    EXPECT_EQ(Engine::SpawnPools::Find("SpawnPool"), &game);
    // The twin exists although its name was refused, so its end must not remove the entry that
    // belongs to the first pool.
    GameObject::Destroy(&twin.gameObject());
    runtime.Step();
    EXPECT_EQ(Engine::SpawnPools::Find("SpawnPool"), &game) << "the refused twin does not take the name away";
    GameObject::Destroy(&game.gameObject());
    runtime.Step();
    EXPECT_EQ(Engine::SpawnPools::Find("SpawnPool"), nullptr);
}

TEST_F(SpawnPoolTest, PoolsComeFromContentWithTheirPreloads) {
    Engine::Resources::Root(TANKMERGE_POOL_FIXTURES);
    // No Step follows the load: the pools must be findable and filled by the time LoadScene
    // returns.
    Engine::SceneManager::LoadScene("Pools");
    SpawnPool* gui = Engine::SpawnPools::Find("GuiPool");
    ASSERT_NE(gui, nullptr);
    EXPECT_NE(Engine::SpawnPools::Find("SpawnPool"), nullptr);
    const GameObject* hit = gui->FindPrefab("Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(gui->CountParked(*hit), 2);
    Transform* screen = gui->Spawn("Hit");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CounterOf(screen).enables, 2);
    // Scale 3 can only come from the content, as the fixture's template has 2.
    EXPECT_EQ(screen->localScale(), Vector3(3));
}

} // namespace

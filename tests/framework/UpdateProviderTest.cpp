/*
 * Checks how per-frame callbacks reach subscribed behaviours through one shared provider, and how
 * long that provider lives. A recording behaviour subscribes, the tests step the runtime, and the
 * counters it kept are compared with the frames that were run. The provider comes into being with
 * the first subscription or is adopted from a scene, and its life is followed through destruction,
 * scene unloading and quitting. Other tests change the subscriptions or throw from inside a tick,
 * where one subscriber could disturb the rest.
 */
#include "FrameworkFixture.h"

#include "engine/core/Scene.h"
#include "framework/common/UpdatableBehaviour.h"
#include "framework/common/UpdateProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace Fixtures {

// Takes the provider's ticks and records them.
class Ticked final : public Selvane::Common::UpdatableBehaviour {
    ENGINE_TYPE(Ticked, Selvane::Common::UpdatableBehaviour)
public:
    Ticked() = default;
    std::vector<float> updates;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    // Runs inside the update tick, which lets a test subscribe, unsubscribe, destroy or throw
    // while the provider is going through its subscribers.
    std::function<void()> duringUpdate;
    // Shared by several subscribers to record who was ticked when; it stays null in tests that do
    // not compare order.
    std::vector<std::string>* order = nullptr;

    using UpdatableBehaviour::SubscribeFixedUpdate;
    using UpdatableBehaviour::SubscribeLateUpdate;
    using UpdatableBehaviour::SubscribeUpdate;
    using UpdatableBehaviour::UnsubscribeUpdate;

protected:
    // The tick is recorded before the hook runs, so it counts even when the hook throws.
    void OnProviderUpdate(float dt) override {
        updates.push_back(dt);
        if (order) order->push_back(gameObject().Name());
        if (duringUpdate) duringUpdate();
    }
    void OnProviderFixedUpdate() override { ++fixedUpdates; }
    void OnProviderLateUpdate() override { ++lateUpdates; }
};

} // namespace Fixtures

ENGINE_REGISTER(Fixtures::Ticked);

namespace {

using Fixtures::Ticked;
using Selvane::Common::UpdateProvider;

class UpdateProviderTest : public TestSupport::FrameworkTest {
protected:
    Ticked* Subscriber(const std::string& name) { return Spawn<Ticked>(name); }
};

TEST_F(UpdateProviderTest, ThereIsNoProviderUntilSomethingSubscribes) {
    Ticked* quiet = Subscriber("Quiet");
    runtime.RunFrames(3);
    // A behaviour that never subscribed must not bring a provider into being when it goes away
    // either.
    Engine::Object::Destroy(&quiet->gameObject());
    runtime.Step();
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<UpdateProvider>(), nullptr);
    EXPECT_FALSE(UpdateProvider::IsAlive());

    Subscriber("Loud")->SubscribeUpdate();
    UpdateProvider* provider = Engine::GameObject::FindObjectOfType<UpdateProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->gameObject().Name(), "UpdateProvider");
    // The provider sits in the scene that outlives scene loads, not in the active one where the
    // subscriber was made.
    EXPECT_EQ(provider->gameObject().scene(), &runtime.DontDestroyOnLoadScene());
    EXPECT_EQ(UpdateProvider::Instance(), provider);
    EXPECT_TRUE(UpdateProvider::IsAlive());
}

TEST_F(UpdateProviderTest, SubscribersAreTickedOncePerFrameInSubscriptionOrderWithTheScaledDelta) {
    std::vector<std::string> order;
    Ticked* second = Subscriber("second");
    // Created after `second` but subscribed before it, so the recorded order can come only from
    // the subscriptions.
    Ticked* first = Subscriber("first");
    first->order = second->order = &order;
    first->SubscribeUpdate();
    second->SubscribeUpdate();
    // A repeated subscription adds no second tick: `first` still appears once per frame in the
    // order below.
    first->SubscribeUpdate();
    first->SubscribeLateUpdate();
    second->SubscribeFixedUpdate();
    Engine::Time::timeScale(0.5f);
    Engine::Time::fixedDeltaTime(0.05f);
    // A frame of 0.1 s at half speed gives a delta of 0.05 s. That equals the fixed step, so two
    // frames bring two fixed updates.
    runtime.FrameDuration(0.1);
    runtime.RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
    ASSERT_EQ(first->updates.size(), 2u);
    EXPECT_FLOAT_EQ(first->updates[1], 0.05f);
    EXPECT_EQ(first->lateUpdates, 2);
    EXPECT_EQ(first->fixedUpdates, 0);
    EXPECT_EQ(second->fixedUpdates, 2);
    EXPECT_EQ(second->lateUpdates, 0);
}

TEST_F(UpdateProviderTest, ChangesDuringATickAreSafe) {
    Ticked* a = Subscriber("a");
    Ticked* b = Subscriber("b");
    Ticked* c = Subscriber("c");
    a->SubscribeUpdate();
    b->SubscribeUpdate();
    // `a` is ticked first and changes the list for the subscribers around it. `b`, which was still
    // due in this frame, must be skipped, and `c` must wait for the next frame.
    a->duringUpdate = [&] {
        b->UnsubscribeUpdate();
        c->SubscribeUpdate();
        a->duringUpdate = nullptr;
    };
    runtime.Step();
    EXPECT_EQ(a->updates.size(), 1u);
    EXPECT_TRUE(b->updates.empty());
    EXPECT_TRUE(c->updates.empty());
    b->duringUpdate = nullptr;
    // The reference turns false once `a` is destroyed, so the destruction is requested while `a`
    // exists and later ticks of `c` do nothing more. A plain pointer could not tell.
    c->duringUpdate = [first = Engine::Ref<Ticked>(a)] {
        if (first) Engine::Object::Destroy(&first->gameObject());
    };
    runtime.Step();
    EXPECT_EQ(c->updates.size(), 1u);
    runtime.RunFrames(2);
    EXPECT_TRUE(b->updates.empty());
    // One tick from the step above and two from these frames: the loss of `a` costs `c` no tick.
    EXPECT_EQ(c->updates.size(), 3u);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(UpdateProviderTest, AFailingSubscriberIsLoggedAndTheOthersStillRun) {
    Ticked* failing = Subscriber("failing");
    Ticked* next = Subscriber("next");
    failing->SubscribeUpdate();
    next->SubscribeUpdate();
    failing->duringUpdate = [] { throw std::runtime_error("tick failed"); };
    runtime.Step();
    EXPECT_EQ(next->updates.size(), 1u);
    // One exception entry in total, and the next check finds the same single entry by its text:
    // object name, type name, exception type and message.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception,
                        "a tick callback of failing (Fixtures.Ticked) threw std::runtime_error: tick failed"),
              1)
        << "the line names the subscriber that threw";
}

TEST_F(UpdateProviderTest, AfterTheProviderIsDestroyedANewSubscriptionMakesANewOneAndTheOldOnesAreLost) {
    Ticked* old = Subscriber("old");
    old->SubscribeUpdate();
    runtime.Step();
    UpdateProvider* first = UpdateProvider::Instance();
    Engine::Object::Destroy(&first->gameObject());
    runtime.Step();
    EXPECT_FALSE(UpdateProvider::IsAlive());
    // Read after the step in which the provider goes away, so a tick that still arrived in that
    // frame does not affect the comparison at the end.
    const std::size_t oldTicks = old->updates.size();
    // Destroying a subscriber now skips its unsubscription and makes no provider.
    Engine::Object::Destroy(&Subscriber("gone")->gameObject());
    runtime.Step();
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<UpdateProvider>(), nullptr);

    Ticked* fresh = Subscriber("fresh");
    fresh->SubscribeUpdate();
    UpdateProvider* second = UpdateProvider::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(UpdateProvider::IsAlive());
    runtime.RunFrames(2);
    EXPECT_EQ(fresh->updates.size(), 2u);
    // The new provider starts without the old one's subscribers: `old` gets no tick in the two
    // frames that tick `fresh` twice.
    EXPECT_EQ(old->updates.size(), oldTicks);
}

TEST_F(UpdateProviderTest, AProviderPlacedInASceneIsAdoptedAndKeptAcrossSceneLoads) {
    Engine::Scene& level = runtime.ActiveScene();
    // The provider's object has another name than a created one would get, so it is found by its
    // type.
    UpdateProvider* placed = Spawn<UpdateProvider>("Placed by hand");
    Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
    runtime.DontDestroyOnLoad(*keeper);
    // The subscriber hangs under a persistent object. Otherwise it would go with the level, and
    // its ticks could not show that the provider survived.
    Ticked* kept = Engine::GameObject::Create("Kept", &keeper->transform())->AddComponent<Ticked>();
    kept->SubscribeUpdate();
    EXPECT_EQ(UpdateProvider::Instance(), placed);
    // Adopting a placed provider writes nothing to the log.
    EXPECT_EQ(log.Entries().size(), 0u);
    runtime.CreateScene("Next");
    runtime.UnloadScene(level);
    runtime.RunFrames(2);
    EXPECT_TRUE(UpdateProvider::IsAlive());
    EXPECT_EQ(kept->updates.size(), 2u);
}

TEST_F(UpdateProviderTest, QuittingEndsTheProvidersLifeButKeepsItCurrent) {
    Subscriber("s")->SubscribeUpdate();
    UpdateProvider* provider = UpdateProvider::Instance();
    runtime.Quit();
    EXPECT_FALSE(UpdateProvider::IsAlive());
    // After quitting, a provider returned by Instance() says nothing about whether it is still
    // alive; IsAlive() has to be asked.
    EXPECT_EQ(UpdateProvider::Instance(), provider);
}

} // namespace

/*
 * Checks how the registry hands managers out, either at once through Resolve or as a task through
 * ResolveAsync and AllManagersRegistration. A waiting task is completed by the registration of a
 * manager of exactly the awaited class, or by a timeout after 30 s of real time, which gives an
 * empty reference and logs an error. Waiters resume inside the registering call, so the tests can
 * look at results right after it without stepping the runtime.
 */
#include "FixtureManagers.h"
#include "FrameworkFixture.h"

#include "engine/async/TaskCompletionSource.h"

namespace {

using Fixtures::MAlpha;
using Fixtures::MBeta;
using Fixtures::MGamma;
using Selvane::Common::ManagersCore::Managers;
using Selvane::Common::ManagersCore::ManagersContainer;

class ManagerRegistry : public TestSupport::FrameworkTest {
protected:
    template <class M> M* Add(const std::string& name = "manager") {
        return Engine::GameObject::Create(name)->AddComponent<M>();
    }
    // A manager whose start-up waits for `gate`.
    template <class M> M* Gated(Engine::TaskCompletionSource<>& gate) {
        // A manager whose gate stays closed is in the catalogue but not in the registry, which is
        // the state that keeps AllManagersRegistration waiting.
        return Spawn<M>("gated",
                        [&gate](M& m) { m.script = [&gate](M&) -> Engine::Task<> { co_await gate; }; });
    }
};

TEST_F(ManagerRegistry, AwaitingARegisteredManagerCompletesInTheSameCall) {
    MAlpha* alpha = Add<MAlpha>();
    Engine::Task<Engine::Ref<MAlpha>> resolved = Managers::ResolveAsync<MAlpha>();
    ASSERT_TRUE(resolved.IsCompleted());
    EXPECT_EQ(resolved.Result().TryGet(), alpha);
}

// The two cases lie one second on either side of the 30 s limit. At 29 s the registration still
// satisfies the wait; at 31 s the task has already completed with an empty reference.
struct TimeOutCase {
    double registerAfter;
    bool resolved;
};
class ManagerTimeOut : public ManagerRegistry, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(ManagerTimeOut, ThirtySecondsOfRealTimeEvenWhileTheGameIsPaused) {
    // Game time stands still at a scale of zero, so a limit measured in game time would never be
    // reached here.
    Engine::Time::timeScale(0);
    Engine::Task<Engine::Ref<MAlpha>> resolved = Managers::ResolveAsync<MAlpha>();
    runtime.RunFor(GetParam().registerAfter);
    MAlpha* alpha = Add<MAlpha>();
    ASSERT_TRUE(resolved.IsCompleted());
    // In the late case the manager does exist by now, but the task keeps the empty result it
    // completed with.
    EXPECT_EQ(resolved.Result().TryGet(), GetParam().resolved ? alpha : nullptr);
    const int expectedLines = GetParam().resolved ? 0 : 1;
    EXPECT_EQ(Errors("[ManagersContainer]: Awaiting for Fixtures.MStep<1> Manager timed out!"),
              expectedLines);
    EXPECT_EQ(Errors("StackTrace: "), expectedLines);
}
INSTANTIATE_TEST_SUITE_P(RealTime, ManagerTimeOut,
                         ::testing::Values(TimeOutCase{29.0, true}, TimeOutCase{31.0, false}));

// MAlpha waits for MBeta, which waits for MGamma. Opening the gate registers MGamma and resumes
// MBeta's step on the spot; that registers MBeta, which in turn resumes MAlpha, all before
// SetResult returns.
TEST_F(ManagerRegistry, AChainOfAwaitingManagersCompletesInsideTheLastRegistration) {
    Spawn<MAlpha>("MAlpha", [](MAlpha& m) {
        m.script = [](MAlpha&) -> Engine::Task<> { co_await Managers::ResolveAsync<MBeta>(); };
    });
    Spawn<MBeta>("MBeta", [](MBeta& m) {
        m.script = [](MBeta&) -> Engine::Task<> { co_await Managers::ResolveAsync<MGamma>(); };
    });
    Engine::TaskCompletionSource<> gate;
    Gated<MGamma>(gate);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    gate.SetResult();
    EXPECT_NE(Managers::Resolve<MGamma>(), nullptr);
    EXPECT_NE(Managers::Resolve<MBeta>(), nullptr);
    EXPECT_NE(Managers::Resolve<MAlpha>(), nullptr);
}

TEST_F(ManagerRegistry, OnlyAManagerOfExactlyTheAwaitedClassEndsTheWaitAndEveryWaiterResumes) {
    Engine::Task<Engine::Ref<MAlpha>> first = Managers::ResolveAsync<MAlpha>();
    Engine::Task<Engine::Ref<MAlpha>> second = Managers::ResolveAsync<MAlpha>();
    Add<MBeta>();
    Add<Fixtures::MAlphaChild>(); // registers under MAlpha, but its class is not MAlpha
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_NE(Managers::Resolve<MAlpha>(), nullptr);
    // The child holds MAlpha's place in the registry, so it has to leave before a manager of the
    // exact class can register there.
    Managers::Resolve<MAlpha>()->enabled(false);
    MAlpha* alpha = Add<MAlpha>();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result().TryGet(), alpha);
    EXPECT_EQ(second.Result().TryGet(), alpha);
}

// Resolve gives null for a disabled manager, but ResolveAsync goes by the newest manager that
// registered, even if it has left since. A caller can therefore receive one that is disabled.
TEST_F(ManagerRegistry, TheNewestManagerIsHandedOutEvenAfterItHasBeenUnregistered) {
    MAlpha* alpha = Add<MAlpha>();
    alpha->enabled(false);
    Engine::Task<Engine::Ref<MAlpha>> resolved = Managers::ResolveAsync<MAlpha>();
    ASSERT_TRUE(resolved.IsCompleted());
    EXPECT_EQ(resolved.Result().TryGet(), alpha);
}

TEST_F(ManagerRegistry, ResolvingAnUnregisteredClassIsNullAndSilent) {
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ManagerRegistry, AllRegistrationWaitsOnEachCatalogueEntryInTurn) {
    Add<MAlpha>();
    // This gate is never opened, so MBeta's turn can end only by the timeout.
    Engine::TaskCompletionSource<> never;
    Gated<MBeta>(never);
    Engine::TaskCompletionSource<> gate;
    Gated<MGamma>(gate);
    Engine::Task<> all = Managers::AllManagersRegistration();
    // Entries are awaited one after another. MAlpha is already there, so MBeta's 30 s begin with
    // the call and are still running at 29 s. They end during the next 2 s, and only then is
    // MGamma looked at.
    runtime.RunFor(29.0);
    gate.SetResult();
    EXPECT_FALSE(all.IsCompleted()) << "still at MBeta's place in the catalogue";
    runtime.RunFor(2.0);
    EXPECT_TRUE(all.IsCompleted()) << "MGamma, registered meanwhile, is taken at once";
    EXPECT_EQ(Errors("Awaiting for Fixtures.MStep<2> Manager timed out!"), 1);
    EXPECT_EQ(Errors("StackTrace: "), 1);
}

TEST_F(ManagerRegistry, AllRegistrationWithEveryManagerRegisteredDoesNotSuspend) {
    Add<MAlpha>();
    Add<MBeta>();
    Engine::Task<> all = Managers::AllManagersRegistration();
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(ManagerRegistry, NullManagersAreRefusedByName) {
    ManagersContainer* registry = ManagersContainer::Instance();
    // The unary plus turns each lambda into a plain function pointer. Two closures have different
    // types and could not share one initializer list.
    for (auto call : {+[](ManagersContainer& r) { r.RegisterManager<MAlpha>(nullptr); },
                      +[](ManagersContainer& r) { r.UnregisterManager<MAlpha>(nullptr); }}) {
        try {
            call(*registry);
            // Reached only when the call returns instead of throwing.
            ADD_FAILURE() << "a null manager was accepted";
        } catch (const Engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "manager");
        }
    }
}

TEST_F(ManagerRegistry, ARegistryTornDownUnderItsWaitersLetsThemGo) {
    Spawn<MAlpha>("MAlpha", [](MAlpha& m) {
        m.script = [](MAlpha&) -> Engine::Task<> { co_await Managers::ResolveAsync<MBeta>(); };
    });
    // A second waiter, held by the test and not by a manager's step, so that both kinds are
    // waiting when the registry goes.
    Engine::Task<Engine::Ref<MGamma>> held = Managers::ResolveAsync<MGamma>();
    Engine::Object::DestroyImmediate(&ManagersContainer::Instance()->gameObject());
    // Runs past the 30 s limit: a timeout that outlived the registry would log its error during
    // this time.
    runtime.RunFor(31.0);
    EXPECT_FALSE(held.IsCompleted()) << "nobody is left to complete it";
    EXPECT_EQ(Errors("timed out"), 0);
}

} // namespace

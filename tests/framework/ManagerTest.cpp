/*
 * Follows a manager through enable, asynchronous start-up step, registration, disable and
 * destruction, and checks the registry and the log along the way. Registration normally comes
 * after the step completes, and the step is a script that tests can hold open with a completion
 * source to choose the moment it ends. Two records are kept apart: the catalogue lists a class
 * from its creation to its destruction, while the registry holds an instance only as long as it is
 * registered. Many expectations compare log text, so rewording a message breaks them.
 */
#include "FixtureManagers.h"
#include "FrameworkFixture.h"

#include "engine/async/TaskCompletionSource.h"

#include <stdexcept>

// ManagersContainerTest uses four of these five classes without registering them itself, so a
// change to these lines can affect its tests too.
ENGINE_REGISTER(Fixtures::MAlpha);
ENGINE_REGISTER(Fixtures::MBeta);
ENGINE_REGISTER(Fixtures::MGamma);
ENGINE_REGISTER(Fixtures::MAlphaChild);
ENGINE_REGISTER(Fixtures::MHooked);

namespace {

using Fixtures::MAlpha;
using Selvane::Common::ManagersCore::Managers;
using Selvane::Common::ManagersCore::ManagersContainer;

class ManagerLifeCycle : public TestSupport::FrameworkTest {
protected:
    // An MAlpha whose start-up waits for `gate`.
    MAlpha* Gated(const std::string& name, Engine::TaskCompletionSource<>& gate) {
        // The gate is captured by reference and has to outlive the waiting step, which is why
        // tests declare it before the manager. A coroutine lambda keeps its captures in the
        // closure and not in its own frame, so the script should also stay in place while its step
        // waits.
        return Spawn<MAlpha>(
            name, [&gate](MAlpha& m) { m.script = [&gate](MAlpha&) -> Engine::Task<> { co_await gate; }; });
    }
};

TEST_F(ManagerLifeCycle, BaseStartUpRegistersInsideTheEnableHookAndCataloguesOnCreation) {
    // No script is set, so the step completes within the call and the manager is already
    // registered when AddComponent returns.
    auto* manager = Engine::GameObject::Create("MAlpha")->AddComponent<MAlpha>();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), manager);
    manager->enabled(false);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    EXPECT_EQ(manager->disables, 1);
    manager->enabled(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), manager);
    EXPECT_EQ(Failures(), 0);

    // Adding the class by hand serves as a probe: the catalogue refuses a class it already holds,
    // so the error proves that the entry exists.
    ManagersContainer::Instance()->AddManagerToCatalog(MAlpha::StaticType());
    EXPECT_EQ(
        Errors("[ManagersContainer]: Couldn't add Fixtures.MStep<1> manager to catalog Another instance of "
               "this manager is already added."),
        1)
        << "the class is in the catalogue since its creation";
}

TEST_F(ManagerLifeCycle, DisableWhileWaitingRegistersNothingAndReEnableRunsAFreshStep) {
    Engine::TaskCompletionSource<> first;
    MAlpha* manager = Gated("MAlpha", first);
    // Disabling withdraws the pending registration but does not cancel the step. When the gate
    // opens the step finishes, and its completion no longer leads to a registration.
    manager->enabled(false);
    first.SetResult();
    EXPECT_EQ(manager->completedSteps, 1) << "the step runs on to its end";
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);

    // The first gate is already completed and would let the new step through at once, so the
    // second enable needs a gate of its own to show that it waits again.
    Engine::TaskCompletionSource<> second;
    manager->script = [&second](MAlpha&) -> Engine::Task<> { co_await second; };
    manager->enabled(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    second.SetResult();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), manager);
}

TEST_F(ManagerLifeCycle, AbortInsideTheStepKeepsTheManagerOutUntilItsNextEnable) {
    Engine::TaskCompletionSource<> gate;
    MAlpha* manager = Spawn<MAlpha>("MAlpha", [&gate](MAlpha& m) {
        m.script = [&gate](MAlpha& self) -> Engine::Task<> {
            // The abort happens before the step suspends, so registration is already called off
            // when the gate opens.
            self.AbortRegistration();
            co_await gate;
        };
    });
    gate.SetResult();
    EXPECT_EQ(manager->completedSteps, 1);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    // Without a script the next enable registers at once, which shows that an abort holds for one
    // enable only.
    manager->script = nullptr;
    manager->enabled(false);
    manager->enabled(true);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), manager);
}

TEST_F(ManagerLifeCycle, ForceWithAnotherRegisteredLogsAndTheCallersPendingStepRegistersNothing) {
    auto* first = Engine::GameObject::Create("first")->AddComponent<MAlpha>();
    Engine::TaskCompletionSource<> gate;
    // The catalogue has one entry per class, so the second instance is refused there as soon as it
    // is created, long before it tries to register.
    MAlpha* second = Gated("second", gate);
    EXPECT_EQ(
        Errors(
            "[ManagersContainer]: Couldn't add Fixtures.MStep<1> manager to catalog Another instance of this "
            "manager is already added."),
        1);
    // Force finds the first manager in place, writes a plain log line and gives up. It also ends
    // the second manager's own attempt, so opening the gate later must not bring a registration
    // error.
    second->ForceRegistration();
    EXPECT_EQ(log.Count(Engine::LogType::Log, "[Manager]: Manager Fixtures.MStep<1> is already registered."),
              1);
    gate.SetResult();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), first);
    EXPECT_EQ(Errors("Couldn't register manager"), 0) << "the pending step no longer tries";
}

TEST_F(ManagerLifeCycle, ForceRegistersAtOnceWithoutWaitingForTheStep) {
    Engine::TaskCompletionSource<> gate;
    MAlpha* manager = Gated("MAlpha", gate);
    // The gate is still closed here, so a registration seen now can only come from the force and
    // not from the step.
    manager->ForceRegistration();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), manager);
    gate.SetResult();
    EXPECT_EQ(Errors(), 0) << "the completed step does not register a second time";
}

TEST_F(ManagerLifeCycle, ARefusedDuplicateLeavingKeepsTheRegisteredManager) {
    auto* first = Engine::GameObject::Create("first")->AddComponent<MAlpha>();
    auto* duplicate = Engine::GameObject::Create("second")->AddComponent<MAlpha>();
    EXPECT_EQ(
        Errors(
            "[ManagersContainer]: Couldn't register manager Fixtures.MStep<1> -> second! Another instance of "
            "this manager is already registered."),
        1);
    // The duplicate leaves in three ways: disable, abort and destruction. Each has to go by the
    // instance and not just by the class, or it would take the first manager out of the registry.
    duplicate->enabled(false);
    duplicate->AbortRegistration();
    Engine::Object::Destroy(&duplicate->gameObject());
    // Destroy is deferred, so the runtime has to step before the object is really gone.
    runtime.Step();
    EXPECT_EQ(Managers::Resolve<MAlpha>(), first);
}

TEST_F(ManagerLifeCycle, AFailingStepIsLoggedAndRegistersNothing) {
    Spawn<MAlpha>("MAlpha", [](MAlpha& m) {
        m.script = [](MAlpha&) -> Engine::Task<> {
            throw std::runtime_error("config missing");
            // Never reached, but it makes the lambda a coroutine. The exception then ends up in
            // the returned task; without this line it would be thrown straight out of the call.
            co_return;
        };
    });
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "config missing"), 1);
}

TEST_F(ManagerLifeCycle, AManagerDestroyedWhileItsStepWaitsNeverResumesIt) {
    int resumed = 0; // outside the manager: the step must not reach the freed manager to be seen
    MAlpha* alpha = Spawn<MAlpha>("MAlpha", [&resumed](MAlpha& m) {
        m.script = [&resumed](MAlpha&) -> Engine::Task<> {
            Engine::Ref<Fixtures::MBeta> beta = co_await Managers::ResolveAsync<Fixtures::MBeta>();
            ++resumed;
        };
    });
    Engine::Object::Destroy(&alpha->gameObject());
    runtime.Step();
    // Registering MBeta would end the wait, and 31 s is past the 30 s limit, so both ways of
    // waking the step are tried after its manager has gone.
    Engine::GameObject::Create("MBeta")->AddComponent<Fixtures::MBeta>();
    runtime.RunFor(31.0);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(Errors("timed out"), 0) << "the wait left with its manager";
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
}

TEST_F(ManagerLifeCycle, DestructionTakesTheClassOutOfTheCatalogue) {
    auto* manager = Engine::GameObject::Create("MAlpha")->AddComponent<MAlpha>();
    Engine::Object::Destroy(&manager->gameObject());
    runtime.Step();
    Engine::Task<> all = Managers::AllManagersRegistration();
    EXPECT_TRUE(all.IsCompleted()) << "an empty catalogue has nothing to wait for";
}

TEST_F(ManagerLifeCycle, DeclaredEngineHooksAreReportedAtConstruction) {
    Engine::GameObject::Create("MHooked")->AddComponent<Fixtures::MHooked>();
    // The whole list of errors is compared, so the order of the two reports counts and any further
    // error fails the test.
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (std::vector<std::string>{
            "[Manager]: Prohibited method declared! Manager = Fixtures.MHooked; methodName = Start",
            "[Manager]: Prohibited method declared! Manager = Fixtures.MHooked; methodName = OnDestroy"}));
    EXPECT_NE(Managers::Resolve<Fixtures::MHooked>(), nullptr) << "nothing is refused";
}

TEST_F(ManagerLifeCycle, AfterQuitTheRegistryIsGoneAndLeavingSkipsIt) {
    auto* manager = Engine::GameObject::Create("MAlpha")->AddComponent<MAlpha>();
    runtime.Quit();
    // Whatever the shutdown itself logs is dropped, so that the count below covers only the
    // disable.
    log.Clear();
    // Leaving asks for the registry and gets null with one warning. It has to carry on from there,
    // so that the manager's own disable hook still runs.
    manager->enabled(false);
    EXPECT_EQ(manager->disables, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "[Singleton] Instance 'Selvane.Common.ManagersCore.ManagersContainer' already "
                        "destroyed. Returning null."),
              1);
    EXPECT_EQ(Managers::Resolve<MAlpha>(), nullptr);
}

} // namespace

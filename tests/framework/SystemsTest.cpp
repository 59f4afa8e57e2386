/*
 * Tests how a component system picks its entities, hears of arrivals and departures, and passes
 * through its asynchronous start-up. A system takes the matching entities that already exist in
 * the first pass at the end of its start-up, while objects created later reach it with the next
 * step. The fixture systems record what they see in journals and counters, and the tests compare
 * those with the set of components served at that moment.
 */
#include "FixtureEcs.h"
#include "FrameworkFixture.h"

#include "engine/async/TaskCompletionSource.h"
#include "framework/ecs/RequireAnotherSystems.h"
#include "framework/ecs/SystemTags.h"
#include "framework/ecs/SystemsContainer.h"
#include "framework/ecs/SystemsEntityDisposableExtension.h"

namespace Fixtures {

// Needs STank and declares a start hook of its own (under another signature).
class SNeedy final : public Tarnix::Core::OnComponentSystem<CHealth> {
    ENGINE_TYPE(SNeedy, Tarnix::Core::OnComponentSystem<CHealth>)
public:
    SNeedy() = default;
    // The check for prohibited methods goes by name, so the int parameter does not keep this one
    // from being reported.
    void Start(int) {}
    static void Describe(Engine::TypeBuilder<SNeedy>& type) {
        type.Attribute(Tarnix::Core::RequireAnotherSystems::Name,
                       Tarnix::Core::RequireAnotherSystems::Of<STank, STank>());
    }
};

} // namespace Fixtures

ENGINE_REGISTER(Fixtures::STank);
ENGINE_REGISTER(Fixtures::SMatch);
ENGINE_REGISTER(Fixtures::SNeedy);

namespace {

using Fixtures::CHealth;
using Fixtures::CTank;
using Fixtures::SMatch;
using Fixtures::STank;
using Tarnix::Core::Entity;

class SystemsFixture : public TestSupport::FrameworkTest {
protected:
    Engine::GameObject* Object(const std::string& name, bool tank, bool health) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (tank) go->AddComponent<CTank>();
        if (health) go->AddComponent<CHealth>();
        return go;
    }
};

// One row of the matching table: a system with these two sets must serve exactly the named
// objects, in the order they were created.
struct MatchCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<const Engine::TypeInfo*> required, excluded;
    std::vector<std::string> served;
};
class EntityMatching : public SystemsFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(EntityMatching, RequiredAllExcludedNoneExactClasses) {
    Object("tank", true, false);
    Object("unit", true, true);
    Object("medic", false, true);
    // Shows that classes match exactly: CBossTank does not count as CTank, so the boss is served
    // only when nothing is required.
    Engine::GameObject::Create("boss")->AddComponent<Fixtures::CBossTank>();
    // The objects are registered before the system exists, so its first pass has to find them.
    runtime.Step();
    SMatch* system = Spawn<SMatch>("SMatch", [](SMatch& s) {
        s.required = GetParam().required;
        s.excluded = GetParam().excluded;
    });
    EXPECT_EQ(system->arrivals, GetParam().served);
}
// Traced for "Excluded": tank and unit both have CTank, unit drops out because of its CHealth, and
// tank is left. An empty required set asks for nothing, so all four objects pass.
INSTANTIATE_TEST_SUITE_P(
    Sets, EntityMatching,
    ::testing::Values(MatchCase{"Required", {&CTank::StaticType()}, {}, {"tank", "unit"}},
                      MatchCase{"Excluded", {&CTank::StaticType()}, {&CHealth::StaticType()}, {"tank"}},
                      MatchCase{"EmptyRequiredSet", {}, {}, {"tank", "unit", "medic", "boss"}},
                      MatchCase{
                          "BothRequired", {&CTank::StaticType(), &CHealth::StaticType()}, {}, {"unit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemsFixture, TheFirstPassServesEveryMatchBeforeTheFirstArrivalHook) {
    Object("a", true, false);
    Object("b", true, false);
    runtime.Step();
    SMatch* system = Spawn<SMatch>("SMatch");
    // Both hooks see 2, because a and b had joined the set before the first hook ran. For c the
    // hook comes first, so it sees 2 as well and not 3.
    EXPECT_EQ(system->servedAtArrival, (std::vector<std::size_t>{2, 2}));
    Object("c", true, false);
    runtime.Step();
    EXPECT_EQ(system->servedAtArrival.back(), 2u) << "a later arrival joins after its hook";
}

TEST_F(SystemsFixture, ComponentsArriveBeforeJoiningAndLeaveBeforeTheirHook) {
    STank* system = Spawn<STank>("STank");
    Engine::GameObject* go = Object("tank", true, false);
    // Creating the object and adding its component does not call the running system; the arrival
    // waits for the next step.
    EXPECT_TRUE(system->journal.empty());
    runtime.Step();
    EXPECT_EQ(system->AffectedComponents().Count(), 1u)
        << "the first late frame brings the new object's records";
    go->GetComponent<CTank>()->Disable();
    // Disabling a component also waits for the step, so it is still counted here.
    EXPECT_EQ(system->AffectedComponents().Count(), 1u);
    runtime.Step();
    go->GetComponent<CTank>()->Enable();
    runtime.Step();
    // Disabling the system empties its set without an "unregistered tank" for the component it was
    // still serving; only the closing entry is added.
    system->enabled(false);
    EXPECT_EQ(system->journal,
              (std::vector<std::string>{"registered tank", "unregistered tank", "registered tank",
                                        "disabled with 0 components, 0 subscriptions"}));
}

TEST_F(SystemsFixture, AReactivatedObjectIsServedAtOnceWithItsOldSet) {
    STank* system = Spawn<STank>("STank");
    Engine::GameObject* go = Object("tank", true, false);
    runtime.Step();
    // Unlike disabling a single component, switching the whole object off and on takes effect
    // inside the call, with no step between.
    go->SetActive(false);
    EXPECT_EQ(system->AffectedComponents().Count(), 0u);
    go->SetActive(true);
    EXPECT_EQ(system->AffectedComponents().Count(), 1u);
}

TEST_F(SystemsFixture, ASystemStillStartingIsNotTickedAndServesNobody) {
    Engine::TaskCompletionSource<> gate;
    STank* system = Spawn<STank>(
        "STank", [&gate](STank& s) { s.onEnable = [&gate]() -> Engine::Task<> { co_await gate; }; });
    Object("tank", true, false);
    runtime.RunFrames(3);
    EXPECT_EQ(system->updates, 0);
    EXPECT_EQ(system->AffectedComponents().Count(), 0u);
    EXPECT_FALSE(system->Initialized().Value());
    // Opening the gate finishes the start-up and its entity pass within the call. Updates begin
    // only with the next step, so the counter goes from 0 to 1 there.
    gate.SetResult();
    EXPECT_TRUE(system->Initialized().Value());
    EXPECT_EQ(system->AffectedComponents().Count(), 1u)
        << "the start-up's pass takes the entities registered meanwhile";
    runtime.Step();
    EXPECT_EQ(system->updates, 1);
}

TEST_F(SystemsFixture, ADisableDuringTheStartUpEndsItAndAReEnableStartsAgain) {
    Engine::TaskCompletionSource<> gate;
    STank* system = Spawn<STank>(
        "STank", [&gate](STank& s) { s.onEnable = [&gate]() -> Engine::Task<> { co_await gate; }; });
    Object("tank", true, false);
    runtime.Step();
    // Disabling comes before the gate opens, so the resumed start-up must neither mark the system
    // as initialized nor serve the tank.
    system->enabled(false);
    gate.SetResult();
    EXPECT_FALSE(system->Initialized().Value());
    EXPECT_EQ(system->AffectedComponents().Count(), 0u);
    EXPECT_EQ(Failures(), 0) << "the cancellation ends the start-up quietly";
    // Cleared only after the gate has opened, since the waiting coroutine was made from the stored
    // lambda. The next start-up then has nothing to wait for and ends inside the enabling call.
    system->onEnable = nullptr;
    system->enabled(true);
    EXPECT_TRUE(system->Initialized().Value());
    EXPECT_EQ(system->AffectedComponents().Count(), 1u);
}

TEST_F(SystemsFixture, AFailingStartUpIsReportedAndLeavesTheSystemUnstarted) {
    STank* system = Spawn<STank>("STank", [](STank& s) {
        s.onEnable = []() -> Engine::Task<> {
            throw std::runtime_error("no grid");
            // Not reached, but it makes the lambda a coroutine, so the exception travels through
            // the returned task instead of leaving the call directly.
            co_return;
        };
    });
    runtime.Step();
    EXPECT_FALSE(system->Initialized().Value());
    EXPECT_EQ(system->updates, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "no grid"), 1);
}

TEST_F(SystemsFixture, EngineHooksAndMissingSystemsAreReported) {
    Spawn<Fixtures::SNeedy>("SNeedy");
    EXPECT_EQ(Errors("Prohibited method declared! System = Fixtures.SNeedy; methodName = Start"), 1);
    EXPECT_EQ(
        Errors("Missing required system! EntitySystem = Fixtures.SNeedy; requiredSystem = Fixtures.STank"), 1)
        << "after the start-up; once for a class listed twice";
    // The start hook runs in this step and checks again: 1 + 1 = 2 reports.
    runtime.Step();
    EXPECT_EQ(Errors("Missing required system!"), 2) << "and again in the start hook";
    Spawn<STank>("STank");
    runtime.Step();
    EXPECT_EQ(Errors("Missing required system!"), 2);
}

TEST_F(SystemsFixture, PerEntityDisposablesEndWhenTheEntityLeaves) {
    SMatch* system = Spawn<SMatch>("SMatch", [](SMatch& s) { s.required = {&CTank::StaticType()}; });
    Engine::GameObject* go = Object("tank", true, false);
    runtime.Step();
    // Object adds no Entity itself; this relies on the framework having attached one by the end of
    // the step.
    Entity* entity = go->GetComponent<Entity>();
    bool ended = false;
    Tarnix::Core::SystemsEntityDisposableExtension::AddToEntityDisposable(
        Engine::Disposable([&ended] { ended = true; }), system, entity);
    // The entity leaves the system inside this call, and the disposable tied to the two ends with
    // it, without a step.
    go->SetActive(false);
    EXPECT_TRUE(ended);
    // An empty disposable is enough here, since it is the null entity that gets refused.
    EXPECT_THROW(Tarnix::Core::SystemsEntityDisposableExtension::AddToEntityDisposable(Engine::Disposable(),
                                                                                       system, nullptr),
                 Engine::ArgumentNullException);
}

} // namespace

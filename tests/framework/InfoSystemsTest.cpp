/*
 * Defines systems on top of BaseSystem that record what reaches them, then checks when infos are
 * delivered, when ticks arrive and which hook declarations are reported. Tests spawn infos before,
 * during and after a system's start-up, and run game time short of or past its delay. Deliveries
 * are held back until the start-up has completed; infos already listed and infos announced
 * meanwhile then arrive in order. The records are plain public fields, read straight after the
 * call or the time step that should have changed them.
 */
#include "FixtureInfos.h"
#include "FrameworkFixture.h"

#include "engine/async/Delay.h"
#include "framework/common/BaseSystem.h"
#include "framework/common/ISystemWithFixedUpdate.h"
#include "framework/common/ISystemWithLateUpdate.h"
#include "framework/common/ISystemWithUpdate.h"
#include "framework/common/UpdateProvider.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Fixtures {

using Selvane::Common::InfoSystems::BaseSystem;
using Selvane::Common::InfoSystems::SystemImplementation::InfoLinkedList;

// Records what reaches it; its start-up waits `startUp` seconds of game time or fails.
template <class Info> class SRecording : public BaseSystem<Info> {
    ENGINE_TYPE(SRecording, BaseSystem<Info>)
public:
    SRecording() = default;
    // Has to be set before the object is activated, as the start-up reads it on enable. The
    // fixture's System helper does so.
    double startUp = 0;
    bool failStartUp = false;
    std::vector<std::string> events;
    // Starts as true, so finding false proves both that OnCreate ran and that it saw no registry.
    bool registrySeenAtCreation = true;
    // The base class depends on the template parameter, so its members are only found through
    // this.
    bool Ready() const { return this->Initialized().Value(); }

protected:
    // Containing co_await makes this a coroutine, so the exception ends up in its task instead of
    // leaving the call directly. With a delay of 0 nothing is awaited and the start-up completes
    // during the enable.
    Engine::Task<> OnSystemEnable() override {
        if (failStartUp) throw std::runtime_error("system start-up failed");
        if (startUp > 0) co_await Engine::Delay(startUp);
    }
    void OnCreate() override { registrySeenAtCreation = this->InfosContainer() != nullptr; }
    void OnSystemDisable() override { events.push_back("disabled"); }
    // Object names identify the infos, so an info on object A gives "+A" here and "-A" on removal.
    void OnInfoRegistered(Info& info) override { events.push_back("+" + info.gameObject().Name()); }
    void OnInfoRemoved(Info& info) override { events.push_back("-" + info.gameObject().Name()); }
};
using SSchemes = SRecording<CScheme>;
using SImages = SRecording<CImageScheme>;

// Takes every tick with the lists of all its classes and counts the infos in each.
template <class... Infos>
class STicked final : public BaseSystem<Infos...>,
                      public Selvane::Common::InfoSystems::ISystemWithUpdate,
                      public Selvane::Common::InfoSystems::ISystemWithFixedUpdate,
                      public Selvane::Common::InfoSystems::ISystemWithLateUpdate {
    ENGINE_TYPE(STicked, BaseSystem<Infos...>)
public:
    STicked() = default;
    double startUp = 0;
    // One row for each tick and one column for each class, in the order of the template arguments.
    std::vector<std::vector<int>> updates;
    std::vector<std::vector<int>> fixedUpdates;
    int lateUpdates = 0;
    float lastDelta = 0;

protected:
    Engine::Task<> OnSystemEnable() override {
        if (startUp > 0) co_await Engine::Delay(startUp);
    }
    // The pack expands to one list parameter per class: STicked<CScheme, CTagged<2>> overrides a
    // hook taking the delta and two lists. This lets one template cover every number of classes.
    void OnUpdate(float dt, InfoLinkedList<Infos>... lists) override {
        lastDelta = dt;
        updates.push_back({lists.Count()...});
    }
    void OnFixedUpdate(InfoLinkedList<Infos>... lists) override {
        fixedUpdates.push_back({lists.Count()...});
    }
    void OnLateUpdate() override { ++lateUpdates; }
};

// Five classes, each told apart in its own hooks; only the per-frame tick.
class SFive final : public BaseSystem<CTagged<1>, CTagged<2>, CTagged<3>, CTagged<4>, CScheme>,
                    public Selvane::Common::InfoSystems::ISystemWithUpdate {
    ENGINE_TYPE(SFive, BaseSystem<CTagged<1>, CTagged<2>, CTagged<3>, CTagged<4>, CScheme>)
public:
    SFive() = default;
    std::vector<std::string> events;
    int updates = 0;

    // Reads the lists directly, so classes without a hook in this system are visible too.
    std::vector<int> Counts() const {
        return {Info0List().Count(), Info1List().Count(), Info2List().Count(), Info3List().Count(),
                Info4List().Count()};
    }
    std::string Types() const { return T0Type().shortName + " " + T4Type().shortName; }

protected:
    // Registration hooks exist for classes 1, 3 and CScheme, and a removal hook for class 3 only.
    // Other arrivals and departures leave no event and show in Counts alone.
    void OnInfoRegistered(CTagged<1>&) override { events.push_back("+1"); }
    void OnInfoRegistered(CTagged<3>&) override { events.push_back("+3"); }
    void OnInfoRegistered(CScheme&) override { events.push_back("+scheme"); }
    void OnInfoRemoved(CTagged<3>&) override { events.push_back("-3"); }
    void OnUpdate(float, InfoLinkedList<CTagged<1>>, InfoLinkedList<CTagged<2>>, InfoLinkedList<CTagged<3>>,
                  InfoLinkedList<CTagged<4>>, InfoLinkedList<CScheme>) override {
        ++updates;
    }
};

// Declares engine hooks of its own under other signatures.
class SHooked final : public BaseSystem<CScheme> {
    ENGINE_TYPE(SHooked, BaseSystem<CScheme>)
public:
    SHooked() = default;
    // The parameter makes this an overload and not an override of the engine hook; the name alone
    // is enough to have it reported.
    void OnEnable(int) {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
};

} // namespace Fixtures

ENGINE_REGISTER(Fixtures::SSchemes);
ENGINE_REGISTER(Fixtures::SImages);
ENGINE_REGISTER(Fixtures::SFive);
ENGINE_REGISTER(Fixtures::SHooked);

namespace {

using namespace Fixtures;
using Selvane::Common::UpdateProvider;

// Spawns infos and systems in one call each, so the order of lines in a test is the order in which
// they are enabled.
class InfoSystems : public TestSupport::FrameworkTest {
protected:
    CScheme* Info(const std::string& name) { return Spawn<CScheme>(name); }
    template <class S> S* System(double startUp = 0) {
        return Spawn<S>("System", [startUp](S& s) {
            // SFive and SHooked have no startUp member, so for them the assignment is compiled out
            // and the argument has no effect.
            if constexpr (requires { s.startUp; }) s.startUp = startUp;
        });
    }
};

TEST_F(InfoSystems, AStartedSystemIsToldOfEveryActiveInfoInListOrderDuringItsEnable) {
    Info("A");
    // Joined and left again before the system exists, so it must not be delivered.
    Info("B")->gameObject().SetActive(false);
    Info("C");
    Engine::GameObject::Create("Parent")->SetActive(false);
    // With no delay the start-up finishes inside the spawn, which is why the checks need no step.
    SSchemes* system = System<SSchemes>();
    EXPECT_TRUE(system->Ready());
    EXPECT_EQ(system->events, (std::vector<std::string>{"+A", "+C"}));
    // The registry is not yet available to a system in its creation hook.
    EXPECT_FALSE(system->registrySeenAtCreation);
    Info("D")->enabled(false);
    EXPECT_EQ(system->events, (std::vector<std::string>{"+A", "+C", "+D", "-D"}));
    // This system implements none of the tick interfaces, so no UpdateProvider has been created
    // for it.
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<UpdateProvider>(), nullptr);
}

TEST_F(InfoSystems, RegistrationsWaitForTheStartUpInTheOrderTheyCameAndRemovalsBeforeItAreDropped) {
    Info("Walked");
    CScheme* leaving = Info("Leaving");
    // The start-up lasts 3 s. At 2 s one info joins, another joins and leaves, and an earlier one
    // leaves. Just past 3 s only the two still active are delivered, and the others cause neither
    // a "+" nor a "-".
    SSchemes* system = System<SSchemes>(3);
    runtime.RunFor(2);
    Info("Announced");
    CScheme* pending = Info("Pending");
    pending->enabled(false);
    leaving->gameObject().SetActive(false);
    EXPECT_TRUE(system->events.empty());
    runtime.RunFor(1.05);
    EXPECT_TRUE(system->Ready());
    EXPECT_EQ(system->events, (std::vector<std::string>{"+Walked", "+Announced"}));
    // Another second shows that nothing is delivered late or twice.
    runtime.RunFor(1);
    EXPECT_EQ(system->events.size(), 2u);
}

// A CImageScheme is listed under CScheme, its registration class, so a system asking for the
// subclass has an empty list. This holds for infos spawned before and after the system.
TEST_F(InfoSystems, ASystemOverASubclassOfARegistrationClassSeesNothing) {
    Spawn<CImageScheme>("Image");
    SImages* system = System<SImages>();
    Spawn<CImageScheme>("Later");
    EXPECT_TRUE(system->events.empty());
}

TEST_F(InfoSystems, AFailedStartUpLeavesTheSystemUninitialisedAndIsLogged) {
    Info("A");
    SSchemes* system = Spawn<SSchemes>("System", [](SSchemes& s) { s.failStartUp = true; });
    Info("B");
    runtime.RunFor(1);
    EXPECT_FALSE(system->Ready());
    EXPECT_TRUE(system->events.empty());
    EXPECT_TRUE(log.Contains("system start-up failed"));
    // Enabling again runs the start-up anew. This time it succeeds and delivers both infos,
    // including B, which joined after the failure. The disable hook runs although the system was
    // never initialised.
    system->failStartUp = false;
    system->enabled(false);
    system->enabled(true);
    EXPECT_EQ(system->events, (std::vector<std::string>{"disabled", "+A", "+B"}));
}

TEST_F(InfoSystems, DisablingStopsDeliveriesButNotAPendingStartUp) {
    Info("A");
    SSchemes* system = System<SSchemes>(1);
    // The delay goes on after this. At its end the system becomes ready and is given A, but not B,
    // which joined while it was disabled.
    system->enabled(false);
    Info("B");
    runtime.RunFor(1.5);
    EXPECT_TRUE(system->Ready());
    EXPECT_EQ(system->events, (std::vector<std::string>{"disabled", "+A"}));
}

TEST_F(InfoSystems, EnablingAgainBeforeTheStartUpCompletedDeliversEachInfoOnce) {
    Info("A");
    SSchemes* system = System<SSchemes>(1);
    runtime.RunFor(0.5);
    // The first start-up would end at 1 s and the second, begun at 0.5 s, at 1.5 s. Running to 2.5
    // s passes both, and A must still arrive only once.
    system->enabled(false);
    system->enabled(true);
    runtime.RunFor(2);
    EXPECT_EQ(system->events, (std::vector<std::string>{"disabled", "+A"}));
}

template <class S> class InfoSystemTicks : public InfoSystems {};
using Arities =
    ::testing::Types<STicked<CScheme>, STicked<CScheme, CTagged<2>>, STicked<CScheme, CTagged<2>, CTagged<3>>,
                     STicked<CScheme, CTagged<2>, CTagged<3>, CTagged<4>>,
                     STicked<CScheme, CTagged<2>, CTagged<3>, CTagged<4>, CTagged<5>>>;
// Repeats the test for one to five classes. CScheme comes first in each list, which the expected
// counts rely on.
TYPED_TEST_SUITE(InfoSystemTicks, Arities);

TYPED_TEST(InfoSystemTicks, TicksCarryTheLiveListsOfEveryClassOnceInitialised) {
    TypeParam* system = this->template System<TypeParam>(0.5);
    // Half of the 0.5 s start-up has passed, so no kind of tick may have arrived. The next run
    // ends at 0.75 s, after it.
    this->runtime.RunFor(0.25);
    EXPECT_TRUE(system->updates.empty());
    EXPECT_TRUE(system->fixedUpdates.empty());
    EXPECT_EQ(system->lateUpdates, 0);
    this->runtime.RunFor(0.5);
    ASSERT_FALSE(system->updates.empty());
    // The row length gives the number of classes, so the same expectations fit each variant.
    const std::size_t arity = system->updates.back().size();
    EXPECT_EQ(system->updates.back(), std::vector<int>(arity, 0));
    this->Info("Joined");
    this->runtime.Step();
    std::vector<int> expected(arity, 0);
    // The joined info is a CScheme and therefore counts in the first column; with three classes
    // the row is {1, 0, 0}.
    expected[0] = 1;
    EXPECT_EQ(system->updates.back(), expected);
    EXPECT_FALSE(system->fixedUpdates.empty());
    EXPECT_EQ(system->fixedUpdates.back().size(), arity);
    EXPECT_GT(system->lateUpdates, 0);
    EXPECT_FLOAT_EQ(system->lastDelta, static_cast<float>(this->runtime.FrameDuration()));

    // A disabled system whose flag is still up keeps its ticks; enabled again it waits for its start-up.
    system->enabled(false);
    const std::size_t ticks = system->updates.size();
    this->runtime.Step();
    EXPECT_EQ(system->updates.size(), ticks + 1);
    system->enabled(true);
    // A second start-up of 0.5 s is now under way and ticks pause until it ends. The count stays
    // put at 0.25 s and grows again by 0.75 s.
    this->runtime.RunFor(0.25);
    EXPECT_EQ(system->updates.size(), ticks + 1);
    this->runtime.RunFor(0.5);
    EXPECT_GT(system->updates.size(), ticks + 1);
}

TEST_F(InfoSystems, FiveClassesAreToldApart) {
    Spawn<CTagged<1>>("one");
    SFive* system = System<SFive>();
    Spawn<CTagged<2>>("two");
    CTagged<3>* three = Spawn<CTagged<3>>("three");
    Info("scheme");
    three->enabled(false);
    // The arrival of "two" is missing because SFive has no hook for that class, yet Counts below
    // shows it in its list.
    EXPECT_EQ(system->events, (std::vector<std::string>{"+1", "+3", "+scheme", "-3"}));
    // The third entry is back to 0, as that info was disabled.
    EXPECT_EQ(system->Counts(), (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ(system->Types(), "CTagged<1> CScheme");
    runtime.RunFrames(2);
    EXPECT_EQ(system->updates, 2);
}

TEST_F(InfoSystems, ProhibitedHooksOfTheSystemClassAreReported) {
    System<SHooked>();
    // LateUpdate is overridden as well but is not among the expected reports.
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (std::vector<std::string>{
            "[BaseSystem]: Prohibited method declared! BaseSystem = Fixtures.SHooked; methodName = OnEnable",
            "[BaseSystem]: Prohibited method declared! BaseSystem = Fixtures.SHooked; methodName = "
            "FixedUpdate"}));
}

} // namespace

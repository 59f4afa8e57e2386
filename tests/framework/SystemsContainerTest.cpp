/*
 * Exercises the catalogue of systems behind Systems and SystemsContainer: waiting for start-ups,
 * switching systems on and off, refusing duplicates and nulls, and creating marked systems
 * automatically. The tagged fixture systems hold their start-up open on a task source owned by the
 * test, so the test decides when a system counts as started. Waits are started first and then
 * checked before and after the event that should end them.
 */
#include "FixtureEcs.h"
#include "FrameworkFixture.h"

#include "engine/async/TaskCompletionSource.h"
#include "framework/ecs/RegisterAutomatically.h"
#include "framework/ecs/SystemTags.h"
#include "framework/ecs/Systems.h"
#include "framework/ecs/SystemsContainer.h"

namespace Fixtures {

// A tagged system whose start-up waits for the gate the test sets.
template <int N> class STagged final : public Tarnix::Core::OnComponentSystem<CTank> {
    ENGINE_TYPE(STagged<N>, Tarnix::Core::OnComponentSystem<CTank>)
public:
    STagged() = default;
    // Not owned. Null lets the start-up finish without waiting.
    Engine::TaskCompletionSource<>* gate = nullptr;
    static void Describe(Engine::TypeBuilder<STagged>& type) {
        // "hud" is listed twice, but Tags() is expected to give it once and in first-seen order:
        // {"hud", "battle"}.
        type.Attribute(Tarnix::Core::SystemTags::Name, Tarnix::Core::SystemTags({"hud", "battle", "hud"}));
    }

protected:
    Engine::Task<> OnSystemEnable() override {
        // The pointer is read once, when the start-up begins. Clearing it later affects the next
        // start-up and does not release one that is already waiting.
        if (gate) co_await *gate;
    }
};

class SAutomatic final : public Tarnix::Core::OnComponentSystem<CHealth> {
    ENGINE_TYPE(SAutomatic, Tarnix::Core::OnComponentSystem<CHealth>)
public:
    SAutomatic() = default;
    static void Describe(Engine::TypeBuilder<SAutomatic>& type) {
        type.Attribute(Tarnix::Core::RegisterAutomatically::Name, Tarnix::Core::RegisterAutomatically());
    }
};

} // namespace Fixtures

// Each N is a class of its own, so SFirst and SSecond can be catalogued side by side, where two
// systems of one class would count as duplicates.
ENGINE_REGISTER(Fixtures::STagged<1>);
ENGINE_REGISTER(Fixtures::STagged<2>);
ENGINE_REGISTER(Fixtures::SAutomatic);

namespace {

using Fixtures::STank;
using Tarnix::Core::Systems;
using Tarnix::Core::SystemsContainer;
using SFirst = Fixtures::STagged<1>;
using SSecond = Fixtures::STagged<2>;

class SystemCatalogue : public TestSupport::FrameworkTest {
protected:
    template <class S> S* Gated(Engine::TaskCompletionSource<>& gate) {
        // The gate goes in through the callback because a start-up can finish inside Spawn; set
        // afterwards, it would come too late for OnSystemEnable to wait on it.
        return Spawn<S>("gated", [&gate](S& s) { s.gate = &gate; });
    }
};

TEST_F(SystemCatalogue, AnEmptyCatalogueIsLookedAtAgainAfterOneTick) {
    Engine::Task<> all = Systems::AllSystemsInitialization();
    EXPECT_FALSE(all.IsCompleted());
    // Scaled time stands still from here on, so a tick measured in it would not elapse.
    Engine::Time::timeScale(0);
    runtime.Step();
    EXPECT_TRUE(all.IsCompleted()) << "the tick runs on real time";
}

TEST_F(SystemCatalogue, TheWalkEndsInTheFrameTheLastSnapshottedSystemStarts) {
    Spawn<STank>("STank");
    Engine::TaskCompletionSource<> gate;
    Gated<SFirst>(gate);
    Engine::Task<> all = Systems::AllSystemsInitialization();
    Engine::TaskCompletionSource<> never;
    Gated<SSecond>(never); // catalogued after the snapshot
    runtime.RunFrames(5);
    EXPECT_FALSE(all.IsCompleted());
    // SetResult resumes the waiting start-up within the call, so the walk is complete without
    // another frame. SSecond still waits on its own source and does not hold it up.
    gate.SetResult();
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(SystemCatalogue, StartedSystemsAreNotWaitedFor) {
    Spawn<STank>("STank");
    Engine::Task<> all = Systems::AllSystemsInitialization();
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(SystemCatalogue, AStartUpThatNeverEndsIsReportedAfterThirtySecondsAndStillAwaited) {
    Engine::TaskCompletionSource<> gate;
    Gated<SFirst>(gate);
    Engine::Task<> all = Systems::AllSystemsInitialization();
    // 29 s stays below the limit of 30 s and gives no error; 29 + 2 = 31 s passes it and gives
    // one.
    runtime.RunFor(29.0);
    EXPECT_EQ(Errors("has not finished"), 0);
    runtime.RunFor(2.0);
    EXPECT_EQ(Errors("[SystemsContainer]: System Fixtures.STagged<1> has not finished its start-up after 30 "
                     "s; still waiting."),
              1);
    EXPECT_FALSE(all.IsCompleted());
    gate.SetResult();
    EXPECT_TRUE(all.IsCompleted());
}

TEST_F(SystemCatalogue, TagsSwitchAndAwaitTheirSystemsOnly) {
    Engine::TaskCompletionSource<> gate;
    SFirst* tagged = Gated<SFirst>(gate);
    STank* plain = Spawn<STank>("STank");
    EXPECT_EQ(tagged->Tags(), (std::vector<std::string>{"hud", "battle"}));
    Systems::DisableSystemsWithTag("nothing");
    EXPECT_TRUE(tagged->enabled());
    // This wait begins while the start-up is gated and outlives the disabling below; it ends when
    // the re-enabled system has started.
    Engine::Task<> hud = Systems::SystemsWithTagInitialization("hud");
    Systems::DisableSystemsWithTag("battle");
    EXPECT_FALSE(tagged->enabled());
    EXPECT_TRUE(plain->enabled());
    // Without this the second start-up would stop at the same closed gate and the wait for "hud"
    // could not end below.
    tagged->gate = nullptr;
    Systems::EnableAllRegisteredSystems();
    EXPECT_TRUE(hud.IsCompleted());
    Systems::DisableAllRegisteredSystems();
    EXPECT_FALSE(plain->enabled());
    // Disabling keeps the catalogue entry; only the enabled state changes.
    EXPECT_TRUE(SystemsContainer::Instance()->CheckIfSystemCataloged(STank::StaticType()));
    EXPECT_FALSE(SystemsContainer::Instance()->CheckIfSystemEnabled(STank::StaticType()));
    // Completes the gate before it leaves scope, in case the first start-up is still suspended on
    // it.
    gate.SetResult();
}

TEST_F(SystemCatalogue, AwaitingOneSystemByClass) {
    // Both waits begin before their class is catalogued. STank arrives ahead of the next step,
    // while SSecond does not, so that wait ends with an error instead of hanging.
    Engine::Task<> missing = Systems::SystemInitialization<SSecond>();
    Engine::Task<> present = Systems::SystemInitialization<STank>();
    Spawn<STank>("STank");
    runtime.Step();
    EXPECT_TRUE(present.IsCompleted()) << "catalogued within the tick";
    EXPECT_TRUE(missing.IsCompleted());
    EXPECT_EQ(Errors("System Fixtures.STagged<2> is not cataloged."), 1);
}

TEST_F(SystemCatalogue, ADuplicateRunsUncataloguedAndItsDestructionRemovesTheEntry) {
    Spawn<STank>("first");
    STank* duplicate = Spawn<STank>("second");
    EXPECT_EQ(Errors("[SystemsContainer]: Couldn't add system to catalog Fixtures.STank -> second! Another "
                     "instance of "
                     "this system is already added."),
              1);
    EXPECT_TRUE(duplicate->Initialized().Value());
    // Entries go by class: destroying "second" takes away the entry that "first" made, and a check
    // by type then finds none.
    Engine::Object::Destroy(&duplicate->gameObject());
    runtime.Step();
    EXPECT_FALSE(SystemsContainer::Instance()->CheckIfSystemCataloged(STank::StaticType()));
}

TEST_F(SystemCatalogue, AutomaticSystemsAreCreatedOnTheContainerOnce) {
    Spawn<STank>("STank");
    Tarnix::Core::BaseSystem::CreateAutomaticSystems();
    SystemsContainer* container = SystemsContainer::Instance();
    EXPECT_NE(container->gameObject().GetComponent<Fixtures::SAutomatic>(), nullptr);
    // The repeat finds the class already registered, logs one line and adds no second component.
    Tarnix::Core::BaseSystem::CreateAutomaticSystems();
    EXPECT_EQ(log.Count(Engine::LogType::Log, "System Fixtures.SAutomatic is already registered."), 1);
    EXPECT_EQ(container->gameObject().GetComponents<Fixtures::SAutomatic>().size(), 1u);
}

TEST_F(SystemCatalogue, ANullSystemIsRefusedByName) {
    // A try block instead of EXPECT_THROW, because the parameter name carried by the exception is
    // checked too.
    try {
        SystemsContainer::Instance()->AddSystemToCatalog(nullptr, STank::StaticType());
        ADD_FAILURE() << "a null system was accepted";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "system");
    }
}

} // namespace

/*
 * Takes records and their entities through frames and pins down when an entity's set of enabled
 * records changes and who is told. The fixture subscribes to the three registry events and writes
 * each one into a journal with the set as it stood at that moment. Switching a record reaches the
 * set only at the late-frame rebuild, so tests step the runtime between a change and its check.
 * Activating or deactivating the whole object is reported at once, without a step.
 */
#include "FixtureEcs.h"
#include "FrameworkFixture.h"

#include "framework/ecs/EntitiesContainer.h"

ENGINE_REGISTER(Fixtures::CTank);
ENGINE_REGISTER(Fixtures::CBossTank);
ENGINE_REGISTER(Fixtures::CHealth);
ENGINE_REGISTER(Fixtures::CDead);
ENGINE_REGISTER(Fixtures::CHooked);

namespace Fixtures {
// A record derived from another that declares a tick of its own.
class CHookedBoss final : public CTank {
    ENGINE_TYPE(CHookedBoss, CTank)
public:
    CHookedBoss() = default;

protected:
    // Overriding the tick is enough to be reported, so the body can stay empty.
    void LateUpdate() override {}
};
} // namespace Fixtures
ENGINE_REGISTER(Fixtures::CHookedBoss);

namespace {

using Fixtures::CHealth;
using Fixtures::CTank;
using Tarnix::Core::EntitiesContainer;
using Tarnix::Core::Entity;

class Entities : public TestSupport::FrameworkTest {
protected:
    // Subscribes before a test creates its first object, so that even the first registration lands
    // in the journal.
    void SetUp() override {
        EntitiesContainer* container = EntitiesContainer::Instance();
        container->EntityRegistered.Subscribe([this](const Engine::Ref<Entity>& e) { Note("registered", e); })
            .AddTo(events);
        container->EntityRegistrationUpdated
            .Subscribe([this](const Engine::Ref<Entity>& e) { Note("updated", e); })
            .AddTo(events);
        container->EntityUnregistered
            .Subscribe([this](const Engine::Ref<Entity>& e) { Note("unregistered", e); })
            .AddTo(events);
    }
    // An object with a tank and a health record, started.
    Engine::GameObject* Unit(const std::string& name) {
        // The step at the end lets both records start and the entity rebuild its set, so callers
        // receive an object whose entity already lists CTank and CHealth.
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<CTank>();
        go->AddComponent<CHealth>();
        runtime.Step();
        return go;
    }
    // Reads the set while the event is being raised, not later. That is how a test can tell a
    // registration with an empty or old set from the update that follows it.
    void Note(const char* what, const Engine::Ref<Entity>& entity) {
        std::string line = std::string(what) + " " + entity->gameObject().Name() + " {";
        for (const Engine::TypeInfo* type : entity->EnabledComponents())
            line += " " + type->shortName;
        journal.push_back(line + " }");
    }
    // Holds subscriptions whose callbacks capture this fixture. A test that destroys the registry
    // clears them first.
    Engine::CompositeDisposable events;
    std::vector<std::string> journal;
};

TEST_F(Entities, AStartedRecordAddsItsEntityWhichHoldsItsClassAfterTheNextLateFrame) {
    Engine::GameObject* go = Engine::GameObject::Create("tank");
    go->AddComponent<CTank>();
    EXPECT_EQ(go->GetComponent<Entity>(), nullptr) << "the entity comes with the record's first start";
    runtime.Step();
    auto* entity = go->GetComponent<Entity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->EnabledComponents().Contains(&CTank::StaticType()));
    // Both events fall within the single step: the entity registers before its set is built, hence
    // the empty braces, and the late-frame rebuild then adds CTank.
    EXPECT_EQ(journal, (std::vector<std::string>{"registered tank { }", "updated tank { CTank }"}));
    EXPECT_EQ(go->GetComponent<CTank>()->Entity(), entity);
}

TEST_F(Entities, ABurstOfDisablesAndEnablesInOneFrameCostsOneRebuild) {
    Engine::GameObject* go = Unit("tank");
    journal.clear();
    auto* tank = go->GetComponent<CTank>();
    tank->Disable();
    tank->Enable();
    tank->Disable();
    tank->Enable();
    runtime.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"updated tank { CTank CHealth }"}));
    // Only the rebuild is merged; the record's own hooks run for every switch. The three enables
    // are the first one at start-up plus the two made here.
    EXPECT_EQ(tank->disables, 2);
    EXPECT_EQ(tank->enables, 3);
}

TEST_F(Entities, ADeactivatedObjectLeavesAtOnceAndComesBackWithItsOldSet) {
    Engine::GameObject* go = Unit("tank");
    go->GetComponent<Entity>()->DisableComponent<CHealth>();
    runtime.Step();
    journal.clear();
    go->SetActive(false);
    // No step has run since SetActive(false), so the line proves that leaving does not wait for
    // the rebuild.
    EXPECT_EQ(journal, (std::vector<std::string>{"unregistered tank { CTank }"}));
    go->SetActive(true);
    go->GetComponent<Entity>()->EnableComponent<CHealth>();
    // Enabling CHealth has added no line yet. The entity came back with the set it left with, and
    // the next rebuild brings CHealth in.
    EXPECT_EQ(journal.back(), "registered tank { CTank }");
    runtime.Step();
    EXPECT_EQ(journal.back(), "updated tank { CTank CHealth }");
}

TEST_F(Entities, RecordsAreFoundByTheirExactClassOnly) {
    Engine::GameObject* go = Engine::GameObject::Create("boss");
    go->AddComponent<Fixtures::CBossTank>();
    runtime.Step();
    auto* entity = go->GetComponent<Entity>();
    EXPECT_NE(entity->EComponent<Fixtures::CBossTank>(), nullptr);
    EXPECT_EQ(entity->EComponent<CTank>(), nullptr);
    // The entity files the record under CBossTank, its runtime class, while GetAllEntities comes
    // from EntityComponent<CTank> and asks for CTank. Both calls below therefore ask the same
    // question and find nothing.
    EXPECT_EQ(CTank::GetAllEntities().size(), 0u);
    EXPECT_EQ(Fixtures::CBossTank::GetAllEntities().size(), 0u)
        << "the boss's own class is not the T it registers as";
    // Nothing is filed under CTank, so the call must pass over the boss record and leave it
    // enabled.
    entity->DisableComponent<CTank>();
    EXPECT_TRUE(go->GetComponent<Fixtures::CBossTank>()->enabled());
}

TEST_F(Entities, ARecordAddedPlainlyToAnExistingEntityIsNeverSeen) {
    Engine::GameObject* go = Unit("tank");
    // The entity already exists here, and the engine's own AddComponent does not tell it about the
    // new record, however many frames pass.
    go->AddComponent<Fixtures::CDead>();
    runtime.RunFrames(3);
    auto* entity = go->GetComponent<Entity>();
    EXPECT_EQ(entity->EComponent<Fixtures::CDead>(), nullptr);
    EXPECT_FALSE(entity->EnabledComponents().Contains(&Fixtures::CDead::StaticType()));
    auto* dead = go->GetComponent<Fixtures::CDead>();
    // Adopts the record already on the object instead of creating a second one, as the count of 1
    // below confirms.
    EXPECT_EQ(entity->AddEComponent<Fixtures::CDead>(), dead)
        << "AddEComponent records the one the object holds";
    EXPECT_EQ(entity->EComponent<Fixtures::CDead>(), dead);
    EXPECT_EQ(go->GetComponents<Fixtures::CDead>().size(), 1u);
}

TEST_F(Entities, TheRegistryListsOnlyEnabledRecordsOfEnabledEntitiesInRegistrationOrder) {
    Engine::GameObject* a = Unit("a");
    Engine::GameObject* b = Unit("b");
    Engine::GameObject* c = Unit("c");
    // Leaves three different states: a has everything on, b has only its tank off, and c has its
    // whole entity off. A search for tanks then finds a alone, and one for health records finds a
    // and b.
    b->GetComponent<CTank>()->Disable();
    c->GetComponent<Entity>()->enabled(false);
    runtime.Step();
    std::vector<Engine::Ref<Entity>> tanks =
        EntitiesContainer::Instance()->GetAllEntitiesWithComponent(CTank::StaticType());
    ASSERT_EQ(tanks.size(), 1u);
    EXPECT_EQ(tanks[0].TryGet(), a->GetComponent<Entity>());
    EXPECT_EQ(CHealth::GetAllEntities().size(), 2u);
}

TEST_F(Entities, ARecordDestroyedAloneReadsAsMissing) {
    Engine::GameObject* go = Unit("tank");
    Engine::Object::Destroy(go->GetComponent<CTank>());
    // Two steps leave time for the destruction itself and for a rebuild after it.
    runtime.Step();
    runtime.Step();
    auto* entity = go->GetComponent<Entity>();
    EXPECT_EQ(entity->EComponent<CTank>(), nullptr);
    EXPECT_FALSE(entity->EnabledComponents().Contains(&CTank::StaticType()));
    // Disabling a record that is gone must do nothing; an exception here would fail the test.
    entity->DisableComponent<CTank>();
}

TEST_F(Entities, EntitiesOutliveTheirRegistrySafely) {
    Engine::GameObject* go = Unit("tank");
    // Drops the fixture's subscriptions before the object they were made on is destroyed.
    events.Clear();
    Engine::Object::DestroyImmediate(&EntitiesContainer::Instance()->gameObject());
    // With the registry gone, the entity still goes through a rebuild, a departure and a return.
    // The only demand is that none of them is logged as a failure.
    go->GetComponent<CTank>()->Disable();
    runtime.Step();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(Entities, ASecondRecordOrEntityOfOneClassOnAnObjectIsRefused) {
    Engine::GameObject* go = Unit("tank");
    CTank* first = go->GetComponent<CTank>();
    EXPECT_THROW(go->AddComponent<CTank>(), Engine::InvalidOperationException);
    EXPECT_THROW(go->AddComponent<Entity>(), Engine::InvalidOperationException);
    // A refused add must leave nothing behind: the object still has one tank and one entity, and
    // the entity still points to the first tank.
    EXPECT_EQ(go->GetComponents<CTank>(), (std::vector<CTank*>{first}));
    EXPECT_EQ(go->GetComponents<Entity>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Entity>()->EComponent<CTank>(), first);
}

TEST_F(Entities, HooksDeclaredByARecordsSubclassAreReportedUnderItsName) {
    // No frame is run, so the report comes while the component is being added. It names the
    // runtime class, not CTank, whose registration the subclass inherits.
    Engine::GameObject::Create("boss")->AddComponent<Fixtures::CHookedBoss>();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[EntityComponent]: Prohibited method declared! EntityComponent = "
                                        "Fixtures.CHookedBoss; methodName = LateUpdate"}));
}

TEST_F(Entities, RecordsDeclaringEngineHooksAreReported) {
    Engine::GameObject::Create("hooked")->AddComponent<Fixtures::CHooked>();
    // Each declared hook gets a line of its own, and comparing the whole list also proves that no
    // other error was written.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[EntityComponent]: Prohibited method declared! EntityComponent = "
                                        "Fixtures.CHooked; methodName = Update",
                                        "[EntityComponent]: Prohibited method declared! EntityComponent = "
                                        "Fixtures.CHooked; methodName = FixedUpdate"}));
}

} // namespace

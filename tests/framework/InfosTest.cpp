/*
 * Checks the registry that keeps a list of active infos for each registration class and announces
 * every join and departure. The main fixture subscribes before any info exists, so heard holds the
 * whole sequence of announcements, while Names shows the list as it stands. Infos enter when their
 * start-up completes and leave when disabled, and the tests vary the timing of both. The last two
 * tests use a fixture without subscriptions, because they need to decide for themselves how the
 * registry comes into being.
 */
#include "FixtureInfos.h"
#include "FrameworkFixture.h"

#include "engine/core/Scene.h"
#include "framework/common/Infos.h"

#include <string>
#include <vector>

ENGINE_REGISTER(Fixtures::CScheme);
ENGINE_REGISTER(Fixtures::CImageScheme);
ENGINE_REGISTER(Fixtures::CHookedInfo);
ENGINE_REGISTER(Fixtures::CTagged<1>);
ENGINE_REGISTER(Fixtures::CTagged<2>);
ENGINE_REGISTER(Fixtures::CTagged<3>);
ENGINE_REGISTER(Fixtures::CTagged<4>);
ENGINE_REGISTER(Fixtures::CTagged<5>);

namespace {

using Fixtures::CImageScheme;
using Fixtures::CScheme;
using Selvane::Common::InfoSystems::SystemImplementation::InfoData;
using Selvane::Common::InfoSystems::SystemImplementation::InfoLinkedList;
using Selvane::Common::InfoSystems::SystemImplementation::Infos;

// Records announcements next to the list contents, so a test can tell a missing announcement from
// a missing list entry.
class InfosTest : public TestSupport::FrameworkTest {
protected:
    InfosTest() {
        // Asking for the instance here brings the registry into being before any test body runs.
        Infos* registry = Infos::Instance();
        subscriptions.Add(registry->NewInfoAdded.Subscribe(
            [this](const InfoData& d) { heard.push_back("+" + Describe(d)); }));
        subscriptions.Add(registry->InfoRemoved.Subscribe(
            [this](const InfoData& d) { heard.push_back("-" + Describe(d)); }));
    }
    // The pair holds the type the info is listed under and the info itself, giving text such as
    // "CScheme:A".
    static std::string Describe(const InfoData& d) {
        return d.first->shortName + ":" + d.second->gameObject().Name();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (CScheme& info : CScheme::GetAllInfos())
            names.push_back(info.gameObject().Name());
        return names;
    }
    // With the default delay of 0 the info has joined by the time this returns.
    template <class T = CScheme> T* Info(const std::string& name, double startUp = 0) {
        return Spawn<T>(name, [startUp](T& info) { info.startUp = startUp; });
    }

    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed before it. The runtime, a member of the base class,
    // outlives both.
    Engine::CompositeDisposable subscriptions;
};

TEST_F(InfosTest, InfosJoinInTheOrderTheyAreEnabledAndLeaveWhenDisabled) {
    CScheme* a = Info("A");
    CScheme* b = Info("B");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    // B is already last, so rejoining at the end leaves the order unchanged. A, toggled below,
    // moves behind B.
    b->enabled(false);
    b->enabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"+CScheme:A", "+CScheme:B", "-CScheme:B", "+CScheme:B",
                                               "-CScheme:A", "+CScheme:A"}));
    // Destroying an active info makes it leave the list with the same announcement as disabling
    // it.
    Engine::Object::Destroy(&a->gameObject());
    runtime.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(heard.back(), "-CScheme:A");
    // Switching an info off and on does not create it again.
    EXPECT_EQ(b->creations, 1);
    EXPECT_TRUE(b->registrySeenAtCreation);
}

TEST_F(InfosTest, AnInfoDisabledWhileItsJoinIsAnnouncedLeavesAndCanJoinAgainOnce) {
    CScheme* a = Info("A");
    // Subscribed after the fixture's own handler. Enabling A again is heard as "+", then this
    // handler disables it from within the announcement and "-" follows.
    Engine::Disposable disabling = Infos::Instance()->NewInfoAdded.Subscribe([a](const InfoData& d) {
        if (d.second.Get() == a) a->enabled(false);
    });
    a->enabled(false);
    a->enabled(true);
    disabling.Dispose();
    EXPECT_EQ(Names(), (std::vector<std::string>{})) << "disabled inside its own announcement";
    // With the handler gone, the info joins normally and only once: the earlier departure has left
    // nothing behind that blocks or doubles it.
    a->enabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    a->enabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{}));
    EXPECT_EQ(heard, (std::vector<std::string>{"+CScheme:A", "-CScheme:A", "+CScheme:A", "-CScheme:A",
                                               "+CScheme:A", "-CScheme:A"}));
}

TEST_F(InfosTest, ASubclassJoinsTheListOfItsRegistrationClass) {
    Info<CImageScheme>("Image");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Image"}));
    // The subclass has no entries under its own type; list and announcement both use CScheme.
    EXPECT_TRUE(Infos::Instance()->GetInfosOfType(CImageScheme::StaticType()).empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"+CScheme:Image"}));
}

TEST_F(InfosTest, AnInfoJoinsOnlyOnceItsStartUpHasCompleted) {
    CScheme* slow = Info("Slow", 2);
    CScheme* late = Info("Late", 2);
    // Both need 2 s. Slow is disabled at 1 s, so at 2.5 s only Late has joined, and Slow's
    // departure was never announced because it had not joined.
    runtime.RunFor(1);
    slow->enabled(false);
    EXPECT_TRUE(heard.empty());
    runtime.RunFor(1.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Late"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"+CScheme:Late"}));
    // Enabling again starts the full delay over, so the list is empty at first. Late is enabled
    // before Slow and joins before it.
    late->enabled(false);
    late->enabled(true);
    slow->enabled(true);
    EXPECT_TRUE(Names().empty());
    runtime.RunFor(2.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Late", "Slow"}));
}

TEST_F(InfosTest, AFailedStartUpIsLoggedAndTheNextEnableTriesAgain) {
    CScheme* info = Spawn<CScheme>("Failing", [](CScheme& i) { i.failStartUp = true; });
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Failures(), 1);
    EXPECT_TRUE(log.Contains("scheme start-up failed"));
    // The info never joined, so disabling it announces nothing.
    info->enabled(false);
    EXPECT_EQ(heard.size(), 0u);
    info->failStartUp = false;
    info->enabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Failing"}));
}

TEST_F(InfosTest, ListsAreMadeOnceAndFilledInPlace) {
    Infos& registry = *Infos::Instance();
    // Taken while the list is empty. It counts 1 after the join below, which shows that it views
    // the registry's list and is not a snapshot.
    const InfoLinkedList<CScheme> before(registry.GetInfosOfType(CScheme::StaticType()));
    EXPECT_TRUE(before.Empty());
    EXPECT_EQ(&registry.GetInfosOfType(CScheme::StaticType()),
              &registry.GetInfosOfType(CScheme::StaticType()));
    Info("Joined");
    EXPECT_EQ(before.Count(), 1);
    EXPECT_EQ(CScheme::GetAllInfos().Count(), 1);
}

TEST_F(InfosTest, TheRegistryLogsWhenAskedTo) {
    // The logging flag is reached by its field name through reflection. The cast to a bool pointer
    // is valid only while the field is a bool.
    Infos& registry = *Infos::Instance();
    *static_cast<bool*>(Infos::StaticType().FindField("_logDebug")->address(&registry)) = true;
    CScheme* info = Info("Logged");
    info->enabled(false);
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"[Infos]:\tAdded info of type #Fixtures.CScheme#",
                                        "[Infos]:\tRemoved info of type #Fixtures.CScheme#"}));
}

TEST_F(InfosTest, ProhibitedHooksOfTheRegistrationClassAreReported) {
    Spawn<Fixtures::CHookedInfo>("Hooked");
    // Declares no prohibited hooks, so it must add nothing to the two reports expected for the
    // other class.
    Info<CImageScheme>("Image");
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (std::vector<std::string>{
            "[BaseInfo]: Prohibited method declared! BaseInfo = Fixtures.CHookedInfo; methodName = Start",
            "[BaseInfo]: Prohibited method declared! BaseInfo = Fixtures.CHookedInfo; methodName = Update"}));
}

// Has no subscriptions, so the registry does not exist until a test asks for it or places one.
class InfosRegistry : public TestSupport::FrameworkTest {};

TEST_F(InfosRegistry, TheRegistryMadeByTheSingletonIsNamedAfterItsClassAndKept) {
    Infos* registry = Infos::Instance();
    EXPECT_EQ(registry->gameObject().Name(),
              "Selvane.Common.InfoSystems.SystemImplementation.Infos (Singleton)");
    // Living in this scene keeps the registry when other scenes are unloaded.
    EXPECT_EQ(registry->gameObject().scene(), &runtime.DontDestroyOnLoadScene());
    EXPECT_EQ(Infos::Instance(), registry);
}

TEST_F(InfosRegistry, ARegistryPlacedInASceneGoesWithItAndLeavesNoRegistryBehind) {
    Engine::Scene& level = runtime.ActiveScene();
    // Placed before anything asks for the instance, so the singleton takes this one instead of
    // making its own.
    Infos* placed = Spawn<Infos>("Placed");
    CScheme* info = Spawn<CScheme>("Info");
    EXPECT_EQ(Infos::Instance(), placed);
    EXPECT_EQ(info->infos.TryGet(), placed);
    // Created before the first scene is unloaded, so the runtime still has a scene afterwards.
    runtime.CreateScene("Next");
    runtime.UnloadScene(level);
    EXPECT_EQ(Infos::Instance(), nullptr);
    // Counted before the orphan is spawned, so later look-ups cannot add to it.
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "[Singleton] Instance 'Selvane.Common.InfoSystems.SystemImplementation.Infos' "
                        "already destroyed. Returning null."),
              1);
    // Without a registry the info still goes through enable and disable without errors, and the
    // static list reads as empty.
    CScheme* orphan = Spawn<CScheme>("Orphan");
    EXPECT_FALSE(orphan->infos);
    orphan->enabled(false);
    EXPECT_TRUE(CScheme::GetAllInfos().Empty());
    EXPECT_EQ(Errors(), 0);
}

} // namespace

/*
 * Raises named events through EventManager's static calls and checks which listeners hear them and
 * in what order. Listeners fall into families by payload: none, a std::any, one typed value, two
 * values or three, and one name can have listeners in several families at once. Subscribing and
 * raising need a live manager, so most tests spawn one first, while unsubscribing works without
 * it.
 */
#include "FrameworkFixture.h"

#include "framework/studio/EventManager.h"

#include <any>
#include <string>
#include <vector>

namespace {

using Quarvin::Utils::Action;

class EventManagerTest : public TestSupport::FrameworkTest {
protected:
    EventManager* Manager(bool logging) {
        return Spawn<EventManager>("EventManager", [logging](EventManager& m) { m.EnableLogging = logging; });
    }
    // Hands over the journal and leaves it empty, so each check sees only what was raised since
    // the previous one.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }
    // The manager writes its step log at error level, so the logging test reads these lines even
    // though nothing has failed.
    std::vector<std::string> ErrorLines() const { return log.Messages(Engine::LogType::Error); }

    std::vector<std::string> journal;
};

TEST_F(EventManagerTest, EachFamilyHearsItsOwnRaisesAndTheDocumentedNeighbours) {
    Manager(false);
    EventManager::StartListening("hit", Action<>([this] { journal.push_back("plain"); }));
    EventManager::StartListening("hit", Action<std::any>([this](std::any p) {
                                     journal.push_back("object " + std::to_string(std::any_cast<int>(p)));
                                 }));
    EventManager::StartListening<int>(
        "hit", Action<int>([this](int p) { journal.push_back("int " + std::to_string(p)); }));
    EventManager::StartListening<float>("shot", Action<float>([this](float) { journal.push_back("float"); }));
    EventManager::StartListening<int, int>("hit", Action<int, int>([this](int a, int b) {
                                               journal.push_back("pair " + std::to_string(a + b));
                                           }));
    EventManager::StartListening<int, int, int>("hit", Action<int, int, int>([this](int a, int b, int c) {
                                                    journal.push_back("triple " + std::to_string(a + b + c));
                                                }));

    EventManager::TriggerEvent("hit");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"plain"}));
    // A raise with std::any reaches the object listeners and then the plain ones. The int listener
    // stays silent although the value inside is an int.
    EventManager::TriggerEvent("hit", std::any(4));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"object 4", "plain"}));
    // A typed raise reaches listeners of that type and then the object listeners, with the value
    // wrapped for them, but not the plain ones.
    EventManager::TriggerEvent("hit", 5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"int 5", "object 5"}));
    // Pairs and triples have no neighbours: each raise adds a single line, 1 + 2 = 3 and 1 + 2 + 3
    // = 6.
    EventManager::TriggerEvent("hit", 1, 2);
    EventManager::TriggerEvent("hit", 1, 2, 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pair 3", "triple 6"}));
    EventManager::TriggerEvent("shot", 2.5);
    EXPECT_TRUE(Heard().empty()) << "a double is not heard by float listeners";
    // "hit" already has int as its single-value type, and a second type under the same name is
    // refused with an exception.
    EXPECT_THROW(EventManager::StartListening<float>("hit", Action<float>([](float) {})),
                 std::invalid_argument);
}

TEST_F(EventManagerTest, StoppingRemovesTheLastOccurrence) {
    Manager(false);
    // Kept in a variable so that the same listener can be added twice and later handed to
    // StopListening.
    const Action<int> counted([this](int p) { journal.push_back(std::to_string(p)); });
    EventManager::StartListening<int>("score", counted);
    EventManager::StartListening<int>("score", counted);
    // Takes away one of the two subscriptions, so the raise of 3 is heard once. Stopping on
    // "elsewhere", which has no listeners, does nothing, and the second stop leaves nobody to hear
    // 4.
    EventManager::StopListening<int>("score", counted);
    EventManager::StopListening<int>("elsewhere", counted);
    EventManager::TriggerEvent("score", 3);
    EventManager::StopListening<int>("score", counted);
    EventManager::TriggerEvent("score", 4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"3"}));
}

TEST_F(EventManagerTest, LoggingWritesEachStepButNotTheResourceRaises) {
    Manager(true);
    const Action<> plain([this] { journal.push_back("plain"); });
    EventManager::StartListening("ResourceGenerated", plain);
    EventManager::StartListening<int>("hit", Action<int>([](int) {}));
    EventManager::TriggerEvent("ResourceGenerated");
    EventManager::TriggerEvent("hit", std::any(1));
    EventManager::TriggerEvent("hit", 1);
    EventManager::StopListening("ResourceGenerated", plain);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"plain"}));
    // Typed calls are marked [T] and the std::any raise [P], while plain calls carry no mark. The
    // ResourceGenerated raise reached its listener but left no line; only its subscription and
    // removal are logged.
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{
                                "Subscribed to ResourceGenerated", "[T] Subscribed to hit", "[P] Firing hit",
                                "[T] Firing hit", "Unsubscribed from ResourceGenerated"}));
}

TEST_F(EventManagerTest, WithoutAManagerCallsAreReportedAndDoNothing) {
    EventManager::StopListening("hit", Action<>([] {}));
    EXPECT_EQ(Errors(), 0) << "stopping never looks for a manager";
    EventManager::StartListening("hit", Action<>([this] { journal.push_back("plain"); }));
    EventManager::TriggerEvent("hit");
    // One error comes from StartListening and one from TriggerEvent. The listener is dropped, not
    // queued, so the manager spawned next knows nothing of it.
    EXPECT_EQ(Errors("There needs to be one active EventManager"), 2);
    EventManager* manager = Manager(false);
    EventManager::TriggerEvent("hit");
    EXPECT_EQ(EventManager::Instance(), manager);
    EXPECT_TRUE(Heard().empty()) << "the listener met no manager";
}

} // namespace

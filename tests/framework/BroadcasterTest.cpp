/*
 * Raises numeric codes on the shared broadcaster and checks who hears them, in what order and with
 * which data. Listeners subscribe either to a code alone or to a code at one game object, and the
 * two kinds are asked separately. Listeners write to a journal, which the tests read and empty
 * through Heard between raises. The broadcaster is a single instance, so the fixture clears it
 * around every test.
 */
#include "FrameworkFixture.h"

#include "engine/core/Transform.h"
#include "framework/studio/Broadcaster.h"

#include <string>
#include <vector>

namespace Fixtures {

// A listener object whose method is subscribed as a bound callback.
struct Radio {
    std::vector<std::string>* journal = nullptr;
    void OnSignal(Quarvin::Utils::EventParams args) {
        journal->push_back("radio " + std::to_string(args.Next<int>()));
    }
};

} // namespace Fixtures

namespace {

using Quarvin::Utils::Action;
using Quarvin::Utils::Broadcaster;
using Quarvin::Utils::EventParams;

class BroadcasterTest : public TestSupport::FrameworkTest {
protected:
    BroadcasterTest() { bus.ClearAndRemoveAllListeners(); }
    // Listeners capture this fixture, so they must be gone from the shared instance before the
    // journal is destroyed; the destructor body runs ahead of the members' own destruction.
    ~BroadcasterTest() override { bus.ClearAndRemoveAllListeners(); }

    // Every call makes a new callable with an identity of its own. A test that wants to remove a
    // listener must keep the Action it added, as a second Listener("A") would not match.
    Action<EventParams> Listener(const std::string& name) {
        return [this, name](EventParams) { journal.push_back(name); };
    }
    // Empties the journal as it returns it, so the next expectation covers just the raises made
    // since.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }

    Broadcaster& bus = Broadcaster::Instance();
    std::vector<std::string> journal;
};

TEST_F(BroadcasterTest, DefaultListenersRunInOrderAndTheLastOccurrenceLeaves) {
    const Action<EventParams> a = Listener("A"), b = Listener("B");
    bus.AddListener(5, a);
    bus.SetListener(true, 5, b);
    bus.AddListener(5, a);
    bus.AddListener(6, Listener("other code"));
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A", "B", "A"}));
    bus.RemoveListener(5, a);
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A", "B"}));
    // SetListener with false removes, so the remaining A goes here and the code ends up with no
    // listeners.
    bus.SetListener(false, 5, a);
    bus.RemoveListener(5, b);
    bus.Invoke(5, EventParams::Empty);
    bus.Invoke(7, EventParams::Empty);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Failures(), 0) << "raising a code nobody listens to is quiet";
}

TEST_F(BroadcasterTest, ABoundMethodIsRemovedByBindingItAgain) {
    Fixtures::Radio radio{&journal};
    auto signal = [&radio] {
        return Action<EventParams>::Bind(&radio, &Fixtures::Radio::OnSignal, "OnSignal");
    };
    bus.AddListener(5, signal());
    bus.AddListener(5, signal());
    // Each signal() is a new Action for the same object and method, which is enough to match. Two
    // were added and one leaves, so a single line is heard.
    bus.RemoveListener(5, signal());
    bus.Invoke(5, EventParams(3));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"radio 3"}));
}

TEST_F(BroadcasterTest, ARaiseReachesTheListenersSubscribedWhenItBegan) {
    const Action<EventParams> b = Listener("B"), c = Listener("C");
    Action<EventParams> a;
    // Holds a by reference, so that the removal sees the Action assigned here. The first raise
    // runs A, B while the list turns into B, C, which is what the second raise runs.
    a = [&](EventParams) {
        journal.push_back("A");
        bus.RemoveListener(5, a);
        bus.AddListener(5, c);
    };
    bus.AddListener(5, a);
    bus.AddListener(5, b);
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A", "B"}));
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(BroadcasterTest, PerObjectListenersHearOnlyRaisesAtTheirObject) {
    Engine::GameObject* tank = Engine::GameObject::Create("tank");
    Engine::GameObject* other = Engine::GameObject::Create("other");
    Engine::Transform* tankPart = &tank->transform();
    const Action<EventParams> hit = Listener("tank hit");
    bus.AddListener(tank, 5, hit);
    bus.AddListener(5, Listener("everyone"));

    bus.Invoke(tank, 5, true, EventParams::Empty);
    // A raise at a component goes to the listeners of its game object.
    bus.Invoke(Engine::Ref<Engine::Component>(tankPart), 5, true, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"tank hit", "tank hit"}))
        << "the default listeners are not asked";
    bus.Invoke(other, 5, true, EventParams::Empty);
    bus.Invoke(tank, 6, true, EventParams::Empty);
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"everyone"}));

    bus.RemoveListener(tank, 5, hit);
    bus.Invoke(tank, 5, true, EventParams::Empty);
    // Null targets are accepted quietly, both when subscribing and when raising.
    bus.AddListener(Engine::Ref<Engine::GameObject>(), 5, hit);
    bus.Invoke(Engine::Ref<Engine::GameObject>(), 5, true, EventParams::Empty);
    bus.Invoke(Engine::Ref<Engine::Component>(), 5, true, EventParams::Empty);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Failures(), 0) << "misses are reported through the studio logger, which is silent";
}

TEST_F(BroadcasterTest, ADestroyedObjectIsNotRaisedAtAndNoNewObjectInheritsItsListeners) {
    Engine::GameObject* tank = Engine::GameObject::Create("tank");
    const Engine::Ref<Engine::GameObject> kept(tank);
    bus.AddListener(tank, 5, Listener("dead tank"));
    Engine::Object::DestroyImmediate(tank);
    bus.Invoke(kept, 5, true, EventParams::Empty);
    // Objects created after the destruction might take over whatever identified the old one, so
    // several are tried.
    for (int i = 0; i < 3; ++i)
        bus.Invoke(Engine::GameObject::Create("new tank"), 5, false, EventParams::Empty);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(BroadcasterTest, AListenerMayDropItsObjectsEntryAndDestroyTheObject) {
    Engine::GameObject* tank = Engine::GameObject::Create("tank");
    const Action<EventParams> first = Listener("first");
    Action<EventParams> last;
    // The last listener removes both subscriptions and destroys the target in mid-raise; the call
    // still has to return normally.
    last = [&](EventParams) {
        journal.push_back("last");
        bus.RemoveListener(tank, 5, first);
        bus.RemoveListener(tank, 5, last);
        Engine::Object::DestroyImmediate(tank);
    };
    bus.AddListener(tank, 5, first);
    bus.AddListener(tank, 5, last);
    bus.Invoke(tank, 5, true, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "last"}));
}

TEST_F(BroadcasterTest, ClearingDropsDefaultAndPerObjectListeners) {
    Engine::GameObject* tank = Engine::GameObject::Create("tank");
    bus.AddListener(tank, 5, Listener("tank"));
    bus.AddListener(5, Listener("everyone"));
    bus.ClearAndRemoveAllListeners();
    bus.Invoke(tank, 5, false, EventParams::Empty);
    bus.Invoke(5, EventParams::Empty);
    EXPECT_TRUE(Heard().empty());
    bus.AddListener(5, Listener("again"));
    bus.Invoke(5, EventParams::Empty);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"again"}));
}

TEST_F(BroadcasterTest, EveryListenerReadsItsOwnCopyOfThePacket) {
    auto reader = [this](const std::string& name) {
        return Action<EventParams>([this, name](EventParams args) {
            // Next moves a read position through the packet. If the listeners shared it, B would
            // start at 2.5 instead of 1.
            const int first = args.Next<int>();
            journal.push_back(name + " " + std::to_string(first) + " " + args.Next<std::string>());
        });
    };
    bus.AddListener(5, reader("A"));
    bus.AddListener(5, reader("B"));
    EventParams args(1, "a", 2.5);
    bus.Invoke(5, args);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"A 1 a", "B 1 a"}));
    EXPECT_EQ(args.Next<int>(), 1) << "the sender's packet has not moved either";
}

} // namespace

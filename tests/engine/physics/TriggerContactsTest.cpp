/*
 * Checks when trigger contacts begin and end, who is told, and in what order. Make builds a
 * collider whose enter and exit events write lines such as "zone enter tank" into a shared log,
 * and the tests compare that log after each step. Contacts are worked out in the step, so moving
 * or switching off an object shows in the log only once the runtime has stepped. A test clears the
 * log when its opening contacts do not matter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A trigger zone at the origin and movers that the test slides through it by transform writes,
// one fixed step (0.02 s) per frame so that every write is seen by exactly one step.
class TriggerContacts : public ::testing::Test {
protected:
    TriggerContacts() { runtime.FrameDuration(0.02); }

    template <class T> T* Make(const std::string& name, Vector3 position, bool body) {
        GameObject* go = GameObject::Create(name);
        go->transform().position(position);
        // Kinematic, so that the step itself does not move it and its place is just what the test
        // wrote.
        if (body) go->AddComponent<Rigidbody>()->isKinematic(true);
        T* c = go->AddComponent<T>();
        Record(*c);
        return c;
    }
    void Record(Collider& c) {
        // The name is copied into both handlers, so each line names the collider that heard the
        // event, not the one it met.
        const std::string self = c.Name();
        c.OnTriggerEnter().Subscribe(
            [this, self](Collider& other) { log.push_back(self + " enter " + other.Name()); });
        c.OnTriggerExit().Subscribe(
            [this, self](Collider& other) { log.push_back(self + " exit " + other.Name()); });
    }
    void MoveAndStep(Collider& c, Vector3 position) {
        c.transform().position(position);
        runtime.Step();
    }

    Runtime runtime;
    std::vector<std::string> log;
};

TEST_F(TriggerContacts, KinematicBodyCrossingATriggerEntersOnceAndExitsOnce) {
    auto* zone = Make<BoxCollider>("zone", {0, 0, 0}, false);
    zone->isTrigger(true);
    auto* tank = Make<CapsuleCollider>("tank", {-3, 0, 0}, true);
    runtime.Step();
    EXPECT_TRUE(log.empty());
    // The zone reaches 0.5 from the origin and the capsule's radius is 0.5, so they touch while x
    // is within 1. All four places are inside: one enter for each side and no repeats.
    for (float x : {-0.9f, -0.2f, 0.4f, 0.9f})
        MoveAndStep(*tank, {x, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter tank", "tank enter zone"}));
    MoveAndStep(*tank, {1.2f, 0, 0});
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "zone exit tank");
    EXPECT_EQ(log[3], "tank exit zone");
}

TEST_F(TriggerContacts, APairNeedsATriggerAndABodyOnOneSide) {
    auto* zone = Make<SphereCollider>("zone", {0, 0, 0}, false);
    zone->isTrigger(true);
    Make<SphereCollider>("post", {0.3f, 0, 0}, false);  // no body on either side
    Make<SphereCollider>("crate", {-0.3f, 0, 0}, true); // a body meets the trigger
    Make<BoxCollider>("solidA", {10, 0, 0}, true);      // two bodies, no trigger
    Make<BoxCollider>("solidB", {10.2f, 0, 0}, true);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter crate", "crate enter zone"}));
}

TEST_F(TriggerContacts, ExitsOfAStepComeBeforeItsEntersAndPairsGoInCreationOrder) {
    auto* left = Make<SphereCollider>("left", {-5, 0, 0}, false);
    auto* right = Make<SphereCollider>("right", {5, 0, 0}, false);
    left->isTrigger(true);
    right->isTrigger(true);
    auto* a = Make<SphereCollider>("a", {-5, 0, 0}, true);
    auto* b = Make<SphereCollider>("b", {5, 0, 0}, true);
    runtime.Step();
    log.clear();
    // In one step: a leaves left for right, b leaves right for left.
    a->transform().position({5, 0, 0});
    // Both moves are written before a single step, so that step sees two contacts end and two
    // begin.
    b->transform().position({-5, 0, 0});
    runtime.Step();
    // Within each group the pairs follow the order in which the zones were made, left before
    // right, and in each pair the trigger made first hears before its partner.
    EXPECT_EQ(log,
              (std::vector<std::string>{"left exit a", "a exit left", "right exit b", "b exit right",
                                        "left enter b", "b enter left", "right enter a", "a enter right"}));
}

TEST_F(TriggerContacts, DisablingOneSideTellsThePartnerAtTheNextStep) {
    auto* zone = Make<SphereCollider>("zone", {0, 0, 0}, false);
    zone->isTrigger(true);
    auto* bullet = Make<SphereCollider>("bullet", {0, 0, 0}, true);
    runtime.Step();
    log.clear();
    bullet->gameObject().SetActive(false);
    runtime.Step();
    // Only the side still active is told; the bullet, being inactive, hears no exit.
    EXPECT_EQ(log, (std::vector<std::string>{"zone exit bullet"}));
    bullet->gameObject().SetActive(true);
    runtime.Step();
    // The contact starts afresh on waking, and the bullet hears it after the zone.
    EXPECT_EQ(log.back(), "bullet enter zone");
}

TEST_F(TriggerContacts, AHandlerMayUnsubscribeAndDeactivateDuringTheContact) {
    auto* zone = Make<SphereCollider>("zone", {0, 0, 0}, false);
    zone->isTrigger(true);
    auto* bullet = Make<SphereCollider>("bullet", {3, 0, 0}, true);
    int hits = 0;
    // Declared ahead of the handler, which captures it by reference and reads the value assigned
    // once Subscribe has returned.
    ContactEvent::Id id = 0;
    id = bullet->OnTriggerEnter().Subscribe([&](Collider&) {
        ++hits;
        // Removes the handler while it is being called, and then switches off one side of the
        // contact still being reported. The event must cope with both.
        bullet->OnTriggerEnter().Unsubscribe(id);
        bullet->gameObject().SetActive(false);
    });
    MoveAndStep(*bullet, {0, 0, 0});
    // The bullet wakes inside the zone but is moved away before the next step. The move after that
    // makes a new contact, which would raise hits to 2 had the handler stayed.
    bullet->gameObject().SetActive(true);
    MoveAndStep(*bullet, {3, 0, 0});
    MoveAndStep(*bullet, {0, 0, 0});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(bullet->OnTriggerEnter().Count(), 1u) << "only the recording handler is left";
}

TEST_F(TriggerContacts, AColliderMovedUnderABodyTakesPartFromTheNextStep) {
    auto* zone = Make<SphereCollider>("zone", {0, 0, 0}, false);
    zone->isTrigger(true);
    auto* post = Make<SphereCollider>("post", {0.3f, 0, 0}, false); // no body on either side
    runtime.Step();
    EXPECT_TRUE(log.empty());
    GameObject* carrier = GameObject::Create("carrier");
    carrier->AddComponent<Rigidbody>()->isKinematic(true);
    runtime.Step();
    // The carrier has its body before the post joins it, so the new parent is the only change. The
    // post itself stays at 0.3, overlapping the zone as before; the contact begins because a body
    // now stands above it.
    post->transform().SetParent(&carrier->transform(), true);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter post", "post enter zone"}));
}

} // namespace

/*
 * Checks the table that says which layers may meet, first through its getter and setter, then
 * through the trigger contacts it lets through. The fixture's destructor resets the table, since
 * it outlives each test's runtime.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Engine;

namespace {

// The matrix belongs to the process: every test leaves it as it found it, all pairs meeting.
class LayerCollisionMatrix : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops halfway cannot leave a pair ignored
    // for the next one.
    ~LayerCollisionMatrix() override {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                Physics::IgnoreLayerCollision(a, b, false);
    }

    SphereCollider& On(int layer, bool trigger) {
        GameObject* go = GameObject::Create("layer" + std::to_string(layer));
        go->layer(layer);
        // A contact needs a body on one side, so the solid collider gets one. Being kinematic it
        // stays at the origin, on top of the trigger.
        if (!trigger) go->AddComponent<Rigidbody>()->isKinematic(true);
        auto* c = go->AddComponent<SphereCollider>();
        c->isTrigger(trigger);
        return *c;
    }

    Runtime runtime;
};

TEST_F(LayerCollisionMatrix, IgnoringAPairIsSymmetricAndUndone) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 31));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(LayerCollisionMatrix, LayersOutsideTheMatrixAreRefused) {
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(Physics::IgnoreLayerCollision(0, -1), std::out_of_range);
}

TEST_F(LayerCollisionMatrix, IgnoredLayersMakeNoTriggerContacts) {
    SphereCollider& zone = On(8, true);
    On(9, false);
    int enters = 0, exits = 0;
    zone.OnTriggerEnter().Subscribe([&](Collider&) { ++enters; });
    zone.OnTriggerExit().Subscribe([&](Collider&) { ++exits; });
    Physics::IgnoreLayerCollision(8, 9);
    runtime.RunFrames(3);
    EXPECT_EQ(enters, 0);
    // Nothing moves in this test: both spheres overlap from the start, so the enter and the later
    // exit come from the matrix alone.
    Physics::IgnoreLayerCollision(8, 9, false);
    runtime.RunFrames(3);
    EXPECT_EQ(enters, 1);
    // The pair is named the other way round here, which must end the same contact.
    Physics::IgnoreLayerCollision(9, 8);
    runtime.RunFrames(3);
    EXPECT_EQ(exits, 1) << "the contact ends once the pair is ignored";
}

} // namespace

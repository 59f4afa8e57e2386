/*
 * Checks how bodies move: gravity, pushes and torques in each force mode, spin, inertia, and
 * explosions. Each test makes its bodies through the fixture, pushes them, and reads velocity and
 * position either at once or after a known number of steps. Since a frame is one step of 0.02 s,
 * the expected values can be written as small sums. Gravity is off unless a test asks for it, so a
 * push is the only cause of movement.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float Step = 0.02f;
constexpr float Eps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
    EXPECT_NEAR(actual.z, expected.z, Eps);
}

// One fixed step of 0.02 s per frame, so that a frame is exactly one physics step.
class Bodies : public ::testing::Test {
protected:
    Bodies() { runtime.FrameDuration(Step); }

    Rigidbody& Body(Vector3 position, bool gravity = false) {
        GameObject* go = GameObject::Create("body");
        go->transform().position(position);
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity(gravity);
        return *body;
    }

    Runtime runtime;
};

struct FallCase {
    const char* name;
    bool useGravity;
    bool isKinematic;
    bool falls;
};
class Gravity : public Bodies, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Gravity, PullsOnlyDynamicBodiesThatUseIt) {
    Rigidbody& body = Body({0, 10, 0}, GetParam().useGravity);
    body.isKinematic(GetParam().isKinematic);
    runtime.RunFrames(2);
    // Read from the engine, so the test holds for whatever gravity is set. With g = -10, two steps
    // give speeds of -0.2 and -0.4, and moves of -0.004 and -0.008: together g * 0.0004 * 3 =
    // -0.012.
    const float g = Physics::gravity().y;
    // The velocity takes each step's pull before the body moves by it: 1 + 2 steps' worth.
    const float fallen = GetParam().falls ? g * Step * Step * 3 : 0;
    EXPECT_NEAR(body.transform().position().y, 10 + fallen, Eps);
    EXPECT_NEAR(body.velocity().y, GetParam().falls ? g * Step * 2 : 0, Eps);
}
INSTANTIATE_TEST_SUITE_P(Cases, Gravity,
                         ::testing::Values(FallCase{"Dynamic", true, false, true},
                                           FallCase{"WithoutGravity", false, false, false},
                                           FallCase{"Kinematic", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// q and -q are the same turn.
void ExpectSameTurn(const Quaternion& actual, const Quaternion& expected) {
    // Flips one of the two when they lie in opposite halves, so that the parts can be compared one
    // by one.
    const Quaternion a = glm::dot(actual, expected) < 0 ? -actual : actual;
    EXPECT_NEAR(a.w, expected.w, Eps);
    ExpectNear({a.x, a.y, a.z}, {expected.x, expected.y, expected.z});
}

struct PushCase {
    const char* name;
    ForceMode mode;
    // Zero for the modes that act over time, which wait for the step; the full change for the two
    // that act at once.
    float atOnce;    // velocity and angular velocity x right after the push
    float afterStep; // and after one step
};
class Pushes : public Bodies, public ::testing::WithParamInterface<PushCase> {};

// A force and a torque of 2 along x on a body of mass 2 whose moment about x is 2 (the others
// differ): the velocity and the spin follow the same table.
TEST_P(Pushes, ChangeTheVelocityAndTheSpinAsTheirModeSays) {
    Rigidbody& body = Body({0, 0, 0});
    body.mass(2);
    // Distinct moments, so that using the wrong axis would give a different spin.
    body.inertiaTensor({2, 5, 7});
    body.AddForce({2, 0, 0}, GetParam().mode);
    body.AddTorque({2, 0, 0}, GetParam().mode);
    EXPECT_NEAR(body.velocity().x, GetParam().atOnce, Eps);
    EXPECT_NEAR(body.angularVelocity().x, GetParam().atOnce, Eps);
    runtime.Step();
    EXPECT_NEAR(body.velocity().x, GetParam().afterStep, Eps);
    // The step updates the velocity first and then moves by the new value, so even a Force push
    // already moves the body in its first step.
    EXPECT_NEAR(body.transform().position().x, GetParam().afterStep * Step, Eps);
    ExpectNear(body.angularVelocity(), {GetParam().afterStep, 0, 0});
    ExpectSameTurn(body.transform().rotation(),
                   glm::angleAxis(GetParam().afterStep * Step, Vector3(1, 0, 0)));
    runtime.Step();
    EXPECT_NEAR(body.velocity().x, GetParam().afterStep, Eps) << "a push acts on one step only";
    EXPECT_NEAR(body.angularVelocity().x, GetParam().afterStep, Eps) << "a torque acts on one step only";
}
// Force and Impulse are divided by the mass, 2 / 2 = 1, and the other two modes are not. Force and
// Acceleration are also multiplied by the step: 1 * 0.02 = 0.02 and 2 * 0.02 = 0.04.
INSTANTIATE_TEST_SUITE_P(Cases, Pushes,
                         ::testing::Values(PushCase{"Force", ForceMode::Force, 0, 1 * Step},
                                           PushCase{"Acceleration", ForceMode::Acceleration, 0, 2 * Step},
                                           PushCase{"Impulse", ForceMode::Impulse, 1, 1},
                                           PushCase{"VelocityChange", ForceMode::VelocityChange, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ASpinningBodyTurnsByItsAngularVelocityEachStep) {
    Rigidbody& body = Body({1, 2, 3});
    body.transform().rotation(Quaternions::Euler(0, 30, 0));
    const Vector3 spin(0, 0, 2); // radians per second about world z
    body.angularVelocity(spin);
    runtime.RunFrames(5);
    // The spin is about a world axis, so its turn goes on the left of the starting rotation;
    // swapped, it would turn about the body's own z. Five steps of 0.04 make 0.2 radians.
    ExpectSameTurn(body.transform().rotation(),
                   glm::angleAxis(2 * Step * 5, Vector3(0, 0, 1)) * Quaternions::Euler(0, 30, 0));
    ExpectNear(body.transform().position(), {1, 2, 3});
    SCOPED_TRACE("nothing slows it");
    ExpectNear(body.angularVelocity(), spin);
}

TEST_F(Bodies, TheInertiaTurnsWithTheBody) {
    // Turned a quarter about z, the body's own y axis lies along world -x.
    Rigidbody& body = Body({0, 0, 0});
    body.transform().rotation(Quaternions::Euler(0, 0, 90));
    body.inertiaTensor({1, 4, 1});
    // World x meets the body's y moment of 4, so 8 / 4 = 2. An inertia left in world axes would
    // give 8.
    body.AddTorque({8, 0, 0}, ForceMode::Impulse);
    ExpectNear(body.angularVelocity(), {2, 0, 0});
    Rigidbody& ball = Body({0, 0, 0});
    ball.mass(3);
    // A solid ball has 2/5 * m * r * r = 0.4 * 3 * 0.25 = 0.3, and 0.6 / 0.3 = 2.
    ball.AddTorque({0, 0.6f, 0}, ForceMode::Impulse);
    SCOPED_TRACE("unset, the inertia is a solid ball 1 across");
    ExpectNear(ball.angularVelocity(), {0, 2, 0});
}

TEST_F(Bodies, APushAtAPointAlsoTurnsByItsLever) {
    Rigidbody& body = Body({1, 0, 0});
    // The lever runs from the body to the point, (1, 0, 0), and its cross product with the push is
    // (0, -3, 0). The velocity changes as if the push went through the centre.
    body.AddForceAtPosition({0, 0, 3}, {2, 0, 0}, ForceMode::VelocityChange);
    ExpectNear(body.velocity(), {0, 0, 3});
    ExpectNear(body.angularVelocity(), {0, -3, 0});
}

TEST_F(Bodies, KinematicBodiesIgnoreTorquesAndDoNotTurn) {
    Rigidbody& body = Body({0, 0, 0});
    body.isKinematic(true);
    body.AddTorque({5, 0, 0}, ForceMode::VelocityChange);
    body.AddForceAtPosition({0, 0, 3}, {2, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body.angularVelocity(), Vector3(0));
    // Even a spin written directly must not turn a kinematic body.
    body.angularVelocity({0, 4, 0});
    runtime.Step();
    ExpectSameTurn(body.transform().rotation(), Quaternions::Identity());
}

TEST_F(Bodies, KinematicAndInactiveBodiesStayWhereTheyAre) {
    Rigidbody& kinematic = Body({0, 0, 0});
    kinematic.isKinematic(true);
    kinematic.AddForce({5, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(kinematic.velocity(), Vector3(0)) << "pushes are ignored";
    Rigidbody& parked = Body({0, 0, 0});
    // This push waits for a step, and the body goes inactive before one comes. The step after it
    // wakes shows that the push was not kept.
    parked.AddForce({5, 0, 0});
    parked.gameObject().SetActive(false);
    runtime.Step();
    parked.gameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(kinematic.transform().position(), Vector3(0));
    EXPECT_EQ(parked.transform().position(), Vector3(0)) << "a push made before going inactive is dropped";
}

TEST_F(Bodies, BodiesMoveBeforeTheStepLooksForTriggerContacts) {
    auto* zone = GameObject::Create("zone")->AddComponent<BoxCollider>();
    zone->isTrigger(true);
    zone->size(Vector3(0.2f));
    Rigidbody& bullet = Body({-0.3f, 0, 0});
    bullet.gameObject().AddComponent<SphereCollider>()->radius(0.05f);
    std::vector<std::string> heard;
    zone->OnTriggerEnter().Subscribe([&](Collider& other) { heard.push_back(other.Name()); });
    // The bullet's edge is at -0.25 and the zone starts at -0.1, so this step finds no contact.
    // The next moves it 10 * 0.02 = 0.2 to x = -0.1, into the zone. Looking for contacts before
    // moving would miss it in that step.
    runtime.Step();
    bullet.velocity({10, 0, 0});
    runtime.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"body"}) << "the step that brought it in found it";
}

struct BlastCase {
    const char* name;
    Vector3 body;
    // With a collider the distance is taken to its surface; without one, to the body's position.
    bool withCollider; // a sphere of radius 0.5 on the body
    float radius;
    float upwardsModifier;
    Vector3 velocity; // after a blast of 10 at the origin, as a velocity change
};
class Blast : public Bodies, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(Blast, PushesAwayFadingWithDistance) {
    const BlastCase& c = GetParam();
    Rigidbody& body = Body(c.body);
    if (c.withCollider) body.gameObject().AddComponent<SphereCollider>()->radius(0.5f);
    body.AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwardsModifier, ForceMode::VelocityChange);
    ExpectNear(body.velocity(), c.velocity);
}
// The strength is 10 * (1 - distance / radius). HalfWayOut: 1 - 2.5 / 5 = 0.5 gives 5.
// SurfaceInRange: the surface is at 4.8, which leaves 0.04. OutOfRange has its surface at 5.5.
// Radius 0 means no fading. LiftedByTheModifier lowers the blast by 3 for the direction only: the
// strength still uses distance 3, so 4, shared equally between x and y as 2.828.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blast,
    ::testing::Values(
        BlastCase{"HalfWayOut", {3, 0, 0}, true, 5, 0, {5, 0, 0}}, // its surface 2.5 from the blast
        BlastCase{"SurfaceInRange", {5.3f, 0, 0}, true, 5, 0, {0.4f, 0, 0}},
        BlastCase{"OutOfRange", {6, 0, 0}, true, 5, 0, {0, 0, 0}},
        BlastCase{"NoRadiusFullForce", {100, 0, 0}, false, 0, 0, {10, 0, 0}},
        BlastCase{"LiftedByTheModifier", {3, 0, 0}, false, 5, 3, {2.828427f, 2.828427f, 0}},
        BlastCase{"AtTheCentreStraightUp", {0, 0, 0}, false, 5, 0, {0, 10, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A blast below and beside a box pushes its nearest corner, off the line to its centre.
TEST_F(Bodies, ABlastOffTheCentreLineSetsABoxSpinning) {
    Rigidbody& body = Body({0, 0, 0});
    body.gameObject().AddComponent<BoxCollider>()->size(Vector3(1));
    body.AddExplosionForce(10, {2, -1, 0}, 0, 0, ForceMode::VelocityChange);
    // The direction runs from the blast to the body's centre, although the push acts at the corner
    // (0.5, -0.5, 0). That offset is the lever that makes the spin.
    const Vector3 push = Vector3(-2, 1, 0) * (10 / std::sqrt(5.0f));
    ExpectNear(body.velocity(), push);
    ExpectNear(body.angularVelocity(), glm::cross(Vector3(0.5f, -0.5f, 0), push));
    Rigidbody& ball = Body({5, 0, 0});
    ball.gameObject().AddComponent<SphereCollider>()->radius(0.5f);
    // The ball's nearest point, x = 5.5, lies on the line from the blast to its centre, so the
    // lever is parallel to the push and the cross product is zero.
    ball.AddExplosionForce(10, {8, 0, 0}, 0, 0, ForceMode::VelocityChange);
    SCOPED_TRACE("a push through the centre does not turn it");
    ExpectNear(ball.angularVelocity(), Vector3(0));
}

TEST_F(Bodies, ABlastOfForceActsOverTheNextStepAndHeedsTheMass) {
    Rigidbody& body = Body({2, 0, 0});
    body.mass(4);
    body.AddExplosionForce(100, {0, 0, 0}, 4, 0);
    EXPECT_EQ(body.velocity(), Vector3(0));
    runtime.Step();
    // Distance 2 of radius 4 halves the force to 50; divided by the mass of 4 and times 0.02 s,
    // that is 0.25.
    EXPECT_NEAR(body.velocity().x, 100 * 0.5f / 4 * Step, Eps);
}

} // namespace

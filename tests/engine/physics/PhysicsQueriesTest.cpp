/*
 * Checks the scene queries: rays, sphere overlaps and closest points, against boxes, spheres and
 * capsules. Table cases fix the exact distance and normal for single shapes, and the fixture tests
 * cover layers, reach, triggers, disabled colliders and moved transforms. The last test compares
 * the scene-wide answers with a plain loop over the colliders. Expected values are worked out by
 * hand from the shapes' default sizes, so a change to those defaults shows up here.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Engine;

namespace {

constexpr float Eps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
    EXPECT_NEAR(actual.z, expected.z, Eps);
}

// Sets the transform before the caller adds a collider, so the collider starts out at its final
// place, turn and scale.
GameObject* Place(const char* name, Vector3 position, Vector3 euler = Vector3(0),
                  Vector3 scale = Vector3(1)) {
    GameObject* go = GameObject::Create(name);
    go->transform().position(position);
    go->transform().eulerAngles(euler);
    go->transform().localScale(scale);
    return go;
}

// ---------------------------------------------------------------- rays against each shape

struct RayCase {
    const char* name;
    // Called inside the test body, once the fixture's runtime exists; the table itself is built
    // earlier, when no scene is there to hold a collider.
    std::function<Collider*()> make; // builds one collider in the scene
    Ray ray;
    bool hits;
    // Distance and normal are compared for hits only, so the missing cases carry 0 and an empty
    // vector.
    float distance;
    Vector3 normal;
};

class RayAgainstShape : public ::testing::TestWithParam<RayCase> {
protected:
    Runtime runtime;
};

// Asks the same ray twice, through the scene and through the collider itself, so that the two
// paths cannot drift apart.
TEST_P(RayAgainstShape, HitsAtTheSurfaceWithItsNormal) {
    const RayCase& c = GetParam();
    Collider* collider = c.make();
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
    RaycastHit own;
    EXPECT_EQ(collider->Raycast(c.ray, own, Physics::Infinity), c.hits);
    // After a miss there is nothing to compare, and the hit record holds no result.
    if (!c.hits) return;
    EXPECT_EQ(hit.collider.Get(), collider);
    EXPECT_NEAR(hit.distance, c.distance, Eps);
    ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    ExpectNear(hit.normal, c.normal);
    EXPECT_NEAR(own.distance, c.distance, Eps);
}

Collider* UnitBox() {
    return Place("box", {0, 0, 0})->AddComponent<BoxCollider>();
}
// A 2 x 1 x 1 box turned 90 degrees about y: its long side now runs along z.
Collider* TurnedLongBox() {
    auto* box = Place("box", {0, 0, 0}, {0, 90, 0})->AddComponent<BoxCollider>();
    box->size({2, 1, 1});
    return box;
}
// A unit sphere scaled by 3 on y only: the radius grows to 1.5 with the largest axis.
Collider* ScaledSphere() {
    return Place("sphere", {0, 0, 0}, Vector3(0), {1, 3, 1})->AddComponent<SphereCollider>();
}
// The centre is moved in the collider, not in the transform: a ray at y = 2 must hit and one
// through the object's own origin must miss.
Collider* OffsetSphere() {
    auto* s = Place("sphere", {0, 0, 0})->AddComponent<SphereCollider>();
    s->center({0, 2, 0});
    return s;
}
// Upright capsule: radius 0.5, height 3, so the core runs from y = -1 to y = 1.
Collider* UprightCapsule() {
    auto* c = Place("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    c->height(3);
    return c;
}
// Direction 0 lays the long axis along x, so the tips are at x = -1.5 and 1.5 and a ray from x = 5
// travels 3.5.
Collider* LyingCapsule() {
    auto* c = Place("capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
    c->height(3);
    c->direction(0);
    return c;
}

// Most distances are the start's 5 less the half extent on that axis. CapsuleCapEdge needs the
// round cap: the ray passes 0.3 above the cap's centre at y = 1, so it meets the surface at x =
// -sqrt(0.25 - 0.09) = -0.4 after 4.6, with normal (-0.4, 0.3) / 0.5 = (-0.8, 0.6). BoxFromInside
// fixes the rule that a ray starting within a box does not hit it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayAgainstShape,
    ::testing::Values(
        RayCase{"BoxFront", UnitBox, Ray({0, 0, -5}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        RayCase{"BoxFromAbove", UnitBox, Ray({0.2f, 3, 0.1f}, {0, -1, 0}), true, 2.5f, {0, 1, 0}},
        RayCase{"BoxMissesBeside", UnitBox, Ray({0.6f, 0, -5}, {0, 0, 1}), false, 0, {}},
        RayCase{"BoxFromInside", UnitBox, Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        RayCase{"TurnedBoxLongSide", TurnedLongBox, Ray({0, 0, -5}, {0, 0, 1}), true, 4.0f, {0, 0, -1}},
        RayCase{"TurnedBoxShortSide", TurnedLongBox, Ray({-5, 0, 0}, {1, 0, 0}), true, 4.5f, {-1, 0, 0}},
        RayCase{"SphereScaled", ScaledSphere, Ray({-5, 0, 0}, {1, 0, 0}), true, 3.5f, {-1, 0, 0}},
        RayCase{"SphereCentreOffset", OffsetSphere, Ray({0, 2, -5}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        RayCase{"SphereOffsetMissesOrigin", OffsetSphere, Ray({0, 0, -5}, {0, 0, 1}), false, 0, {}},
        RayCase{"CapsuleBody", UprightCapsule, Ray({-5, 0.9f, 0}, {1, 0, 0}), true, 4.5f, {-1, 0, 0}},
        RayCase{"CapsuleTopCap", UprightCapsule, Ray({0, 5, 0}, {0, -1, 0}), true, 3.5f, {0, 1, 0}},
        RayCase{
            "CapsuleCapEdge", UprightCapsule, Ray({-5, 1.3f, 0}, {1, 0, 0}), true, 4.6f, {-0.8f, 0.6f, 0}},
        RayCase{"CapsuleMissesAboveTip", UprightCapsule, Ray({-5, 1.6f, 0}, {1, 0, 0}), false, 0, {}},
        RayCase{"CapsuleLying", LyingCapsule, Ray({5, 0, 0}, {-1, 0, 0}), true, 3.5f, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- masks, limits and triggers

// The layers a game would define at start-up.
class Queries : public ::testing::Test {
protected:
    // The names must be defined before a test calls Wall, which looks its layer up by name.
    Queries() {
        LayerMask::DefineLayer(8, "tank");
        LayerMask::DefineLayer(9, "cell");
    }
    Runtime runtime;
    // A wall at z = `z` on the named layer.
    BoxCollider* Wall(float z, const char* layer) {
        GameObject* go = Place(layer, {0, 0, z});
        go->layer(LayerMask::NameToLayer(layer));
        auto* box = go->AddComponent<BoxCollider>();
        // The wall is 0.2 thick, so its near face lies 0.1 before z: a wall at 4 is hit at 3.9.
        box->size({4, 4, 0.2f});
        return box;
    }
    static Ray Forward() { return Ray({0, 0, 0}, {0, 0, 1}); }
};

TEST_F(Queries, DefinedLayerNamesAreFoundAndUnknownNamesAreMinusOne) {
    EXPECT_EQ(LayerMask::NameToLayer("tank"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("cell"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("bridge"), -1);
    // An unknown name adds no bit to the mask; its -1 must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"cell", "bridge"}), 1 << 9);
}

TEST_F(Queries, LayerMaskChoosesWhichWallTheRayStopsAt) {
    BoxCollider* tank = Wall(2, "tank");
    BoxCollider* cell = Wall(4, "cell");
    // This wall is the nearest of the three, so a query that wrongly included its layer would stop
    // here first.
    Wall(1, "Ignore Raycast");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.collider.Get(), tank) << "the default layers skip Ignore Raycast";
    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::Infinity, LayerMask::GetMask({"cell"})));
    EXPECT_EQ(hit.collider.Get(), cell);
    // The hit also gives the transform of the collider it stopped at, the very same object and not
    // a copy.
    EXPECT_EQ(&hit.transform(), &cell->transform());
    EXPECT_FALSE(Physics::Raycast(Forward(), Physics::Infinity, LayerMask::GetMask({"UI"})));
    // With all layers asked for, the skipped wall counts again: 1 - 0.1 = 0.9.
    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_NEAR(hit.distance, 0.9f, Eps);
}

// The two limits bracket the wall's near face at 3.9.
TEST_F(Queries, MaxDistanceCutsTheRayShort) {
    Wall(4, "cell");
    EXPECT_FALSE(Physics::Raycast(Forward(), 3.8f));
    EXPECT_TRUE(Physics::Raycast(Forward(), 3.95f));
}

TEST_F(Queries, TriggersFollowTheGlobalSwitchUnlessTheQueryOverrides) {
    Wall(2, "cell")->isTrigger(true);
    BoxCollider* solid = Wall(4, "cell");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NE(hit.collider.Get(), solid);
    // The switch is global and is set back below, before the last query, so later tests find it
    // on. That last query then shows Ignore winning over a switch that is on, as Collide won over
    // one that is off.
    Physics::queriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.collider.Get(), solid);
    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_NE(hit.collider.Get(), solid);
    Physics::queriesHitTriggers(true);
    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.Get(), solid);
}

TEST_F(Queries, DisabledCollidersAndInactiveObjectsAreNotHit) {
    BoxCollider* near = Wall(2, "cell");
    BoxCollider* far = Wall(4, "cell");
    near->enabled(false);
    // A disabled collider leaves the count at once, with no step run in between.
    EXPECT_EQ(Physics::ColliderCount(), 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.collider.Get(), far);
    // This takes the whole object out, where the line above for the near wall turned off just the
    // collider; the ray must pass both.
    far->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Forward()));
    near->enabled(true);
    EXPECT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.collider.Get(), near);
}

// Queries use the placement taken at the last sync. Writing a transform does not refresh it; an
// explicit sync or the next step does.
TEST_F(Queries, MovedTransformsAreSeenAfterASyncOrFromTheNextFrame) {
    BoxCollider* wall = Wall(4, "cell");
    runtime.Step();
    ASSERT_TRUE(Physics::Raycast(Forward()));
    wall->transform().position({10, 0, 4});
    EXPECT_TRUE(Physics::Raycast(Forward())) << "same frame, no sync: the old placement";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Forward()));
    wall->transform().position({0, 0, 4});
    runtime.Step();
    EXPECT_TRUE(Physics::Raycast(Forward()));
}

// ---------------------------------------------------------------- overlap sphere

TEST_F(Queries, OverlapFillsTheBufferInEnableOrderAndDropsWhatDoesNotFit) {
    std::vector<Collider*> made;
    for (int i = 0; i < 5; ++i) {
        auto* s = Place("s", {static_cast<float>(i) * 0.1f, 0, 0})->AddComponent<SphereCollider>();
        s->radius(0.2f);
        made.push_back(s);
    }
    // Going off and on again moves the collider behind the others, so the order becomes 0, 2, 3,
    // 4, 1.
    made[1]->enabled(false);
    made[1]->enabled(true); // enabled again: now the last in order
    std::array<Ref<Collider>, 3> small;
    // All five spheres overlap the query, but the count returned is what was written, 3, not what
    // was found.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, small), 3);
    EXPECT_EQ(small[0].Get(), made[0]);
    EXPECT_EQ(small[1].Get(), made[2]);
    EXPECT_EQ(small[2].Get(), made[3]);

    std::array<Ref<Collider>, 8> large;
    // A marker beyond the five results, to show that the query does not clear the rest of the
    // buffer.
    large[6] = Ref<Collider>(made[0]);
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, large), 5);
    EXPECT_EQ(large[4].Get(), made[1]);
    EXPECT_EQ(large[6].Get(), made[0]) << "slots past the count are left alone";
    // An empty buffer is allowed and gives 0.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, std::span<Ref<Collider>>()), 0);
}

TEST_F(Queries, OverlapTestsTheExactShapeAndTheMask) {
    // The box's corner region is inside the sphere's bounding box but outside the sphere.
    GameObject* go = Place("box", {1.2f, 1.2f, 0});
    go->layer(LayerMask::NameToLayer("tank"));
    // The corner nearest the origin is at 1.2 - 0.25 = 0.95 on x and y, so it is 0.95 * sqrt(2) =
    // 1.344 away: outside a radius of 1.3 and inside 1.4.
    go->AddComponent<BoxCollider>()->size({0.5f, 0.5f, 0.5f});
    std::array<Ref<Collider>, 4> out;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.3f, out), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.4f, out), 1);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.4f, out, LayerMask::GetMask({"cell"})), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.4f, out, LayerMask::GetMask({"tank"})), 1);
}

// ---------------------------------------------------------------- closest point

TEST_F(Queries, ClosestPointOnEachShape) {
    auto* box = Place("box", {0, 0, 0}, {0, 45, 0})->AddComponent<BoxCollider>();
    auto* sphere = Place("sphere", {5, 0, 0})->AddComponent<SphereCollider>();
    auto* capsule = Place("capsule", {-5, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->height(3);
    // Turned 45 degrees about y, the unit box points an upright edge along x, at half its
    // diagonal: 0.707. The same number is the reach of its world bounds on x and z, while y keeps
    // 0.5.
    const float halfDiagonal = 0.5f * std::sqrt(2.0f);
    ExpectNear(box->ClosestPoint({3, 0, 0}), {halfDiagonal, 0, 0});
    ExpectNear(box->bounds().max, {halfDiagonal, 0.5f, halfDiagonal});
    // A point inside a shape is its own closest point; the sphere is held to this as well.
    ExpectNear(box->ClosestPoint({0.1f, 0.2f, 0}), {0.1f, 0.2f, 0});
    ExpectNear(sphere->ClosestPoint({5, 4, 0}), {5, 0.5f, 0});
    ExpectNear(sphere->ClosestPoint({5.1f, 0, 0}), {5.1f, 0, 0});
    // Height 3 puts the tip 1.5 above the centre. The next point lies beside the straight part, so
    // it keeps its y and only x is pulled to the radius.
    ExpectNear(capsule->ClosestPoint({-5, 9, 0}), {-5, 1.5f, 0});
    ExpectNear(capsule->ClosestPoint({-8, 0.5f, 0}), {-5.5f, 0.5f, 0});
}

// ---------------------------------------------------------------- the broad phase agrees with every collider

TEST_F(Queries, ManyCollidersGiveTheSameAnswerAsTestingEachOne) {
    // A fixed seed, so that a failure comes back on the next run.
    Random::InitState(7);
    std::vector<Collider*> all;
    auto r = [](float a, float b) { return Random::Range(a, b); };
    for (int i = 0; i < 300; ++i) {
        GameObject* go =
            Place("c", {r(-20, 20), r(-5, 5), r(-20, 20)}, {r(0, 360), r(0, 360), 0}, Vector3(r(0.5f, 2)));
        // Each third collider, the boxes, goes on layer 8, which the ray's mask leaves out. The
        // rays therefore compare spheres and capsules, and the overlaps below compare all three
        // shapes.
        go->layer(i % 3 == 0 ? 8 : 0);
        switch (i % 3) {
        case 0:
            all.push_back(go->AddComponent<BoxCollider>());
            break;
        case 1:
            all.push_back(go->AddComponent<SphereCollider>());
            break;
        default:
            all.push_back(go->AddComponent<CapsuleCollider>());
            break;
        }
    }
    const int mask = ~(1 << 8);
    // As large as the scene, so the overlap count can never be cut short by the buffer.
    std::array<Ref<Collider>, 300> found;
    for (int q = 0; q < 200; ++q) {
        Ray ray({r(-25, 25), r(-6, 6), r(-25, 25)}, {r(-1, 1), r(-0.3f, 0.3f), r(-1, 1)});
        float best = Physics::Infinity;
        for (Collider* c : all) {
            RaycastHit h;
            // The plain loop applies the same layer rule and the same reach of 30 as the scene
            // query, and keeps the nearest hit.
            if (c->gameObject().layer() != 8 && c->Raycast(ray, h, 30)) best = std::min(best, h.distance);
        }
        RaycastHit hit;
        const bool any = Physics::Raycast(ray, hit, 30, mask);
        // When the loop found nothing, best is still infinite, so this compares hit with hit and
        // miss with miss.
        ASSERT_EQ(any, best < Physics::Infinity) << "ray " << q;
        if (any) {
            EXPECT_NEAR(hit.distance, best, Eps) << "ray " << q;
        }

        const Vector3 centre(r(-20, 20), r(-5, 5), r(-20, 20));
        const float radius = r(0.5f, 4);
        int expected = 0;
        // A centre inside a collider gives a distance of 0 and so counts as touching.
        for (Collider* c : all)
            if (glm::length(c->ClosestPoint(centre) - centre) <= radius) ++expected;
        ASSERT_EQ(Physics::OverlapSphereNonAlloc(centre, radius, found), expected) << "sphere " << q;
    }
}

} // namespace

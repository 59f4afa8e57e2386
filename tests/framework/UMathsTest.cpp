/*
 * Pins down the maths helpers with values worked out by hand. Pure formulas run as tables: each
 * row holds a callable and its expected result, and one parameterised body runs the call and
 * compares. Helpers that read the scene run on fixtures that first build objects, a camera or
 * colliders, and then query them. Pointer tests also need a frame step between pushing an event
 * and reading the mouse position. Many cases sit on an edge, such as zero time, a missing camera,
 * an empty list or a tie.
 */
#include "FrameworkFixture.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "framework/studio/UMaths.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// Stays in the global namespace, unlike the other helpers here. Moved into the unnamed namespace
// it would become a different type, and a friend declaration naming the global one would no longer
// match it.
struct UMathsAccess {
    static Engine::Vector3 CalculatePosition(int id, int count) {
        return UMaths::CalculatePosition(id, count);
    }
};

namespace {

using Engine::Vector3;

struct CircleCase {
    int id, count;
    Vector3 position;
};
// Takes only the parameter interface as its second base, because FrameworkTest already brings in
// the test base class and TestWithParam would bring in a second one.
class CirclePosition : public TestSupport::FrameworkTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CirclePosition, LiesOnTheGroundCircleAndIsLogged) {
    const Vector3 position = UMathsAccess::CalculatePosition(GetParam().id, GetParam().count);
    EXPECT_NEAR(position.x, GetParam().position.x, 1e-6f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_NEAR(position.z, GetParam().position.z, 1e-6f);
    // Compares the whole list of messages, so a second log line from the same call would fail as
    // well as a wrong text.
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"<color=#e34234> CalculatePosition " + std::to_string(GetParam().id) +
                                        " " + std::to_string(GetParam().count) + " </color>"}));
}
// The circle has radius 1, starts at +z and turns towards +x, with x the sine and z the cosine of
// id / count of a full turn. Id 1 of 4 is 90 degrees, giving (1, 0, 0); id 1 of 8 is 45 degrees,
// giving 0.7071 on both axes.
INSTANTIATE_TEST_SUITE_P(Points, CirclePosition,
                         ::testing::Values(CircleCase{0, 4, {0, 0, 1}}, CircleCase{1, 4, {1, 0, 0}},
                                           CircleCase{3, 4, {-1, 0, 0}},
                                           CircleCase{1, 8, {0.70710677f, 0, 0.70710677f}}));

// The name becomes part of the test name, so it must be unique within its table and hold only
// letters, digits and underscores. The callable delays the formula until the test body runs.
struct FormulaCase {
    const char* name;
    std::function<float()> formula;
    float expected;
};
class Kinematics : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Kinematics, MatchesTheHandWorkedValue) {
    const float result = GetParam().formula();
    // NaN compares unequal to everything, itself included, so an expected NaN needs its own
    // branch. Infinity passes through the ordinary comparison.
    if (std::isnan(GetParam().expected))
        EXPECT_TRUE(std::isnan(result)) << result;
    else
        EXPECT_FLOAT_EQ(result, GetParam().expected);
}

// The expected time for covering a distance at zero velocity: 10 / 0 in floating point gives
// infinity, and no error is raised.
constexpr float Inf = std::numeric_limits<float>::infinity();
// Marks rows whose square root would be taken of a negative number, so no real answer exists.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Accelerated time is (-v - sqrt(v * v + 2 * a * distance)) / a. Braking from 10 at -2 over 9
// gives (-10 - 8) / -2 = 9, although the point is first passed at 1. In the two Torricelli helpers
// the sign of the distance only picks the sign of the result: 5, 2 and -4 give sqrt(25 - 16) = 3,
// returned as -3. Start velocity 1 over the same stretch would need sqrt(1 - 16), hence NaN.
// Accelerated velocity is 10 / 2 - 2 * 2 / 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Formulas, Kinematics,
    ::testing::Values(
        FormulaCase{"VelocityBetweenSpaces", [] { return UMaths::CalculateUniformVelocity(2, 12, 4); }, 2.5f},
        FormulaCase{"VelocityOfASpace", [] { return UMaths::CalculateUniformVelocity(-10, 4); }, -2.5f},
        FormulaCase{"FinalPositionAtTimeZero", [] { return UMaths::CalculateUniformFinalPosition(1, 2, 0); },
                    1},
        FormulaCase{"FinalPosition", [] { return UMaths::CalculateUniformFinalPosition(1, 2, 3); }, 7},
        FormulaCase{"TimeBetweenSpaces", [] { return UMaths::CalculateUniformTime(12, 2, 4); }, -2.5f},
        FormulaCase{"TimeAtZeroVelocity", [] { return UMaths::CalculateUniformTime(10, 0); }, Inf},
        FormulaCase{"AcceleratedVelocity",
                    [] { return UMaths::CalculateUniformVariatedVelocity(0, 10, 2, 2); }, 3},
        FormulaCase{"AcceleratedFinalPosition",
                    [] { return UMaths::CalculateUniformVariatedFinalPosition(1, 3, 2, 2); }, 11},
        FormulaCase{"ActualVelocity", [] { return UMaths::CalculateUniformVariatedActualVelocity(3, 2, 4); },
                    11},
        FormulaCase{"Acceleration", [] { return UMaths::CalculateUniformVariatedAcceleration(3, 11, 4); }, 2},
        // The minus root: the time only when the point lies behind; otherwise the wrong crossing.
        FormulaCase{"TimeBackwardFromRest",
                    [] { return UMaths::CalculateUniformVariatedTime(0, -10, 0, -2); }, 3.1622777f},
        FormulaCase{"TimeForwardFromRestIsTheNegativeRoot",
                    [] { return UMaths::CalculateUniformVariatedTime(0, 10, 0, 2); }, -3.1622777f},
        FormulaCase{"TimeWhileBrakingIsTheLaterCrossing",
                    [] { return UMaths::CalculateUniformVariatedTime(0, 9, 10, -2); }, 9},
        FormulaCase{"TimeOutOfReach", [] { return UMaths::CalculateUniformVariatedTime(0, -10, 0, 2); }, NaN},
        FormulaCase{"FinalVelocityBackwards",
                    [] { return UMaths::CalculateFinalVelocityTorricelli(0, 2, -4); }, -4},
        FormulaCase{"FinalVelocity", [] { return UMaths::CalculateFinalVelocityTorricelli(3, 2, 4); }, 5},
        FormulaCase{"StartVelocity", [] { return UMaths::CalculateStartVelocityTorricelli(5, 2, 4); }, 3},
        FormulaCase{"StartVelocityBackwards",
                    [] { return UMaths::CalculateStartVelocityTorricelli(5, 2, -4); }, -3},
        FormulaCase{"StartVelocityImpossible",
                    [] { return UMaths::CalculateStartVelocityTorricelli(1, 2, 4); }, NaN},
        FormulaCase{"TimeFromVelocities",
                    [] { return UMaths::CalculateTimeWithVelocityAndAcceleration(3, 11, 2); }, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag is the function name expected inside the error text; overloads of one function share it.
struct TimeErrorCase {
    const char* name;
    std::function<void()> call;
    const char* tag;
};
class KinematicsTimeErrors : public ::testing::TestWithParam<TimeErrorCase> {};

TEST_P(KinematicsTimeErrors, NameTheTimeAndTheFunction) {
    try {
        GetParam().call();
        // Reached only when the call returned normally. An exception of another type is not caught
        // here and fails the test by escaping.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // The full text is compared, so the markup around the tag and the parameter suffix are
        // part of the contract.
        EXPECT_EQ(std::string(e.what()),
                  std::string("<b><color=#b5f719>[") + GetParam().tag + "]</color></b> (Parameter 'time')");
    }
}

// The velocity formulas refuse a time of zero. The final position formulas are tried with negative
// times, -1 and -0.5; the uniform one accepts zero, as its row in the table above shows by
// returning the start position.
INSTANTIATE_TEST_SUITE_P(
    Rows, KinematicsTimeErrors,
    ::testing::Values(TimeErrorCase{"ZeroTime", [] { UMaths::CalculateUniformVelocity(10, 0); },
                                    "CalculateUniformVelocity"},
                      TimeErrorCase{"ZeroTimeBetweenSpaces",
                                    [] { UMaths::CalculateUniformVelocity(0, 10, 0); },
                                    "CalculateUniformVelocity"},
                      TimeErrorCase{"NegativeTime", [] { UMaths::CalculateUniformFinalPosition(1, 2, -1); },
                                    "CalculateUniformFinalPosition"},
                      TimeErrorCase{"AcceleratedZeroTime",
                                    [] { UMaths::CalculateUniformVariatedVelocity(0, 1, 2, 0); },
                                    "CalculateUniformVariatedVelocity"},
                      TimeErrorCase{"AcceleratedNegativeTime",
                                    [] { UMaths::CalculateUniformVariatedFinalPosition(0, 1, 2, -0.5f); },
                                    "CalculateUniformVariatedFinalPosition"}),
    [](const auto& info) { return std::string(info.param.name); });

// Scalar helpers share this table by spreading their result over all three components, so
// Vector3(-90) stands for a plain -90.
struct VectorCase {
    const char* name;
    std::function<Vector3()> formula;
    Vector3 expected;
};
class VectorHelpers : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorHelpers, MatchTheHandWorkedVector) {
    const Vector3 result = GetParam().formula();
    // Compares component by component with a tolerance, since normalising and rotating leave small
    // rounding errors. The index in the message tells which axis is off.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(result[i], GetParam().expected[i], 1e-5) << "component " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, VectorHelpers,
    ::testing::Values(
        VectorCase{"AngleAboutUp",
                   [] {
                       // The angle is signed about the third argument. The cross product of x and
                       // z is (0, -1, 0), which points against the up axis, so the result is -90;
                       // the next row turns the axis over and gets +90.
                       return Vector3(UMaths::GetAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
                   },
                   Vector3(-90)},
        VectorCase{"AngleAboutDown",
                   [] {
                       return Vector3(UMaths::GetAngle({1, 0, 0}, {0, 0, 1}, {0, -1, 0}));
                   },
                   Vector3(90)},
        VectorCase{"AngleOfParallelVectors",
                   [] {
                       // Parallel vectors have a zero cross product and so no side to take a sign
                       // from; the result must still be 0.
                       return Vector3(UMaths::GetAngle({2, 0, 0}, {1, 0, 0}, {0, -1, 0}));
                   },
                   Vector3(0)},
        VectorCase{"DotWithALongDirection",
                   [] {
                       // The direction is normalised first: 2 times 1 gives 2, where the raw dot
                       // product would be 6.
                       return Vector3(UMaths::GetDotProduct({2, 0, 0}, {3, 0, 0}));
                   },
                   Vector3(2)},
        VectorCase{"DotWithNoDirection",
                   [] {
                       // A direction of zero length cannot be normalised, and the result must be 0
                       // rather than NaN.
                       return Vector3(UMaths::GetDotProduct({1, 2, 3}, {0, 0, 0}));
                   },
                   Vector3(0)},
        VectorCase{"RemoveAlongY",
                   [] {
                       // Removes the part of the vector along the direction, whose length of 2 has
                       // no influence.
                       return UMaths::RemoveDotVector({1, 2, 3}, {0, 2, 0});
                   },
                   Vector3(1, 0, 3)},
        VectorCase{"ExtractAlongY",
                   [] {
                       // Reversing the direction changes nothing: the dot product with (0, -1, 0)
                       // is -2, and -2 times that direction is again (0, 2, 0).
                       return UMaths::ExtractDotVector({1, 2, 3}, {0, -2, 0});
                   },
                   Vector3(0, 2, 0)},
        VectorCase{"UpOntoForwardTurnsYIntoZ",
                   [] {
                       // Applies the rotation that carries the given up direction onto the plane
                       // normal, here a quarter turn about x. It sends y to z and, in the next
                       // row, z to minus y with the length of 2 kept.
                       return UMaths::RotateVectorOntoPlane({0, 1, 0}, {0, 0, 1}, {0, 1, 0});
                   },
                   Vector3(0, 0, 1)},
        VectorCase{"UpOntoForwardTurnsZIntoMinusY",
                   [] {
                       return UMaths::RotateVectorOntoPlane({0, 0, 2}, {0, 0, 1}, {0, 1, 0});
                   },
                   Vector3(0, -2, 0)},
        VectorCase{"PointOntoLine",
                   [] {
                       // The arguments are a point on the line, its direction, and the point to
                       // project. The offset (3, 4, 6) has 3 along x, so the result is (1, 1, 0)
                       // plus (3, 0, 0).
                       return UMaths::ProjectPointOntoLine({1, 1, 0}, {1, 0, 0}, {4, 5, 6});
                   },
                   Vector3(4, 1, 0)},
        VectorCase{"StepTowardTarget",
                   [] {
                       // The step is speed times time, 2 * 0.5 = 1, along a path of length 5, so a
                       // fifth of the way is covered.
                       return UMaths::IncrementVectorTowardTargetVector({0, 0, 0}, 2, 0.5f, {3, 4, 0});
                   },
                   Vector3(0.6f, 0.8f, 0)},
        VectorCase{"StepReachesACloseTarget",
                   [] {
                       // A step of 10 is longer than the distance of 5, so the result stops at the
                       // target instead of passing it.
                       return UMaths::IncrementVectorTowardTargetVector({0, 0, 0}, 10, 1, {3, 4, 0});
                   },
                   Vector3(3, 4, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

class Positions : public TestSupport::FrameworkTest {
protected:
    // Creates an object that is already placed and tagged, and returns its transform. The default
    // tag keeps it out of the searches by tag in these tests.
    Engine::Transform* At(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform().position(position);
        go->tag(tag);
        return &go->transform();
    }
};

TEST_F(Positions, CentreAndNearestTransform) {
    Engine::Transform* a = At("a", {0, 0, 0});
    Engine::Transform* b = At("b", {0, 0, 3});
    Engine::Transform* c = At("c", {3, 0, 0});
    Engine::Transform* d = At("d", {2, 4, 6});
    // The centre is the plain average of the positions; an empty list gives the origin, so there
    // is no division by zero.
    EXPECT_EQ(UMaths::GetCentralPos({a, d}), Vector3(1, 2, 3));
    EXPECT_EQ(UMaths::GetCentralPos({}), Vector3(0));
    // Both b and c are 3 away, so the order of the list decides. The object itself is in the list
    // at distance 0 and would win if it were not skipped.
    EXPECT_EQ(UMaths::GetNearestTr(*a, {d, a, b, c}), b) << "skips itself; the first of two equally near";
    EXPECT_EQ(UMaths::GetNearestTr(*a, {a}), nullptr);
    EXPECT_EQ(UMaths::GetNearestTr(*a, {}), nullptr);
}

TEST_F(Positions, ClosestTaggedObjectIsTheNearestActiveOne) {
    At("five", {5, 0, 0}, "enemy");
    At("seven", {0, 7, 0}, "enemy");
    Engine::GameObject* three = &At("three", {0, 0, 3}, "enemy")->gameObject();
    Engine::GameObject* one = &At("one", {-1, 0, 0}, "enemy")->gameObject();
    // The inactive object at 0.5 and the one with another tag at 0.1 are both nearer than the
    // expected answer, so missing either filter would show.
    At("hidden", {0.5f, 0, 0}, "enemy")->gameObject().SetActive(false);
    At("friend", {0.1f, 0, 0}, "player");
    EXPECT_EQ(UMaths::GetClosest(Vector3(0), "enemy"), one);
    // The optional last argument leaves one object out of the search, so the next nearest, 3 away,
    // is returned.
    EXPECT_EQ(UMaths::GetClosest(Vector3(0), "enemy", one), three);
    EXPECT_EQ(UMaths::GetClosest(Vector3(0), "boss"), nullptr);
    // Leaving out an object that does not carry the tag has no effect on the result.
    EXPECT_EQ(UMaths::GetClosest(Vector3(0), "player", &At("near", {}, "nobody")->gameObject())->Name(),
              "friend");
}

// The pixel grid of these tests: 540 x 960; an orthographic camera of size 5 sees 5.625 x 10 units.
class ScreenToWorld : public TestSupport::FrameworkTest {
protected:
    ScreenToWorld() { Engine::Screen::SetResolution(540, 960); }
    // The tag is what makes this the main camera; a test that skips this call has none.
    Engine::Camera* MainCamera(Vector3 position, Vector3 euler) {
        Engine::GameObject* go = Engine::GameObject::Create("camera");
        go->tag("MainCamera");
        go->transform().position(position);
        go->transform().eulerAngles(euler);
        Engine::Camera* camera = go->AddComponent<Engine::Camera>();
        camera->orthographic(true);
        camera->orthographicSize(5);
        return camera;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4) << "component " << i;
    }
};

TEST_F(ScreenToWorld, TheRayFromAboveMeetsTheGroundWhereTheScreenPointIs) {
    MainCamera({1, 10, 3}, {90, 0, 0});
    // Only the height of the second argument matters when the ray goes straight down: the plane
    // lies at y = 2, and the 7s in x and z have no influence.
    ExpectNear(UMaths::ScreenToWorldPoint({270, 480}, {7, 2, 7}), {1, 2, 3});
    // One unit is 960 / 10 = 96 pixels. The right edge lies 270 pixels from the centre, which is
    // 2.8125 units, so x is 1 + 2.8125.
    ExpectNear(UMaths::ScreenToWorldPoint({540, 480}, {0, 0, 0}), {3.8125f, 0, 3});
    // Looking down, the top of the screen points along +z: 480 pixels are 5 units, so z is 3 + 5.
    ExpectNear(UMaths::ScreenToWorldPoint({270, 960}, {0, 0, 0}), {1, 0, 8});
    Engine::InputSystem input;
    input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerMove, 0, {0, 0}));
    // The frame step takes in the pushed pointer event before the mouse position is read.
    runtime.Step();
    ExpectNear(UMaths::MousePositionToWorldPoint(Vector3(0)), {-1.8125f, 0, -2});
}

TEST_F(ScreenToWorld, AnyPlaneInFrontIsMetAndOtherwiseTheOriginComesBack) {
    EXPECT_EQ(UMaths::ScreenToWorldPoint({270, 480}, {0, 0, 0}), Vector3(0)) << "no main camera";
    Engine::Camera* camera = MainCamera({0, 1, -10}, {0, 0, 0});
    Engine::InputSystem input;
    input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerMove, 0, {270, 960}));
    runtime.Step();
    // The top of the screen is 5 units above the camera height of 1, and the ray runs along +z
    // until the plane at z = 5. The normal faces the camera and has length 2; neither prevents the
    // hit.
    ExpectNear(UMaths::MousePositionToWorldPoint({0, 0, -2}, {0, 0, 5}), {0, 6, 5});
    EXPECT_EQ(UMaths::MousePositionToWorldPoint({0, 0, 1}, {0, 0, -20}), Vector3(0)) << "behind the camera";
    EXPECT_EQ(UMaths::MousePositionToWorldPoint(Vector3(0)), Vector3(0))
        << "a ray along the ground never meets it";
    // From y = 1 the ray now points upwards, so the ground at y = 0 would be met only at a
    // negative distance.
    camera->transform().eulerAngles({-90, 0, 0});
    EXPECT_EQ(UMaths::MousePositionToWorldPoint(Vector3(0)), Vector3(0))
        << "looking up, the ground is behind";
}

TEST_F(Positions, VisionDistanceAndAngle) {
    Engine::Transform* player = At("player", {0, 0, 0});
    Engine::Transform* ahead = At("ahead", {0, 0, 9});
    Engine::Transform* far = At("far", {0, 0, 15});
    Engine::Transform* aside = At("aside", {3, 0, 3});
    // Both limits have to hold: 9 is within 10 and the target lies straight ahead.
    EXPECT_TRUE(UMaths::Vision::Distance(*player, *ahead, 30, 10));
    EXPECT_FALSE(UMaths::Vision::Distance(*player, *far, 30, 10))
        << "15 away is beyond 10, whatever the angle";
    EXPECT_TRUE(UMaths::Vision::Angle(*player, *ahead, 30));
    EXPECT_FALSE(UMaths::Vision::Angle(*player, *aside, 30)) << "45 degrees off the forward direction";
    // The limit is measured to one side of the forward direction and includes its own value, so 45
    // degrees off still passes a limit of 45.
    EXPECT_TRUE(UMaths::Vision::Angle(*player, *aside, 45));
}

// Changes one condition at a time, so each result can be traced to one cause: no collider on the
// target, a clear line, a wall between, the wall switched off, too short a range, and a turned
// player.
TEST_F(Positions, VisionNeedsTheTargetsOwnColliderFirstOnTheLine) {
    Engine::Transform* player = At("player", {0, 0, 0});
    player->gameObject().AddComponent<Engine::SphereCollider>();
    Engine::Transform* target = At("target", {0, 0, 3});
    EXPECT_FALSE(UMaths::Vision::VisionM(*player, *target, 30, 10))
        << "the line hits nothing, which counts as blocked";
    target->gameObject().AddComponent<Engine::SphereCollider>();
    EXPECT_TRUE(UMaths::Vision::VisionM(*player, *target, 30, 10))
        << "the player's own collider holds the start and does not count";
    Engine::Transform* wall = At("wall", {0, 0, 1.5f});
    wall->gameObject().AddComponent<Engine::BoxCollider>();
    EXPECT_TRUE(UMaths::Vision::CheckBlocked(*player, *target));
    EXPECT_FALSE(UMaths::Vision::VisionM(*player, *target, 30, 10));
    // Deactivating the wall's object takes its collider out of the line test without destroying
    // it.
    wall->gameObject().SetActive(false);
    EXPECT_TRUE(UMaths::Vision::VisionM(*player, *target, 30, 10));
    EXPECT_FALSE(UMaths::Vision::VisionM(*player, *target, 30, 2)) << "too far";
    // A quarter turn about y faces the player along +x, which puts the target 90 degrees off with
    // a limit of 30.
    player->eulerAngles({0, 90, 0});
    EXPECT_FALSE(UMaths::Vision::VisionM(*player, *target, 30, 10)) << "looking away";
}

} // namespace

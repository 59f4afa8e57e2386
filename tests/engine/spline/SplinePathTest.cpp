/*
 * Checks the geometry of a spline path: its length, and the position and direction at a percent or
 * a distance. The central rule is that percent means share of length, not share of control points,
 * so equal percents are equal distances even on a bent path. Other tests cover the transform's
 * effect, replaced points and paths too short to have a length. Paths are built on game objects
 * inside a runtime, with a tolerance on the compared vectors.
 */
#include "engine/spline/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Engine::SplinePath;
using Engine::Vector3;

class SplinePathTest : public ::testing::Test {
protected:
    // The component belongs to the new game object and the caller only borrows it. Each call makes
    // a separate path, so a test can hold several.
    SplinePath& Path(std::vector<Vector3> points) {
        auto* path = Engine::GameObject::Create("path")->AddComponent<SplinePath>();
        path->SetPoints(std::move(points));
        return *path;
    }
    Engine::Runtime runtime;
};

// Comparing axis by axis lets a failure name the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SplinePathTest, StraightPathIsMeasuredAndWalkedByLength) {
    // The control points are unevenly spaced on purpose. A quarter of the length is x = 5, whereas
    // a quarter of the way through the two segments would be halfway to the first inner point, x =
    // 2.
    SplinePath& path = Path({{0, 0, 0}, {4, 0, 0}, {20, 0, 0}});
    EXPECT_NEAR(path.Length(), 20, 1e-3);
    ExpectNear(path.EvaluatePosition(0.25), {5, 0, 0});
    ExpectNear(path.EvaluateAtDistance(15).position, {15, 0, 0});
    ExpectNear(path.Evaluate(0.6).forward, {1, 0, 0});
    // Input outside the path is clamped to its ends, and the sample reports the clamped percent,
    // not the one asked for.
    ExpectNear(path.EvaluatePosition(-1), {0, 0, 0});
    ExpectNear(path.EvaluateAtDistance(99).position, {20, 0, 0});
    EXPECT_EQ(path.Evaluate(1.5).percent, 1.0);
}

TEST_F(SplinePathTest, CurvePassesThroughEveryControlPointAndEqualPercentsAreEqualDistances) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {12, 0, 10}, {0, 2, 14}, {-3, 0, 30}};
    SplinePath& path = Path(points);
    ExpectNear(path.EvaluatePosition(0), points.front());
    ExpectNear(path.EvaluatePosition(1), points.back());
    constexpr int steps = 2000;
    std::vector<Vector3> walk;
    for (int i = 0; i <= steps; ++i)
        walk.push_back(path.EvaluatePosition(static_cast<double>(i) / steps));
    for (const Vector3& p : points) {
        // Starts above any distance that can occur here. The straight lines between the control
        // points add up to about 49.4, so samples lie roughly 0.025 apart and a curve through the
        // point has one within about half of that, below the 0.02 limit.
        float nearest = 1e9f;
        for (const Vector3& w : walk)
            nearest = std::min(nearest, glm::length(w - p));
        EXPECT_LT(nearest, 0.02f) << p.x << ", " << p.y << ", " << p.z;
    }
    // Neighbouring samples must be one step apart within one percent, in bends as well as on
    // straights. ASSERT ends the test at the first bad step instead of reporting up to 2000 of
    // them.
    const float step = path.Length() / steps;
    for (int i = 1; i <= steps; ++i)
        ASSERT_NEAR(glm::length(walk[i] - walk[i - 1]), step, step * 0.01f) << i;
}

TEST_F(SplinePathTest, EvaluatesInWorldSpaceThroughItsTransform) {
    SplinePath& path = Path({{0, 0, 0}, {0, 0, 10}});
    // The local middle (0, 0, 5) is scaled to 10, turned from +z to +x by the yaw and shifted by
    // 5, which gives x = 15. The scale also doubles the length from 10 to 20.
    path.transform().position({5, 0, 0});
    path.transform().rotation(Engine::Quaternions::Euler(0, 90, 0));
    path.transform().localScale(Vector3(2));
    EXPECT_NEAR(path.Length(), 20, 1e-3);
    const Engine::SplineSample middle = path.Evaluate(0.5);
    ExpectNear(middle.position, {15, 0, 0});
    ExpectNear(middle.forward, {1, 0, 0});
}

TEST_F(SplinePathTest, NewPointsReshapeThePath) {
    SplinePath& path = Path({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path.Length(), 10, 1e-3);
    // The length was already asked for once, so a measurement kept from the old shape would still
    // answer 10 here.
    path.SetPoints({{0, 0, 0}, {0, 3, 0}});
    EXPECT_NEAR(path.Length(), 3, 1e-3);
}

TEST_F(SplinePathTest, PathsOfOneOrNoPointStandStill) {
    // A single point has no length to take a share of, so any percent gives the point itself.
    SplinePath& single = Path({{1, 2, 3}});
    EXPECT_EQ(single.Length(), 0);
    ExpectNear(single.EvaluatePosition(0.7), {1, 2, 3});
    // With no points there is still a defined answer: the origin, looking along +z.
    SplinePath& empty = Path({});
    ExpectNear(empty.Evaluate(0.5).position, {0, 0, 0});
    ExpectNear(empty.Evaluate(0.5).forward, {0, 0, 1});
}

} // namespace

/*
 * Runs a follower along a straight path frame by frame and reads its position and progress after a
 * known time. The fixture fixes the frame length, the path and the speed, so expected positions
 * are plain speed times time. The tests then change one input at a time: the follow switch, the
 * clock, the clip range, the direction or the path itself. The last test needs no follower in
 * motion and checks that both components can be filled from serialized data.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using Engine::SplineFollower;
using Engine::Vector3;

// A column on a straight 20-unit path along +x.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplineFollowerTest() {
        // At 5 units a second a quarter-second frame moves the column 1.25 units, the step behind
        // the expected values below.
        runtime.FrameDuration(0.25);
        auto* path = Engine::GameObject::Create("path")->AddComponent<Engine::SplinePath>();
        path->SetPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
        column = Engine::GameObject::Create("column")->AddComponent<SplineFollower>();
        column->spline = path;
        column->followSpeed = 5;
    }
    float x() { return column->transform().position().x; }

    Engine::Runtime runtime;
    SplineFollower* column;
};

TEST_F(SplineFollowerTest, MovesAtItsSpeedFacingAlongThePathAndStopsAtTheEnd) {
    runtime.RunFor(2);
    EXPECT_NEAR(x(), 10, 1e-3);
    EXPECT_NEAR(column->Percent(), 0.5, 1e-9);
    EXPECT_FALSE(column->AtEnd());
    const Vector3 facing = column->transform().forward();
    EXPECT_NEAR(facing.x, 1, 1e-4);
    // Ten more seconds would cover 50 units with only 10 left, so the column has to be held at the
    // end, with a percent of exactly 1.
    runtime.RunFor(10);
    EXPECT_NEAR(x(), 20, 1e-3);
    EXPECT_EQ(column->Percent(), 1.0);
    EXPECT_TRUE(column->AtEnd());
}

TEST_F(SplineFollowerTest, HoldsWhileSwitchedOffAndGoesOnWhenSwitchedBackOn) {
    runtime.RunFor(1);
    // Both switches are tried in turn: the follower's own flag, then the whole component. Neither
    // second of standing still is made up afterwards, so x goes 5, 5, 5, 10.
    column->follow = false;
    runtime.RunFor(1);
    EXPECT_NEAR(x(), 5, 1e-3);
    column->follow = true;
    column->enabled(false);
    runtime.RunFor(1);
    EXPECT_NEAR(x(), 5, 1e-3);
    column->enabled(true);
    runtime.RunFor(1);
    EXPECT_NEAR(x(), 10, 1e-3);
}

TEST_F(SplineFollowerTest, FollowsTheGameClock) {
    // Two seconds of frames at half scale are one second of game time, hence 5 units.
    Engine::Time::timeScale(0.5f);
    runtime.RunFor(2);
    EXPECT_NEAR(x(), 5, 1e-3);
}

TEST_F(SplineFollowerTest, ClipRangeRunsOnPartOfThePathAndReportsBothProgresses) {
    // On the 20-unit path this run goes from x = 5 to x = 15. The first frame therefore ends at 5
    // + 1.25 = 6.25.
    column->clipFrom = 0.25;
    column->clipTo = 0.75;
    runtime.Step(); // Start places it at the run's start, then the first Update moves it
    EXPECT_NEAR(x(), 6.25, 1e-3);
    runtime.RunFor(0.25);
    // Two frames cover 2.5 of the run's 10 units, which is 0.25 of the clip, while x = 7.5 is
    // 0.375 of the whole path. PathToClip turns the second into the first: (0.375 - 0.25) / 0.5 =
    // 0.25.
    EXPECT_NEAR(column->Percent(), 0.25, 1e-9);
    EXPECT_NEAR(column->UnclippedPercent(), 0.375, 1e-9);
    EXPECT_NEAR(x(), 7.5, 1e-3);
    EXPECT_NEAR(column->PathToClip(column->UnclippedPercent()), column->Percent(), 1e-12);
    runtime.RunFor(5);
    EXPECT_NEAR(column->UnclippedPercent(), 0.75, 1e-12);
    EXPECT_NEAR(x(), 15, 1e-3);
}

TEST_F(SplineFollowerTest, NegativeSpeedRunsBackToTheStart) {
    column->SetPercent(0.5);
    // From x = 10, half a second at -10 leads to 5. Running backwards, the end that AtEnd reports
    // is the path's start.
    column->followSpeed = -10;
    runtime.RunFor(0.5);
    EXPECT_NEAR(x(), 5, 1e-3);
    runtime.RunFor(2);
    EXPECT_EQ(column->Percent(), 0.0);
    EXPECT_TRUE(column->AtEnd());
}

TEST_F(SplineFollowerTest, PathDestroyedUnderItLeavesItStanding) {
    runtime.RunFor(1);
    Engine::Object::Destroy(&column->spline->gameObject());
    // The column still moves in this frame, from 5 to 6.25, and holds there once the path is gone.
    runtime.Step(); // the path goes at the end of this frame
    runtime.RunFor(1);
    EXPECT_NEAR(x(), 6.25, 1e-3);
}

TEST(SplineContent, PathAndFollowerFieldsAllHaveConverters) {
    EXPECT_NO_THROW(Engine::Serialization::Bindings(Engine::SplinePath::StaticType()));
    EXPECT_NO_THROW(Engine::Serialization::Bindings(SplineFollower::StaticType()));
    Engine::Runtime runtime;
    auto* path = Engine::GameObject::Create("path")->AddComponent<Engine::SplinePath>();
    Engine::ReadContext context("Levels/Level_1.json", Engine::ReadContext::UnknownKeys::Refuse);
    // The points arrive through the serialized field and not through SetPoints, and Length must
    // still measure them: 12 units along z.
    context.ReadFields(Engine::Json::parse(R"({"points": [[0, 0, 0], [0, 0, 12]]})"), path,
                       Engine::SplinePath::StaticType());
    EXPECT_NEAR(path->Length(), 12, 1e-3);
}

} // namespace

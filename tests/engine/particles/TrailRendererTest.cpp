/*
 * Moves an object in quarter-second steps and checks the trail it leaves. MoveTo sets the position
 * first and then steps, since points are laid during the step. The newest point follows the object
 * until it is far enough from the one before, and older points fade and expire by age.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::TrailRenderer;
using Engine::Vector3;

class Trail : public ::testing::Test {
protected:
    Trail() {
        runtime.FrameDuration(0.25);
        trail = Engine::GameObject::Create("bullet")->AddComponent<TrailRenderer>();
        trail->time = 1;
        trail->minVertexDistance = 1;
        trail->colorGradient = Engine::Gradient::Between({0, 1, 0, 1}, {0, 1, 0, 0});
    }
    void MoveTo(float x) {
        trail->transform().position({x, 0, 0});
        runtime.Step();
    }
    Engine::Runtime runtime;
    TrailRenderer* trail;
};

TEST_F(Trail, LaysAPointPerMinimumDistanceWithTheNewestOnTheObject) {
    MoveTo(0);
    MoveTo(0.5f);
    ASSERT_EQ(trail->positionCount(), 2);
    MoveTo(0.75f);
    EXPECT_EQ(trail->positionCount(), 2) << "the newest point rides along";
    EXPECT_EQ(trail->Points().back().position, Vector3(0.75f, 0, 0));
    // At 1.5 the newest point is over the minimum distance of 1 from the first, so it is fixed
    // there and the next move starts a third.
    MoveTo(1.5f);
    MoveTo(1.75f);
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->Points()[1].position, Vector3(1.5f, 0, 0)) << "a metre from the first, so it stays";
}

TEST_F(Trail, PointsFadeByAgeAndExpire) {
    MoveTo(0);
    MoveTo(2);
    MoveTo(4);
    // Two steps after it was laid, the oldest point is 0.5 s into a 1 s life, so alpha is 0.5.
    EXPECT_EQ(trail->ColorAt(0), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(trail->ColorAt(trail->positionCount() - 1), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(trail->WidthAt(0), 0.5f);
    trail->emitting = false;
    runtime.RunFrames(4);
    EXPECT_EQ(trail->positionCount(), 1) << "only the point laid last is less than a second old";
    runtime.Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(Trail, EnablingStartsAfresh) {
    MoveTo(0);
    MoveTo(3);
    trail->enabled(false);
    trail->enabled(true);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace

/*
 * Checks the tweens that act on a transform: moves, rotations, scales, jumps, blendable changes
 * and punches. Each test starts one or more tweens, runs quarter-second frames and compares the
 * transform partway and at the end. The main distinction is between tweens that write an absolute
 * value and blendable ones that add only their own change, so several can act on one property.
 * Kill and Rewind differ in the same light: one keeps what was applied, the other takes it back.
 */
#include "TweenFixture.h"

#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::RotateMode;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vector3;
namespace Quaternions = Engine::Quaternions;
namespace Tweens = Engine::Tweens;

class TransformTweens : public TestSupport::TweenFixture {
protected:
    // The angle between the transform's local rotation and the given Euler angles.
    float AngleTo(const Vector3& euler) {
        // Rotations are compared by the angle between them because Euler triples are not unique:
        // 270 and -90 degrees about y are the same rotation.
        return Quaternions::Angle(tr().localRotation(), Quaternions::Euler(euler));
    }
};

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    // The two tweens overlap on the same position. If either wrote the whole vector, it would
    // overwrite the axis the other is moving.
    Tweens::MoveX(tr(), 8, 1).SetEase(Ease::Linear);
    Tweens::MoveY(tr(), 4, 0.5f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(tr().position(), Vector3(4, 4, 0));
}

TEST_F(TransformTweens, WorldMovesOfAChildAreInWorldSpace) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    parent->transform().position({10, 0, 0});
    tr().SetParent(&parent->transform(), false);
    // The parent stands at x = 10, so reaching world 0 leaves the child at local -10.
    Tweens::Move(tr(), {0, 0, 0}, 1);
    Run(1);
    EXPECT_EQ(tr().position(), Vector3(0));
    EXPECT_EQ(tr().localPosition(), Vector3(-10, 0, 0));
}

TEST_F(TransformTweens, FastRotationTakesTheShortWay) {
    // 270 degrees is the same end as -90, and the short way there passes -45 at half time. Turning
    // through the degrees as given would pass 135.
    Tweens::LocalRotate(tr(), {0, 270, 0}, 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(AngleTo({0, -45, 0}), 0, 0.01f);
    Run(0.5);
    EXPECT_NEAR(AngleTo({0, 270, 0}), 0, 0.01f);
}

TEST_F(TransformTweens, BeyondThreeSixtyTurnsThroughEveryDegreeGiven) {
    Tweens::LocalRotate(tr(), {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(AngleTo({0, 180, 0}), 0, 0.01f);
    // At 0.75 s the turn has covered 540 degrees, which looks the same as 180.
    Run(0.5);
    EXPECT_NEAR(AngleTo({0, 540 - 360, 0}), 0, 0.01f);
    // 720 degrees ends where it began, so a shortest-way rotation would not move at all. Being far
    // from identity shows that it really turns.
    EXPECT_GT(Quaternions::Angle(tr().localRotation(), Quaternions::Identity()), 170.0f);
}

TEST_F(TransformTweens, IncrementalRotationLoopsKeepTurning) {
    Tweens::Rotate(tr(), {0, 90, 0}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // Each loop starts where the last one ended: 2.5 loops of 90 degrees make 225.
    Run(2.5);
    EXPECT_NEAR(Quaternions::Angle(tr().rotation(), Quaternions::Euler(0, 225, 0)), 0, 0.01f);
}

TEST_F(TransformTweens, ScaleReachesVectorAndUniformEnds) {
    Tween v = Tweens::Scale(tr(), {2, 3, 4}, 1);
    Run(1);
    EXPECT_EQ(tr().localScale(), Vector3(2, 3, 4));
    // A single number scales the three axes alike.
    Tweens::Scale(tr(), 0.5f, 0.5f);
    Run(0.5);
    EXPECT_EQ(tr().localScale(), Vector3(0.5f));
    EXPECT_FALSE(v.IsActive());
}

TEST_F(TransformTweens, LocalJumpArcsAboveTheLineAndLandsOnItsEnd) {
    // The arguments after the end point are the height, the number of jumps and the duration. The
    // arc is a parabola over the line: at a quarter of the time it is at 4 * 2 * 0.25 * 0.75 =
    // 1.5.
    Tweens::LocalJump(tr(), {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_EQ(tr().localPosition(), Vector3(1, 1.5f, 0));
    Run(0.25);
    EXPECT_EQ(tr().localPosition(), Vector3(2, 2, 0)) << "the power above the line at the arc's top";
    Run(0.5);
    EXPECT_EQ(tr().localPosition(), Vector3(4, 0, 0));
}

TEST_F(TransformTweens, TwoJumpsRiseTwice) {
    // Two jumps share the one second, so each lasts 0.5 s: tops at 0.25 and 0.75, with a landing
    // on the line between them.
    Tweens::Jump(tr(), {0, 0, 4}, 1, 2, 1).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_EQ(tr().position(), Vector3(0, 1, 1));
    Run(0.25);
    EXPECT_EQ(tr().position(), Vector3(0, 0, 2));
    Run(0.25);
    EXPECT_EQ(tr().position(), Vector3(0, 1, 3));
}

TEST_F(TransformTweens, BlendableMovesAddUpAndAKilledOneKeepsWhatItApplied) {
    tr().position({1, 1, 1});
    Tween up = Tweens::BlendableMoveBy(tr(), {0, 4, 0}, 1).SetEase(Ease::Linear);
    Tweens::BlendableMoveBy(tr(), {2, 2, 0}, 1).SetEase(Ease::Linear);
    // At half time the first has added 2 to y and the second 1 to both x and y, so (1, 1, 1)
    // becomes (2, 4, 1). After the kill only the second adds its other half.
    Run(0.5);
    EXPECT_EQ(tr().position(), Vector3(2, 4, 1));
    up.Kill();
    Run(0.5);
    EXPECT_EQ(tr().position(), Vector3(3, 5, 1));
}

TEST_F(TransformTweens, RewoundBlendableTakesItsChangeBack) {
    tr().localScale(Vector3(1));
    Tween grow = Tweens::BlendableScaleBy(tr(), {1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::BlendableScaleBy(tr(), {0, 1, 0}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // Only this tween's own 0.5 on x is removed. The 0.5 that the other one added to y stays.
    grow.Rewind();
    EXPECT_EQ(tr().localScale(), Vector3(1, 1.5f, 1));
}

TEST_F(TransformTweens, PunchSwingsAroundTheStartAndComesBack) {
    tr().localScale(Vector3(1));
    Tweens::PunchScale(tr(), {1, 0, -1}, 1, 2, 0.5f).SetEase(Ease::Linear);
    // The first of the two swings peaks here with the whole punch applied: x is 1 + 1 and z is 1 -
    // 1.
    Run(0.25);
    EXPECT_FLOAT_EQ(tr().localScale().x, 2) << "the first swing at full strength";
    EXPECT_FLOAT_EQ(tr().localScale().z, 0);
    Run(0.5);
    EXPECT_FLOAT_EQ(tr().localScale().x, 0.75f)
        << "the second swing, half as high, elasticity 0.5 on the far side";
    // The end must be exactly the starting scale, without a remainder from the swings.
    Run(0.25);
    EXPECT_EQ(tr().localScale(), Vector3(1));
}

TEST_F(TransformTweens, PunchesRewoundByTheNextHitLeaveThePreHitScale) {
    tr().localScale(Vector3(1));
    auto hit = [&](Tween previous) {
        // Without this rewind the next punch would take a scale in mid-swing as its start and come
        // back to that. For the first hit the handle is a default one, and rewinding it does
        // nothing.
        previous.Rewind();
        return Tweens::PunchScale(tr(), {-0.3f, 0, 0.3f}, 0.5f, 5, 1).SetEase(Ease::Linear);
    };
    Tween first = hit({});
    Run(0.25);
    hit(first);
    Run(0.5);
    EXPECT_EQ(tr().localScale(), Vector3(1));
}

TEST_F(TransformTweens, RecoilCutByTheNextShotKeepsItsAppliedPart) {
    tr().localScale(Vector3(1));
    auto recoil = [&] {
        Sequence s = Tweens::CreateSequence();
        s.Append(Tweens::BlendableScaleBy(tr(), {-0.2f, 0, 0}, 0.5f).SetEase(Ease::Linear))
            .Join(Tweens::BlendableScaleBy(tr(), {0, 0, 0.5f}, 0.5f).SetEase(Ease::Linear));
        s.SetLoops(2, LoopType::Yoyo);
        return s;
    };
    Sequence first = recoil();
    // Half of the outward move is applied when the kill comes: -0.1 on x and +0.25 on z.
    Run(0.25);
    first.Kill();
    recoil();
    // The second recoil goes out and back in two half-second loops and adds up to nothing, so what
    // remains is the part left by the first: 1 - 0.1 and 1 + 0.25.
    Run(1);
    EXPECT_FLOAT_EQ(tr().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(tr().localScale().z, 1.25f);
}

} // namespace

/*
 * Evaluates animation curves and colour gradients at chosen points and compares the results with
 * values worked out by hand. The curve shapes run as a table through one parameterised test, while
 * key order and gradients have tests of their own.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Color;
using Engine::Gradient;

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float at;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase; without it a failing case would print as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name << " at " << c.at;
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, MatchHermiteInterpolationBetweenKeys) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().at), GetParam().expected, 1e-6);
}

// An infinite outgoing tangent makes a step: the left key's value holds right up to the next key.
const float Step = std::numeric_limits<float>::infinity();

// Keys are time, value, incoming and outgoing tangent. Ease in-out at 0.25 is 3 * 0.0625 - 2 *
// 0.015625 = 0.15625. An outgoing slope of 4 at 0.25 weighs 0.140625, giving 0.5625; with an
// incoming slope of 4 as well, the two cancel at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveValues,
    ::testing::Values(
        CurveCase{"linear", AnimationCurve::Linear(0, 2, 2, 6), 0.5f, 3},
        CurveCase{"linear before the first key", AnimationCurve::Linear(0, 2, 2, 6), -1, 2},
        CurveCase{"linear after the last key", AnimationCurve::Linear(0, 2, 2, 6), 5, 6},
        CurveCase{"ease in-out at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"ease in-out at half", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"tangents shape the middle", AnimationCurve({{0, 0, 0, 4}, {1, 0, 4, 0}}), 0.5f, 0},
        CurveCase{"outgoing slope at a quarter", AnimationCurve({{0, 0, 0, 4}, {1, 0, 0, 0}}), 0.25f,
                  0.5625f},
        CurveCase{"stepped", AnimationCurve({{0, 1, 0, Step}, {1, 5, 0, 0}}), 0.99f, 1},
        CurveCase{"constant", AnimationCurve::Constant(7), 3, 7},
        CurveCase{"no keys", AnimationCurve(), 0.3f, 0}));

TEST(AnimationCurveKeys, StayInTimeOrderWhateverTheOrderGiven) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    // AddKey returns the index where the key landed in time order, here between the keys at 0 and
    // 1.
    EXPECT_EQ(curve.AddKey({0.5f, 3, 0, 0}), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Keys()[2].time, 1);
    EXPECT_EQ(curve.Evaluate(0.5f), 3);
}

TEST(GradientColours, BlendColourAndAlphaKeysApart) {
    // Alpha has its own keys, 1 at time 0 and 0 at 0.5: at 0.25 it is half gone while the colour
    // is a quarter of the way to blue, and after 0.5 it stays 0.
    Gradient g({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.5f}));
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0.25f, 0, 0.75f, 0}));
    EXPECT_EQ(g.Evaluate(-2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Gradient::Between({0, 0, 0, 0}, {1, 1, 1, 1}).Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

} // namespace

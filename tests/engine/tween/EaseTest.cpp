/*
 * Checks the easing functions against a table of hand-computed values and checks their names. Each
 * table row is tested at both ends, at half time and outside the time range. A second suite reuses
 * the rows marked monotone and walks them in small steps to see that they never fall back. The
 * name test goes through the enum itself instead of the table.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Ease;
namespace Eases = Engine::Eases;

struct EaseCase {
    Ease ease;
    float atHalf;  // hand-computed from the standard formulas
    bool monotone; // Back, Elastic and Bounce turn back on the way
};

// GoogleTest finds this by argument-dependent lookup and prints the ease's name in failures
// instead of raw bytes, so it has to stay in the namespace of EaseCase.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << Eases::Name(c.ease);
}

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndMatchesItsFormulaAtHalfTime) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Eases::Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Eases::Evaluate(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(Eases::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
    // Exact comparison is right here, unlike above: a clamped time is the very same input as 0 or
    // 1 and must give the same result.
    EXPECT_EQ(Eases::Evaluate(c.ease, -3), Eases::Evaluate(c.ease, 0)) << "time is clamped";
    EXPECT_EQ(Eases::Evaluate(c.ease, 4), Eases::Evaluate(c.ease, 1)) << "time is clamped";
}

const std::vector<EaseCase> StandardSet{
    EaseCase{Ease::Linear, 0.5f, true},           EaseCase{Ease::InSine, 0.2928932f, true},
    EaseCase{Ease::OutSine, 0.7071068f, true},    EaseCase{Ease::InOutSine, 0.5f, true},
    EaseCase{Ease::InQuad, 0.25f, true},          EaseCase{Ease::OutQuad, 0.75f, true},
    EaseCase{Ease::InOutQuad, 0.5f, true},        EaseCase{Ease::InCubic, 0.125f, true},
    EaseCase{Ease::OutCubic, 0.875f, true},       EaseCase{Ease::InOutCubic, 0.5f, true},
    EaseCase{Ease::InQuart, 0.0625f, true},       EaseCase{Ease::OutQuart, 0.9375f, true},
    EaseCase{Ease::InOutQuart, 0.5f, true},       EaseCase{Ease::InQuint, 0.03125f, true},
    EaseCase{Ease::OutQuint, 0.96875f, true},     EaseCase{Ease::InOutQuint, 0.5f, true},
    EaseCase{Ease::InExpo, 0.03125f, true},       EaseCase{Ease::OutExpo, 0.96875f, true},
    EaseCase{Ease::InOutExpo, 0.5f, true},        EaseCase{Ease::InCirc, 0.1339746f, true},
    EaseCase{Ease::OutCirc, 0.8660254f, true},    EaseCase{Ease::InOutCirc, 0.5f, true},
    EaseCase{Ease::InBack, -0.0876975f, false},   EaseCase{Ease::OutBack, 1.0876975f, false},
    EaseCase{Ease::InOutBack, 0.5f, false},       EaseCase{Ease::InElastic, -0.015625f, false},
    EaseCase{Ease::OutElastic, 1.015625f, false}, EaseCase{Ease::InOutElastic, 0.5f, false},
    EaseCase{Ease::InBounce, 0.234375f, false},   EaseCase{Ease::OutBounce, 0.765625f, false},
    EaseCase{Ease::InOutBounce, 0.5f, false}};

INSTANTIATE_TEST_SUITE_P(StandardSet, EaseTable, ::testing::ValuesIn(StandardSet));

// Leaves 22 of the 31 rows. The monotone flag alone decides, so a new row with a wrong flag is
// either tested unfairly or skipped.
std::vector<EaseCase> SteadyEases() {
    std::vector<EaseCase> steady;
    for (const EaseCase& c : StandardSet)
        if (c.monotone) steady.push_back(c);
    return steady;
}

class SteadyEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(SteadyEase, NeverTurnsBack) {
    float previous = 0;
    for (int i = 1; i <= 400; ++i) {
        const float value = Eases::Evaluate(GetParam().ease, static_cast<float>(i) / 400);
        // The small slack allows for float rounding between neighbouring samples. Each value is
        // compared with the one just before it, starting from 0.
        ASSERT_GE(value, previous - 1e-6f) << "at t = " << i / 400.0;
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(StandardSet, SteadyEase, ::testing::ValuesIn(SteadyEases()));

TEST(EaseNames, CoverEveryEaseOnceAndRefuseOthers) {
    // The casts need enum values that run from 0 to EaseCount - 1 without gaps. Two eases sharing
    // a name would fail, since Parse can give back only one of them.
    for (int i = 0; i < Engine::EaseCount; ++i)
        EXPECT_EQ(Eases::Parse(Eases::Name(static_cast<Ease>(i))), static_cast<Ease>(i));
    EXPECT_EQ(Eases::Parse("InOutSine"), Ease::InOutSine);
    // Parsing is case-sensitive, and a name it does not know gives no value instead of a default
    // ease.
    EXPECT_FALSE(Eases::Parse("inoutsine").has_value());
    EXPECT_FALSE(Eases::Parse("").has_value());
}

} // namespace

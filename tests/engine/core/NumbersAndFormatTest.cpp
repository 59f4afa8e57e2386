/*
 * Pins down how numbers become rounded values and text, how Format fills its placeholders, and
 * what the random source promises. The number cases are tables fed to parameterized tests, so a
 * new rule is a new row. The random tests set the seed first, which makes their sampled ranges and
 * proportions repeatable from run to run.
 */
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace Engine::Numbers;

struct RoundCase {
    double in, evenOut, awayOut;
};
class Rounding : public ::testing::TestWithParam<RoundCase> {};
// The two functions differ only on ties: 2.5 gives 2 to even but 3 away from zero, while 1.5 gives
// 2 both ways and 2.4999 is no tie.
TEST_P(Rounding, HalfToEvenAndHalfAwayFromZero) {
    EXPECT_EQ(RoundHalfToEven(GetParam().in), GetParam().evenOut);
    EXPECT_EQ(RoundHalfAwayFromZero(GetParam().in), GetParam().awayOut);
}
INSTANTIATE_TEST_SUITE_P(Ties, Rounding,
                         ::testing::Values(RoundCase{0.5, 0, 1}, RoundCase{1.5, 2, 2}, RoundCase{2.5, 2, 3},
                                           RoundCase{-2.5, -2, -3}, RoundCase{2.4999, 2, 2},
                                           RoundCase{3.7, 4, 4}));

struct DigitsCase {
    double in;
    int digits;
    double out;
};
class RoundingDigits : public ::testing::TestWithParam<DigitsCase> {};
// The value is scaled, rounded and scaled back: 1.125 with 2 digits becomes 112.5, then 112, then
// 1.12, while 1.375 becomes 137.5, then 138. Both inputs are exact in binary, so these are true
// ties.
TEST_P(RoundingDigits, HalfToEvenOnTheScaledValue) {
    EXPECT_DOUBLE_EQ(RoundHalfToEven(GetParam().in, GetParam().digits), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Digits, RoundingDigits,
                         ::testing::Values(DigitsCase{1.125, 2, 1.12}, DigitsCase{1.375, 2, 1.38},
                                           DigitsCase{37.5, 0, 38}, DigitsCase{0.3333333, 2, 0.33}));

struct TextCase {
    std::string expected, actual;
};
class NumberText : public ::testing::TestWithParam<TextCase> {};
TEST_P(NumberText, MatchesTheGameConventions) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}
// FormatFixed takes ties away from zero (0.125 gives 0.13) and writes -0.2 as "0" without a sign.
// FormatOptionalDecimals drops a zero decimal, so 2.04 gives "2". ToGeneralText keeps 7
// significant digits: 1234567 fits, while 12345678 needs 8 and turns to exponent form.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberText,
    ::testing::Values(
        TextCase{"1.5", ToText(1.5f)}, TextCase{"2", ToText(2.0f)}, TextCase{"37.5", ToText(37.5f)},
        TextCase{"0.1", ToText(0.1f)}, TextCase{"1E+20", ToText(1e20f)}, TextCase{"3", FormatFixed(2.5, 0)},
        TextCase{"-3", FormatFixed(-2.5, 0)}, TextCase{"0.13", FormatFixed(0.125, 2)},
        TextCase{"10.00", FormatFixed(9.999, 2)}, TextCase{"0", FormatFixed(-0.2, 0)},
        TextCase{"2.3", FormatOptionalDecimals(2.25, 1)}, TextCase{"2", FormatOptionalDecimals(2.04, 1)},
        TextCase{"12", FormatOptionalDecimals(12.0, 1)}, TextCase{"37.5", ToGeneralText(37.5f, 7)},
        TextCase{"16.1", ToGeneralText(16.099998f, 7)}, TextCase{"0.3", ToGeneralText(0.1f + 0.2f, 7)},
        TextCase{"0.7", ToGeneralText(0.1f + 0.2f + 0.2f + 0.2f, 7)},
        TextCase{"1.234568E+07", ToGeneralText(12345678.0f, 7)},
        TextCase{"1234567", ToGeneralText(1234567.0f, 7)}, TextCase{"0", ToGeneralText(0.0f, 7)},
        TextCase{"-2.5", ToGeneralText(-2.5f, 7)}, TextCase{"1E-05", ToGeneralText(0.00001f, 7)}));

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, PositionalArgumentsInTheGameConventions) {
    EXPECT_EQ(Engine::Format("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(Engine::Format("{0}/{1}", true, false), "True/False");
    EXPECT_EQ(Engine::Format("{0}", 1.5f), "1.5");
    EXPECT_EQ(Engine::Format("[{0}]", Named{}), "[named]");
    // Index 5 has no argument; the failure is reported in the returned text.
    EXPECT_NE(Engine::Format("{0} {5}", 1).find("format error"), std::string::npos) << "never throws";
}

TEST(Random, RangesAndSeededReplay) {
    Engine::Random::InitState(7);
    std::vector<int> first;
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper bound, so the draws are 3, 4 or 5; the float
        // range below may reach both ends.
        int v = Engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 5;
        if (i < 10) first.push_back(v);
        float f = Engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty range gives its lower bound.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    Engine::Random::InitState(7);
    // Repeats the float draw after each whole number too, so that the calls run in the same order
    // as in the recorded pass.
    for (int expected : first) {
        EXPECT_EQ(Engine::Random::Range(3, 6), expected);
        (void)Engine::Random::Range(-1.0f, 1.0f);
    }
}

TEST(Random, PointsInsideTheUnitCircleCoverItsAreaEvenly) {
    Engine::Random::InitState(11);
    int outerRing = 0, quadrants[4] = {};
    constexpr int count = 4000;
    for (int i = 0; i < count; ++i) {
        const Engine::Vector2 p = Engine::Random::insideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        // A radius drawn evenly from 0 to 1 would put only about 29% of the points out here and
        // fail the check below.
        outerRing += glm::length(p) > std::sqrt(0.5f); // half of the area lies outside this radius
        // Index bit 0 is set for negative x and bit 1 for negative y, so a point with both
        // negative counts in quadrants[3].
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    EXPECT_NEAR(outerRing / double(count), 0.5, 0.03);
    for (int q : quadrants)
        EXPECT_NEAR(q / double(count), 0.25, 0.03);
}

} // namespace

/*
 * Pins down the integer pair type by value: bounds checks, component-wise arithmetic that wraps on
 * overflow, the two text forms, random picks and the JSON converter. The tests share no fixture
 * and mostly build their values inline. The random test is different, as it reseeds the engine's
 * shared generator and depends on the order in which numbers are drawn.
 */
#include "FrameworkFixture.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Random.h"
#include "framework/common/Int2.h"

#include <climits>
#include <stdexcept>

namespace {

using Selvane::Common::Array2D;
using Selvane::Common::Int2;

struct BoundsCase {
    Int2 point, bounds;
    bool inside;
};
class Int2Bounds : public ::testing::TestWithParam<BoundsCase> {};

// Zero is inside and the bound itself is outside: {3, 0} fails against {3, 5} because x has to
// stay below 3. A zero bound therefore holds no point, not even {0, 0}.
TEST_P(Int2Bounds, InsideOnlyWhenBothComponentsAreWithinZeroAndTheBound) {
    EXPECT_EQ(GetParam().point.CheckIfInBounds(GetParam().bounds), GetParam().inside);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Int2Bounds,
    ::testing::Values(BoundsCase{{2, 4}, {3, 5}, true}, BoundsCase{{2, 4}, {5, 3}, false},
                      BoundsCase{{-1, 0}, {3, 5}, false}, BoundsCase{{3, 0}, {3, 5}, false},
                      BoundsCase{{0, 0}, {1, 1}, true}, BoundsCase{{0, 0}, {0, 0}, false}));

// The first array dimension limits x and the second limits y, so (1, 2) fits a 2 by 3 array, while
// in a 3 by 2 array y = 2 is already past the end.
TEST(Int2, ArrayBoundsFollowTheArrayDimensions) {
    EXPECT_TRUE(Int2(1, 2).CheckIfInBounds(Array2D<int>(2, 3)));
    EXPECT_FALSE(Int2(1, 2).CheckIfInBounds(Array2D<int>(3, 2)));
}

TEST(Int2, ArithmeticIsComponentWise) {
    // Division truncates toward zero, so -7 / 2 gives -3 and not -4.
    EXPECT_EQ(Int2(7, -7) / Int2(2, 2), Int2(3, -3));
    EXPECT_EQ(Int2(1, 2) + Int2(3, 4), Int2(4, 6));
    EXPECT_EQ(Int2(1, 2) - Int2(3, 5), Int2(-2, -3));
    EXPECT_EQ(Int2(2, -3) * Int2(4, 5), Int2(8, -15));
    EXPECT_EQ(Int2(2, -3) * 3, Int2(6, -9));
    EXPECT_EQ(-Int2(2, -3), Int2(-2, 3));
    EXPECT_EQ(Int2(-2, 3).Abs(), Int2(2, 3));
    // The amount is the signed product of the components, 4 * -5, not a count that is at least
    // zero.
    EXPECT_EQ(Int2(4, -5).GetAmount(), -20);
    EXPECT_TRUE(Int2(1, 2) != Int2(2, 1));
    const Engine::Vector2 scaled = Int2(3, 2) * Engine::Vector2(0.5f, 2.0f);
    EXPECT_EQ(scaled, Engine::Vector2(1.5f, 4.0f));
    const Engine::Vector3 flat = Int2(3, -1);
    EXPECT_EQ(flat, Engine::Vector3(3, -1, 0));
    EXPECT_EQ(Int2::right + Int2::up, Int2::one);
}

TEST(Int2, OverflowWrapsAroundAndZeroDivisorsThrow) {
    EXPECT_EQ(Int2(INT_MAX, 0) + Int2(1, 0), Int2(INT_MIN, 0));
    EXPECT_EQ(Int2(INT_MIN, 0) - Int2(1, 0), Int2(INT_MAX, 0));
    // INT_MAX * 2 is 2^32 - 2, which wraps to -2 in 32 bits.
    EXPECT_EQ(Int2(INT_MAX, 2) * Int2(2, INT_MAX), Int2(-2, -2));
    // INT_MIN has no positive counterpart in an int, so negation and Abs both give it back
    // unchanged.
    EXPECT_EQ(-Int2(INT_MIN, 0), Int2(INT_MIN, 0));
    EXPECT_EQ(Int2(INT_MIN, 1).Abs(), Int2(INT_MIN, 1));
    // The true quotient 2^31 does not fit in an int and the built-in division is undefined for it,
    // so the operator has to treat this divisor specially to wrap.
    EXPECT_EQ(Int2(INT_MIN, 6) / Int2(-1, -1), Int2(INT_MIN, -6));
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(Int2(65536, 65536).GetAmount(), 0);
    EXPECT_THROW(Int2(1, 1) / Int2(1, 0), std::domain_error);
    EXPECT_THROW(Int2(1, 1) / Int2(0, 1), std::domain_error);
}

TEST(Int2, Texts) {
    EXPECT_EQ(Int2(3, -1).ToStringRaw(), "(3:-1)");
    EXPECT_EQ(Int2(3, -1).ToString(), "(<color=red><b>3</b></color>:<color=#00db03><b>-1</b></color>)");
}

TEST(Int2, RandomPicksStayInsideAndDrawXFirst) {
    Engine::Random::InitState(5);
    // The upper end is exclusive, so a range of 1 leaves 0 as the only possible pick.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Int2(1, 1).GetRandom(), Int2::zero);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(Int2(3, 4).GetRandom().CheckIfInBounds(Int2(3, 4)));
    // The same seed replays the same numbers, so drawing x and then y by hand has to give the pair
    // that GetRandom makes. If it drew y first, the two ranges would meet the numbers in the other
    // order.
    Engine::Random::InitState(9);
    const int x = Engine::Random::Range(0, 1000);
    const int y = Engine::Random::Range(0, 7);
    Engine::Random::InitState(9);
    EXPECT_EQ(Int2(1000, 7).GetRandom(), Int2(x, y));
}

TEST(Int2, ContentStoresTheTwoFields) {
    const Engine::ValueConverter* converter = Engine::Serialization::Find(typeid(Int2));
    ASSERT_NE(converter, nullptr);
    const Int2 original(-12, 34);
    const Engine::Json json = converter->write(&original);
    EXPECT_EQ(json, Engine::Json::parse(R"({"x": -12, "y": 34})"));
    Int2 read;
    Engine::ReadContext context("test", Engine::ReadContext::UnknownKeys::Refuse);
    converter->read(json, &read, context);
    EXPECT_EQ(read, original);
}

} // namespace

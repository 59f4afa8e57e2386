/*
 * Does the grid coordinate's arithmetic by passing each component through Bits to unsigned,
 * computing there and returning through Wrap, so overflow wraps instead of being undefined.
 * Division goes through Divide, which handles the two divisors that plain int division cannot
 * take.
 */
#include "framework/common/Int2.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <stdexcept>

ENGINE_REGISTER(Selvane::Common::Int2);

namespace Selvane::Common {

namespace {
// Two's-complement arithmetic done on unsigned values, where wrapping is defined.
int Wrap(std::uint32_t value) {
    return static_cast<int>(value);
}
std::uint32_t Bits(int value) {
    return static_cast<std::uint32_t>(value);
}

int Divide(int a, int b) {
    if (b == 0) throw std::domain_error("Attempted to divide by zero.");
    // INT_MIN / -1 does not fit in an int and is undefined, so -1 is handled as a wrapping
    // negation: INT_MIN stays INT_MIN, 5 gives -5.
    if (b == -1) return Wrap(0u - Bits(a));
    return a / b;
}
} // namespace

void Int2::Describe(Engine::TypeBuilder<Int2>& type) {
    type.Field("x", &Int2::x).Field("y", &Int2::y);
}

Int2 Int2::GetRandom() const {
    const int rx = Engine::Random::Range(0, x);
    return {rx, Engine::Random::Range(0, y)};
}

// INT_MIN has no positive counterpart and comes back unchanged, so a component of the result can
// still be negative.
Int2 Int2::Abs() const {
    return {x < 0 ? Wrap(0u - Bits(x)) : x, y < 0 ? Wrap(0u - Bits(y)) : y};
}

// Wraps as well: 65536 by 65536 gives 0.
int Int2::GetAmount() const {
    return Wrap(Bits(x) * Bits(y));
}

std::string Int2::ToString() const {
    return Engine::Format("(<color=red><b>{0}</b></color>:<color=#00db03><b>{1}</b></color>)", x, y);
}

std::string Int2::ToStringRaw() const {
    return Engine::Format("({0}:{1})", x, y);
}

Int2 operator-(const Int2& a) {
    return {Wrap(0u - Bits(a.x)), Wrap(0u - Bits(a.y))};
}
Int2 operator+(const Int2& a, const Int2& b) {
    return {Wrap(Bits(a.x) + Bits(b.x)), Wrap(Bits(a.y) + Bits(b.y))};
}
Int2 operator-(const Int2& a, const Int2& b) {
    return {Wrap(Bits(a.x) - Bits(b.x)), Wrap(Bits(a.y) - Bits(b.y))};
}
Int2 operator*(const Int2& a, const Int2& b) {
    return {Wrap(Bits(a.x) * Bits(b.x)), Wrap(Bits(a.y) * Bits(b.y))};
}
Int2 operator/(const Int2& a, const Int2& b) {
    return {Divide(a.x, b.x), Divide(a.y, b.y)};
}
Int2 operator*(const Int2& a, int b) {
    return {Wrap(Bits(a.x) * Bits(b)), Wrap(Bits(a.y) * Bits(b))};
}

} // namespace Selvane::Common

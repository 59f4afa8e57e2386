#pragma once
// The integer grid coordinate: cells of the merge grid, array sizes and integer ranges (the levels
// configuration's interval). A value type, stored in content as {"x": 1, "y": 2}.
// Arithmetic wraps around on overflow like 32-bit machine integers (INT_MAX + 1 is INT_MIN, and
// so are -INT_MIN and INT_MIN / -1); dividing by a zero component throws std::domain_error.
#include "engine/core/Math.h"
#include "engine/core/Types.h"
#include "framework/common/Array2D.h"

#include <string>

namespace Selvane::Common {

struct Int2 {
    ENGINE_RECORD(Int2)
public:
    static void Describe(Engine::TypeBuilder<Int2>& type);

    int x = 0;
    int y = 0;

    static const Int2 zero;
    static const Int2 right;
    static const Int2 up;
    static const Int2 one;

    constexpr Int2() = default;
    constexpr Int2(int _x, int _y) : x(_x), y(_y) {}

    // (uniform in [0, x), uniform in [0, y)) from the shared generator, x drawn first.
    Int2 GetRandom() const;
    Int2 Abs() const;
    // 0 <= x < bounds.x and 0 <= y < bounds.y.
    bool CheckIfInBounds(const Int2& bounds) const {
        return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y;
    }
    // Whether (x, y) indexes a value of the array.
    template <class T> bool CheckIfInBounds(const Array2D<T>& bounds) const {
        return CheckIfInBounds(Int2(bounds.GetLength(0), bounds.GetLength(1)));
    }
    // x * y.
    int GetAmount() const;

    // "(<color=red><b>x</b></color>:<color=#00db03><b>y</b></color>)" for debug lines.
    std::string ToString() const;
    // "(x:y)".
    std::string ToStringRaw() const;

    friend Int2 operator-(const Int2& a);
    friend Int2 operator+(const Int2& a, const Int2& b);
    friend Int2 operator-(const Int2& a, const Int2& b);
    friend Int2 operator*(const Int2& a, const Int2& b);
    // Component-wise, rounding toward zero.
    friend Int2 operator/(const Int2& a, const Int2& b);
    friend Int2 operator*(const Int2& a, int b);
    friend Engine::Vector2 operator*(const Int2& a, const Engine::Vector2& b) {
        return {static_cast<float>(a.x) * b.x, static_cast<float>(a.y) * b.y};
    }
    friend constexpr bool operator==(const Int2& a, const Int2& b) { return a.x == b.x && a.y == b.y; }

    operator Engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    operator Engine::Vector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
};

inline const Int2 Int2::zero{0, 0};
inline const Int2 Int2::right{1, 0};
inline const Int2 Int2::up{0, 1};
inline const Int2 Int2::one{1, 1};

} // namespace Selvane::Common

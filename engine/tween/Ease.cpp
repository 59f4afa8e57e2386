/*
 * Shapes a tween's progress into eased progress and converts eases to names and back. Evaluate
 * clamps its input, then works out the short curves in its switch and passes the longer ones to
 * helpers, which rely on that clamp. Out forms mirror their In forms, and InOut forms join two
 * half-size curves at 0.5. Name and Parse share one table, and no state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Eases {

namespace {
constexpr float Pi = 3.14159265358979323846f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

// Name indexes this table by enum value and Parse turns a position back into one, so the order
// must follow the enum exactly.
constexpr std::array<std::string_view, EaseCount> Names{
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

// The power eases share one shape: t^n in, its mirror out, and the two halves joined.
float InPower(float t, int n) {
    return Power(t, n);
}
// Plays the in curve backwards from the end: for n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas of equal steepness. The first reaches 1 at t = 1/d because n is d squared; the
// others are centred on 1.5/d, 2.25/d and 2.625/d and bottom out at 0.75, 0.9375 and 0.984375, so
// each rebound is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are returned as they are because the formula misses 0 at the start: it gives about
    // -0.0005 there.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * ElasticPeriod) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    // At t = 0.5 this sine is -1 and both powers are 1, so the two branches meet at 0.5.
    const float s = std::sin((20 * t - 11.125f) * ElasticInOutPeriod);
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

float InOutExpo(float t) {
    if (t <= 0 || t >= 1) return t;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InOutBack(float t) {
    constexpr float c = BackInOutOvershoot;
    // The bracket is negative for small t, which makes the dip below 0: t = 0.25 gives about -0.1.
    // At t = 0.5 it is exactly 1, so the halves join at 0.5.
    if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // Besides bounding the result's timing, this keeps the square roots of the Circ eases from
    // going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // 2^-10 is about 0.001, not 0, so the start needs its own case; OutExpo has the same gap
        // at its end.
        return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InBack:
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack:
        return 1 + (BackOvershoot + 1) * Power(t - 1, 3) + BackOvershoot * (t - 1) * (t - 1);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a whole bounce at half size, the first one mirrored; 2t - 1 restarts the
        // second at 0.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

std::string_view Name(Ease ease) {
    // There is no range check, so the value must be one of the enum's members.
    return Names[static_cast<std::size_t>(ease)];
}

std::optional<Ease> Parse(std::string_view name) {
    auto it = std::find(Names.begin(), Names.end(), name);
    if (it == Names.end()) return std::nullopt;
    return static_cast<Ease>(it - Names.begin());
}

} // namespace Engine::Eases

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Engine::Random {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}
} // namespace

void InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
    return static_cast<int>(d(Generator()));
}

float value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    constexpr std::uint32_t steps = (1u << 24) - 1;
    return static_cast<float>((Generator()() >> 8) & steps) / static_cast<float>(steps);
}

float Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 insideUnitCircle() {
    // The square root spreads the radius so that the outer rings, being larger, get more points.
    const float angle = value() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace Engine::Random

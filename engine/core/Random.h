#pragma once
// The shared random generator. Integer ranges exclude the upper end; float ranges include both.
// Seedable so that tests can replay a sequence.
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine::Random {

void InitState(std::uint32_t seed);
// [min, max) for max > min; min when max <= min.
int Range(int min, int max);
// [min, max], both ends included.
float Range(float min, float max);
// [0, 1], both ends included.
float value();
// A point inside the circle of radius 1 (its edge included), every part of its area as likely.
Vector2 insideUnitCircle();

} // namespace Engine::Random

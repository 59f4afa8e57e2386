/*
 * Holds one process-wide score.
 */
#include "engine/services/DeviceRating.h"

#include <algorithm>

namespace Engine::DeviceRating {

namespace {
float score = 0;
} // namespace

float AverageScore() {
    return score;
}

void SetScore(float value) {
    // NaN becomes 0 too: its comparison fails, so max returns the first argument.
    score = std::max(0.0f, value);
}

} // namespace Engine::DeviceRating

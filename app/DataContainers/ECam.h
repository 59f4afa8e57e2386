#pragma once
// A battle camera, and its index in the level's camera list.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class ECam : std::int32_t { player = 0, boss = 1, start = 2, end = 3 };

static_assert(static_cast<std::int32_t>(ECam::player) == 0);
static_assert(static_cast<std::int32_t>(ECam::boss) == 1);
static_assert(static_cast<std::int32_t>(ECam::start) == 2);
static_assert(static_cast<std::int32_t>(ECam::end) == 3);

} // namespace Quarvin::Ostrand::DataContainers

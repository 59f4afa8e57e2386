#pragma once
// The side of a tank, a bar or a bullet.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class ESide : std::int32_t { none = 0, enemy = 1, player = 2 };

static_assert(static_cast<std::int32_t>(ESide::none) == 0);
static_assert(static_cast<std::int32_t>(ESide::enemy) == 1);
static_assert(static_cast<std::int32_t>(ESide::player) == 2);

} // namespace Quarvin::Ostrand::DataContainers

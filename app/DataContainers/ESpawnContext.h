#pragma once
// How a tank came onto its cell: bought, merged or out of a chest.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class ESpawnContext : std::int32_t { none = 0, common = 1, merged = 2, chestAppear = 3 };

static_assert(static_cast<std::int32_t>(ESpawnContext::none) == 0);
static_assert(static_cast<std::int32_t>(ESpawnContext::common) == 1);
static_assert(static_cast<std::int32_t>(ESpawnContext::merged) == 2);
static_assert(static_cast<std::int32_t>(ESpawnContext::chestAppear) == 3);

} // namespace Quarvin::Ostrand::DataContainers

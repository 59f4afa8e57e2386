#pragma once
// The kind of an enemy spawn place.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class EUnitType : std::int32_t { none = 0, Normal = 1, Boss = 2 };

static_assert(static_cast<std::int32_t>(EUnitType::none) == 0);
static_assert(static_cast<std::int32_t>(EUnitType::Normal) == 1);
static_assert(static_cast<std::int32_t>(EUnitType::Boss) == 2);

} // namespace Quarvin::Ostrand::DataContainers

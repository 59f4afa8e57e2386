#pragma once
// The kind of a tank: single-target, area damage, or no tank. The real kinds come first, so a fresh
// record reads ot until its kind is set.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class ETankType : std::int32_t { ot = 0, aoe = 1, none = 2 };

static_assert(static_cast<std::int32_t>(ETankType::ot) == 0);
static_assert(static_cast<std::int32_t>(ETankType::aoe) == 1);
static_assert(static_cast<std::int32_t>(ETankType::none) == 2);

} // namespace Quarvin::Ostrand::DataContainers

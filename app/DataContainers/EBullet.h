#pragma once
// The kind of a bullet, and the index of its look on the bullet template.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class EBullet : std::int32_t { bulletOt = 0, bulletAoe = 1, none = 2 };

static_assert(static_cast<std::int32_t>(EBullet::bulletOt) == 0);
static_assert(static_cast<std::int32_t>(EBullet::bulletAoe) == 1);
static_assert(static_cast<std::int32_t>(EBullet::none) == 2);

} // namespace Quarvin::Ostrand::DataContainers

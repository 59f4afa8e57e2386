#pragma once
// The look of a buy button.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class EUpgradeBtnState : std::int32_t { colored = 0, grayscale = 1, max = 2 };

static_assert(static_cast<std::int32_t>(EUpgradeBtnState::colored) == 0);
static_assert(static_cast<std::int32_t>(EUpgradeBtnState::grayscale) == 1);
static_assert(static_cast<std::int32_t>(EUpgradeBtnState::max) == 2);

} // namespace Quarvin::Ostrand::DataContainers

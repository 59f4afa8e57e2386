#pragma once
// The haptic pulses the game asks for by kind.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::Configs {

enum class VibrationsTypes : std::int32_t { UIButtonClick = 0, RoundWin = 1, RoundLose = 2 };

static_assert(static_cast<std::int32_t>(VibrationsTypes::UIButtonClick) == 0);
static_assert(static_cast<std::int32_t>(VibrationsTypes::RoundWin) == 1);
static_assert(static_cast<std::int32_t>(VibrationsTypes::RoundLose) == 2);

} // namespace Quarvin::Ostrand::Configs

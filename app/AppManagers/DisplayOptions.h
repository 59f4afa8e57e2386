#pragma once
// When the virtual joystick is visible: only while touching, always, or never.
#include <cstdint>

namespace Quarvin::Ostrand::AppManagers {

enum class DisplayOptions : std::int32_t { ShowOnInput = 0, Always = 1, Hide = 2 };

static_assert(static_cast<std::int32_t>(DisplayOptions::ShowOnInput) == 0);
static_assert(static_cast<std::int32_t>(DisplayOptions::Always) == 1);
static_assert(static_cast<std::int32_t>(DisplayOptions::Hide) == 2);

} // namespace Quarvin::Ostrand::AppManagers

#pragma once
// The colours the screen can blink in.
// Content stores it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::Components {

enum class EScreenBlink : std::int32_t { gold = 0, green = 1, red = 2 };

} // namespace Quarvin::Ostrand::Components

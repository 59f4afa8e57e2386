/*
 * Rounds money before printing it without decimals, and leaves the writing of power to the
 * engine's general number text.
 */
#include "ui/HudTexts.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

namespace Quarvin::Ostrand::Gui::HudTexts {

std::string Money(float money) {
    // + 0.0 turns a rounded -0 into 0.
    return fmt::format("{:.0f}", Engine::Numbers::RoundHalfToEven(money) + 0.0);
}

std::string Power(float power) {
    return Engine::Numbers::ToGeneralText(power, 7);
}

} // namespace Quarvin::Ostrand::Gui::HudTexts

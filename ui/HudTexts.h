#pragma once
// How the interface writes the player's figures: money to the nearest whole coin, a half going to
// the even neighbour (12.5 shows 12, 13.5 shows 14); power as the float it is, in its general form
// of at most seven significant digits (37.5 shows 37.5, never 37.499996).
#include <string>

namespace Quarvin::Ostrand::Gui::HudTexts {

std::string Money(float money);
std::string Power(float power);

} // namespace Quarvin::Ostrand::Gui::HudTexts

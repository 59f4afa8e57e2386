#pragma once
// The colours of the game's debug lines, the keys of U::C::c.
namespace Quarvin::Ostrand::DataContainers {

enum class EC { black = 0, gray = 1, green = 2, yellow = 3, orange = 4, blue = 5, red = 6, magenta = 7 };

} // namespace Quarvin::Ostrand::DataContainers

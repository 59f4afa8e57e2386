#pragma once
// The colours of the game's debug lines, the keys of U::C::c.
namespace Quarvin::Ostrand::DataContainers {

enum class EC { black = 0, gray = 1, green = 2, yellow = 3, orange = 4, blue = 5, red = 6, magenta = 7 };

static_assert(static_cast<int>(EC::black) == 0);
static_assert(static_cast<int>(EC::gray) == 1);
static_assert(static_cast<int>(EC::green) == 2);
static_assert(static_cast<int>(EC::yellow) == 3);
static_assert(static_cast<int>(EC::orange) == 4);
static_assert(static_cast<int>(EC::blue) == 5);
static_assert(static_cast<int>(EC::red) == 6);
static_assert(static_cast<int>(EC::magenta) == 7);

} // namespace Quarvin::Ostrand::DataContainers

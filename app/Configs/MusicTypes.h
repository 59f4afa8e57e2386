#pragma once
// The music the game can ask for by kind.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::Configs {

enum class MusicTypes : std::int32_t { DefaultMusic = 0 };

static_assert(static_cast<std::int32_t>(MusicTypes::DefaultMusic) == 0);

} // namespace Quarvin::Ostrand::Configs

#pragma once
// The sound effects the game asks for by kind.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::Configs {

enum class SoundTypes : std::int32_t {
    UIButtonClick = 0,
    LevelCompleted = 1,
    LevelFailed = 2,
    Collision = 3
};

static_assert(static_cast<std::int32_t>(SoundTypes::UIButtonClick) == 0);
static_assert(static_cast<std::int32_t>(SoundTypes::LevelCompleted) == 1);
static_assert(static_cast<std::int32_t>(SoundTypes::LevelFailed) == 2);
static_assert(static_cast<std::int32_t>(SoundTypes::Collision) == 3);

} // namespace Quarvin::Ostrand::Configs

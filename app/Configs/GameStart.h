#pragma once
// How the lobby's play button starts a round.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::Configs {

enum class GameStart : std::int32_t { StartOnTap = 0, StartOnHold = 1 };

static_assert(static_cast<std::int32_t>(GameStart::StartOnTap) == 0);
static_assert(static_cast<std::int32_t>(GameStart::StartOnHold) == 1);

} // namespace Quarvin::Ostrand::Configs

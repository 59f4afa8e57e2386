#pragma once
// A button of the game screen, as the tutorial addresses it.
// Content and saved data store it by number: the numbers never change.
#include <cstdint>

namespace Quarvin::Ostrand::DataContainers {

enum class EBtnType : std::int32_t { ot = 0, aoe = 1, fight = 2, all = 3 };

static_assert(static_cast<std::int32_t>(EBtnType::ot) == 0);
static_assert(static_cast<std::int32_t>(EBtnType::aoe) == 1);
static_assert(static_cast<std::int32_t>(EBtnType::fight) == 2);
static_assert(static_cast<std::int32_t>(EBtnType::all) == 3);

} // namespace Quarvin::Ostrand::DataContainers

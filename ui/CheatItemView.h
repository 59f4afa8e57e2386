#pragma once
// One row of the developers' cheat menu: a behaviour with nothing to do in this game.
#include "engine/core/Component.h"

namespace Quarvin::Ostrand::Gui {

class CheatItemView final : public Engine::Behaviour {
    ENGINE_TYPE(CheatItemView, Engine::Behaviour)
public:
    CheatItemView() = default;
};

} // namespace Quarvin::Ostrand::Gui

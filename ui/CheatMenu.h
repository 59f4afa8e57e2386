#pragma once
// The developers' cheat menu: a behaviour with nothing to do in this game.
#include "engine/core/Component.h"

namespace Quarvin::Ostrand::Gui {

class CheatMenu final : public Engine::Behaviour {
    ENGINE_TYPE(CheatMenu, Engine::Behaviour)
public:
    CheatMenu() = default;
};

} // namespace Quarvin::Ostrand::Gui

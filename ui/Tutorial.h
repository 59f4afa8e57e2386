#pragma once
// The base of the finger hints that show the player a gesture on the interface: showing and
// hiding a hint switches its object.
#include "engine/core/Component.h"

namespace Quarvin::Ostrand {

class Tutorial : public Engine::Behaviour {
    ENGINE_TYPE(Tutorial, Engine::Behaviour)
public:
    Tutorial() = default;

    virtual void Show();
    virtual void Hide();
};

} // namespace Quarvin::Ostrand

#pragma once
// Added to every copy the interface's pool makes: the pool it returns to (null once that pool is
// gone).
#include "engine/core/Component.h"

namespace Quarvin::Gui::GuiPool {

class Pool;

class PoolComponent final : public Engine::Behaviour {
    ENGINE_TYPE(PoolComponent, Engine::Behaviour)
public:
    PoolComponent() = default;

    GuiPool::Pool* Pool = nullptr;

    // Returns this object to its pool.
    void Unspawn();
};

} // namespace Quarvin::Gui::GuiPool

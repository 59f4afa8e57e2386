#pragma once
// What a component hears when the interface's own pool hands its object out or takes it back
// (through PoolableUtils).
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace Quarvin::Gui::GuiPool {

class IPoolable {
    ENGINE_INTERFACE(IPoolable)
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

} // namespace Quarvin::Gui::GuiPool

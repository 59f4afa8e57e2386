/*
 * Sends a pooled copy back to the pool that made it, and throws once that pool's destructor has
 * cleared the link.
 */
#include "gui/GuiPool/PoolComponent.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "gui/GuiPool/Pool.h"

ENGINE_REGISTER(Quarvin::Gui::GuiPool::PoolComponent);

namespace Quarvin::Gui::GuiPool {

void PoolComponent::Unspawn() {
    if (!Pool) throw Engine::InvalidOperationException(gameObject().Name() + " has outlived its pool");
    Pool->Unspawn(gameObject());
}

} // namespace Quarvin::Gui::GuiPool

/*
 * Gathers the IPoolable components below a root in one query, then calls the hook on each; a copy
 * that is already switched off is reached as well.
 */
#include "gui/GuiPool/PoolableUtils.h"

#include "engine/core/GameObject.h"

#include "gui/GuiPool/IPoolable.h"

ENGINE_REGISTER(Quarvin::Gui::GuiPool::IPoolable);

namespace Quarvin::Gui::GuiPool {

void PoolableUtils::NotifySpawn(Engine::GameObject& root) {
    for (IPoolable* poolable : root.GetComponentsInChildren<IPoolable>(true))
        poolable->OnSpawn();
}

void PoolableUtils::NotifyUnspawn(Engine::GameObject& root) {
    for (IPoolable* poolable : root.GetComponentsInChildren<IPoolable>(true))
        poolable->OnUnspawn();
}

} // namespace Quarvin::Gui::GuiPool

/*
 * Routes static calls through one lazily created manager to the pool of the given template. Spawn
 * finds the pool by the template's id, while Unspawn needs no template because the copy's
 * PoolComponent names its pool.
 */
#include "gui/GuiPool/PoolManager.h"

#include "engine/core/GameObject.h"

#include "gui/GuiPool/PoolComponent.h"

ENGINE_REGISTER(Quarvin::Gui::GuiPool::PoolManager);

namespace Quarvin::Gui::GuiPool {

PoolManager& PoolManager::Instance() {
    if (!_instance) _instance = Engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    return *_instance;
}

Engine::GameObject* PoolManager::Spawn(Engine::GameObject& prefab) {
    return Instance().SpawnInternal(prefab);
}

void PoolManager::Unspawn(Engine::GameObject& go) {
    Instance().UnspawnInternal(go);
}

Pool& PoolManager::GetPool(Engine::GameObject& prefab) {
    return Instance().GetPoolInternal(prefab);
}

Engine::GameObject* PoolManager::SpawnInternal(Engine::GameObject& prefab) {
    return GetPoolInternal(prefab).Spawn();
}

void PoolManager::UnspawnInternal(Engine::GameObject& go) {
    auto* component = go.GetComponent<PoolComponent>();
    if (!component || !component->Pool) return Engine::Object::Destroy(&go);
    component->Pool->Unspawn(go);
}

Pool& PoolManager::GetPoolInternal(Engine::GameObject& prefab) {
    // A new id first gets an empty pointer, filled on the next line. Pools live on the heap, so
    // returned references survive a rehash of the map.
    std::unique_ptr<Pool>& pool = _pools[prefab.GetInstanceID()];
    if (!pool) pool = std::make_unique<Pool>(prefab, transform());
    return *pool;
}

} // namespace Quarvin::Gui::GuiPool

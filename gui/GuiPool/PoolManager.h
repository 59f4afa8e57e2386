#pragma once
// The interface pool's lazy manager: one Pool per template, made on first use, whose free copies
// wait under the manager's object "PoolManager" (created on first use, not kept across scene
// loads).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "gui/GuiPool/Pool.h"

#include <memory>
#include <unordered_map>

namespace Quarvin::Gui::GuiPool {

class PoolManager final : public Engine::Behaviour {
    ENGINE_TYPE(PoolManager, Engine::Behaviour)
public:
    PoolManager() = default;

    // A copy of the template from its pool.
    static Engine::GameObject* Spawn(Engine::GameObject& prefab);
    // Returns a copy to its pool; an object that no pool made is destroyed.
    static void Unspawn(Engine::GameObject& go);
    // The template's pool, the same one every time.
    static GuiPool::Pool& GetPool(Engine::GameObject& prefab);

private:
    static PoolManager& Instance();
    Engine::GameObject* SpawnInternal(Engine::GameObject& prefab);
    void UnspawnInternal(Engine::GameObject& go);
    GuiPool::Pool& GetPoolInternal(Engine::GameObject& prefab);

    inline static Engine::Ref<PoolManager> _instance;
    std::unordered_map<int, std::unique_ptr<GuiPool::Pool>> _pools; // by the template's instance id
};

} // namespace Quarvin::Gui::GuiPool

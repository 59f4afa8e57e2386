#pragma once
// The interface's own small pool of copies of one template (apart from the engine's named spawn
// pools): free copies wait inactive under the pool's parent, the one returned last is handed out
// first. Copies are never destroyed by the pool; one destroyed elsewhere is forgotten. Each copy
// carries a PoolComponent naming its pool for as long as the pool lives.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <unordered_set>
#include <vector>

namespace Quarvin::Gui::GuiPool {

class Pool {
public:
    Pool(Engine::GameObject& prefab, Engine::Transform& parent);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // A copy, active, counted as handed out (a new one when none is free).
    Engine::GameObject* Spawn();
    // A copy placed under `parent` at its local origin, as its T (null when it has none). With
    // `saveOffests` it takes the template's edge offsets; both must then be rectangle transforms,
    // which is checked before anything is spawned (InvalidOperationException).
    template <class T> T* SpawnInParent(Engine::Transform& parent, bool saveOffests = false) {
        return Placed(parent, saveOffests).template GetComponent<T>();
    }
    // Takes a copy back under the parent, inactive and reset; a copy this pool did not hand out is
    // refused with "Trying to unspawn object from another pool" and left alone.
    void Unspawn(Engine::GameObject& go);
    // Makes `count` new free copies.
    void Allocate(int count);

private:
    Engine::GameObject& Placed(Engine::Transform& parent, bool saveOffests);
    static void Reset(Engine::Transform& t);

    Engine::Ref<Engine::GameObject> _prefab;
    Engine::Ref<Engine::Transform> _parent;
    std::vector<Engine::Ref<Engine::GameObject>> _freeObjects; // a stack: the top at the back
    std::unordered_set<int> _spawnedObjects;                   // instance ids of copies handed out
    std::vector<Engine::Ref<Engine::GameObject>> _copies;      // every copy, to release at the end
};

} // namespace Quarvin::Gui::GuiPool

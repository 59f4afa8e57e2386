/*
 * Keeps the process-wide map from names to pools. A pool enters through Detail::Add when it awakes
 * and leaves through Detail::Remove when destroyed; Create only builds and names one, and its
 * Awake does the entering.
 */
#include "engine/pool/SpawnPools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/pool/SpawnPool.h"

#include <functional>
#include <unordered_map>

namespace Engine::SpawnPools {
namespace {
// Together with std::equal_to<> this lets the map be searched by string_view without building a
// string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>()(name);
    }
};
std::unordered_map<std::string, Ref<SpawnPool>, NameHash, std::equal_to<>>& Table() {
    static std::unordered_map<std::string, Ref<SpawnPool>, NameHash, std::equal_to<>> table;
    return table;
}
} // namespace

SpawnPool* Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.TryGet();
}

SpawnPool& Create(std::string name, Transform* parent) {
    SpawnPool* pool = nullptr;
    {
        Runtime::ActivationBatch batch; // awake once it is named
        GameObject* object = GameObject::Create(name, parent);
        pool = object->AddComponent<SpawnPool>();
        pool->PoolName(std::move(name));
    }
    return *pool;
}

namespace Detail {
bool Add(const std::string& name, SpawnPool& pool) {
    // A new name gets an empty slot here. An empty slot or one whose pool is gone is taken over,
    // and adding the same pool again succeeds.
    Ref<SpawnPool>& slot = Table()[name];
    if (slot && slot != &pool) return false;
    slot = Ref<SpawnPool>(&pool);
    return true;
}

void Remove(const std::string& name, const SpawnPool& pool) {
    auto it = Table().find(name);
    if (it != Table().end() && (it->second == &pool || !it->second)) Table().erase(it);
}
} // namespace Detail

} // namespace Engine::SpawnPools

/*
 * Hands out copies of templates and takes them back for reuse. The Spawn overloads end in Take,
 * which revives a parked copy or has Make instantiate a new one, and Despawn parks it again. Two
 * tables share the state: _prefabs has one entry per template with the ids of its parked copies,
 * and _copies maps an instance id to a record that points back into _prefabs by index. Entries of
 * _prefabs are not removed, so those indices stay good. A parked id may outlive its copy, and Take
 * drops such ids when it meets them.
 */
#include "engine/pool/SpawnPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPools.h"

#include <optional>

namespace Engine {

struct SpawnPool::Placement {
    struct World {
        Vector3 position;
        Quaternion rotation;
    };
    std::optional<World> world; // empty: the template's own local placement
};

void PoolPreload::Describe(TypeBuilder<PoolPreload>& type) {
    type.Field("prefab", &PoolPreload::prefab).Field("amount", &PoolPreload::amount);
}

void SpawnPool::Describe(TypeBuilder<SpawnPool>& type) {
    type.Field("poolName", &SpawnPool::_poolName).Field("preload", &SpawnPool::_preload);
}

// Once Awake has settled on a name, a later change of _poolName does not show here.
const std::string& SpawnPool::PoolName() const {
    return _registeredName.empty() ? _poolName : _registeredName;
}

Transform* SpawnPool::Spawn(const GameObject& prefab) {
    return Take(prefab, nullptr, {});
}

Transform* SpawnPool::Spawn(const GameObject& prefab, Transform* parent) {
    return Take(prefab, parent, {});
}

Transform* SpawnPool::Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return Take(prefab, parent, {Placement::World{position, rotation}});
}

Transform* SpawnPool::Spawn(std::string_view prefabName) {
    const GameObject* prefab = FindPrefab(prefabName);
    return prefab ? Spawn(*prefab) : nullptr;
}

Transform* SpawnPool::Spawn(std::string_view prefabName, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    const GameObject* prefab = FindPrefab(prefabName);
    return prefab ? Spawn(*prefab, position, rotation, parent) : nullptr;
}

bool SpawnPool::Despawn(Transform& instance) {
    const int id = instance.gameObject().GetInstanceID();
    auto it = _copies.find(id);
    // A parked copy is refused too: parking id 7 twice would leave it in the list twice, and two
    // spawns would then share one copy.
    if (it == _copies.end() || !it->second.spawned) {
        Debug::LogError("SpawnPool \"" + PoolName() + "\": " + instance.gameObject().Name() +
                        " is not out of this pool; it is left as it is");
        return false;
    }
    // The record changes before SetActive, so a second Despawn of this copy from its OnDisable is
    // refused. The id is parked last, so a spawn made there cannot get this copy halfway back.
    it->second.spawned = false;
    ++it->second.generation;
    // Such a spawn may add to _copies, whose rehash invalidates the iterator, and may grow
    // _prefabs, so an index is kept and not a reference.
    const std::size_t prefab = it->second.prefab; // OnDisable below may spawn from this pool
    instance.gameObject().SetActive(false);
    instance.SetParent(&transform(), true);
    _prefabs[prefab].parked.push_back(id);
    return true;
}

void SpawnPool::Despawn(Transform& instance, float seconds) {
    const Copy* copy = Find(instance);
    if (!copy || !copy->spawned) return void(Despawn(instance)); // refused with its error
    const int id = instance.gameObject().GetInstanceID();
    // The generation ties the timer to this one use. A first spawn gives 1, which is captured; an
    // early Despawn makes it 2 and the next spawn 3, so the timer finds 3 instead of 1 and leaves
    // the copy alone.
    Runtime::Current().After(TimeBase::Game, seconds,
                             [pool = Ref<SpawnPool>(this), id, generation = copy->generation] {
                                 SpawnPool* self = pool.TryGet();
                                 if (!self) return;
                                 auto it = self->_copies.find(id);
                                 if (it != self->_copies.end() && it->second.generation == generation)
                                     self->Despawn(it->second.object->transform());
                             });
}

bool SpawnPool::IsSpawned(const Transform& instance) const {
    const Copy* copy = Find(instance);
    return copy && copy->spawned;
}

// When templates share a name, the one the pool met first wins; destroyed templates are passed
// over.
const GameObject* SpawnPool::FindPrefab(std::string_view name) const {
    for (const Prefab& prefab : _prefabs)
        if (const GameObject* source = prefab.source.TryGet(); source && source->Name() == name)
            return source;
    return nullptr;
}

int SpawnPool::CountSpawned(const GameObject& prefab) const {
    int count = 0;
    for (const auto& [id, copy] : _copies)
        count += copy.spawned && _prefabs[copy.prefab].source == &prefab;
    return count;
}

// Counts the records, not the parked list, which can still hold ids of destroyed copies.
int SpawnPool::CountParked(const GameObject& prefab) const {
    int count = 0;
    for (const auto& [id, copy] : _copies)
        count += !copy.spawned && _prefabs[copy.prefab].source == &prefab;
    return count;
}

void SpawnPool::Awake() {
    _registeredName = _poolName.empty() ? gameObject().Name() : _poolName;
    if (!SpawnPools::Detail::Add(_registeredName, *this))
        Debug::LogError("SpawnPool: another pool is named \"" + _registeredName + "\"; the one on " +
                        gameObject().Name() + " is not found by that name");
    for (std::size_t i = 0; i < _preload.size(); ++i) {
        // The entry is copied out because activating a copy below runs its components' code, which
        // may call AddPreload and move the vector.
        const Ref<GameObject> source = _preload[i].prefab;
        const int amount = _preload[i].amount;
        if (!source) {
            Debug::LogError("SpawnPool \"" + _registeredName + "\": preload entry " + std::to_string(i) +
                            " names no template");
            continue;
        }
        // Done even for an amount of zero or less, so the template can still be found by name.
        const std::size_t index = PrefabIndex(*source);
        for (int n = 0; n < amount; ++n) {
            GameObject* copy = Make(index, &transform(), {});
            copy->SetActive(true); // enabled once even when the template is saved inactive
            copy->SetActive(false);
            _prefabs[index].parked.push_back(copy->GetInstanceID());
        }
    }
}

// Remove erases only this pool's own or a dead entry, so a pool refused in Awake does not take out
// the live one that holds the name.
void SpawnPool::OnDestroy() {
    SpawnPools::Detail::Remove(_registeredName, *this);
}

// Templates are told apart by object, not by name; an unknown one gets a new entry at the end. The
// cast is only there to fill the Ref.
std::size_t SpawnPool::PrefabIndex(const GameObject& prefab) {
    for (std::size_t i = 0; i < _prefabs.size(); ++i)
        if (_prefabs[i].source == &prefab) return i;
    _prefabs.push_back({Ref<GameObject>(const_cast<GameObject*>(&prefab)), {}});
    return _prefabs.size() - 1;
}

GameObject* SpawnPool::Make(std::size_t prefab, Transform* parent, const Placement& placement) {
    const GameObject& source = *_prefabs[prefab].source;
    GameObject* made = placement.world
                           ? Instantiate(source, placement.world->position, placement.world->rotation, parent)
                           : Instantiate(source, parent);
    const int id = made->GetInstanceID();
    // The record starts as not spawned with generation 0; Take marks it as out, while a preloaded
    // copy stays that way until its first spawn.
    _copies.emplace(id, Copy{Ref<GameObject>(made), prefab});
    // Drops the record when the copy is destroyed by anyone. The pool is held through a Ref
    // because a copy under another parent can outlive it.
    made->OnDestroyed().Add([pool = Ref<SpawnPool>(this), id] {
        if (SpawnPool* self = pool.TryGet()) self->_copies.erase(id);
    });
    return made;
}

Transform* SpawnPool::Take(const GameObject& prefab, Transform* parent, const Placement& placement) {
    Transform* under = parent ? parent : &transform();
    const std::size_t index = PrefabIndex(prefab);
    GameObject* copy = nullptr;
    // The step pops after each pass, also after the one that finds a copy. With ids 4 and 9 parked
    // and 9 destroyed, 9 is popped without a result, then 4 is found and popped too.
    for (auto& parked = _prefabs[index].parked; !copy && !parked.empty(); parked.pop_back()) {
        auto it = _copies.find(parked.back());
        if (it != _copies.end()) copy = it->second.object.TryGet();
    }
    if (copy) {
        Transform& t = copy->transform();
        // The parent comes first, since the local values set below are relative to it. Scale is
        // reset as well, because parking kept the world placement and the last user may have
        // changed it.
        t.SetParent(under, false);
        t.localScale(prefab.transform().localScale());
        if (placement.world) {
            t.position(placement.world->position);
            t.rotation(placement.world->rotation);
        } else {
            t.localPosition(prefab.transform().localPosition());
            t.localRotation(prefab.transform().localRotation());
        }
    } else {
        copy = Make(index, under, placement);
    }
    Copy& record = _copies.at(copy->GetInstanceID());
    // Set before activation, so the copy already counts as spawned in its OnEnable and may be
    // despawned from there.
    record.spawned = true;
    ++record.generation;
    copy->SetActive(true);
    return &copy->transform();
}

const SpawnPool::Copy* SpawnPool::Find(const Transform& instance) const {
    auto it = _copies.find(instance.gameObject().GetInstanceID());
    return it == _copies.end() ? nullptr : &it->second;
}

ENGINE_REGISTER(PoolPreload);
ENGINE_REGISTER(SpawnPool);
ENGINE_SERIALIZABLE(std::vector<PoolPreload>);

} // namespace Engine

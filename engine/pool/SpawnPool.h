#pragma once
// A named spawn pool: ready-made, inactive copies of templates, handed out on request and taken
// back, so that effects, hit texts and screens are not made and destroyed one by one.
// - The pool enters the table of pools under its name (its "poolName" field, else its object's
//   name) when it awakes, and leaves it when destroyed (SpawnPools::Find).
// - Preloading: when the pool awakes, each preload entry's copies are made active once (Awake,
//   OnEnable), then parked inactive, so that a copy's first spawn is its second enable.
// - Spawn hands out the copy of the template parked last, or makes a new one; it places the copy,
//   then activates it. Without a parent a copy stays under the pool's transform.
// - Despawn deactivates a copy, then parks it under the pool's transform keeping its world
//   placement.
// - A copy destroyed by someone else is forgotten and never handed out again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// Copies of one template made when the pool awakes.
struct PoolPreload {
    ENGINE_RECORD(PoolPreload)
public:
    static void Describe(TypeBuilder<PoolPreload>& type);
    Ref<GameObject> prefab;
    int amount = 1;
};

class SpawnPool final : public Behaviour {
    ENGINE_TYPE(SpawnPool, Behaviour)
public:
    static void Describe(TypeBuilder<SpawnPool>& type);
    // The name the pool is found by.
    const std::string& PoolName() const;
    // The pool's name before it awakes (in code; content sets the "poolName" field).
    void PoolName(std::string name) { _poolName = std::move(name); }
    void AddPreload(PoolPreload entry) { _preload.push_back(std::move(entry)); }

    // ---- Spawning; each returns the copy's transform.
    // At the template's own local placement, under the pool's transform.
    Transform* Spawn(const GameObject& prefab);
    // At the template's own local placement, under `parent` (null: the pool's transform).
    Transform* Spawn(const GameObject& prefab, Transform* parent);
    // At a world position and rotation, under `parent` (null: the pool's transform).
    Transform* Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // A template the pool knows (preloaded or spawned before) by its name; null on a miss.
    Transform* Spawn(std::string_view prefabName);
    Transform* Spawn(std::string_view prefabName, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);

    // ---- Taking back. A copy that is not out of this pool is refused with an error.
    bool Despawn(Transform& instance);
    // The same after `seconds` of game time, unless the copy came back (and went out again) meanwhile.
    void Despawn(Transform& instance, float seconds);
    bool IsSpawned(const Transform& instance) const;

    // ---- Contents
    const GameObject* FindPrefab(std::string_view name) const;
    int CountSpawned(const GameObject& prefab) const;
    int CountParked(const GameObject& prefab) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Placement;
    struct Copy {
        Ref<GameObject> object;
        std::size_t prefab;
        bool spawned = false;
        std::uint64_t generation = 0; // changes at every spawn and despawn
    };
    struct Prefab {
        Ref<GameObject> source;
        std::vector<int> parked; // instance ids, the last parked at the back
    };
    std::size_t PrefabIndex(const GameObject& prefab);
    GameObject* Make(std::size_t prefab, Transform* parent, const Placement& placement);
    Transform* Take(const GameObject& prefab, Transform* parent, const Placement& placement);
    const Copy* Find(const Transform& instance) const;

    std::string _poolName;
    std::vector<PoolPreload> _preload;
    std::string _registeredName;
    std::vector<Prefab> _prefabs;
    std::unordered_map<int, Copy> _copies; // by the copy's instance id
};

} // namespace Engine

#pragma once
// The pool manager: holds the game's two spawn pools, set on its scene object (the game pool
// "SpawnPool" and the interface pool "GuiPool"), and spawns and despawns through the game pool.
// Effects, hit texts and screens come from and go back to the pools instead of being made and
// destroyed one by one; tanks are plain copies. Start-up logs "SpawnPool not stated!" and
// "Initialization failed!" for each missing pool (the same text for both) and keeps the manager
// out of the registry. Call it only once it is registered: a missing pool throws
// MissingReferenceException.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "framework/common/Manager.h"

namespace Selvane::Common::Modules::Pool {

class MPool final : public ManagersCore::Manager<MPool> {
    ENGINE_TYPE(MPool, ManagersCore::Manager<MPool>)
public:
    static void Describe(Engine::TypeBuilder<MPool>& type) {
        type.Field("_spawnPool", &MPool::_spawnPool).Field("_guiPool", &MPool::_guiPool);
    }

    MPool() = default;

    // The game pool and the interface pool; null when not set.
    Engine::SpawnPool* SpawnPool() const { return _spawnPool.TryGet(); }
    Engine::SpawnPool* GUIPool() const { return _guiPool.TryGet(); }

    // ---- Spawning from the game pool; each returns the copy's transform, active.
    // With the pool's own placement.
    Engine::Transform* Spawn(const Engine::Transform& target);
    // At a world position and rotation.
    Engine::Transform* Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation);
    // At a world position and rotation under `parent`.
    Engine::Transform* Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation, Engine::Transform* parent);
    // With the pool's own placement, then moved under `parent` (keeping its world placement) and
    // given the local position and rotation.
    Engine::Transform* Spawn(const Engine::Transform& target, Engine::Transform* parent,
                             const Engine::Vector3& localPosition, const Engine::Quaternion& localRotation);
    // The same four with the template given as its scene object.
    Engine::Transform* Spawn(const Engine::GameObject& target);
    Engine::Transform* Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation);
    Engine::Transform* Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation, Engine::Transform* parent);
    Engine::Transform* Spawn(const Engine::GameObject& target, Engine::Transform* parent,
                             const Engine::Vector3& localPosition, const Engine::Quaternion& localRotation);

    // ---- Despawning: the copy moves under the game pool's transform (keeping its world
    // placement) and goes back to the pool. A behaviour or transform stands for its object.
    void Despawn(Engine::Component& target);
    void Despawn(Engine::GameObject& target);

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    // Logs the two lines of a missing pool and keeps the manager out of the registry.
    void FailStartUp();

    Engine::Ref<Engine::SpawnPool> _spawnPool;
    Engine::Ref<Engine::SpawnPool> _guiPool;
};

} // namespace Selvane::Common::Modules::Pool

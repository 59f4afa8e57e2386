/*
 * Spawns and despawns copies through the game pool and checks at start-up that both pools are set.
 * The Transform overloads pass their scene object to the GameObject overloads, which call the
 * pool; despawning runs the other way, from scene object to transform. The interface pool is only
 * checked here, never spawned from.
 */
#include "framework/common/MPool.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(Selvane::Common::Modules::Pool::MPool);
ENGINE_SERIALIZABLE(Engine::Ref<Engine::SpawnPool>);

namespace Selvane::Common::Modules::Pool {

// Both checks run, so two missing pools log four lines. The step still completes normally after a
// failure; what stops the registration is the flag that AbortRegistration sets, which the base
// reads once this step has ended.
Engine::Task<> MPool::ManagerInitialization() {
    if (!_guiPool) FailStartUp();
    if (!_spawnPool) FailStartUp();
    co_return;
}

void MPool::FailStartUp() {
    Engine::Debug::LogError("SpawnPool not stated!");
    Engine::Debug::LogError("Initialization failed!");
    AbortRegistration();
}

Engine::Transform* MPool::Spawn(const Engine::Transform& target) {
    return Spawn(target.gameObject());
}

Engine::Transform* MPool::Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation) {
    return Spawn(target.gameObject(), position, rotation);
}

Engine::Transform* MPool::Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation, Engine::Transform* parent) {
    return Spawn(target.gameObject(), position, rotation, parent);
}

Engine::Transform* MPool::Spawn(const Engine::Transform& target, Engine::Transform* parent,
                                const Engine::Vector3& localPosition,
                                const Engine::Quaternion& localRotation) {
    return Spawn(target.gameObject(), parent, localPosition, localRotation);
}

Engine::Transform* MPool::Spawn(const Engine::GameObject& target) {
    return _spawnPool->Spawn(target);
}

Engine::Transform* MPool::Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation) {
    return _spawnPool->Spawn(target, position, rotation);
}

Engine::Transform* MPool::Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation, Engine::Transform* parent) {
    return _spawnPool->Spawn(target, position, rotation, parent);
}

// With the parent ahead of the placement, the two vectors are local to that parent; in the
// overloads where the parent comes last they are world values.
Engine::Transform* MPool::Spawn(const Engine::GameObject& target, Engine::Transform* parent,
                                const Engine::Vector3& localPosition,
                                const Engine::Quaternion& localRotation) {
    Engine::Transform* instance = _spawnPool->Spawn(target);
    // Reparenting keeps the world placement and so recomputes the local one. The local position
    // and rotation must therefore be set afterwards, or this call would overwrite them.
    instance->SetParent(parent, true);
    instance->localPosition(localPosition);
    instance->localRotation(localRotation);
    return instance;
}

void MPool::Despawn(Engine::Component& target) {
    Engine::Transform& instance = target.transform();
    // Takes the copy out from under its current parent before the pool gets it back, so it no
    // longer moves with that parent.
    instance.SetParent(&_spawnPool->transform(), true);
    _spawnPool->Despawn(instance);
}

void MPool::Despawn(Engine::GameObject& target) {
    Despawn(target.transform());
}

} // namespace Selvane::Common::Modules::Pool

/*
 * Passes each static spawn and despawn call on to the MPool that is registered at that moment. The
 * Spawn overloads go through SpawnOnManager and the Despawn ones test the pointer themselves, but
 * both get the manager from Manager(), which logs when there is none. No state is kept here.
 */
#include "framework/common/Pool.h"

#include "engine/core/Log.h"
#include "framework/common/Managers.h"

namespace Selvane::Common::Modules::Pool {

MPool* Pool::Manager() {
    // Looked up anew on every call instead of cached, so a manager registered or removed between
    // two calls is noticed at once.
    MPool* manager = ManagersCore::Managers::Resolve<MPool>();
    if (!manager) Engine::Debug::LogError("[Pool]: Action failed. MPool is not initialized.");
    return manager;
}

Engine::Transform* Pool::Spawn(const Engine::Transform& target) {
    return SpawnOnManager(target);
}

Engine::Transform* Pool::Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation) {
    return SpawnOnManager(target, position, rotation);
}

Engine::Transform* Pool::Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, Engine::Transform* parent) {
    return SpawnOnManager(target, position, rotation, parent);
}

// The argument order picks the MPool overload: with parent ahead of the vectors the local form is
// called, with parent last the one above. Swapping them still compiles but changes which operation
// runs.
Engine::Transform* Pool::Spawn(const Engine::Transform& target, Engine::Transform* parent,
                               const Engine::Vector3& localPosition,
                               const Engine::Quaternion& localRotation) {
    return SpawnOnManager(target, parent, localPosition, localRotation);
}

Engine::Transform* Pool::Spawn(const Engine::GameObject& target) {
    return SpawnOnManager(target);
}

Engine::Transform* Pool::Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation) {
    return SpawnOnManager(target, position, rotation);
}

Engine::Transform* Pool::Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, Engine::Transform* parent) {
    return SpawnOnManager(target, position, rotation, parent);
}

Engine::Transform* Pool::Spawn(const Engine::GameObject& target, Engine::Transform* parent,
                               const Engine::Vector3& localPosition,
                               const Engine::Quaternion& localRotation) {
    return SpawnOnManager(target, parent, localPosition, localRotation);
}

// Without a manager the target is left as it is; the logged error is the only sign.
void Pool::Despawn(Engine::Component& target) {
    if (MPool* manager = Manager()) manager->Despawn(target);
}

void Pool::Despawn(Engine::GameObject& target) {
    if (MPool* manager = Manager()) manager->Despawn(target);
}

} // namespace Selvane::Common::Modules::Pool

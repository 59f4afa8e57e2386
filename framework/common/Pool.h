#pragma once
// A static face of the pool manager: the operations of MPool under the same names, each on the
// registered MPool. While none is registered a call logs "[Pool]: Action failed. MPool is not
// initialized." and spawns nothing (null) or despawns nothing.
#include "framework/common/MPool.h"

namespace Selvane::Common::Modules::Pool {

class Pool {
public:
    Pool() = delete;

    static Engine::Transform* Spawn(const Engine::Transform& target);
    static Engine::Transform* Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation);
    static Engine::Transform* Spawn(const Engine::Transform& target, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation, Engine::Transform* parent);
    static Engine::Transform* Spawn(const Engine::Transform& target, Engine::Transform* parent,
                                    const Engine::Vector3& localPosition,
                                    const Engine::Quaternion& localRotation);
    static Engine::Transform* Spawn(const Engine::GameObject& target);
    static Engine::Transform* Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation);
    static Engine::Transform* Spawn(const Engine::GameObject& target, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation, Engine::Transform* parent);
    static Engine::Transform* Spawn(const Engine::GameObject& target, Engine::Transform* parent,
                                    const Engine::Vector3& localPosition,
                                    const Engine::Quaternion& localRotation);
    static void Despawn(Engine::Component& target);
    static void Despawn(Engine::GameObject& target);

private:
    // The registered manager, or null after logging the failure.
    static MPool* Manager();
    // The manager's operation on the registered manager, or null without one.
    template <class... Args> static Engine::Transform* SpawnOnManager(const Args&... args) {
        MPool* manager = Manager();
        return manager ? manager->Spawn(args...) : nullptr;
    }
};

} // namespace Selvane::Common::Modules::Pool

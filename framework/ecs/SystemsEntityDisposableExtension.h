#pragma once
// Ties a subscription to an entity that a system serves, so that it can end a subscription chain:
//     AddToEntityDisposable(tank->Hit.Subscribe(onHit), this, &entity);
#include "engine/core/Exceptions.h"
#include "engine/rx/Disposable.h"
#include "framework/ecs/OnEntitySystem.h"

namespace Tarnix::Core {

class SystemsEntityDisposableExtension {
public:
    // Adds the disposable to the system's composite for the entity (ignored when the entity is not
    // served) and returns it. A null system or entity throws ArgumentNullException.
    static Engine::Disposable AddToEntityDisposable(Engine::Disposable disposable, OnEntitySystem* system,
                                                    Entity* entity) {
        if (!system) throw Engine::ArgumentNullException("system");
        if (!entity) throw Engine::ArgumentNullException("entity");
        system->AddToEntityDisposable(*entity, disposable);
        return disposable;
    }
};

} // namespace Tarnix::Core

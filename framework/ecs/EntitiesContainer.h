#pragma once
// The registry of enabled entities. Its three commands tell the systems when an entity comes
// (with the enabled set it has then), when its enabled set has been rebuilt, and when it goes.
// Every walk runs in registration order.
#include "engine/core/Object.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/Fwd.h"
#include "framework/ecs/OrderedSet.h"
#include "framework/ecs/Singleton.h"

#include <vector>

namespace Tarnix::Core {

using EntitySet = Tarnix::Utilities::OrderedSet<Engine::Ref<Entity>>;

class EntitiesContainer final : public Tarnix::Utilities::Singleton<EntitiesContainer> {
    ENGINE_TYPE(EntitiesContainer, Tarnix::Utilities::Singleton<EntitiesContainer>)
public:
    EntitiesContainer() = default;

    Engine::ReactiveCommand<Engine::Ref<Entity>> EntityRegistered;
    Engine::ReactiveCommand<Engine::Ref<Entity>> EntityRegistrationUpdated;
    Engine::ReactiveCommand<Engine::Ref<Entity>> EntityUnregistered;

    // The registered entities themselves (not a copy).
    const EntitySet& RegisteredEntities() const { return _registeredEntities; }

    // Adds the entity and raises EntityRegistered; nothing when it is registered already.
    void RegisterEntity(Entity& entity);
    // Removes the entity and raises EntityUnregistered; nothing when it is not registered.
    void UnregisterEntity(Entity& entity);
    // Raises EntityRegistrationUpdated for a registered entity; nothing otherwise.
    void UpdateEntityRegistration(Entity& entity);
    // A new list of the registered entities whose enabled set holds exactly that class.
    std::vector<Engine::Ref<Entity>> GetAllEntitiesWithComponent(const Engine::TypeInfo& componentType) const;

private:
    EntitySet _registeredEntities;
};

} // namespace Tarnix::Core

#include "framework/ecs/EntitiesContainer.h"

#include "framework/ecs/Entity.h"

ENGINE_REGISTER(Tarnix::Core::EntitiesContainer);

namespace Tarnix::Core {

void EntitiesContainer::RegisterEntity(Entity& entity) {
    Engine::Ref<Entity> handle(&entity);
    if (!_registeredEntities.Add(handle)) return;
    EntityRegistered.Execute(handle);
}

void EntitiesContainer::UnregisterEntity(Entity& entity) {
    Engine::Ref<Entity> handle(&entity);
    if (!_registeredEntities.Remove(handle)) return;
    EntityUnregistered.Execute(handle);
}

void EntitiesContainer::UpdateEntityRegistration(Entity& entity) {
    Engine::Ref<Entity> handle(&entity);
    if (!_registeredEntities.Contains(handle)) return;
    EntityRegistrationUpdated.Execute(handle);
}

std::vector<Engine::Ref<Entity>>
EntitiesContainer::GetAllEntitiesWithComponent(const Engine::TypeInfo& componentType) const {
    std::vector<Engine::Ref<Entity>> out;
    for (const Engine::Ref<Entity>& entity : _registeredEntities)
        if (entity->EnabledComponents().Contains(&componentType)) out.push_back(entity);
    return out;
}

} // namespace Tarnix::Core

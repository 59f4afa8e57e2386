#include "framework/ecs/Entity.h"

#include "framework/ecs/EntitiesContainer.h"

ENGINE_REGISTER(Tarnix::Core::EntityComponent<>);
ENGINE_REGISTER(Tarnix::Core::Entity);

namespace Tarnix::Core {

namespace {
// The object's component of exactly that class (one at most), or null.
Engine::Component* ComponentOfExactly(const Engine::GameObject& object, const Engine::TypeInfo& type) {
    for (const auto& component : object.AllComponents())
        if (!component->IsDestroyed() && &component->GetType() == &type) return component.get();
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- EntityComponent<>

Tarnix::Core::Entity* EntityComponent<>::Entity() const {
    return _parentEntity.TryGet();
}

void EntityComponent<>::Enable() {
    if (!enabled()) enabled(true);
}

void EntityComponent<>::Disable() {
    if (enabled()) enabled(false);
}

void EntityComponent<>::JoinEntity() {
    // Entity is final: its exact class is cheaper to spot than a walk up every record's bases.
    auto* entity = static_cast<Tarnix::Core::Entity*>(
        ComponentOfExactly(gameObject(), Tarnix::Core::Entity::StaticType()));
    if (!entity) entity = gameObject().AddComponent<Tarnix::Core::Entity>();
    _parentEntity = entity;
    entity->NeedToUpdateRegistration = true;
}

void EntityComponent<>::RequestRebuild() {
    if (auto* entity = _parentEntity.TryGet()) entity->NeedToUpdateRegistration = true;
}

// ---------------------------------------------------------------- Entity

void Entity::Awake() {
    for (const auto& component : gameObject().AllComponents())
        if (auto* record = dynamic_cast<EntityComponent<>*>(component.get());
            record && !record->IsDestroyed())
            _allComponents.Add(&record->GetType(), Engine::Ref<EntityComponent<>>(record));
    _entitiesContainer = EntitiesContainer::Instance();
}

EntityComponent<>* Entity::OwnRecord(const Engine::TypeInfo& type) const {
    return static_cast<EntityComponent<>*>(ComponentOfExactly(gameObject(), type));
}

void Entity::OnEnable() {
    if (auto* container = _entitiesContainer.TryGet()) container->RegisterEntity(*this);
}

void Entity::OnDisable() {
    if (auto* container = _entitiesContainer.TryGet()) container->UnregisterEntity(*this);
}

void Entity::LateUpdate() {
    if (!NeedToUpdateRegistration) return;
    NeedToUpdateRegistration = false;
    if (!gameObject().activeSelf()) return;
    _enabledComponents.Clear();
    for (const auto& [type, component] : _allComponents)
        if (auto* live = component.TryGet(); live && live->enabled()) _enabledComponents.Add(type);
    if (auto* container = _entitiesContainer.TryGet()) container->UpdateEntityRegistration(*this);
}

} // namespace Tarnix::Core

#pragma once
// A system that serves the entities whose enabled set holds every required component class and no
// excluded one (classes compare exactly). At the end of each start-up it takes the matching
// registered entities, then follows the registry's events; each served entity has a composite of
// disposables (made on its first use) that goes when the entity leaves or the system is disabled.
#include "engine/rx/Disposable.h"
#include "framework/ecs/BaseSystem.h"
#include "framework/ecs/EntitiesContainer.h"
#include "framework/ecs/OrderedMap.h"
#include "framework/ecs/OrderedSet.h"

#include <memory>
#include <vector>

namespace Tarnix::Core {

class OnEntitySystem : public BaseSystem {
    ENGINE_TYPE(OnEntitySystem, BaseSystem)
public:
    // Adds the disposable to the served entity's composite; does nothing for an entity not served.
    void AddToEntityDisposable(Entity& entity, Engine::Disposable disposable);

protected:
    OnEntitySystem() = default;

    // The served entities, in the order they were taken.
    const EntitySet& AffectedEntities() const { return _affectedEntities; }

    // Sealed: the base catalogues the system and checks its hooks here.
    void Awake() final;
    void OnEnable() override;
    Engine::Task<> Initialization(Engine::CancellationToken cancellationToken) override;
    void OnDisable() override;

    // A matching entity is now served (it is already in AffectedEntities during the first pass of a
    // start-up, and joins it right after this call for later arrivals).
    virtual void OnEntityRegistered(Entity&) {}
    // A served entity has left (AffectedEntities no longer holds it).
    virtual void OnEntityUnregistered(Entity&) {}
    // Classes required, or excluded, on top of the class's attributes.
    virtual std::vector<const Engine::TypeInfo*> AdditionalRequiredComponents() { return {}; }
    virtual std::vector<const Engine::TypeInfo*> AdditionalExcludedComponents() { return {}; }

private:
    bool IsEntitySuited(const Entity& entity) const;
    void RegisterEntity(const Engine::Ref<Entity>& entity);
    void UnregisterEntity(const Engine::Ref<Entity>& entity);

    EntitySet _affectedEntities;
    Tarnix::Utilities::OrderedSet<const Engine::TypeInfo*> _requiredComponents;
    Tarnix::Utilities::OrderedSet<const Engine::TypeInfo*> _excludedComponents;
    Engine::Ref<EntitiesContainer> _entitiesContainer;
    Tarnix::Utilities::OrderedMap<Engine::Ref<Entity>, std::unique_ptr<Engine::CompositeDisposable>>
        _entitiesDisposables;
};

} // namespace Tarnix::Core

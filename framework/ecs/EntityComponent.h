#pragma once
// The base of every component record. A record is plain data on a scene object; its entity (the
// Entity behaviour on the same object, added by the record's first start when missing) tells the
// systems which record classes are enabled. EntityComponent<> is the non-generic base the entity
// keeps; EntityComponent<T> (T the record class itself) drives the life cycle:
//   creation -> OnComponentCreation; enable -> OnComponentEnable, then a registration rebuild;
//   first start -> joins its entity and asks for a rebuild (systems see it at the next late frame);
//   disable -> LifetimeDisposables cleared, rebuild asked, then OnComponentDisable.
// One record of a class per object. The engine's hooks belong to the base: a record class that
// declares one is reported when the record is created.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/ecs/Fwd.h"
#include "framework/ecs/ProhibitedHooks.h"

#include <vector>

namespace Tarnix::Core {

template <> class EntityComponent<void> : public Engine::Behaviour {
    ENGINE_TYPE(EntityComponent<>, Engine::Behaviour)
public:
    // The record's subscriptions and those the systems serving it make; cleared on disable.
    Engine::CompositeDisposable LifetimeDisposables;

    // The record's entity once the record has started; null before.
    Tarnix::Core::Entity* Entity() const;
    // Enables the record when it is disabled; the engine's enable hook follows.
    void Enable();
    // Disables the record when it is enabled; the engine's disable hook follows.
    void Disable();

protected:
    EntityComponent() = default;
    // Finds or adds the object's entity, keeps it and asks it to rebuild.
    void JoinEntity();
    // Asks the entity, once joined, to rebuild its enabled set in the next late frame.
    void RequestRebuild();

    Engine::Ref<Tarnix::Core::Entity> _parentEntity;
};

template <class T> class EntityComponent : public EntityComponent<> {
    ENGINE_TYPE(EntityComponent<T>, EntityComponent<>)
public:
    // One record of a class per object: the entity records them by class.
    static void Describe(Engine::TypeBuilder<EntityComponent>& type) {
        type.Attribute(Engine::DisallowMultipleComponent);
    }
    // The registered entities whose enabled set holds T.
    static std::vector<Engine::Ref<Tarnix::Core::Entity>> GetAllEntities();

protected:
    EntityComponent() = default;

    virtual void OnComponentCreation() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}

    // The hook check looks at the concrete class, which a base constructor cannot see.
    void Awake() final {
        Tarnix::Utilities::ReportProhibitedHooks(
            GetType(), Tarnix::Utilities::LifeCycleAndTickHooks,
            "[EntityComponent]: Prohibited method declared! EntityComponent = {0}; methodName = {1}");
        OnComponentCreation();
    }
    void OnEnable() final {
        OnComponentEnable();
        RequestRebuild();
    }
    void Start() final { JoinEntity(); }
    void OnDisable() final {
        LifetimeDisposables.Clear();
        RequestRebuild();
        OnComponentDisable();
    }
    void OnDestroy() final {}
};

} // namespace Tarnix::Core

#include "framework/ecs/EntitiesContainer.h"

namespace Tarnix::Core {

template <class T> std::vector<Engine::Ref<Tarnix::Core::Entity>> EntityComponent<T>::GetAllEntities() {
    EntitiesContainer* container = EntitiesContainer::Instance();
    if (!container) return {};
    return container->GetAllEntitiesWithComponent(T::StaticType());
}

} // namespace Tarnix::Core

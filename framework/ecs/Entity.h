#pragma once
// The entity of one scene object: it gathers the object's component records when it is created,
// keeps the set of record classes that were enabled at its last rebuild, and is in the registry
// while it is enabled. A rebuild runs in the late frame after a record asked for one, at most once
// per frame; deactivating the object takes the entity out of the registry at once, keeping its set.
// Records are found by their exact class: asking for a base class finds nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/Fwd.h"
#include "framework/ecs/OrderedMap.h"
#include "framework/ecs/OrderedSet.h"

namespace Tarnix::Core {

using ComponentClasses = Tarnix::Utilities::OrderedSet<const Engine::TypeInfo*>;

class Entity final : public Engine::Behaviour {
    ENGINE_TYPE(Entity, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<Entity>& type) {
        type.Attribute(Engine::DisallowMultipleComponent);
    }
    Entity() = default;

    // Set by a record to have the enabled set rebuilt in the next late frame.
    bool NeedToUpdateRegistration = false;

    // The classes enabled at the last rebuild (the set itself); empty before the first one.
    const ComponentClasses& EnabledComponents() const { return _enabledComponents; }

    // The record of exactly class T, or null.
    template <class T> T* EComponent() const {
        const Engine::Ref<EntityComponent<>>* recorded = _allComponents.Find(&T::StaticType());
        return recorded ? static_cast<T*>(recorded->TryGet()) : nullptr;
    }
    // The record of class T; one the object holds unrecorded (added plainly) is recorded, and a
    // new one is added and recorded when the object has none.
    template <class T> T* AddEComponent() {
        if (T* existing = EComponent<T>()) return existing;
        T* record = static_cast<T*>(OwnRecord(T::StaticType()));
        if (!record) record = gameObject().AddComponent<T>();
        _allComponents.Add(&T::StaticType(), Engine::Ref<EntityComponent<>>(record));
        return record;
    }
    // Enables the record of class T, which the entity must have.
    template <class T> void EnableComponent() {
        T* component = EComponent<T>();
        if (!component)
            throw Engine::InvalidOperationException("Entity " + ToString() + " has no " +
                                                    T::StaticType().fullName);
        component->Enable();
    }
    // Disables the record of class T if the entity has one.
    template <class T> void DisableComponent() {
        if (T* component = EComponent<T>()) component->Disable();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The object's record of exactly that class, or null.
    EntityComponent<>* OwnRecord(const Engine::TypeInfo& type) const;

    Engine::Ref<EntitiesContainer> _entitiesContainer;
    Tarnix::Utilities::OrderedMap<const Engine::TypeInfo*, Engine::Ref<EntityComponent<>>> _allComponents;
    ComponentClasses _enabledComponents;
};

} // namespace Tarnix::Core

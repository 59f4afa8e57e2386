#pragma once
// A system over one component class T: told of each served entity's T as it arrives
// (OnComponentRegistered, before the component joins AffectedComponents) and as it leaves
// (OnComponentUnregistered, after it has left). Disabling empties AffectedComponents first and
// calls neither hook.
#include "framework/ecs/Entity.h"
#include "framework/ecs/OnEntitySystem.h"
#include "framework/ecs/OrderedSet.h"

namespace Tarnix::Core {

template <class T> class OnComponentSystem : public OnEntitySystem {
    ENGINE_TYPE(OnComponentSystem<T>, OnEntitySystem)
protected:
    OnComponentSystem() = default;

    // The served components, in the order they arrived.
    const Tarnix::Utilities::OrderedSet<Engine::Ref<T>>& AffectedComponents() const {
        return _affectedComponents;
    }

    virtual void OnComponentRegistered(T&) {}
    virtual void OnComponentUnregistered(T&) {}

    void OnEnable() final {
        _affectedComponents.Clear();
        OnEntitySystem::OnEnable();
    }
    void OnDisable() final {
        _affectedComponents.Clear();
        OnEntitySystem::OnDisable();
    }
    void OnEntityRegistered(Entity& entity) final {
        T* component = entity.EComponent<T>();
        if (!component) return;
        OnComponentRegistered(*component);
        _affectedComponents.Add(Engine::Ref<T>(component));
    }
    void OnEntityUnregistered(Entity& entity) final {
        T* component = entity.EComponent<T>();
        if (!component) {
            // A component destroyed on its own leaves only its dead handle behind.
            _affectedComponents.RemoveIf([](const Engine::Ref<T>& served) { return !served; });
            return;
        }
        _affectedComponents.Remove(Engine::Ref<T>(component));
        OnComponentUnregistered(*component);
    }
    std::vector<const Engine::TypeInfo*> AdditionalRequiredComponents() final { return {&T::StaticType()}; }

private:
    Tarnix::Utilities::OrderedSet<Engine::Ref<T>> _affectedComponents;
};

} // namespace Tarnix::Core

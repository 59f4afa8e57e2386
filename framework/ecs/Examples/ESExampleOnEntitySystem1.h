#pragma once
// Example entity system: serves entities with all three example records enabled, and counts every
// execution of an entity's ExampleRC up in its ExampleIntProperty.
#include "engine/rx/Disposable.h"
#include "framework/ecs/OnEntitySystem.h"

namespace Tarnix::Examples::Systems {

class ESExampleOnEntitySystem1 final : public Tarnix::Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem1, Tarnix::Core::OnEntitySystem)
public:
    ESExampleOnEntitySystem1() = default;
    static void Describe(Engine::TypeBuilder<ESExampleOnEntitySystem1>& type);

    // Adds `step` to the entity's CExampleComponent2 counter at each execution of its
    // CExampleComponent1 command, until the returned subscription is disposed.
    static Engine::Disposable CountExecutions(Tarnix::Core::Entity& entity, int step);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnEntityRegistered(Tarnix::Core::Entity& entity) override;
    void OnEntityUnregistered(Tarnix::Core::Entity& entity) override;
};

} // namespace Tarnix::Examples::Systems

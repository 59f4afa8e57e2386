#pragma once
// Example entity system: serves entities with the first two example records enabled and the third
// not, and counts every execution of an entity's ExampleRC down. Its start-up takes 2 seconds; it
// expects ESExampleOnEntitySystem1 beside it.
#include "framework/ecs/OnEntitySystem.h"

namespace Tarnix::Examples::Systems {

class ESExampleOnEntitySystem2 final : public Tarnix::Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem2, Tarnix::Core::OnEntitySystem)
public:
    ESExampleOnEntitySystem2() = default;
    static void Describe(Engine::TypeBuilder<ESExampleOnEntitySystem2>& type);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnEntityRegistered(Tarnix::Core::Entity& entity) override;
    void OnEntityUnregistered(Tarnix::Core::Entity& entity) override;
};

} // namespace Tarnix::Examples::Systems

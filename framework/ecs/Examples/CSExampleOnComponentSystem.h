#pragma once
// Example component system over CExampleComponent1: a line 5 seconds after each component arrives
// (cancelled when either the component or the system is disabled first), and with
// LogUpdateMessages a line per served component every frame.
#include "framework/ecs/Examples/CExampleComponent1.h"
#include "framework/ecs/OnComponentSystem.h"

namespace Tarnix::Examples::Systems {

class CSExampleOnComponentSystem final
    : public Tarnix::Core::OnComponentSystem<Tarnix::Examples::Components::CExampleComponent1> {
    ENGINE_TYPE(CSExampleOnComponentSystem,
                Tarnix::Core::OnComponentSystem<Tarnix::Examples::Components::CExampleComponent1>)
public:
    CSExampleOnComponentSystem() = default;
    static void Describe(Engine::TypeBuilder<CSExampleOnComponentSystem>& type) {
        type.Field("LogUpdateMessages", &CSExampleOnComponentSystem::LogUpdateMessages);
    }

    bool LogUpdateMessages = false;

protected:
    void OnComponentRegistered(Tarnix::Examples::Components::CExampleComponent1& component) override;
    void OnSystemUpdate() override;
};

} // namespace Tarnix::Examples::Systems

#pragma once
// Example record: a command that the example systems react to.
#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/EntityComponent.h"

namespace Tarnix::Examples::Components {

class CExampleComponent1 final : public Tarnix::Core::EntityComponent<CExampleComponent1> {
    ENGINE_TYPE(CExampleComponent1, Tarnix::Core::EntityComponent<CExampleComponent1>)
public:
    CExampleComponent1() = default;

    Engine::ReactiveCommand<> ExampleRC;
};

} // namespace Tarnix::Examples::Components

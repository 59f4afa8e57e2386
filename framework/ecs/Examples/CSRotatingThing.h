#pragma once
// Example component system: the circling of ESRotatingThing, driven per CRotatingThing.
#include "framework/ecs/Examples/CRotatingThing.h"
#include "framework/ecs/OnComponentSystem.h"

namespace Tarnix::Examples::Systems {

class CSRotatingThing final
    : public Tarnix::Core::OnComponentSystem<Tarnix::Examples::Components::CRotatingThing> {
    ENGINE_TYPE(CSRotatingThing,
                Tarnix::Core::OnComponentSystem<Tarnix::Examples::Components::CRotatingThing>)
public:
    CSRotatingThing() = default;

protected:
    void OnComponentRegistered(Tarnix::Examples::Components::CRotatingThing& component) override;
};

} // namespace Tarnix::Examples::Systems

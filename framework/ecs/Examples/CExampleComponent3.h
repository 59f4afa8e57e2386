#pragma once
// Example record without data: whether it is enabled decides which example system serves its entity.
#include "framework/ecs/EntityComponent.h"

namespace Tarnix::Examples::Components {

class CExampleComponent3 final : public Tarnix::Core::EntityComponent<CExampleComponent3> {
    ENGINE_TYPE(CExampleComponent3, Tarnix::Core::EntityComponent<CExampleComponent3>)
public:
    CExampleComponent3() = default;
};

} // namespace Tarnix::Examples::Components

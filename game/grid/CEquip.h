#pragma once
// The equipment slots of the unused equipment mode; nothing in the game reads it.
#include "engine/core/Transform.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CEquip final : public Tarnix::Core::EntityComponent<CEquip> {
    ENGINE_TYPE(CEquip, Tarnix::Core::EntityComponent<CEquip>)
public:
    CEquip() = default;
    static void Describe(Engine::TypeBuilder<CEquip>& type) { type.Field("equipSlots", &CEquip::equipSlots); }

    std::vector<Engine::Ref<Engine::Transform>> equipSlots;
};

} // namespace Quarvin::Pavrel::Components

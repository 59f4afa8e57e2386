#pragma once
// A tank's level badge: the object that carries the badge's label record below it.
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CTankLevelView;

class CTankLevel final : public Tarnix::Core::EntityComponent<CTankLevel> {
    ENGINE_TYPE(CTankLevel, Tarnix::Core::EntityComponent<CTankLevel>)
public:
    CTankLevel() = default;

    Engine::Ref<CTankLevelView> levelView; // the first active label on the badge or below, at creation

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components

#pragma once
// The draggable root of a tank object; the item-visual lists name tank templates by it, and the
// tank's CTank sits on the same object.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CItem final : public Tarnix::Core::EntityComponent<CItem> {
    ENGINE_TYPE(CItem, Tarnix::Core::EntityComponent<CItem>)
public:
    CItem() = default;

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::Vector3 offsetBeginDrag{0};
    float zBeginDragScreen = 0; // screen depth when it was picked up

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components

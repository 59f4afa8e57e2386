#pragma once
// A flying coin view; its tweens are stopped, not completed, when it is disabled.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CCoin final : public Tarnix::Core::EntityComponent<CCoin> {
    ENGINE_TYPE(CCoin, Tarnix::Core::EntityComponent<CCoin>)
public:
    CCoin() = default;

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::Ref<Engine::Collider> col; // cached at creation
    Engine::Ref<Engine::Rigidbody> rb; // cached at creation
    Engine::Tween moveCoinTween;
    Engine::Tween travelTimeTween;

protected:
    void OnComponentCreation() override;
    void OnComponentDisable() override;
};

} // namespace Quarvin::Pavrel::Components

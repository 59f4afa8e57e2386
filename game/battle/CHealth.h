#pragma once
// The hit points of one tank, with its bar and its death flag.
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Ostrand {
class CHealthBarView;
}

namespace Quarvin::Pavrel::Components {

class CTank;

class CHealth final : public Tarnix::Core::EntityComponent<CHealth> {
    ENGINE_TYPE(CHealth, Tarnix::Core::EntityComponent<CHealth>)
public:
    CHealth() = default;
    static void Describe(Engine::TypeBuilder<CHealth>& type) {
        type.Field("isInvincible", &CHealth::isInvincible).Field("healthBar", &CHealth::healthBar);
    }

    bool isInvincible = false; // refuses negative changes
    Engine::Ref<Ostrand::CHealthBarView> healthBar;
    Engine::Ref<CTank> tank; // the nearest tank on the object or its parents, at creation
    Engine::ReactiveProperty<float> MaxHp{0.0f};
    Engine::ReactiveProperty<float> Hp{0.0f}; // within 0 and MaxHp
    Engine::ReactiveCommand<float> changeHp;  // a signed change, negative is damage
    Engine::ReactiveCommand<float> onHurt;
    Engine::ReactiveCommand<float> onMaxHealthChange;
    Engine::ReactiveProperty<bool> IsDead{false}; // never cleared
    Engine::ReactiveCommand<> onDamagePrevented;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components

#pragma once
// The hit points of every tank: signed changes through the record's changeHp, invincibility, the
// death flag at zero, and which tanks show their bar (enemies, until they die).
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CHealth.h"

namespace Quarvin::Ostrand::AppManagers {
class MCamera;
class MConfig;
class MGame;
class MInput;
class MWorld;
} // namespace Quarvin::Ostrand::AppManagers

namespace Quarvin::Ostrand::Systems {

class SHealth final : public Tarnix::Core::OnComponentSystem<Pavrel::Components::CHealth> {
    ENGINE_TYPE(SHealth, Tarnix::Core::OnComponentSystem<Pavrel::Components::CHealth>)
public:
    SHealth() = default;

    // One signed change: refused when negative on an invincible record (onDamagePrevented), else
    // onHurt for a negative change, then Hp 0 and IsDead at or below zero, or Hp within [0, MaxHp].
    // A change that is not a number is refused with an error naming the tank.
    void HPChange(float change, Pavrel::Components::CHealth& h);
    // A change of minus the current hit points.
    void AutoKill(Pavrel::Components::CHealth& h);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Pavrel::Components::CHealth& h) override;

private:
    // Shows the tank's bar exactly while it is an enemy's, and hides it at death.
    void BindBarVisibility(Pavrel::Components::CHealth& h);

    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
};

} // namespace Quarvin::Ostrand::Systems

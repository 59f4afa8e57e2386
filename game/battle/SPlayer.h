#pragma once
// The column's one shared pool of hit points. Its maximum is the grid's hit-point sum plus the
// player's power; it is filled once the grid's saved tanks are placed, topped up by the growth
// of both whenever the power grows, and every hit on a player tank costs it. When it is spent,
// every player tank dies at once and the round is lost; a later change that leaves it at or
// below zero does so again (the round flow keeps the first result).
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CPlayer.h"

namespace Quarvin::Ostrand {
namespace AppManagers {
class MCamera;
class MConfig;
class MData;
class MGame;
class MVibrations;
class MWorld;
} // namespace AppManagers
namespace Configs {
class CoreConfig;
}
namespace DataContainers {
class CLevelData;
}
namespace _Scripts::_Managers {
class MEconomyHelper;
class MGridHelper;
class MParticles;
} // namespace _Scripts::_Managers
} // namespace Quarvin::Ostrand

namespace Quarvin::Pavrel::Systems {

class SPlayer final : public Tarnix::Core::OnComponentSystem<Components::CPlayer> {
    ENGINE_TYPE(SPlayer, Tarnix::Core::OnComponentSystem<Components::CPlayer>)
public:
    SPlayer() = default;

    // One signed change: at or below zero the pool is 0 and Die is raised; else it stays within
    // [0, MaxHp]. A change that is not a number is refused with an error.
    void HPChange(float change, Components::CPlayer& column);
    void KillTweens(Components::CPlayer& column);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CPlayer& column) override;
    void OnComponentUnregistered(Components::CPlayer& column) override;

private:
    // The grid changed and its power P is not 0: the new maximum, and the growth since the last
    // top-up added to the pool.
    void TopUp(float power, Components::CPlayer& column);
    void OnDie(Components::CPlayer& column);

    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::_Scripts::_Managers::MParticles> _mParticles;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> _economyHelper;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CBattleContainer> battleContainer;
};

} // namespace Quarvin::Pavrel::Systems

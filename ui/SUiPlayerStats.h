#pragma once
// The stats panel's view: money (to the nearest coin, a half to the even neighbour) and power (the
// float in its general form) follow their values; each registration puts the panel at
// (0, startYPos) at once and each fight click slides it to (0, runYPos) in 1 s with the default
// ease. Every subscription ends with the panel's showing.
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/Fwd.h"
#include "ui/CUiPlayerStats.h"

namespace Quarvin::Ostrand::Systems {

class SUiPlayerStats final : public Tarnix::Core::OnComponentSystem<CUiPlayerStats> {
    ENGINE_TYPE(SUiPlayerStats, Tarnix::Core::OnComponentSystem<CUiPlayerStats>)
public:
    SUiPlayerStats() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CUiPlayerStats& ps) override;

private:
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<Configs::CoreConfig> _core;
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<AppManagers::MVibrations> _vibro;
    Engine::Ref<_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<Pavrel::Components::CPlayer> player;
    Engine::Ref<Pavrel::Components::CBattleContainer> bc;
};

} // namespace Quarvin::Ostrand::Systems

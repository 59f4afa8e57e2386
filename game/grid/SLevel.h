#pragma once
// The level root's system: it puts the player column on the level's path, recomputes the
// player's power when a tank is bought or merged and saves the grid after a merge or a move.
#include "app/DataContainers/CLevelData.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Ostrand::Systems {

class SLevel final : public Tarnix::Core::OnComponentSystem<DataContainers::CLevelData> {
    ENGINE_TYPE(SLevel, Tarnix::Core::OnComponentSystem<DataContainers::CLevelData>)
public:
    SLevel() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(DataContainers::CLevelData& l) override;

private:
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<Pavrel::Components::CPlayer> player;
    Engine::Ref<_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
};

} // namespace Quarvin::Ostrand::Systems

#pragma once
// Turns every change of a cell's Level into what stands on the cell: the old tank object goes,
// the tank of the cell's kind and new level comes from its template into the cell's container as
// a player tank, the saved cell list keeps one entry per occupied cell (a changed cell's entry
// moves to the end) and the grid is saved, all inside the Level set. The Level a cell has when it
// registers changes nothing.
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CCell.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Pavrel::Systems {

class SMerge final : public Tarnix::Core::OnComponentSystem<Components::CCell> {
    ENGINE_TYPE(SMerge, Tarnix::Core::OnComponentSystem<Components::CCell>)
public:
    SMerge() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CCell& cell) override;

private:
    void HandleLevelChange(Components::CCell& cell);
    void OnLevelChanged(Components::CCell& cell, int level);
    // Takes the cell's tank off the player list and destroys what stands in its container.
    void ClearCell(Components::CCell& cell);
    // The template of the cell's kind and this level, copied into the cell's container.
    void SetGridItem(Components::CCell& cell, int level);
    // Links the new tank to its cell as a player tank with its stats and paint.
    void SetTank(Components::CCell& cell);
    static Engine::Task<> RaiseSpawned(Engine::Ref<Components::CTank> tank);

    Engine::Ref<Ostrand::AppManagers::MWorld> _world;
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::ItemVisualConfig> _itemVisualConfig;
    Engine::Ref<Ostrand::AppManagers::MGame> _game;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MTankHelper> th;
    Engine::Ref<Components::CBattleContainer> bc;
    Engine::Ref<Ostrand::TankMaterialsConfig> _tankMatsCfg;
    Engine::Disposable acDsp;
};

} // namespace Quarvin::Pavrel::Systems

#pragma once
// The record on the root of every level: the level's main parts, found when the level is created,
// and the level-wide flags and commands through which the grid, the battle and the screens talk.
// The parts are looked up scene-wide, so the scene must hold exactly one of each, and only the new
// level's: the previous level is gone before the new one is created. A level without a navigation
// surface keeps its other parts and logs a missing object at the end of its creation. Everything
// here dies with the level.
#include "engine/core/Transform.h"
#include "engine/physics/NavMeshSurface.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/spline/SplinePath.h"
#include "framework/ecs/EntityComponent.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CBullet.h"
#include "game/battle/CCams.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CTank.h"

namespace Quarvin::Ostrand::DataContainers {

class CLevelData final : public Tarnix::Core::EntityComponent<CLevelData> {
    ENGINE_TYPE(CLevelData, Tarnix::Core::EntityComponent<CLevelData>)
public:
    CLevelData() = default;
    static void Describe(Engine::TypeBuilder<CLevelData>& type);

    // ---- Found at creation
    Engine::Ref<Engine::Transform> tr; // the level root: the parent of bullets, hit texts, chests, effects
    Engine::Ref<Pavrel::Components::CCams> cams;
    Engine::Ref<Pavrel::Components::CPlayer> player;
    Engine::Ref<Pavrel::Components::CBattleGrid> grid;
    Engine::Ref<Pavrel::Components::CBattleContainer> battleContainer;
    Engine::Ref<Engine::Transform> shitContainer;   // set by the level's content; nothing reads it
    Engine::Ref<Engine::SplinePath> splineComputer; // the column's path
    Engine::Ref<Engine::NavMeshSurface> surface;

    // ---- The level's flags and commands
    Engine::ReactiveProperty<Engine::Ref<Pavrel::Components::CTank>> CurrentBoss; // nothing sets it
    Engine::ReactiveProperty<bool> HasFreeCells{false};
    Engine::ReactiveCollection<Engine::Ref<Pavrel::Components::CBullet>> Bullets;
    Engine::ReactiveProperty<bool> CanLoadUnits{false}; // every cell of the grid has registered
    Engine::ReactiveProperty<bool> PlayerHasAnyTarget{false};
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CEnemySpot>> SpawnChest;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> SpawnChestTank;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> ItemSpawned;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> ItemBought;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> ItemMerged;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> CellLevelUp;
    Engine::ReactiveCommand<Engine::Ref<Pavrel::Components::CCell>> ItemMoved;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Ostrand::DataContainers

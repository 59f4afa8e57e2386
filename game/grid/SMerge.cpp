/*
 * Keeps each cell's tank and saved entry in step with the cell's Level. Any change of Level, from
 * whatever source, runs OnLevelChanged: the old tank is removed, the saved entry is replaced or
 * dropped, and above level 0 a new tank is built by SetGridItem and SetTank. Other code therefore
 * changes a cell by writing its type first and its Level after. The free cells and the saved grid
 * are brought up to date last, when the cell is in its final state.
 */
#include "game/grid/SMerge.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Instantiate.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CBattleContainer.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "game/grid/MSaveLoad.h"
#include "game/grid/MTankHelper.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SMerge);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using namespace Ostrand::_Scripts::_Managers;
using Components::CCell;
using Components::CTank;
using Ostrand::DataContainers::CellData;
using Ostrand::DataContainers::ESide;
using Selvane::Common::ManagersCore::Managers;

namespace {
// Drops the first saved entry of the cell, if there is one.
void RemoveEntry(std::vector<CellData>& saved, int id) {
    const auto it = std::find_if(saved.begin(), saved.end(), [id](const CellData& c) { return c.id == id; });
    if (it != saved.end()) saved.erase(it);
}
} // namespace

Engine::Task<> SMerge::OnSystemEnable() {
    _config = co_await Managers::ResolveAsync<MConfig>();
    _data = co_await Managers::ResolveAsync<MData>();
    _game = co_await Managers::ResolveAsync<MGame>();
    _world = co_await Managers::ResolveAsync<MWorld>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _core = (co_await Managers::ResolveAsync<MConfig>())->Core();
    _mSaveLoad = co_await Managers::ResolveAsync<MSaveLoad>();
    _itemVisualConfig = (co_await Managers::ResolveAsync<MConfig>())->ItemVisualConfig();
    gridHelper = co_await Managers::ResolveAsync<MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<MEconomyHelper>();
    th = co_await Managers::ResolveAsync<MTankHelper>();
    _tankMatsCfg = _config->TankMaterialsCfg();
}

void SMerge::OnComponentRegistered(CCell& cell) {
    lvl = _world->CurrentLevel.Value();
    player = lvl->player;
    bc = lvl->battleContainer;
    HandleLevelChange(cell);
}

void SMerge::HandleLevelChange(CCell& cell) {
    // The level a cell holds when it registers is skipped, so only later changes build or remove a
    // tank. The subscription ends with the cell, which is why the reference is used without a
    // test.
    cell.Level.SkipCurrent()
        .Subscribe([this, target = Engine::Ref<CCell>(&cell)](int level) { OnLevelChanged(*target, level); })
        .AddTo(cell.LifetimeDisposables);
}

void SMerge::OnLevelChanged(CCell& cell, int level) {
    // The old tank goes first in both cases, so a merge from level 2 to 3 replaces the tank
    // instead of putting a second one into the container.
    ClearCell(cell);
    std::vector<CellData>& saved = _data->CellData;
    if (level != 0) {
        Engine::Debug::Log(Engine::Format("<color=#{0}> Level {1} type {2}</color>", U::C::red,
                                          cell.Level.Value(), Engine::Enums::Name(cell.type)));
        // Removing before adding keeps one entry per cell: for cell 5 going from level 2 to 3, the
        // entry with level 2 is erased and one with level 3 is appended.
        RemoveEntry(saved, cell.id);
        CellData entry;
        entry.id = cell.id;
        entry.lvl = cell.Level.Value();
        entry.type = cell.type;
        saved.push_back(entry);
        SetGridItem(cell, level);
        // Raised after the tank is built, so listeners find the cell's item and tank already set.
        lvl->CellLevelUp.Execute(Engine::Ref<CCell>(&cell));
    } else {
        Engine::Debug::Log("<color=#" + U::C::red + "> Level == 0 </color>");
        RemoveEntry(saved, cell.id);
    }
    gridHelper->UpdateFreeCells();
    gridHelper->SaveGrid();
}

void SMerge::ClearCell(CCell& cell) {
    // The tank has to leave playersList while the cell still points to it; once the pointer is
    // cleared, the list would keep an entry for a destroyed tank.
    if (cell.tank) bc->playersList.Remove(cell.tank);
    cell.item = nullptr;
    cell.tank = nullptr;
    U::DestroyAllChildren(cell.container.TryGet());
}

void SMerge::SetGridItem(CCell& cell, int level) {
    Ostrand::DataContainers::TypeLvl tl;
    tl.type = cell.type;
    tl.lvl = level;
    Components::CItem* prefab = gridHelper->GetVisualPrefab(tl);
    // The prefab is used without a test, so GetVisualPrefab has to have one for each kind and
    // level a cell can be given.
    Components::CItem* copy = Engine::Instantiate(*prefab, cell.container.Get());
    cell.item = copy;
    copy->transform().localPosition(Engine::Vector3(0));
    // cell.item must be set before this call, because SetTank takes the tank component from it.
    SetTank(cell);
    lvl->ItemSpawned.Execute(Engine::Ref<CCell>(&cell));
}

void SMerge::SetTank(CCell& cell) {
    CTank* tank = cell.item->GetComponent<CTank>();
    Ostrand::DataContainers::TypeLvl tl;
    tl.type = cell.type;
    tl.lvl = cell.Level.Value();
    const std::optional<Ostrand::DataContainers::UnitStats> stats = th->FindStats(tl);
    // Tank and cell point at each other from here on; ClearCell drops the cell's side when the
    // level changes again.
    tank->cell = &cell;
    cell.tank = tank;
    tank->side.Value(ESide::player);
    // Missing stats do not stop the spawn: the error is logged, and the tank still gets its
    // material and its place in playersList.
    if (stats)
        tank->stats.Value(*stats);
    else
        Engine::Debug::LogError(
            Engine::Format("[SMerge] No player stats of {0} level {1}: the tank fights with none",
                           Engine::Enums::Name(tl.type), tl.lvl));
    th->SetMaterialByTankType(*tank);
    bc->playersList.Add(Engine::Ref<CTank>(tank));
    RaiseSpawned(tank).Forget();
}

// The reference is taken by value, so it outlives the caller, which does not wait, and can be
// tested after the five frames. The level may have changed again by then and the tank been
// destroyed.
Engine::Task<> SMerge::RaiseSpawned(Engine::Ref<CTank> tank) {
    co_await Engine::DelayFrames(5);
    // Nobody listens yet; a tank destroyed in the meantime has no record left to raise it on.
    if (tank) tank->Spawned.Execute();
}

} // namespace Quarvin::Pavrel::Systems

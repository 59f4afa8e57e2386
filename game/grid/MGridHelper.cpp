/*
 * Answers questions about the loaded level's grid by walking its cell list, and makes the writes
 * that grid systems share. Almost everything starts from Cells(); GetActiveCells narrows that to
 * cells with a tank, and GetTanks, CalcPower and CalcHpSum build on it. Template questions go
 * through GetVisualList, whose length also decides when a cell can no longer merge. No query
 * result is kept, so a list already handed out does not follow later changes. A level must have
 * been loaded before any cell query, because the list is reached through lvl.
 */
#include "game/grid/MGridHelper.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/UpgradesConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"
#include "game/grid/MSaveLoad.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MGridHelper);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using DataContainers::ESpawnContext;
using DataContainers::ETankType;
using Pavrel::Components::CItem;
using Pavrel::Components::CTank;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MGridHelper::ManagerInitialization() {
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _economy = _config->Economy();
    _upgrades = _config->Upgrades();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    _mGame = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _mSaveLoad = co_await Managers::ResolveAsync<AppManagers::MSaveLoad>();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _itemVisualConfig = _config->ItemVisualConfig();
    // Keeps lvl pointing at the current level root; the handler captures this, so the subscription
    // is bound to the manager's lifetime.
    _mWorld->LevelLoaded.Subscribe([this](bool) { lvl = _mWorld->CurrentLevel.Value(); })
        .AddTo(LifetimeDisposables);
}

const MGridHelper::CellList& MGridHelper::Cells() const {
    // Hands out the level's own list by reference, not a copy. Do not hold it across a level
    // change, and do not call this while lvl is still null.
    return lvl->grid->cells;
}

int MGridHelper::GetLevel() const {
    // With base 1, step 2 and TowerLevel 3 the result is 1 + 3 x 2 = 7. It is not capped at the
    // template count, and GetVisualPrefab throws for a level beyond it.
    return _upgrades->towerLevelBase + _data->TowerLevel.Value() * _upgrades->towerLevelDelta;
}

bool MGridHelper::IsCellMaxLvl(const CCell& c) const {
    // An exact match: with 8 templates only Level 8 counts as highest, and a Level above 8 would
    // not.
    const bool max = c.Level.Value() == static_cast<int>(GetVisualList(c.type).size());
    Engine::Debug::Log(Engine::Format("<color=#{0}> isCellMaxLvl: {1} </color>", U::C::gray, max));
    return max;
}

const std::vector<Engine::Ref<CItem>>& MGridHelper::GetVisualList(ETankType type) const {
    return type == ETankType::ot ? _itemVisualConfig->otItems : _itemVisualConfig->aoeItems;
}

CItem* MGridHelper::GetVisualPrefab(const DataContainers::TypeLvl& tl) const {
    Engine::Debug::Log("<color=#" + U::C::gray + "> GetVisualPrefab </color>");
    const auto& list = GetVisualList(tl.type);
    // Levels count from 1 and the list from 0: with 8 templates, level 1 is element 0 and level 8
    // is element 7. Level 0, a free cell's value, and level 9 both throw.
    if (tl.lvl < 1 || tl.lvl > static_cast<int>(list.size()))
        throw Engine::ArgumentOutOfRangeException(Engine::Format(
            "No tank template of level {0}: the kind has {1} (Parameter 'index')", tl.lvl, list.size()));
    return list[tl.lvl - 1].Get();
}

MGridHelper::CCell* MGridHelper::GetMidCell() const {
    const CellList& cells = Cells();
    if (cells.size() < 5)
        throw Engine::ArgumentOutOfRangeException(
            Engine::Format("The grid has {0} cells, no fifth (Parameter 'index')", cells.size()));
    return cells[4].Get();
}

MGridHelper::CellList MGridHelper::GetFreeCells() const {
    CellList free;
    for (const Engine::Ref<CCell>& cell : Cells())
        if (cell->Level.Value() == 0) free.push_back(cell);
    return free;
}

MGridHelper::CCell* MGridHelper::GetRndFreeCell() const {
    const CellList free = GetFreeCells();
    // Checked before the draw, since an empty list has no element to index.
    if (free.empty())
        throw Engine::ArgumentOutOfRangeException("No free cell on the grid (Parameter 'index')");
    return free[Engine::Random::Range(0, static_cast<int>(free.size()))].Get();
}

// Each Level is written separately, so a subscriber to an early cell can still see later cells
// with their old levels. HasFreeCells is not recomputed here; UpdateFreeCells does that.
void MGridHelper::ResetAllCells() {
    for (const Engine::Ref<CCell>& cell : Cells())
        cell->Level.Value(0);
}

// Stores the answer as of this call, so call it again after a Level or a reservation changes. If
// the one empty cell is reserved the result is false, although GetFreeCells still lists that cell.
void MGridHelper::UpdateFreeCells() {
    const CellList& cells = Cells();
    const bool any = std::any_of(cells.begin(), cells.end(), [](const Engine::Ref<CCell>& cell) {
        return cell->Level.Value() == 0 && !cell->reserved.Value();
    });
    lvl->HasFreeCells.Value(any);
}

MGridHelper::CCell* MGridHelper::FindReservedCell() const {
    for (const Engine::Ref<CCell>& cell : Cells())
        if (cell->reserved.Value()) return cell.Get();
    return nullptr;
}

int MGridHelper::GetMaxCellLvl() const {
    const CellList& cells = Cells();
    if (cells.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
    // Starting from the first cell's Level is what makes the check for an empty grid necessary.
    int max = cells.front()->Level.Value();
    for (const Engine::Ref<CCell>& cell : cells)
        max = std::max(max, cell->Level.Value());
    return max;
}

// Levels 3, 1, 3, 2 give 2. On a grid without tanks the highest Level is 0, so every cell is
// counted.
int MGridHelper::GetMaxLvlCellCount() const {
    const int max = GetMaxCellLvl();
    const CellList& cells = Cells();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [max](const Engine::Ref<CCell>& cell) {
        return cell->Level.Value() == max;
    }));
}

MGridHelper::CellList MGridHelper::GetActiveCells() const {
    CellList active;
    for (const Engine::Ref<CCell>& cell : Cells())
        if (cell->Level.Value() > 0) active.push_back(cell);
    return active;
}

bool MGridHelper::IsActiveCell(const CCell& cell) const {
    return cell.Level.Value() > 0;
}

std::vector<Engine::Ref<CTank>> MGridHelper::GetTanks() const {
    std::vector<Engine::Ref<CTank>> tanks;
    for (const Engine::Ref<CCell>& cell : GetActiveCells())
        tanks.push_back(cell->tank);
    return tanks;
}

std::vector<Engine::Ref<CItem>> MGridHelper::GetItems() const {
    std::vector<Engine::Ref<CItem>> items;
    for (const Engine::Ref<CCell>& cell : Cells())
        items.push_back(cell->item);
    return items;
}

MGridHelper::CellList MGridHelper::CellsOfKind(ETankType type) const {
    CellList kind;
    for (const Engine::Ref<CCell>& cell : Cells())
        if (cell->type == type) kind.push_back(cell);
    // The stable sort keeps grid order among equal levels: cells 0 to 3 with levels 0, 2, 1, 2
    // come out as 1, 3, 2, 0.
    std::stable_sort(kind.begin(), kind.end(), [](const Engine::Ref<CCell>& a, const Engine::Ref<CCell>& b) {
        return a->Level.Value() > b->Level.Value();
    });
    return kind;
}

MGridHelper::CellList MGridHelper::GetOt() const {
    return CellsOfKind(ETankType::ot);
}

MGridHelper::CellList MGridHelper::GetAoe() const {
    return CellsOfKind(ETankType::aoe);
}

int MGridHelper::GetPlayerMonstersTotalCount() const {
    // Counts by kind and not by Level, so an empty cell that still has the ot or aoe kind adds
    // one.
    return static_cast<int>(GetAoe().size() + GetOt().size());
}

void MGridHelper::SaveGrid() {
    _mSaveLoad->SaveGridData();
}

float MGridHelper::CalcHpSum() const {
    int sum = 0;
    // Reaches the tank through the cell's item, so the item of every active cell must carry a
    // CTank. The sum stays in whole numbers until the return.
    for (const Engine::Ref<CCell>& cell : GetActiveCells())
        sum += cell->item->GetComponent<CTank>()->stats.Value().health;
    Engine::Debug::Log(Engine::Format("<color=#{0}> CalcHpSum: {1} </color>", U::C::green, sum));
    return static_cast<float>(sum);
}

MGridHelper::CellList MGridHelper::GetSameCells(const CCell& c) const {
    CellList same;
    // The highest-level test comes last, so it runs, and logs, only for cells that already match.
    // A free c matches the other free cells of its kind, as their levels are all 0.
    for (const Engine::Ref<CCell>& cell : Cells())
        if (cell.Get() != &c && cell->Level.Value() == c.Level.Value() && cell->type == c.type &&
            !IsCellMaxLvl(c))
            same.push_back(cell);
    return same;
}

MGridHelper::CCell* MGridHelper::GetNearestCell(const CCell& c) const {
    CellList same = GetSameCells(c);
    if (same.empty()) return nullptr;
    const Engine::Vector3 from = c.tr->position();
    std::vector<std::pair<float, CCell*>> byDistance;
    for (const Engine::Ref<CCell>& cell : same)
        byDistance.emplace_back(Engine::Vectors::Distance(from, cell->tr->position()), cell.Get());
    // Ascending order, and the last entry is taken: distances 1, 3, 3 give the second of the two
    // cells at 3, because the stable sort leaves ties in grid order.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return byDistance.back().second;
}

// Only switches marks on. Marks from an earlier cell stay until CanMergeCellsOff clears them.
void MGridHelper::CanMergeSameCellsOn(const CCell& c) {
    for (const Engine::Ref<CCell>& cell : GetSameCells(c))
        SetStateCanMergeCell(*cell, true);
}

void MGridHelper::CanMergeCellsOff() {
    for (const Engine::Ref<CCell>& cell : Cells())
        SetStateCanMergeCell(*cell, false);
}

void MGridHelper::SelectCellsOff() {
    for (const Engine::Ref<CCell>& cell : Cells())
        SelectCell(*cell, false);
}

void MGridHelper::HighlightCellsOff() {
    for (const Engine::Ref<CCell>& cell : Cells())
        HighlightCell(*cell, false);
}

void MGridHelper::SetStateCanMergeCell(CCell& c, bool state) {
    // The renderer is dereferenced, so each cell needs its overlay renderers assigned; the same
    // holds for the two methods below.
    U::SetActive(*c.canMergeRenderer, state);
}

void MGridHelper::SelectCell(CCell& c, bool state) {
    U::SetActive(*c.selectedRenderer, state);
}

void MGridHelper::HighlightCell(CCell& c, bool state) {
    U::SetActive(*c.highlightRenderer, state);
}

void MGridHelper::CalcPower() {
    float power = 0;
    for (const Engine::Ref<CTank>& tank : GetTanks())
        power += tank->stats.Value().damage;
    // Tanks with damage 10 and 15 give 25; a grid without tanks gives 0, and subscribers are still
    // told.
    _mGame->Power.SetValueAndForceNotify(power);
    Engine::Debug::Log(Engine::Format("<color=#{0}> CalcPower {1} </color>", U::C::green, power));
}

void MGridHelper::SetSpawnContext(CCell& cell, ESpawnContext ctx) {
    cell.spawnContext = ctx;
    Engine::Debug::Log("<color=#" + U::C::blue + "> SetSpawnContext ------ </color>");
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers

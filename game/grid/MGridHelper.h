#pragma once
// Questions about the loaded level's grid and the few writes every grid system shares. Every
// query reads the cells' live values and returns a new list in the grid's order (a cell's id is
// its place in it). Terms: an active cell holds a tank (Level above 0), a free cell is empty
// (Level 0); a kind's template list is the ot list for ot and the aoe list for every other kind,
// its length is the kind's highest level, and element lvl - 1 is the template of level lvl.
// The level root follows MWorld::LevelLoaded (every value), so systems reacting to the same change
// already find the new level here.
#include "app/DataContainers/ESpawnContext.h"
#include "app/DataContainers/ETankType.h"
#include "app/DataContainers/TypeLvl.h"
#include "framework/common/Manager.h"
#include "game/grid/Fwd.h"

#include <vector>

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MGridHelper final : public Selvane::Common::ManagersCore::Manager<MGridHelper> {
    ENGINE_TYPE(MGridHelper, Selvane::Common::ManagersCore::Manager<MGridHelper>)
public:
    using CCell = Pavrel::Components::CCell;
    using CellList = std::vector<Engine::Ref<CCell>>;

    MGridHelper() = default;

    // ---- Levels and templates
    // The level of a bought or chest tank: towerLevelBase + TowerLevel x towerLevelDelta.
    int GetLevel() const;
    // Whether the cell stands at its kind's highest level.
    bool IsCellMaxLvl(const CCell& c) const;
    // The kind's template list itself (ot for ot, aoe for every other kind).
    const std::vector<Engine::Ref<Pavrel::Components::CItem>>&
    GetVisualList(DataContainers::ETankType type) const;
    // The template of the kind and level; ArgumentOutOfRangeException outside 1 .. the highest level.
    Pavrel::Components::CItem* GetVisualPrefab(const DataContainers::TypeLvl& tl) const;

    // ---- Cells (new lists in grid order)
    // The fifth cell; ArgumentOutOfRangeException on a grid of fewer.
    CCell* GetMidCell() const;
    CellList GetFreeCells() const; // reservations not looked at
    // A uniformly random free cell; ArgumentOutOfRangeException when none is free.
    CCell* GetRndFreeCell() const;
    CCell* FindReservedCell() const; // the first reserved cell, or null
    // The highest Level; InvalidOperationException on a grid without cells.
    int GetMaxCellLvl() const;
    int GetMaxLvlCellCount() const;
    CellList GetActiveCells() const;
    bool IsActiveCell(const CCell& cell) const;
    std::vector<Engine::Ref<Pavrel::Components::CTank>> GetTanks() const;
    std::vector<Engine::Ref<Pavrel::Components::CItem>> GetItems() const; // every cell's, empty ones too
    // Cells of the kind, highest Level first, ties in grid order; empty cells of that kind value too.
    CellList GetOt() const;
    CellList GetAoe() const;
    int GetPlayerMonstersTotalCount() const;
    // The other cells of c's kind and Level, none when c is at its kind's highest level.
    CellList GetSameCells(const CCell& c) const;
    // The one of GetSameCells(c) farthest from c (the later in grid order on a tie), or null.
    CCell* GetNearestCell(const CCell& c) const;

    // ---- Writes
    // Every cell's Level to 0, in grid order; kinds, spawn contexts and reservations stay.
    void ResetAllCells();
    // HasFreeCells := some cell is empty and not reserved.
    void UpdateFreeCells();
    void SaveGrid();
    void SetSpawnContext(CCell& cell, DataContainers::ESpawnContext ctx);
    // MGame::Power := the damage sum of the grid's tanks, notified even when unchanged.
    void CalcPower();
    // The health sum of the tanks on the active cells.
    float CalcHpSum() const;

    // ---- Overlays: each switches the overlay renderer's object on or off.
    void CanMergeSameCellsOn(const CCell& c);
    void CanMergeCellsOff();
    void SelectCellsOff();
    void HighlightCellsOff();
    void SetStateCanMergeCell(CCell& c, bool state);
    void SelectCell(CCell& c, bool state);
    void HighlightCell(CCell& c, bool state);

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    const CellList& Cells() const;
    CellList CellsOfKind(DataContainers::ETankType type) const;

    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<EconomyConfig> _economy;
    Engine::Ref<UpgradesConfig> _upgrades;
    Engine::Ref<ItemVisualConfig> _itemVisualConfig;
    Engine::Ref<DataContainers::CLevelData> lvl;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers

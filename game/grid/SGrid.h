#pragma once
// The level's merge grid. When the grid registers its cells are emptied and the saved grid is
// read; once the level says every cell is ready (CLevelData::CanLoadUnits) the saved tanks are put
// back in their saved order, none below the lowest level a new tank has. The two buy commands
// become a paid tank of the lowest level on a random free cell. Every change goes through a cell's
// kind, then its Level.
// A chest's tank (CLevelData::SpawnChest) grows at the spot, jumps onto a random free cell, which
// it reserves, and there becomes a real tank of a bought tank's level: ot with the spot's
// tankTypePercent, else aoe. It picks among the empty cells no other chest tank has reserved;
// should its cell hold a tank when it lands (a drag or a buy in the meantime), it lands on another
// empty cell instead, and with none left it vanishes and the grid keeps every tank it has.
// Saved entries that this grid cannot place are dropped before any is placed, one warning each:
// a kind other than ot and aoe, an id no cell has, a level below 0 or above its kind's templates,
// and a second entry for a cell already listed.
#include "app/DataContainers/TypeLvl.h"
#include "engine/core/Math.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Pavrel::Systems {

class SGrid final : public Tarnix::Core::OnComponentSystem<Components::CBattleGrid> {
    ENGINE_TYPE(SGrid, Tarnix::Core::OnComponentSystem<Components::CBattleGrid>)
public:
    SGrid() = default;

    // Buys one tank of the kind at its current price.
    void OtBtnHandler();
    void AoeBtnHandler();
    // Puts the tank on a random free cell; that cell.
    Components::CCell* SetTankOnRndCell(const Ostrand::DataContainers::TypeLvl& tl);
    // The cell's kind, then its Level; then the free-cell flag, the save and the power.
    void SetTankOnCell(Components::CCell& cell, const Ostrand::DataContainers::TypeLvl& tl);
    // The chest tank of the spot, as above.
    void SpawnFakeTank(Components::CEnemySpot& spot);
    // A tank of the kind and level, a quarter unit above `pos`, on no cell: the player's, with the
    // kind's stats and look.
    Components::CTank* SpawnFakeTank(const Ostrand::DataContainers::TypeLvl& tl, const Engine::Vector3& pos);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CBattleGrid& g) override;
    void OnComponentUnregistered(Components::CBattleGrid& g) override;

private:
    void Buy(Ostrand::DataContainers::ETankType type);
    void LoadUnits(Components::CBattleGrid& battleGrid);
    void LoadCellData(Components::CBattleGrid& bg);
    // Drops the saved entries that cannot stand on this grid; the warning for each.
    void DropUnplaceableEntries(const Components::CBattleGrid& bg);
    int MinTankLevel() const;
    // A random empty cell, unreserved if any is; null when none is empty.
    Components::CCell* ChestCell() const;
    void LandFakeTank(Engine::Ref<Components::CTank> fake, Engine::Ref<Components::CCell> cell,
                      const Ostrand::DataContainers::TypeLvl& tl);

    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::EconomyConfig> _economy;
    Engine::Ref<Ostrand::UpgradesConfig> _upgrades;
    Engine::Ref<Ostrand::AppManagers::MGame> _game;
    Engine::Ref<Ostrand::AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gh;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> eh;
    Engine::Ref<Ostrand::_Scripts::_Managers::MTankHelper> th;
    Engine::Ref<Ostrand::ItemVisualConfig> _itemVisualConfig;
};

} // namespace Quarvin::Pavrel::Systems

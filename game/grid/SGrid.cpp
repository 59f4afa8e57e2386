/*
 * Runs a level's merge grid: it places the saved tanks and turns purchases and chest drops into
 * new ones. Both kinds of new tank end in SetTankOnCell, which writes the cell and then refreshes
 * the free cells, saves and recomputes the power. Loading writes the cells itself, from a copy of
 * MData's list and after the unplaceable entries are gone. lvl and player are shared by all these
 * paths and come from the latest grid registration, so nothing here may run before it.
 */
#include "game/grid/SGrid.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/TankAnimConfigFromChest.h"
#include "app/Configs/UpgradesConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CEnemySpot.h"
#include "game/grid/CCell.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "game/grid/MSaveLoad.h"
#include "game/grid/MTankHelper.h"

#include <set>
#include <string>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SGrid);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using namespace Ostrand::_Scripts::_Managers;
using Components::CBattleGrid;
using Components::CCell;
using Components::CEnemySpot;
using Components::CTank;
using Ostrand::DataContainers::CellData;
using Ostrand::DataContainers::ESpawnContext;
using Ostrand::DataContainers::ETankType;
using Ostrand::DataContainers::TypeLvl;
using Selvane::Common::ManagersCore::Managers;

namespace {
// Doubled braces print as single ones, so id 4, level 2 and kind 0 give {"id":4,"lvl":2,"type":0},
// the form the entry has in the saved text.
std::string EntryText(const CellData& entry) {
    return Engine::Format(R"({{"id":{0},"lvl":{1},"type":{2}}})", entry.id, entry.lvl,
                          static_cast<int>(entry.type));
}
} // namespace

Engine::Task<> SGrid::OnSystemEnable() {
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _game = co_await Managers::ResolveAsync<MGame>();
    _data = co_await Managers::ResolveAsync<MData>();
    _mSaveLoad = co_await Managers::ResolveAsync<MSaveLoad>();
    _economy = (co_await Managers::ResolveAsync<MConfig>())->Economy();
    _upgrades = (co_await Managers::ResolveAsync<MConfig>())->Upgrades();
    gh = co_await Managers::ResolveAsync<MGridHelper>();
    eh = co_await Managers::ResolveAsync<MEconomyHelper>();
    th = co_await Managers::ResolveAsync<MTankHelper>();
    _itemVisualConfig = (co_await Managers::ResolveAsync<MConfig>())->ItemVisualConfig();
}

void SGrid::OnComponentRegistered(CBattleGrid& g) {
    Engine::Debug::Log("<color=#" + U::C::yellow + "> OnComponentRegistered CBattleGrid </color>");
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl->player;
    // The cells are emptied before the load because level changes reach into MData's live cell
    // list; the other way round, the reset could disturb the entries just read.
    gh->ResetAllCells();
    _mSaveLoad->LoadGridData();
    Engine::Ref<CBattleGrid> grid(&g);
    // Only a true value starts the loading. The power is computed once, after all saved tanks
    // stand.
    lvl->CanLoadUnits.Where([](bool ready) { return ready; })
        .Subscribe([this, grid](bool) {
            LoadUnits(*grid);
            gh->CalcPower();
        })
        .AddTo(g.LifetimeDisposables);
    // Whether the money suffices is checked here and not in OtBtnHandler, so any other caller of
    // the handler has to check it first. The same holds for aoe below.
    _game->BuyOtClicked
        .Subscribe([this] {
            if (eh->IsEnoughForOt()) OtBtnHandler();
        })
        .AddTo(g.buttonDisp);
    _game->BuyAoeClicked
        .Subscribe([this] {
            if (eh->IsEnoughForAoe()) AoeBtnHandler();
        })
        .AddTo(g.buttonDisp);
    lvl->SpawnChest
        .Subscribe([this](const Engine::Ref<CEnemySpot>& spot) {
            if (spot) SpawnFakeTank(*spot);
        })
        .AddTo(g.LifetimeDisposables);
}

void SGrid::OnComponentUnregistered(CBattleGrid& g) {
    // Ends the two buy subscriptions, so a click after the grid has gone buys nothing.
    g.buttonDisp.Clear();
    Engine::Debug::Log("<b><color=#b5f719>[OnComponentUnregistered]</color></b> buttonDisp");
}

// The payment comes before the counter rises: with otPriceId at 3, BuyOt runs at 3 and the next
// purchase sees 4. The counter in turn rises before Buy, which leads to the save, so the new count
// is in place by then.
void SGrid::OtBtnHandler() {
    eh->BuyOt();
    _data->otPriceId.Value(_data->otPriceId.Value() + 1);
    Buy(ETankType::ot);
}

void SGrid::AoeBtnHandler() {
    eh->BuyAoe();
    _data->aoePriceId.Value(_data->aoePriceId.Value() + 1);
    Buy(ETankType::aoe);
}

// The steps of a purchase after the payment: the tank, its spawn context and the two commands.
void SGrid::Buy(ETankType type) {
    TypeLvl tl;
    tl.type = type;
    tl.lvl = gh->GetLevel();
    CCell* cell = SetTankOnRndCell(tl);
    gh->SetSpawnContext(*cell, ESpawnContext::common);
    const Engine::Ref<CCell> bought(cell);
    // Both commands run once the tank stands on its cell and the save and the power are done, so
    // listeners meet a finished purchase.
    lvl->ItemBought.Execute(bought);
    _game->LastSpawnedCell.Execute(bought);
}

CCell* SGrid::SetTankOnRndCell(const TypeLvl& tl) {
    CCell* cell = gh->GetRndFreeCell();
    SetTankOnCell(*cell, tl);
    return cell;
}

void SGrid::SetTankOnCell(CCell& cell, const TypeLvl& tl) {
    // The kind goes in before the level because the level change is what others react to; in the
    // reverse order they would still find the old kind.
    cell.type = tl.type;
    cell.Level.Value(tl.lvl);
    // Refreshed at once, so that the next purchase or chest drop is not offered this cell.
    gh->UpdateFreeCells();
    gh->SaveGrid();
    gh->CalcPower();
}

// The flight is a chain of callbacks: the copy grows, jumps, and a frame later LandFakeTank puts
// the real tank on a cell. Until then no cell holds the tank, and the reserved flag alone marks
// its target.
void SGrid::SpawnFakeTank(CEnemySpot& spot) {
    static const Ostrand::TankAnimConfigFromChest defaults;
    const Ostrand::TankAnimConfigFromChest& cfg = spot.fakeTankAnimCfg ? *spot.fakeTankAnimCfg : defaults;
    CCell* rndCell = ChestCell();
    if (!rndCell) {
        Engine::Debug::LogWarning("[SGrid] No empty cell for the chest's tank: it stays in the chest");
        return;
    }
    // Reserved before the animation starts, so that another chest opened during the flight prefers
    // a different cell.
    rndCell->reserved.Value(true);
    TypeLvl tl;
    // The draw is compared with tankTypePercent as it stands: at 0.3, a draw of 0.25 gives ot and
    // one of 0.8 gives aoe.
    tl.type = Engine::Random::value() <= spot.tankTypePercent ? ETankType::ot : ETankType::aoe;
    tl.lvl = gh->GetLevel();
    CTank* fake = SpawnFakeTank(tl, spot.tr ? spot.tr->position() : spot.transform().position());
    Engine::Transform& fakeTr = fake->transform();
    fakeTr.localScale(Engine::Vector3(0));
    // As a child of the cell the tank can jump to a point in the cell's own space: landing is
    // jumpHeight up from the cell's origin, wherever the spot was.
    fakeTr.SetParent(rndCell->tr.TryGet(), true);
    const Engine::Ref<CTank> flying(fake);
    const Engine::Ref<CCell> target(rndCell);
    const Engine::Vector3 landing(0, cfg.jumpHeight, 0);
    const float jumpVal = cfg.jumpVal, jumpTime = cfg.jumpTime;
    const Engine::Ease jumpEase = cfg.jumpEase;
    // The scale is added to the 0 set above, so the tank ends at startScaleVal. The jump starts
    // when the growth is complete.
    Engine::Tweens::BlendableScaleBy(fakeTr, Engine::Vector3(cfg.startScaleVal), cfg.startScaleTime)
        .SetEase(cfg.startScaleEase)
        .OnComplete([=, this] {
            // The copy may have been destroyed while it grew; the chain then ends here.
            if (!flying) return;
            Engine::Tweens::LocalJump(flying->transform(), landing, jumpVal, 1, jumpTime)
                .SetEase(jumpEase)
                .OnComplete([=, this] {
                    // Set on the next frame: the new tank starts its own tweens, which must not
                    // be made from inside the tween runner's completion.
                    Engine::Observable<Engine::Unit>::EveryUpdate().First().Subscribe(
                        [=, this](Engine::Unit) { LandFakeTank(flying, target, tl); });
                });
        });
}

CTank* SGrid::SpawnFakeTank(const TypeLvl& tl, const Engine::Vector3& pos) {
    Components::CItem* prefab = gh->GetVisualPrefab(tl);
    Components::CItem* copy = Engine::Instantiate(*prefab, Engine::Vector3(pos.x, pos.y + 0.25f, pos.z),
                                                  Engine::Quaternions::Identity(), nullptr);
    CTank* tank = copy->GetComponent<CTank>();
    tank->side.Value(Ostrand::DataContainers::ESide::player);
    // The stats go in before the paint, which reads kind and level from them. If no row matches,
    // the copy keeps the stats it came with and is painted by those.
    if (const std::optional<Ostrand::DataContainers::UnitStats> stats = th->FindStats(tl))
        tank->stats.Value(*stats);
    th->SetMaterialByTankType(*tank);
    return tank;
}

// Two rounds: free cells without a reservation first, then any free cell. With 2, 5 and 7 free and
// 5 reserved, the draw is between 2 and 7; with all three reserved it is among all three. Two
// tanks can then head for one cell, which LandFakeTank settles for the later one.
CCell* SGrid::ChestCell() const {
    MGridHelper::CellList open;
    for (const Engine::Ref<CCell>& cell : gh->GetFreeCells())
        if (!cell->reserved.Value()) open.push_back(cell);
    if (open.empty()) open = gh->GetFreeCells();
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(open.size())))].Get();
}

// The cell is the one chosen at the drop unless a tank has come onto it since.
void SGrid::LandFakeTank(Engine::Ref<CTank> fake, Engine::Ref<CCell> cell, const TypeLvl& tl) {
    if (!fake) return;
    // Level 0 marks an empty cell. It is tested again here because the grid stayed in play during
    // the flight.
    CCell* landing = cell && cell->Level.Value() == 0 ? cell.Get() : nullptr;
    if (!landing && lvl) landing = ChestCell();
    if (landing) {
        // The context is set before the level changes, so whatever reacts to the new level already
        // finds chestAppear.
        gh->SetSpawnContext(*landing, ESpawnContext::chestAppear);
        SetTankOnCell(*landing, tl);
    } else {
        Engine::Debug::LogWarning(
            "[SGrid] The chest's tank found its cell taken and no other empty: it is lost");
    }
    // The copy served the flight alone; it is switched off whether or not a cell was found, as the
    // cell shows its own tank.
    U::SetActive(*fake, false);
}

void SGrid::LoadUnits(CBattleGrid& battleGrid) {
    LoadCellData(battleGrid);
    gh->UpdateFreeCells();
    Engine::Ref<CBattleGrid> grid(&battleGrid);
    // An upgraded tower can raise the lowest level, so the list is placed again to lift tanks that
    // fell below it. The subscription sits in two lifetimes and ends with whichever ends first,
    // the system's or the grid's.
    Engine::Disposable reload = _game->BaseTowerUpgraded.Subscribe([this, grid] { LoadCellData(*grid); });
    reload.AddTo(LifetimeDisposables);
    reload.AddTo(battleGrid.LifetimeDisposables);
}

// With a base of 1, a delta of 2 and tower level 3 this gives 1 + 3 * 2 = 7.
int SGrid::MinTankLevel() const {
    return _upgrades->towerLevelBase + _data->TowerLevel.Value() * _upgrades->towerLevelDelta;
}

void SGrid::LoadCellData(CBattleGrid& bg) {
    Engine::Debug::Log(
        Engine::Format("<color=#{0}> Load CellData {1}</color>", U::C::blue, _data->CellData.size()));
    // Runs before the copy is taken, so the loop below can count on a known kind, an existing cell
    // and a level within the templates.
    DropUnplaceableEntries(bg);
    // The level changes below move entries inside the live list, so walk a copy.
    const std::vector<CellData> saved = _data->CellData;
    const int minLevel = MinTankLevel();
    for (const CellData& entry : saved) {
        for (const Engine::Ref<CCell>& cell : bg.cells) {
            if (!cell || cell->id != entry.id) continue;
            cell->type = entry.type;
            cell->Level.Value(entry.lvl);
            // The saved level is written first and then raised if needed: a saved 2 with a lowest
            // level of 4 sets the cell to 2 and then to 4.
            if (cell->Level.Value() < minLevel) cell->Level.Value(minLevel);
            break;
        }
    }
}

void SGrid::DropUnplaceableEntries(const CBattleGrid& bg) {
    // ids holds the cells this grid has, placed the ones already claimed by a kept entry.
    std::set<int> ids, placed;
    for (const Engine::Ref<CCell>& cell : bg.cells)
        if (cell) ids.insert(cell->id);
    std::vector<CellData> kept;
    for (const CellData& entry : _data->CellData) {
        // The first failing test names the problem. The kind is tested first, so GetVisualList is
        // asked about ot and aoe alone. Levels count from 1, so with 10 templates level 10 passes
        // and 11 is dropped.
        std::string problem;
        if (entry.type != ETankType::ot && entry.type != ETankType::aoe)
            problem = "its kind is not a tank";
        else if (!ids.contains(entry.id))
            problem = Engine::Format("the grid has no cell {0}", entry.id);
        else if (entry.lvl < 0 || entry.lvl > static_cast<int>(gh->GetVisualList(entry.type).size()))
            problem = Engine::Format("its kind has no tank of level {0}", entry.lvl);
        else if (placed.contains(entry.id))
            problem = Engine::Format("cell {0} is listed already", entry.id);
        if (problem.empty()) {
            // Only a kept entry claims its cell: if the first entry for cell 4 has a level out of
            // range and the second a valid one, the second is kept.
            placed.insert(entry.id);
            kept.push_back(entry);
            continue;
        }
        Engine::Debug::LogWarning("[SGrid] The saved cell " + EntryText(entry) + " is dropped: " + problem);
    }
    // This changes the live list and writes nothing to the store.
    _data->CellData = std::move(kept);
}

} // namespace Quarvin::Pavrel::Systems

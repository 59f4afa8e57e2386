/*
 * Turns the spawn places of a level into enemy tanks once the world signals that the level is
 * loaded. Registering a container subscribes to that signal, and from there control runs down from
 * the container to its spots and from a spot to its places. A place's template and stats row are
 * both looked up before anything is created, so a place that fails leaves no half-made tank
 * behind. The results are shared through the container's enemy list, each spot's tank list and the
 * back link from tank to spot. The managers and config tables must have been resolved before a
 * container registers.
 */
#include "game/battle/SBattleContainer.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/grid/CItem.h"
#include "game/grid/CTankRenderColor.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SBattleContainer);

namespace Quarvin::Pavrel::Systems {

using Components::CBattleContainer;
using Components::CEnemySpot;
using Components::CSpawnPlace;
using Components::CTank;
using Ostrand::DataContainers::ESide;
using Ostrand::DataContainers::ETankType;
using Ostrand::DataContainers::EUnitType;
using Ostrand::DataContainers::UnitStats;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SBattleContainer::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
    _mGame = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _config = co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    _camera = co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    _input = co_await Managers::ResolveAsync<Ostrand::AppManagers::MInput>();
    _mWorld = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<Ostrand::AppManagers::MVibrations>();
    // The tables are read through _config, so these lines must stay below the one that resolves
    // it.
    _economy = _config->Economy();
    _tankMaterials = _config->TankMaterialsCfg();
    _itemVisual = (co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>())->ItemVisualConfig();
    gridHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MEconomyHelper>();
}

// The level and its player are taken at registration, not when the load signal arrives. With no
// current level both stay null, and later reports say "no level".
void SBattleContainer::OnComponentRegistered(CBattleContainer& bc) {
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    // A false value is filtered out. The container is held as a Ref and tested again because it
    // may be gone by the time the signal comes.
    _mWorld->LevelLoaded.Where([](bool loaded) { return loaded; })
        .Subscribe([this, container = Engine::Ref<CBattleContainer>(&bc)](bool) {
            if (container) SpawnEnemies(*container);
        })
        .AddTo(bc.LifetimeDisposables);
}

void SBattleContainer::SpawnEnemies(CBattleContainer& bc) {
    // A spot that cannot be filled leaves the list (see the header), so the walk goes over a copy.
    const std::vector<Engine::Ref<CEnemySpot>> spots = bc.EnemySpotsList;
    for (const Engine::Ref<CEnemySpot>& spot : spots)
        if (spot) Spawn(*spot, bc);
}

// Places are erased from the spot's own list during the walk, hence the copy. Erasing goes by
// value, so the first null place removes all nulls at once. With places {A, null, B} and no stats
// row for B, the spot ends with {A} and one tank.
void SBattleContainer::Spawn(CEnemySpot& spot, CBattleContainer& bc) {
    const std::vector<Engine::Ref<CSpawnPlace>> places = spot.spawnPlaces;
    for (const Engine::Ref<CSpawnPlace>& place : places)
        if (!place || !SpawnAt(*place, spot, bc)) std::erase(spot.spawnPlaces, place);
    if (spot.spawnPlaces.empty()) {
        ReportSkipped(spot.gameObject().Name(), "no spawn place it can fill; the column passes the spot by");
        std::erase(bc.EnemySpotsList, Engine::Ref<CEnemySpot>(&spot));
        return;
    }
    // The order is settled before Spawned is raised, so its listeners find the boss at index 0. A
    // spot dropped above never raises it.
    PutBossFirst(spot);
    spot.Spawned.Execute();
}

bool SBattleContainer::SpawnAt(CSpawnPlace& place, CEnemySpot& spot, CBattleContainer& bc) {
    const CTank* prefab = GetTankPrefab(place);
    const UnitStats* stats = FindStats(place);
    // When both are missing, only the template is reported.
    if (!prefab || !stats) {
        ReportSkipped(spot.gameObject().Name() + "/" + place.gameObject().Name(),
                      prefab ? "no stats row for its enemy; the place stays empty"
                             : "no tank template for its enemy; the place stays empty");
        return false;
    }
    // Every enemy faces world -Z, however its spot or place is turned.
    const Engine::Quaternion rotation = Engine::Quaternions::Euler(0, 180, 0);
    // The tank hangs under the spot's container if one is set, otherwise under the spot itself.
    // The place only lends its position.
    Engine::Transform* under = spot.container ? spot.container.TryGet() : &spot.transform();
    CTank* tank = Engine::Instantiate(*prefab, place.transform().position(), rotation, under);
    tank->side.Value(ESide::enemy);
    // Unit type and stats must be set before SetMaterialByUnitType, which reads both back from the
    // tank.
    tank->unitType.Value(place.unitType);
    tank->stats.Value(*stats);
    SetMaterialByUnitType(*tank);
    // Neither the unit type nor the stats row is passed in, so a boss's kill money comes from the
    // same formula as a normal enemy's.
    tank->moneyForKill = static_cast<float>(economyHelper->GetMinWeaponMoney(_economy->killEnemyCoeff));
    bc.enemiesList.Add(tank);
    spot.tankList.Add(tank);
    tank->spot = &spot;
    return true;
}

void SBattleContainer::PutBossFirst(CEnemySpot& spot) {
    if (!spot.withBoss || spot.tankList.Count() <= 1) return;
    for (int i = 0; i < spot.tankList.Count(); ++i) {
        // A copy of the Ref, so it outlives RemoveAt. Only the first boss found moves, and the
        // others keep their order: [n1, n2, boss, n3] becomes [boss, n1, n2, n3]. Returning at
        // once keeps the loop from running on over the changed list.
        const Engine::Ref<CTank> tank = spot.tankList[i];
        if (!tank || !tank->IsBoss()) continue;
        spot.tankList.RemoveAt(i);
        spot.tankList.Insert(0, tank);
        return;
    }
}

CTank* SBattleContainer::GetTankPrefab(const CSpawnPlace& place) const {
    if (!_itemVisual) return nullptr;
    const auto entry = [](const std::vector<Engine::Ref<Components::CItem>>& list, int index) -> CTank* {
        if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)])
            return nullptr;
        return list[static_cast<std::size_t>(index)]->GetComponent<CTank>();
    };
    switch (place.unitType) {
    case EUnitType::Boss:
        return entry(_itemVisual->bossPrefabs, place.bossId);
    case EUnitType::Normal:
        // Levels count from 1 and the lists from 0: level 3 takes entry 2, while level 0 gives -1
        // and so null. A boss id is used as the index unchanged.
        return entry(place.typeLvl.type == ETankType::ot ? _itemVisual->otItems : _itemVisual->aoeItems,
                     place.typeLvl.lvl - 1);
    default:
        return nullptr;
    }
}

const UnitStats* SBattleContainer::FindStats(const CSpawnPlace& place) const {
    if (place.unitType == EUnitType::Boss) {
        const auto* bosses = _config ? _config->BossStatsConfig() : nullptr;
        if (!bosses) return nullptr;
        // Here the boss id is matched against the row's own field, whereas GetTankPrefab uses it
        // as a list position, so the two tables must agree on it. The first matching row wins, and
        // the returned pointer refers into the config table.
        for (const auto& row : bosses->Stats)
            if (row.bossId == place.bossId) return &row.stats;
        return nullptr;
    }
    if (place.unitType != EUnitType::Normal) return nullptr;
    const auto* enemies = _config ? _config->EnemyStats() : nullptr;
    if (!enemies) return nullptr;
    for (const UnitStats& row : enemies->Stats)
        if (row.type == place.typeLvl.type && row.lvl == place.typeLvl.lvl) return &row;
    return nullptr;
}

void SBattleContainer::SetMaterialByUnitType(CTank& tank) {
    if (!_tankMaterials) return;
    switch (tank.unitType.Value()) {
    case EUnitType::none:
        return;
    case EUnitType::Boss:
        return SetBodyMaterial(tank, _tankMaterials->bossMat.TryGet());
    case EUnitType::Normal:
        // The kind comes from the stats row, not from the spawn place. Any other kind keeps the
        // template's material.
        switch (tank.stats.Value().type) {
        case ETankType::ot:
            return SetBodyMaterial(tank, _tankMaterials->enemyOtMat.TryGet());
        case ETankType::aoe:
            return SetBodyMaterial(tank, _tankMaterials->enemyAoeMat.TryGet());
        default:
            return;
        }
    }
    // Reached only for a value outside the enum's handled cases. GetTankPrefab returns null for
    // such a type, so SpawnAt gives up before it gets here.
    throw Engine::ArgumentOutOfRangeException("[SBattleContainer] SetMaterialByUnitType: unknown unit type of " +
                                              tank.gameObject().Name());
}

void SBattleContainer::SetBodyMaterial(CTank& tank, Engine::Material* mat) {
    if (!tank.rendColor) return;
    for (const Engine::Ref<Engine::Renderer>& renderer : tank.rendColor->renderers)
        if (renderer) renderer->sharedMaterial(mat);
}

void SBattleContainer::ReportSkipped(const std::string& what, const std::string& why) const {
    const std::string level = lvl ? lvl->gameObject().Name() : "no level";
    Engine::Debug::LogError(Engine::Format("[SBattleContainer] {0}: {1}: {2}", level, what, why));
}

} // namespace Quarvin::Pavrel::Systems

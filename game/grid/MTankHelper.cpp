/*
 * Looks up a player tank's stats by kind and level and paints tanks with materials from the
 * configuration. SetMaterialByTankType goes by the stats the tank already carries, so these must
 * be set first, as SGrid::SpawnFakeTank does; it then passes the chosen material to SetMaterial.
 * The configuration parts are fetched once at initialization, and the tank list is passed on from
 * the grid helper.
 */
#include "game/grid/MTankHelper.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/render/MeshRenderer.h"
#include "framework/common/Managers.h"
#include "game/grid/CTank.h"
#include "game/grid/CTankRenderColor.h"
#include "game/grid/MGridHelper.h"
#include "game/grid/MSaveLoad.h"

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MTankHelper);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using DataContainers::ETankType;
using DataContainers::UnitStats;
using Pavrel::Components::CTank;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MTankHelper::ManagerInitialization() {
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    _mGame = co_await Managers::ResolveAsync<AppManagers::MGame>();
    _mSaveLoad = co_await Managers::ResolveAsync<AppManagers::MSaveLoad>();
    gh = co_await Managers::ResolveAsync<MGridHelper>();
    _itemVisualConfig = _config->ItemVisualConfig();
    _tankMatsCfg = _config->TankMaterialsCfg();
    // lvl stays unset until LevelLoaded first fires, and is then replaced at each firing, whatever
    // the flag says.
    _mWorld->LevelLoaded.Subscribe([this](bool) { lvl = _mWorld->CurrentLevel.Value(); })
        .AddTo(LifetimeDisposables);
}

std::optional<UnitStats> MTankHelper::FindStats(const DataContainers::TypeLvl& tl) const {
    // A plain scan that returns a copy of the row, so changing the result leaves the configuration
    // as it was.
    for (const UnitStats& row : _config->PlayerStats()->Stats)
        if (row.type == tl.type && row.lvl == tl.lvl) return row;
    return std::nullopt;
}

void MTankHelper::SetMaterialByTankType(CTank& tank) {
    const UnitStats& s = tank.stats.Value();
    const auto& list = s.type == ETankType::ot ? _tankMatsCfg->playerMatOt : _tankMatsCfg->playerMatAoe;
    // Levels count from 1 and the list from 0: with 5 materials, level 1 takes index 0 and level 5
    // index 4, while 0 and 6 throw.
    if (s.lvl < 1 || s.lvl > static_cast<int>(list.size()))
        throw Engine::ArgumentOutOfRangeException(Engine::Format(
            "No player material of level {0}: the kind has {1} (Parameter 'index')", s.lvl, list.size()));
    SetMaterial(tank, list[s.lvl - 1].Get());
}

void MTankHelper::SetMaterial(CTank& tank, Engine::Material* mat) {
    for (const Engine::Ref<Engine::Renderer>& renderer : tank.rendColor->renderers)
        renderer->sharedMaterial(mat);
}

std::vector<Engine::Ref<CTank>> MTankHelper::GetTanks() const {
    return gh->GetTanks();
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers

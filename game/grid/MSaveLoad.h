#pragma once
// The saved grid: the two price counters and the occupied cells, one compact JSON text under
// "gridData" ({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0}]}, keys in
// that order, integers only, no spaces). MData holds the live copies between a load and the saves
// that follow it.
// Loading is lenient: keys are found by name, a missing one keeps its default, others are ignored;
// an absent or empty text gives the start grid. Damaged data is refused piece by piece, one warning
// each: a text that is not a JSON object gives the start grid; a counter that is not a whole
// number of 0 or more reads 0; a cell entry that is not an object of whole numbers is dropped. What
// the entries mean for the level's grid (its cell ids, its templates) is checked when the grid
// places them.
#include "framework/common/Manager.h"
#include "game/grid/Fwd.h"
#include "game/grid/GridData.h"

namespace Quarvin::Ostrand::AppManagers {

class MConfig;
class MData;
class MRateUs;
class MWorld;

class MSaveLoad final : public Selvane::Common::ManagersCore::Manager<MSaveLoad> {
    ENGINE_TYPE(MSaveLoad, Selvane::Common::ManagersCore::Manager<MSaveLoad>)
public:
    MSaveLoad() = default;

    // Fills MData's counters and saved cells from the store; writes nothing back.
    void LoadGridData();
    // Writes MData's counters and saved cells to the store.
    void SaveGridData();
    // The grid of a first run: both counters 0 and the configured start cell alone.
    DataContainers::GridData SetStartCell();

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Ref<MWorld> _mWorld;
    Engine::Ref<MData> _data;
    Engine::Ref<MRateUs> _rateUs;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<MConfig> _config;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<EconomyConfig> _economy;
};

} // namespace Quarvin::Ostrand::AppManagers

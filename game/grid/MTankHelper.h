#pragma once
// The player's tank stats by kind and level, and the paint of a player tank by its kind and level.
#include "app/DataContainers/TypeLvl.h"
#include "app/DataContainers/UnitStats.h"
#include "engine/render/Fwd.h"
#include "framework/common/Manager.h"
#include "game/grid/Fwd.h"

#include <optional>
#include <vector>

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MTankHelper final : public Selvane::Common::ManagersCore::Manager<MTankHelper> {
    ENGINE_TYPE(MTankHelper, Selvane::Common::ManagersCore::Manager<MTankHelper>)
public:
    MTankHelper() = default;

    // The first player stats row of the kind and level, or none.
    std::optional<DataContainers::UnitStats> FindStats(const DataContainers::TypeLvl& tl) const;
    // Paints the tank with the player material of its stats' kind and level (the ot list for ot,
    // the aoe list otherwise); ArgumentOutOfRangeException for a level without a material.
    void SetMaterialByTankType(Pavrel::Components::CTank& tank);
    // The material of every body renderer of the tank, in order.
    void SetMaterial(Pavrel::Components::CTank& tank, Engine::Material* mat);
    std::vector<Engine::Ref<Pavrel::Components::CTank>> GetTanks() const;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<ItemVisualConfig> _itemVisualConfig;
    Engine::Ref<TankMaterialsConfig> _tankMatsCfg;
    Engine::Ref<MGridHelper> gh;
    Engine::Ref<DataContainers::CLevelData> lvl;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers

#pragma once
// Tank prices and purchases. A kind's price is its base plus the number of its tanks bought times
// its step (whole numbers); money is a float, compared with and reduced by the price as a float.
// The cheaper price also scales the money of a kill and of late round rewards.
#include "app/DataContainers/ETankType.h"
#include "framework/common/Manager.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MEconomyHelper final : public Selvane::Common::ManagersCore::Manager<MEconomyHelper> {
    ENGINE_TYPE(MEconomyHelper, Selvane::Common::ManagersCore::Manager<MEconomyHelper>)
public:
    MEconomyHelper() = default;

    // ---- Prices: base + bought x step.
    int GetCurOtPrice() const;
    int GetCurAoePrice() const;
    // By kind; -1 for none; ArgumentOutOfRangeException for a value outside the kinds.
    int GetCurPrice(DataContainers::ETankType type) const;

    // ---- Purchases: whether the money covers the current price, and paying it.
    bool IsEnoughForOt() const;
    bool IsEnoughForAoe() const;
    void BuyOt();
    void BuyAoe();

    // ---- Rewards
    int GetMinWeaponCost() const;
    // The cheaper price times mult, in float, rounded down.
    int GetMinWeaponMoney(float mult) const;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<EconomyConfig> _economy;
    Engine::Ref<UpgradesConfig> _upgrades;
    Engine::Ref<DataContainers::CLevelData> lvl;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers

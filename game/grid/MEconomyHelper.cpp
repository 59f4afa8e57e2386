/*
 * Computes tank prices from the configured base and step and the saved purchase counters, and
 * takes payments out of the saved money. Prices are worked out anew on each call, so a changed
 * counter shows at once. The affordability checks, the payments and the reward floor all go
 * through the same two price methods.
 */
#include "game/grid/MEconomyHelper.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/UpgradesConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/MSaveLoad.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MEconomyHelper);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using DataContainers::ETankType;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MEconomyHelper::ManagerInitialization() {
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _mSaveLoad = co_await Managers::ResolveAsync<AppManagers::MSaveLoad>();
    _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    // Both configurations come out of _config, so it has to be resolved before these lines.
    _economy = _config->Economy();
    _upgrades = _config->Upgrades();
    // The handler captures this, so the subscription is tied to the manager's lifetime and cannot
    // outlive it.
    _mWorld->LevelLoaded.Subscribe([this](bool) { lvl = _mWorld->CurrentLevel.Value(); })
        .AddTo(LifetimeDisposables);
}

int MEconomyHelper::GetCurOtPrice() const {
    // With a base of 100, a step of 25 and 3 bought, the next one costs 100 + 3 x 25 = 175.
    return _economy->otPriceBase + _data->otPriceId.Value() * _economy->otPriceDelta;
}

int MEconomyHelper::GetCurAoePrice() const {
    return _economy->aoePriceBase + _data->aoePriceId.Value() * _economy->aoePriceDelta;
}

int MEconomyHelper::GetCurPrice(ETankType type) const {
    switch (type) {
    case ETankType::ot:
        return GetCurOtPrice();
    case ETankType::aoe:
        return GetCurAoePrice();
    case ETankType::none:
        return -1;
    }
    // Reached only by a number cast to the enum that matches none of the three cases.
    throw Engine::ArgumentOutOfRangeException(Engine::Format(
        "Specified argument was out of the range of valid values. (Parameter 'type')\nActual value was {0}.",
        static_cast<int>(type)));
}

bool MEconomyHelper::IsEnoughForOt() const {
    return _data->Money.Value() >= static_cast<float>(GetCurOtPrice());
}

bool MEconomyHelper::IsEnoughForAoe() const {
    return _data->Money.Value() >= static_cast<float>(GetCurAoePrice());
}

void MEconomyHelper::BuyOt() {
    // Neither checks the balance nor raises otPriceId. Call IsEnoughForOt first, and raise the
    // counter after paying, or the buyer is charged the next, changed price.
    _data->Money.Value(_data->Money.Value() - static_cast<float>(GetCurOtPrice()));
}

void MEconomyHelper::BuyAoe() {
    _data->Money.Value(_data->Money.Value() - static_cast<float>(GetCurAoePrice()));
}

int MEconomyHelper::GetMinWeaponCost() const {
    return std::min(GetCurOtPrice(), GetCurAoePrice());
}

int MEconomyHelper::GetMinWeaponMoney(float mult) const {
    const int minCost = GetMinWeaponCost();
    // In float, as the money is: 10 x 2.3f is 23 there, but 22.99999... in double.
    const float product = static_cast<float>(minCost) * mult;
    // A cheaper price of 15 with mult 1.5 gives 22.5, which becomes 22.
    const int result = static_cast<int>(std::floor(product));
    Engine::Debug::Log(
        "<color=#" + U::C::blue + "> [GetMinWeaponMoney]" +
        Engine::Format(" minCost: {0}, mult: {1}, final: {2} </color>", minCost, mult, result));
    return result;
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers

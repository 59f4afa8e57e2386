/*
 * Keeps each buy button in line with what the player can afford. Changes of money, free cells or
 * price counters lead to UpgradeData, which picks a state; SetParams writes that state to the
 * button, and the button's own state subscription calls ChangeStateUpdate to swap the look. Clicks
 * go the other way, as commands on the game manager. The level is one field shared by all buttons
 * and taken again at each registration.
 */
#include "game/grid/SUiBuyBtn.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "framework/common/Managers.h"
#include "game/grid/MEconomyHelper.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SUiBuyBtn);

namespace Quarvin::Ostrand::Systems {

using namespace AppManagers;
using DataContainers::ETankType;
using DataContainers::EUpgradeBtnState;
using Selvane::Common::ManagersCore::Managers;

namespace {
Engine::ArgumentOutOfRangeException OutOfRange(const char* parameter, int value) {
    return Engine::ArgumentOutOfRangeException(Engine::Format(
        "Specified argument was out of the range of valid values. (Parameter '{0}')\nActual value was {1}.",
        parameter, value));
}
} // namespace

Engine::Task<> SUiBuyBtn::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<MData>();
    _mConfig = co_await Managers::ResolveAsync<MConfig>();
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    buyBtnConfig = _config->UiBuyBtnConfig();
    economyHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
    _itemVisualConfig = (co_await Managers::ResolveAsync<MConfig>())->ItemVisualConfig();
}

// Needs a current level, because lvl is dereferenced here and in UpgradeData without a test. The
// state subscription is made first, so the look already follows the state when the other sources
// begin to write it.
void SUiBuyBtn::OnComponentRegistered(CUiBuyBtn& u) {
    lvl = _mWorld->CurrentLevel.Value();
    const Engine::Ref<CUiBuyBtn> button(&u);
    u.state.Subscribe([this, button](EUpgradeBtnState state) { ChangeStateUpdate(*button, state); })
        .AddTo(u.LifetimeDisposables);
    _data->Money.Subscribe([this, button](float money) { UpgradeData(*button, money); })
        .AddTo(u.LifetimeDisposables);
    // Ignores the value it is given and rereads the money, which lets one generic handler serve
    // sources of different types.
    const auto refresh = [this, button](const auto&) { UpgradeData(*button, _data->Money.Value()); };
    lvl->HasFreeCells.Subscribe(refresh).AddTo(u.LifetimeDisposables);
    _data->otPriceId.Subscribe(refresh).AddTo(u.LifetimeDisposables);
    _data->aoePriceId.Subscribe(refresh).AddTo(u.LifetimeDisposables);
    switch (u.type) {
    case ETankType::ot:
        u.btn->onClick.Subscribe([this] { OtButtonClickedHandler(); }).AddTo(u.LifetimeDisposables);
        return;
    case ETankType::aoe:
        u.btn->onClick.Subscribe([this] { AoeButtonClickedHandler(); }).AddTo(u.LifetimeDisposables);
        return;
    // A button of this kind gets no click handler but still follows money and prices.
    case ETankType::none:
        return;
    }
    throw OutOfRange("type", static_cast<int>(u.type));
}

void SUiBuyBtn::UpgradeData(CUiBuyBtn& u, float money) {
    const float price = static_cast<float>(economyHelper->GetCurPrice(u.type));
    EUpgradeBtnState state = EUpgradeBtnState::grayscale;
    // Both conditions are needed, and an exact match is enough: at a price of 100 with a free
    // cell, money of 100 gives colored and 99 gives grayscale. Without a free cell no amount of
    // money colors the button. The max state is never chosen here.
    if (price <= money && lvl->HasFreeCells.Value()) state = EUpgradeBtnState::colored;
    SetParams(u, state, price);
}

void SUiBuyBtn::SetParams(CUiBuyBtn& u, EUpgradeBtnState state, float price) {
    // Writing the state is what triggers the change of look, so ChangeStateUpdate needs no direct
    // call.
    u.state.Value(state);
    u.btn->interactable(state == EUpgradeBtnState::colored);
    u.price->text(Engine::Format("{0}", price));
}

void SUiBuyBtn::ChangeStateUpdate(CUiBuyBtn& u, EUpgradeBtnState state) {
    // Stays null for the none kind, which skips the choice by state and leaves look null as well.
    const UiBuyBtnSettings* settings = nullptr;
    switch (u.type) {
    case ETankType::ot:
        settings = &buyBtnConfig->ot;
        break;
    case ETankType::aoe:
        settings = &buyBtnConfig->aoe;
        break;
    case ETankType::none:
        break;
    default:
        throw OutOfRange("type", static_cast<int>(u.type));
    }
    const UiBuyBtnData* look = nullptr;
    if (settings) switch (state) {
        case EUpgradeBtnState::colored:
            look = &settings->colored;
            break;
        case EUpgradeBtnState::grayscale:
            look = &settings->grayscale;
            break;
        case EUpgradeBtnState::max:
            look = &settings->maxLevel;
            break;
        default:
            throw OutOfRange("state", static_cast<int>(state));
        }
    // A null look clears the sprites and the price material instead of keeping those of an earlier
    // state.
    u.bgImage->sprite(look ? look->btn : nullptr);
    u.iconImage->sprite(look ? look->icon : nullptr);
    u.coinImage->sprite(look ? look->coin : nullptr);
    u.price->material(look ? look->price.TryGet() : nullptr);
}

void SUiBuyBtn::OtButtonClickedHandler() {
    _mGame->BuyOtClicked.Execute();
}

void SUiBuyBtn::AoeButtonClickedHandler() {
    _mGame->BuyAoeClicked.Execute();
}

void SUiBuyBtn::Init(CUiBuyBtn&) {}

} // namespace Quarvin::Ostrand::Systems

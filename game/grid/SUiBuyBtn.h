#pragma once
// The two buy buttons of the game screen. A button is colored, pressable and priced while the
// money covers its kind's price and the grid has an empty, unreserved cell; otherwise it is
// grayscale and cannot be pressed. It follows every change of the money, of the free-cell flag and
// of either price counter; a press asks for a tank of the button's kind.
#include "app/DataContainers/EUpgradeBtnState.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CUiBuyBtn.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Ostrand::Systems {

class SUiBuyBtn final : public Tarnix::Core::OnComponentSystem<CUiBuyBtn> {
    ENGINE_TYPE(SUiBuyBtn, Tarnix::Core::OnComponentSystem<CUiBuyBtn>)
public:
    SUiBuyBtn() = default;

    // The button's state and price for this money.
    void UpgradeData(CUiBuyBtn& u, float money);
    // The state, the pressable flag (colored only) and the price text ("{0}" of the price).
    void SetParams(CUiBuyBtn& u, DataContainers::EUpgradeBtnState state, float price);
    // The look of the state: background, icon and coin sprites and the price's font material.
    void ChangeStateUpdate(CUiBuyBtn& u, DataContainers::EUpgradeBtnState state);
    void OtButtonClickedHandler();
    void AoeButtonClickedHandler();
    // Nothing calls it.
    void Init(CUiBuyBtn& u);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CUiBuyBtn& u) override;

private:
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MConfig> _mConfig;
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<UiBuyBtnConfig> buyBtnConfig;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<ItemVisualConfig> _itemVisualConfig;
};

} // namespace Quarvin::Ostrand::Systems

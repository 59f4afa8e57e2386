#pragma once
// The three-step tutorial over the game screen's tutorial record. The saved step (MData::Titorial,
// 3 = finished) and its flag (IsConditionCompleted: Fight was pressed in this step) pick what each
// showing of the game screen offers: step 0 only Fight, step 1 the aoe button and then Fight,
// step 2 the ot button, a merge shown by a gliding finger, then Fight; a step whose Fight was
// pressed shows only Fight. A finger pulses beside the offered button. A round end advances step 0
// on its first loss, step 1 on the first win and step 2 on the second win in a row; advancing
// clears the flag, every Fight sets it.
#include "app/DataContainers/EBtnType.h"
#include "engine/core/Math.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CTutorial.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Pavrel::Systems {

class STutorial final : public Tarnix::Core::OnComponentSystem<Components::CTutorial> {
    ENGINE_TYPE(STutorial, Tarnix::Core::OnComponentSystem<Components::CTutorial>)
public:
    STutorial() = default;

    using CTutorial = Components::CTutorial;
    using EBtnType = Ostrand::DataContainers::EBtnType;

    void StateConditionCompleted(CTutorial& t);
    void State1Condition(CTutorial& t);
    void State2Condition(CTutorial& t);
    void State3Condition(CTutorial& t);
    void ActivateBuyFinger(CTutorial& t, EBtnType type);
    // Places the button finger 40 units right of the button and pulses it.
    void SetBuyFinger(CTutorial& t, EBtnType type);
    void ResetBuyFinger(CTutorial& t);
    void ResetMergeFinger(CTutorial& t);
    // Glides the merge finger, over and over, from the cell to the highest-level other ot cell.
    void MergeFingerAdjustPosition(Components::CCell& lastCellTr, CTutorial& t);
    // The world position of the open game screen's button; zero for `all` and any other value.
    Engine::Vector3 GetBtnPos(EBtnType type) const;
    Engine::Vector3 GetWorldPoint(const Engine::Vector3& screenPos) const;
    void TutorialStateInc();
    void StateConditionComplete(bool state);
    Engine::Vector3 GetRangeBtnPos() const;
    bool IsLvlEquals(int val) const;
    void PauseMergeFingerPosition(CTutorial& t);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CTutorial& t) override;
    void OnComponentUnregistered(CTutorial& t) override;

private:
    void SetUpStep(CTutorial& t);
    void RoundEnd(CTutorial& t);

    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Quarvin::Gui::MGui> _mGui;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
    Engine::Ref<Components::CBattleGrid> grid;
    Engine::Ref<Ostrand::EconomyConfig> _nEconomy;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
};

} // namespace Quarvin::Pavrel::Systems

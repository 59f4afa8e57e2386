#pragma once
// Keeps every tank's level badge equal to the level of the tank's current stats, from the badge's
// registration to its end. A tank with no stats row yet (level 0: rows start at 1) leaves the
// badge's text as it stands. Whether the badge shows is the tank system's affair.
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/Fwd.h"
#include "ui/CTankLevelView.h"

namespace Quarvin::Ostrand::Systems {

class STankLevelView final : public Tarnix::Core::OnComponentSystem<Pavrel::Components::CTankLevelView> {
    ENGINE_TYPE(STankLevelView, Tarnix::Core::OnComponentSystem<Pavrel::Components::CTankLevelView>)
public:
    STankLevelView() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Pavrel::Components::CTankLevelView& lv) override;

private:
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<Pavrel::Components::CPlayer> player;
    Engine::Ref<Pavrel::Components::CBattleContainer> battleContainer;
};

} // namespace Quarvin::Ostrand::Systems

#pragma once
// Each enemy spot measures its distance from the column when it starts (the column visits live
// spots in that order), is marked dead when its last enemy leaves its list, and then, while the
// column lives, rolls its chest reward: with a chest (and a free cell) the chest comes up at the
// spot, the column waits longer before it moves on, and after the spot's delay the chest's tank
// starts for the grid and the chest shrinks away; without one the column moves on at once.
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CPlayer.h"

namespace Quarvin::Ostrand {
namespace AppManagers {
class MConfig;
class MWorld;
} // namespace AppManagers
namespace DataContainers {
class CLevelData;
}
} // namespace Quarvin::Ostrand

namespace Quarvin::Pavrel::Systems {

class SEnemySpots final : public Tarnix::Core::OnComponentSystem<Components::CEnemySpot> {
    ENGINE_TYPE(SEnemySpots, Tarnix::Core::OnComponentSystem<Components::CEnemySpot>)
public:
    SEnemySpots() = default;

    // The spot's chest under the level root; it grows three frames later.
    void SpawnChest(Components::CEnemySpot& spot);
    void KillTweens(Components::CEnemySpot& spot);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CEnemySpot& spot) override;

private:
    void Clear(Components::CEnemySpot& spot);

    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
    Engine::Ref<Components::CBattleContainer> bc;
};

} // namespace Quarvin::Pavrel::Systems

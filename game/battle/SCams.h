#pragma once
// Switches the level's four battle cameras: the start camera from the level's start, the player
// camera following and aiming at the column from Fight (and again when the column dies), the end
// camera once the column reaches the end of its path. Exactly one of them is active after the
// first switch, and the camera brain blends the main camera to it.
#include "app/DataContainers/ECam.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CCams.h"
#include "game/battle/CPlayer.h"

namespace Quarvin::Ostrand {
namespace AppManagers {
class MGame;
class MWorld;
} // namespace AppManagers
namespace DataContainers {
class CLevelData;
}
} // namespace Quarvin::Ostrand

namespace Quarvin::Pavrel::Systems {

class SCams final : public Tarnix::Core::OnComponentSystem<Components::CCams> {
    ENGINE_TYPE(SCams, Tarnix::Core::OnComponentSystem<Components::CCams>)
public:
    SCams() = default;

    // Nothing for the current kind; else every camera off, then the kind's on. A kind without a
    // camera throws out of range.
    void ChangeCamTo(Ostrand::DataContainers::ECam type, Components::CCams& c);
    void ChangeLookAt(Ostrand::DataContainers::ECam type, Engine::Transform* target, Components::CCams& c);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CCams& c) override;

private:
    void ToPlayer(Components::CCams& c);

    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
};

} // namespace Quarvin::Pavrel::Systems

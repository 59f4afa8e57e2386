#pragma once
// Drives the column along the level's path with its spline follower: still until Fight, then on
// to the nearest live spot (by the straight-line distance each spot measured at its start),
// braking there and telling the battle it has arrived, on again once the spot is cleared, and the
// round won one second (real time) after the column passes 95 % of the path. The round's end, the
// column's death and a new current level stop it.
//
// The speed tweens use the tween library's defaults (game time, its default ease); the delays are
// real-time delayed calls. An arrival cancels an acceleration still pending, so a spot already
// within reach when the column sets off is not driven past.
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CPlayer.h"

#include <functional>

namespace Quarvin::Ostrand {
namespace AppManagers {
class MGame;
class MWorld;
} // namespace AppManagers
namespace Configs {
class CoreConfig;
}
namespace DataContainers {
class CLevelData;
}
} // namespace Quarvin::Ostrand

namespace Quarvin::Pavrel::Systems {

class SPlayerMovement final : public Tarnix::Core::OnComponentSystem<Components::CPlayer> {
    ENGINE_TYPE(SPlayerMovement, Tarnix::Core::OnComponentSystem<Components::CPlayer>)
public:
    SPlayerMovement() = default;

    void CanMove(bool state, Components::CPlayer& p);
    void SetSpeed(Components::CPlayer& p, float speed);
    void SetFollowState(Components::CPlayer& p, bool state);
    void SetSmoothSpeed(Components::CPlayer& p, float speed, float time,
                        std::function<void()> onComplete = {});
    // Brakes to 0 (stop) or, after `delay` seconds of real time, accelerates to the cruising speed.
    void StopOnSpot(Components::CPlayer& p, bool stop, float delay);
    // The first live spot by measured distance (ties in list order) into nearestSpot.
    bool GetNearestSpot(Components::CPlayer& p);
    bool IsOnSpot(const Components::CPlayer& p) const;
    // Starts the per-frame arrival check for the nearest spot (one at a time).
    void CalcDistToNearestSpot(Components::CPlayer& p);
    void KillAllTweens(Components::CPlayer& p);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CPlayer& p) override;
    void OnComponentUnregistered(Components::CPlayer& p) override;

private:
    void OnFight(Components::CPlayer& p);
    void OnLeaveSpot(Components::CPlayer& p, float delay);
    void Stop(Components::CPlayer& p);
    // The progress check of one frame; false once the end is reached.
    void CheckProgress(Components::CPlayer& p);

    Engine::Ref<Ostrand::AppManagers::MGame> _game;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::AppManagers::MWorld> _world;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CBattleContainer> bc;
};

} // namespace Quarvin::Pavrel::Systems

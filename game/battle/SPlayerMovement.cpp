/*
 * Translates battle signals into two settings of the column's spline follower: whether it runs,
 * through canMove, and how fast it goes. Registration subscribes the handlers; Fight and LeaveSpot
 * pick a spot, queue an acceleration and start a per-frame distance check, which on arrival raises
 * OnSpot and brakes. A second per-frame check publishes the path percentage and, near the end,
 * raises ReachedSplineEnd and then GameplayEnded. Tween and subscription handles live on the
 * column, while the managers, the level and its container are fields of the system. OnSystemEnable
 * has to finish before a column registers, because registration reads _world and _game directly.
 */
#include "game/battle/SPlayerMovement.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/DebugLine.h"

#include <algorithm>
#include <vector>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SPlayerMovement);

namespace Quarvin::Pavrel::Systems {

using Components::CEnemySpot;
using Components::CPlayer;
using Selvane::Common::ManagersCore::Managers;
using ColumnRef = Engine::Ref<CPlayer>;

Engine::Task<> SPlayerMovement::OnSystemEnable() {
    _game = co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    _core = (co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>())->Core();
    _world = co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
}

// Each callback holds a Ref to the column and tests it first, so a signal that comes after the
// column is gone does nothing.
void SPlayerMovement::OnComponentRegistered(CPlayer& p) {
    lvl = _world->CurrentLevel.Value();
    // With no level the container is null as well; GetNearestSpot then reports no spot.
    bc = lvl ? lvl->battleContainer : nullptr;
    const ColumnRef self(&p);
    p.canMove
        .Subscribe([this, self](bool state) {
            if (self) SetFollowState(*self, state);
        })
        .AddTo(p.LifetimeDisposables);
    _game->FightClicked
        .Subscribe([this, self] {
            if (self) OnFight(*self);
        })
        .AddTo(p.LifetimeDisposables);
    p.LeaveSpot
        .Subscribe([this, self](float delay) {
            if (self) OnLeaveSpot(*self, delay);
        })
        .AddTo(p.LifetimeDisposables);
    p.followSpeed
        .Subscribe([this, self](float speed) {
            if (self) SetSpeed(*self, speed);
        })
        .AddTo(p.LifetimeDisposables);
    // A new level sets the follower back to cruising speed, whatever an earlier braking left, and
    // holds the column still until the next Fight.
    _world->CurrentLevel
        .Subscribe([this, self](const auto&) {
            if (!self) return;
            SetSpeed(*self, self->followSpeed.Value());
            CanMove(false, *self);
        })
        .AddTo(p.LifetimeDisposables);
    _game->OnRoundFinished
        .Subscribe([this, self](bool) {
            if (self) Stop(*self);
        })
        .AddTo(p.LifetimeDisposables);
    p.Die
        .Subscribe([this, self] {
            if (self) Stop(*self);
        })
        .AddTo(p.LifetimeDisposables);
    // The handle is also kept on the column so that CheckProgress can end its own subscription.
    // The check runs from registration on, not from Fight, and once killed it starts again only
    // with another registration.
    p.splinePercentDisp = Engine::Observable<>::EveryUpdate()
                              .Subscribe([this, self] {
                                  if (self) CheckProgress(*self);
                              })
                              .AddTo(p.LifetimeDisposables);
}

void SPlayerMovement::OnComponentUnregistered(CPlayer& p) {
    KillAllTweens(p);
}

// Halts at once, without braking: canMove switches the follower off and its followSpeed stays as
// it was.
void SPlayerMovement::Stop(CPlayer& p) {
    CanMove(false, p);
    KillAllTweens(p);
}

void SPlayerMovement::CanMove(bool state, CPlayer& p) {
    p.canMove.Value(state);
}

// Changes the follower alone; p.followSpeed keeps the cruising speed that StopOnSpot later
// accelerates back to.
void SPlayerMovement::SetSpeed(CPlayer& p, float speed) {
    if (p.splineFollower) p.splineFollower->followSpeed = speed;
}

void SPlayerMovement::SetFollowState(CPlayer& p, bool state) {
    DebugLine::Write("<color=#{0}> SetFollowState {1}</color>", U::C::yellow, state);
    if (!p.splineFollower) return;
    p.splineFollower->enabled(state);
    p.splineFollower->follow = state;
}

// The running speed tween is killed first, so that two tweens never write the same speed. The
// getter supplies the present speed as the start: a braking cut at 2 on its way to 0 speeds up
// from 2, without a jump.
void SPlayerMovement::SetSmoothSpeed(CPlayer& p, float speed, float time, std::function<void()> onComplete) {
    U::Tweens::KillAll({p.smoothSpeedTween});
    if (!p.splineFollower) return;
    Engine::Ref<Engine::SplineFollower> follower(p.splineFollower);
    p.smoothSpeedTween = Engine::Tweens::To([follower] { return follower ? follower->followSpeed : 0.0f; },
                                            [follower](float v) {
                                                if (follower) follower->followSpeed = v;
                                            },
                                            speed, time);
    if (onComplete) p.smoothSpeedTween.OnComplete(std::move(onComplete));
}

void SPlayerMovement::StopOnSpot(CPlayer& p, bool stop, float delay) {
    const ColumnRef self(&p);
    if (stop) {
        // The pending acceleration is cancelled at once, not only once the braking is over: else
        // a zero-delay start still queued would undo the braking and drive past the spot.
        U::Tweens::KillAll({p.delayFollowSpeedAfterKillTween});
        SetSmoothSpeed(p, 0, p.stopFollowSpeedTime, [self] {
            if (self) U::Tweens::KillAll({self->delayFollowSpeedAfterKillTween});
        });
        return;
    }
    // followSpeed is read when the delay is over, so a cruising speed changed during the wait
    // still counts. Speeding up takes the same stopFollowSpeedTime as braking.
    p.delayFollowSpeedAfterKillTween = Engine::Tweens::DelayedCall(
        delay,
        [this, self] {
            if (self) SetSmoothSpeed(*self, self->followSpeed.Value(), self->stopFollowSpeedTime);
        },
        Engine::TimeBase::Real);
}

// nearestSpot is cleared first, so a failed search leaves null, which IsOnSpot takes as not
// arrived.
bool SPlayerMovement::GetNearestSpot(CPlayer& p) {
    p.nearestSpot = nullptr;
    if (!bc) return false;
    std::vector<Engine::Ref<CEnemySpot>> spots;
    for (const auto& spot : bc->EnemySpotsList)
        if (spot) spots.push_back(spot);
    // Sorts a copy, leaving the container's order alone; null entries were dropped above because
    // the comparison dereferences both sides. With distances 30, 10 (dead) and 20, the order
    // becomes 10, 20, 30 and the spot at 20 is chosen.
    std::stable_sort(spots.begin(), spots.end(),
                     [](const auto& a, const auto& b) { return a->distanceToPlayer < b->distanceToPlayer; });
    for (const auto& spot : spots)
        if (!spot->Dead.Value()) {
            p.nearestSpot = spot;
            return true;
        }
    return false;
}

// A distance of exactly stopDistance counts as arrived. STank::IsOnSpot makes the same test, so a
// change of the rule belongs in both.
bool SPlayerMovement::IsOnSpot(const CPlayer& p) const {
    return p.nearestSpot && p.tr && p.nearestSpot->tr &&
           Engine::Vectors::Distance(p.tr->position(), p.nearestSpot->tr->position()) <= _core->stopDistance;
}

void SPlayerMovement::CalcDistToNearestSpot(CPlayer& p) {
    U::Disp::KillAll({p.stopNearSpotDisp});
    const ColumnRef self(&p);
    p.stopNearSpotDisp = Engine::Observable<>::EveryUpdate()
                             .Subscribe([this, self] {
                                 if (!self || !IsOnSpot(*self)) return;
                                 // The check ends before OnSpot is raised, so one arrival is
                                 // announced once, and a new check started by a listener is not
                                 // the one killed here.
                                 U::Disp::KillAll({self->stopNearSpotDisp});
                                 self->OnSpot.Execute(self->nearestSpot);
                                 StopOnSpot(*self, true, 0);
                             })
                             .AddTo(p.LifetimeDisposables);
}

// Movement is switched on even when no live spot is left; the column then runs at the speed the
// follower already has.
void SPlayerMovement::OnFight(CPlayer& p) {
    CanMove(true, p);
    if (!GetNearestSpot(p)) return;
    StopOnSpot(p, false, 0);
    CalcDistToNearestSpot(p);
}

// Unlike in OnFight, the acceleration is queued before the search, so the column also sets off
// after its last spot and drives on towards the end of the path.
void SPlayerMovement::OnLeaveSpot(CPlayer& p, float delay) {
    StopOnSpot(p, false, delay);
    if (GetNearestSpot(p)) CalcDistToNearestSpot(p);
}

void SPlayerMovement::CheckProgress(CPlayer& p) {
    if (!p.splineFollower) return;
    p.splinePercent.Value(U::RoundTo2(p.splineFollower->UnclippedPercent()));
    // The test uses the rounded value just published. 0.95f widened to double is about 0.94999999,
    // so a percentage of 0.95 passes. Written as a negated >=, it also returns on NaN.
    if (!(p.splinePercent.Value() >= static_cast<double>(0.95f))) return;
    DebugLine::Write("<color=#{0}> ------------- p.splinePercent {1}</color>", U::C::blue,
                     p.splinePercent.Value());
    // Ending the check here makes the end signal and the delayed call below happen once, though
    // the percentage stays above the limit.
    U::Disp::KillAll({p.splinePercentDisp});
    p.ReachedSplineEnd.Execute();
    p.finishGameplayEndedTween = Engine::Tweens::DelayedCall(
        1,
        [this] {
            if (_game) _game->GameplayEnded.Execute(true);
        },
        Engine::TimeBase::Real);
}

// Killing finishGameplayEndedTween matters when the column dies or the round finishes within the
// second after the path's end: that call does not depend on the column and would still report a
// win.
void SPlayerMovement::KillAllTweens(CPlayer& p) {
    U::Disp::KillAll({p.splinePercentDisp, p.stopNearSpotDisp});
    U::Tweens::KillAll({p.finishGameplayEndedTween});
}

} // namespace Quarvin::Pavrel::Systems

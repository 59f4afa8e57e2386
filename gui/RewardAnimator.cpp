/*
 * Plays a burst of reward sprites that pop up around a point, float upwards and then fly to a
 * target while fading out. Both SpawnReward overloads describe their start, rise and destination
 * as functions and hand them to Spawn, which chains the tweens so that each stage starts when the
 * one before completes. Sprites are kept in a pool and marked by isActive from their spawn until
 * they land. Two timers, independent of the tweens, announce the start of the movement and the end
 * of the burst.
 */
#include "gui/RewardAnimator.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

ENGINE_REGISTER(Selvane::Common::UI::RewardAnimator);

namespace Selvane::Common::UI {

void RewardAnimator::Describe(Engine::TypeBuilder<RewardAnimator>& type) {
    using R = RewardAnimator;
    type.Field("ignoreTimeScale", &R::ignoreTimeScale)
        .Field("rewardNumber", &R::rewardNumber)
        .Field("rewardPrefab", &R::rewardPrefab)
        .Field("rewardParent", &R::rewardParent)
        .Field("target", &R::target)
        .Field("spawnRadius", &R::spawnRadius)
        .Field("spawnTime", &R::spawnTime)
        .Field("startScale", &R::startScale)
        .Field("scaleStep", &R::scaleStep)
        .Field("scaleTime", &R::scaleTime)
        .Field("floatDistance", &R::floatDistance)
        .Field("floatTime", &R::floatTime)
        .Field("moveToTargetTime", &R::moveToTargetTime)
        .Field("fadeOutTime", &R::fadeOutTime)
        .Field("finalScale", &R::finalScale)
        .Field("targetOffset", &R::targetOffset)
        .Field("scaleEasing", &R::scaleEasing);
}

// The time base is chosen once here, so changing ignoreTimeScale later does not affect the tweens
// or timers.
void RewardAnimator::Awake() {
    pool.clear();
    scheduler = ignoreTimeScale ? Engine::TimeBase::Real : Engine::TimeBase::Game;
}

// Drops the pending timers, so a burst under way raises neither of its two timed events after the
// component is disabled.
void RewardAnimator::OnDisable() {
    _lifetimeDisposables.Clear();
}

// Puts a tween on the same clock as the timers; on different clocks, the events would drift from
// the sprites whenever game time is scaled or paused.
Engine::Tween RewardAnimator::Timed(Engine::Tween tween) const {
    tween.SetTimeBase(scheduler);
    return tween;
}

void RewardAnimator::SpawnReward(std::optional<int> count, std::optional<Engine::Vector2> originOffset) {
    if (!target) {
        Engine::Debug::LogError("RewardAnimator: a reward needs its target");
        return;
    }
    const Engine::Vector2 origin = originOffset.value_or(Engine::Vector2(0));
    Spawn(
        count.value_or(rewardNumber),
        [this, origin](RewardFX& fx, Engine::Vector2 r) {
            // The random point lies within the unit circle, so spawnRadius is the greatest
            // distance from the origin: a radius of 50 and a point of (0.5, 0) place the sprite 25
            // to the right.
            fx.rectTransform->anchoredPosition(origin + r * spawnRadius);
        },
        [this](Engine::Transform& t) {
            // The rise is measured in world units here, but in the parent's local units in the
            // other overload.
            return Engine::Tweens::MoveY(t, t.position().y + floatDistance, floatTime);
        },
        [this]() -> std::optional<Engine::Vector3> {
            if (!target) return std::nullopt;
            // Read when the sprite has finished floating, so a target that moves meanwhile is met
            // where it stands at that moment.
            return InParent(target->position());
        });
}

void RewardAnimator::SpawnReward(int count, Engine::Vector3 spawnPosition, Engine::Transform& destination) {
    // The functions below outlive this call, so the destination is held by a reference that can be
    // tested in case it is destroyed before the flight.
    const Engine::Ref<Engine::Transform> to(&destination);
    Spawn(
        count,
        [this, spawnPosition](RewardFX& fx, Engine::Vector2 r) {
            fx.transform().position(spawnPosition + Engine::Vector3(r, 0) * spawnRadius);
        },
        [this](Engine::Transform& t) {
            return Engine::Tweens::LocalMoveY(t, t.localPosition().y + floatDistance, floatTime);
        },
        [this, to]() -> std::optional<Engine::Vector3> {
            if (!to) return std::nullopt;
            // The offset is added after the conversion and so counts in the parent's local units.
            return InParent(to->position()) + targetOffset;
        });
}

// A count of zero or less spawns no sprites, yet the timers still run and raise their events.
void RewardAnimator::Spawn(int count, const Place& place, const Float& rise, const Destination& destination) {
    if (!rewardPrefab || !rewardParent) {
        Engine::Debug::LogError("RewardAnimator: a reward needs its sprite template and parent");
        return;
    }
    StartTimers();
    const std::vector<RewardFX*> sprites = FreeSprites(count);
    const Engine::Ref<RewardAnimator> self(this);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        RewardFX& fx = *sprites[i];
        // A long row of sprites ends at nothing rather than turning inside out.
        const float s = std::max(0.0f, startScale - static_cast<float>(i) * scaleStep);
        fx.isActive = true;
        // Scale zero hides the sprite during its delay, and alpha returns to 1 because
        // DeactivateFX left a reused sprite at 0.
        fx.transform().localScale(Engine::Vector3(0));
        fx.canvasGroup->alpha(1);
        place(fx, Engine::Random::insideUnitCircle());
        const Engine::Ref<RewardFX> sprite(&fx);
        // Starts are spread evenly over spawnTime: with 1 second and 4 sprites the delays are 0,
        // 0.25, 0.5 and 0.75. The rise and destination are captured by copy because they are
        // called long after Spawn has returned.
        Timed(Engine::Tweens::Scale(fx.transform(), Engine::Vector3(s, s, 0), scaleTime))
            .SetEase(Engine::Ease::Linear)
            .SetDelay(spawnTime * static_cast<float>(i) / static_cast<float>(sprites.size()))
            .OnComplete([self, sprite, rise, destination] {
                if (!self || !sprite) return;
                self->Timed(rise(sprite->transform())).OnComplete([self, sprite, destination] {
                    const std::optional<Engine::Vector3> to = self && sprite ? destination() : std::nullopt;
                    if (to) self->MoveRewardToTarget(*sprite, *to);
                });
            });
    }
}

// Each burst adds its own pair of timers. With spawnTime 0.5, scaleTime 0.3, floatTime 0.4 and
// moveToTargetTime 0.8, the movement is announced at 0.8 seconds, when the last sprite is due to
// have grown, and the end at 2.0.
void RewardAnimator::StartTimers() {
    const Engine::Ref<RewardAnimator> self(this);
    const double total = spawnTime + scaleTime + floatTime + moveToTargetTime;
    _lifetimeDisposables.Add(Engine::Observable<>::Timer(total, scheduler).Subscribe([self](Engine::Unit) {
        if (self) self->OnComplete.Execute();
    }));
    _lifetimeDisposables.Add(
        Engine::Observable<>::Timer(spawnTime + scaleTime, scheduler).Subscribe([self](Engine::Unit) {
            if (self) self->OnMoveAnimationStarted.Execute();
        }));
}

// Destroyed sprites are removed first, as the loop below dereferences every entry. Idle ones are
// reused before new ones are made: a count of 5 with 3 idle sprites adds 2 to the pool.
std::vector<RewardFX*> RewardAnimator::FreeSprites(int count) {
    std::erase_if(pool, [](const Engine::Ref<RewardFX>& fx) { return !fx; });
    std::vector<RewardFX*> free;
    for (const Engine::Ref<RewardFX>& fx : pool)
        if (!fx->isActive && static_cast<int>(free.size()) < count) free.push_back(fx.TryGet());
    while (static_cast<int>(free.size()) < count) {
        Engine::GameObject* copy = Engine::Instantiate(rewardPrefab->gameObject(), rewardParent.TryGet());
        copy->transform().localPosition(Engine::Vector3(0));
        copy->transform().localRotation(Engine::Quaternions::Identity());
        copy->SetActive(true);
        auto* fx = copy->AddComponent<RewardFX>();
        fx->Init();
        pool.emplace_back(fx);
        free.push_back(fx);
    }
    return free;
}

// Expects the target in the parent's local space, as InParent gives it. The fade is delayed to end
// with the flight: 0.8 seconds of flight and 0.3 of fading start it at 0.5. Only the move's
// completion retires the sprite.
void RewardAnimator::MoveRewardToTarget(RewardFX& rewardFX, Engine::Vector3 targetPosition) {
    const Engine::Ref<RewardAnimator> self(this);
    const Engine::Ref<RewardFX> sprite(&rewardFX);
    Timed(Engine::Tweens::Scale(rewardFX.transform(), Engine::Vector3(finalScale), moveToTargetTime))
        .SetEase(scaleEasing);
    Timed(Engine::Tweens::Fade(*rewardFX.canvasGroup, 0, fadeOutTime))
        .SetEase(Engine::Ease::InSine)
        .SetDelay(moveToTargetTime - fadeOutTime);
    Timed(Engine::Tweens::LocalMove(rewardFX.transform(), targetPosition, moveToTargetTime))
        .SetEase(Engine::Ease::InCubic)
        .OnComplete([self, sprite] {
            if (self && sprite) self->DeactivateFX(*sprite);
        });
}

// The hit is raised while the sprite still counts as active. Were it freed first, a handler that
// spawns a new burst could be given this sprite, and the kills below would then stop its new
// tweens.
void RewardAnimator::DeactivateFX(RewardFX& rewardFX) {
    _onTargetHit.Raise();
    Engine::Tweens::Kill(rewardFX.transform());
    if (Engine::CanvasGroup* group = rewardFX.canvasGroup.TryGet()) {
        Engine::Tweens::Kill(*group);
        group->alpha(0);
    }
    rewardFX.isActive = false;
}

// The world position is returned unchanged if the parent has been destroyed since the spawn.
Engine::Vector3 RewardAnimator::InParent(Engine::Vector3 world) const {
    return rewardParent ? rewardParent->InverseTransformPoint(world) : world;
}

} // namespace Selvane::Common::UI

#pragma once
// A reward effect: n sprites pop in around a point one after another (their scale-ins start spread
// over `spawnTime`, each a `scaleStep` smaller than the one before, never below nothing), float
// up a little, then fly to the target while they shrink to `finalScale` and fade out, and wait,
// invisible, in the pool for the next effect. Each arrival raises OnTargetHit;
// OnMoveAnimationStarted runs when the flights are due to begin (spawnTime + scaleTime) and
// OnComplete when the whole time is over; disabling the animator drops those two timers (the
// sprites go on). With ignoreTimeScale everything runs on real time.
// The first form scatters in the parent's anchored units and floats in world height; the second
// scatters around a world position and floats in local height.
#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "gui/Event.h"
#include "gui/EventSource.h"
#include "gui/RewardFX.h"

#include <functional>
#include <optional>
#include <vector>

namespace Selvane::Common::UI {

class RewardAnimator final : public Engine::Behaviour {
    ENGINE_TYPE(RewardAnimator, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<RewardAnimator>& type);

    RewardAnimator() = default;

    int rewardNumber = 0;
    Engine::Ref<Engine::RectTransform> rewardPrefab;
    Engine::Ref<Engine::RectTransform> rewardParent;
    Engine::Ref<Engine::RectTransform> target;
    float spawnRadius = 0.5f;
    float spawnTime = 1;
    float startScale = 1.8f;
    float scaleStep = 0.1f;
    float scaleTime = 0.3f;
    float floatDistance = 0.2f;
    float floatTime = 0.3f;
    float moveToTargetTime = 0.8f;
    float fadeOutTime = 0.1f;
    float finalScale = 0.5f;
    Engine::Vector3 targetOffset{0};
    Engine::Ease scaleEasing = Engine::Ease::Linear;
    Engine::ReactiveCommand<> OnComplete;
    Engine::ReactiveCommand<> OnMoveAnimationStarted;

    Quarvin::Gui::Event<>& OnTargetHit() { return _onTargetHit; }

    // Around `originOffset` (default (0, 0)) in the parent's anchored coordinates, to `target`;
    // without a count, rewardNumber sprites.
    void SpawnReward(std::optional<int> count = std::nullopt,
                     std::optional<Engine::Vector2> originOffset = std::nullopt);
    // Around the world position, to `destination` shifted by targetOffset.
    void SpawnReward(int count, Engine::Vector3 spawnPosition, Engine::Transform& destination);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    using Place = std::function<void(RewardFX&, Engine::Vector2 scatter)>;
    using Float = std::function<Engine::Tween(Engine::Transform&)>;
    using Destination = std::function<std::optional<Engine::Vector3>()>;

    void Spawn(int count, const Place& place, const Float& rise, const Destination& destination);
    void StartTimers();
    // The free sprites, `count` of them, created where too few are free.
    std::vector<RewardFX*> FreeSprites(int count);
    void MoveRewardToTarget(RewardFX& rewardFX, Engine::Vector3 targetPosition);
    void DeactivateFX(RewardFX& rewardFX);
    // The world point in the parent's local space.
    Engine::Vector3 InParent(Engine::Vector3 world) const;
    // The tween on the animator's clock.
    Engine::Tween Timed(Engine::Tween tween) const;

    bool ignoreTimeScale = false;
    Quarvin::Gui::EventSource<> _onTargetHit;
    Engine::CompositeDisposable _lifetimeDisposables;
    std::vector<Engine::Ref<RewardFX>> pool;
    Engine::TimeBase scheduler = Engine::TimeBase::Game;
};

} // namespace Selvane::Common::UI

#pragma once
// The chest that a cleared enemy spot drops; its two commands play its appear and disappear.
#include "engine/physics/Collider.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CEnemySpot;

class CChest final : public Tarnix::Core::EntityComponent<CChest> {
    ENGINE_TYPE(CChest, Tarnix::Core::EntityComponent<CChest>)
public:
    CChest() = default;
    static void Describe(Engine::TypeBuilder<CChest>& type) {
        type.Field("distanceToActivate", &CChest::distanceToActivate)
            .Field("bodyTr", &CChest::bodyTr)
            .Field("spawnPos", &CChest::spawnPos);
    }

    float distanceToActivate = 0;
    Engine::Ref<Engine::Transform> tr;     // cached at creation
    Engine::Ref<Engine::Collider> col;     // cached at creation
    Engine::Ref<Engine::Transform> bodyTr; // the visible body: what the animation scales
    Engine::Ref<Engine::Transform> spawnPos;
    Engine::Ref<CEnemySpot> spot; // the spot that dropped it
    Engine::Ref<Engine::RectTransform> playerStatsPos;
    Engine::ReactiveCommand<> ScaleUp;
    Engine::ReactiveCommand<> ScaleDown;
    Engine::Sequence scaleSeq;
    Engine::Tween spawnCoinTween;
    Engine::Tween moveCoinTween;
    Engine::Tween activeStateTween;
    Engine::Tween travelTimeTween;
    Engine::Tween takeLootDelayTween;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components

// The tweened effects on a tank's own transforms.
#include "app/DataContainers/ESide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "framework/studio/U.h"
#include "game/battle/DebugLine.h"
#include "game/battle/STank.h"
#include "game/grid/CTankRenderColor.h"

namespace Quarvin::Pavrel::Systems {

using Components::CTank;
using Ostrand::DataContainers::ESide;

void STank::SetTankMoveAnimation(CTank& t) {
    U::Tweens::KillAll({t.moveAnimSeq});
    const auto& settings = t.animSettings;
    t.moveAnimSeq = Engine::Tweens::CreateSequence();
    t.moveAnimSeq.Append(
        Engine::Tweens::BlendableMoveBy(*t.bodyTr, {0, settings.moveAnimVal, 0}, settings.moveAnimTime)
            .SetEase(Engine::Ease::InOutSine));
    t.moveAnimSeq.SetLoops(-1, Engine::LoopType::Yoyo)
        .SetDelay(
            Engine::Random::Range(settings.minMaxRndMoveAnimDelay.min, settings.minMaxRndMoveAnimDelay.max));
}

void STank::OnLvlUpBounceAnimation(CTank& t, float mult) {
    DebugLine::Write("<color=#{0}> OnLvlUpBounceAnimation {1}------</color>", U::C::blue, mult);
    U::Tweens::PauseAll({t.moveAnimSeq});
    const auto& settings = t.animSettings;
    t.lvlUpScaleSeq = Engine::Tweens::CreateSequence();
    t.lvlUpScaleSeq
        .Append(Engine::Tweens::BlendableScaleBy(*t.bodyTr, {0, -settings.lvlUpScaleVal1 * mult, 0},
                                                 settings.lvlUpScaleTime1)
                    .SetEase(settings.lvlUpScaleEase1))
        .Append(Engine::Tweens::BlendableScaleBy(*t.bodyTr, {0, settings.lvlUpScaleVal2 * mult, 0},
                                                 settings.lvlUpScaleTime2)
                    .SetEase(settings.lvlUpScaleEase2));
    t.lvlUpScaleSeq.OnComplete([tank = Engine::Ref<CTank>(&t)] {
        if (tank) U::Tweens::PlayAll({tank->moveAnimSeq});
    });
}

void STank::DoBarrelSquash(CTank& t) {
    U::Tweens::KillAll({t.barrelSquashSeq});
    t.barrelSquashSeq = Engine::Tweens::CreateSequence();
    t.barrelSquashSeq
        .Append(
            Engine::Tweens::BlendableScaleBy(*t.barrelTr, {-0.2f, 0, 0}, 0.1f).SetEase(Engine::Ease::Linear))
        .Join(
            Engine::Tweens::BlendableScaleBy(*t.barrelTr, {0, 0, 0.5f}, 0.1f).SetEase(Engine::Ease::Linear));
    t.barrelSquashSeq.SetLoops(2, Engine::LoopType::Yoyo);
}

void STank::OnHitBounceAnimation(CTank& t) {
    U::Tweens::PauseAll({t.moveAnimSeq, t.lvlUpScaleSeq});
    // The previous punch goes back to where it began and is let go: quick hits do not pile up,
    // and a rewound punch does not linger paused for the rest of the level.
    U::Tweens::RewindAll({t.hitTween});
    U::Tweens::KillAll({t.hitTween});
    const auto& settings = t.animSettings;
    t.hitTween =
        Engine::Tweens::PunchScale(*t.bodyTr, {-settings.shootForce, 0, settings.shootForce},
                                   settings.shootTime, settings.shootVibrato, settings.shootElasticity)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            // A plain pointer keeps the callback free of heap storage. It never outlives the
            // tank: the punch ends quietly when its target, the body under the tank, is destroyed,
            // and is killed with the tank's other tweens when the tank dies or leaves the system.
            .OnComplete([tank = &t] {
                U::Tweens::PlayAll({tank->moveAnimSeq, tank->lvlUpScaleSeq});
            });
}

void STank::SetOffsetMaterialSub(CTank& tank, float scrollSpeed) {
    if (tank.side.Value() != ESide::player) return;
    Engine::Renderer* track = tank.rendColor ? tank.rendColor->trackRenderer.TryGet() : nullptr;
    if (!track) {
        Engine::Debug::LogError(Engine::Format("[STank] {0} has no track renderer: its tracks do not scroll",
                                               tank.gameObject().Name()));
        return;
    }
    tank.trackOffsetDisp =
        Engine::Observable<>::EveryUpdate()
            .Subscribe([renderer = Engine::Ref<Engine::Renderer>(track), column = player, scrollSpeed] {
                if (!renderer || !column || !column->canMove.Value()) return;
                if (Engine::Material* material = renderer->material())
                    material->mainTextureOffset({0, Engine::Time::time() * scrollSpeed});
            })
            .AddTo(tank.LifetimeDisposables);
}

} // namespace Quarvin::Pavrel::Systems

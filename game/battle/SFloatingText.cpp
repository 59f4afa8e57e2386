#include "game/battle/SFloatingText.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/MParticles.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SFloatingText);

namespace Quarvin::Pavrel::Systems {

using Components::CFloatingText;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SFloatingText::OnSystemEnable() {
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MGame>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MCamera>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MWorld>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
    co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MParticles>();
    co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
}

void SFloatingText::OnComponentRegistered(CFloatingText& t) {
    const float r = Engine::Random::value();
    Engine::Tweens::PunchScale(*t.tr, {1.5f, 1.5f, 1.5f}, 0.2f, 10, 1);
    const float x = Engine::Random::Range(t.xMoveVariance.min, t.xMoveVariance.max);
    const float y = Engine::Random::Range(t.yMoveVariance.min, t.yMoveVariance.max);
    const float d = Engine::Random::Range(t.durationMoveVariance.min, t.durationMoveVariance.max);
    const float side = r > 0.5f ? 1.0f : -1.0f;
    t.moveSeq = Engine::Tweens::CreateSequence();
    t.moveSeq.Append(Engine::Tweens::PunchScale(*t.tr, {1.2f, 1.2f, 1.2f}, 0.3f, 10, 1))
        .Join(Engine::Tweens::BlendableMoveBy(*t.tr, {side * x, y, 0}, d));
    if (t.canvasGroup) {
        Engine::Ref<Engine::CanvasGroup> group(t.canvasGroup);
        t.moveSeq.Append(Engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                            [group](float a) {
                                                if (group) group->alpha(a);
                                            },
                                            0.0f, 0.25f));
    }
    t.moveSeq.OnComplete([text = Engine::Ref<CFloatingText>(&t)] {
        if (!text) return;
        if (text->txt) text->txt->text("");
        text->gameObject().SetActive(false);
    });
}

void SFloatingText::OnComponentUnregistered(CFloatingText& t) {
    U::Tweens::KillAll({t.moveSeq});
}

} // namespace Quarvin::Pavrel::Systems

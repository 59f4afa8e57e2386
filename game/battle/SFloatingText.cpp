/*
 * Plays a floating text's whole life from one registration: random drift values are drawn, a
 * sequence moves and then fades the text, and its completion empties the text and gives the object
 * back to the pool. The sequence is stored on the text, so unregistering can stop it midway.
 */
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
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    co_await Managers::ResolveAsync<Ostrand::AppManagers::MConfig>();
}

void SFloatingText::OnComponentRegistered(CFloatingText& t) {
    // Picks only the side: above 0.5 the drift goes to positive x, otherwise to negative x. A roll
    // of 0.7 with x = 1.2 moves the text by +1.2, a roll of 0.5 by -1.2.
    const float r = Engine::Random::value();
    // This punch stands outside moveSeq and its handle is not kept, so killing the sequence does
    // not touch it.
    Engine::Tweens::PunchScale(*t.tr, {1.5f, 1.5f, 1.5f}, 0.2f, 10, 1);
    const float x = Engine::Random::Range(t.xMoveVariance.min, t.xMoveVariance.max);
    const float y = Engine::Random::Range(t.yMoveVariance.min, t.yMoveVariance.max);
    const float d = Engine::Random::Range(t.durationMoveVariance.min, t.durationMoveVariance.max);
    const float side = r > 0.5f ? 1.0f : -1.0f;
    // The sequence's callbacks hold a plain pointer to the text, which keeps them free of heap
    // storage; tied to the text, the sequence ends quietly with it and never calls them after.
    CFloatingText* text = &t;
    t.moveSeq = Engine::Tweens::CreateSequence();
    t.moveSeq.SetTarget(Engine::Ref<Engine::Object>(text));
    // Join starts the drift together with the punch, and the fade is appended after the longer of
    // the two. With d = 0.8 the fade runs from 0.8 s to 1.05 s.
    t.moveSeq.Append(Engine::Tweens::PunchScale(*t.tr, {1.2f, 1.2f, 1.2f}, 0.3f, 10, 1))
        .Join(Engine::Tweens::BlendableMoveBy(*t.tr, {side * x, y, 0}, d));
    // A text without a canvas group gets no fade and completes as soon as the punch and drift are
    // over. The callbacks test the group again because it may go while the sequence runs.
    if (t.canvasGroup)
        t.moveSeq.Append(
            Engine::Tweens::To([text] { return text->canvasGroup ? text->canvasGroup->alpha() : 0.0f; },
                               [text](float a) {
                                   if (text->canvasGroup) text->canvasGroup->alpha(a);
                               },
                               0.0f, 0.25f));
    t.moveSeq.OnComplete([this, text] {
        // Emptied before it is despawned, so the old amount is not on show when the object is next
        // taken out.
        if (text->txt) text->txt->text("");
        // Back to the pool it came from (switched off there), so that steady play makes no new ones.
        if (_pool)
            _pool->Despawn(text->gameObject());
        else
            text->gameObject().SetActive(false);
    });
}

void SFloatingText::OnComponentUnregistered(CFloatingText& t) {
    // Stops a sequence still under way, so that it does not go on moving a text that is no longer
    // registered.
    U::Tweens::KillAll({t.moveSeq});
}

} // namespace Quarvin::Pavrel::Systems

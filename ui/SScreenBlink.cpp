/*
 * Gates a one-shot image fade on the record's isFading flag: Blink sets it, the tween's completion
 * clears it, and calls in between do nothing. The state of a blink lives in the record rather than
 * in the system, so several records can fade independently.
 */
#include "ui/SScreenBlink.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/ui/UiTweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/MParticles.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::SScreenBlink);

namespace Quarvin::Ostrand::Systems {

using namespace AppManagers;
using Components::EScreenBlink;
using Components::СScreenBlink;
using Selvane::Common::ManagersCore::Managers;

namespace {
// Returns a reference into the record, valid only as long as the record is. The switch has no
// default, so a value cast from outside the enum falls through to the throw.
const Engine::Color& ColourOf(EScreenBlink type, const СScreenBlink& b) {
    switch (type) {
    case EScreenBlink::gold:
        return b.gold;
    case EScreenBlink::green:
        return b.green;
    case EScreenBlink::red:
        return b.red;
    }
    throw Engine::ArgumentOutOfRangeException(
        Engine::Format("Specified argument was out of the range of valid values. (Parameter "
                       "'type')\nActual value was {0}.",
                       static_cast<int>(type)));
}
} // namespace

Engine::Task<> SScreenBlink::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<MData>();
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _core = _config->Core();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<MVibrations>();
    _particles = co_await Managers::ResolveAsync<_Scripts::_Managers::MParticles>();
    gridHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MGridHelper>();
    economyHelper = co_await Managers::ResolveAsync<_Scripts::_Managers::MEconomyHelper>();
}

void SScreenBlink::Blink(EScreenBlink type, СScreenBlink& b) {
    if (b.isFading) return;
    // The colour is chosen before isFading is set: if ColourOf throws, the flag is still false and
    // a later Blink can run.
    b.tmpColor = ColourOf(type, b);
    b.blinkImage->color(b.tmpColor);
    b.isFading = true;
    // The old handle is about to be overwritten; a tween still active would go on fading the same
    // image beside the new one.
    if (b.blinkImageTween.IsActive()) b.blinkImageTween.Kill();
    const Engine::Ref<СScreenBlink> blink(&b);
    // The callback runs when the fade ends, by which time the record may be gone, hence the test
    // of the Ref.
    b.blinkImageTween = Engine::Tweens::Fade(*b.blinkImage, 0, b.fadeGoldTime).OnComplete([blink] {
        if (blink) blink->isFading = false;
    });
}

} // namespace Quarvin::Ostrand::Systems

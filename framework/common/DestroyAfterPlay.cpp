/*
 * Looks up the particle system in Start, then polls it every frame and destroys the whole game
 * object, not just this component.
 */
#include "framework/common/DestroyAfterPlay.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Selvane::Common::DestroyAfterPlay);

namespace Selvane::Common {

void DestroyAfterPlay::Start() {
    _ps = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
}

void DestroyAfterPlay::Update() {
    if (_ps && !_ps->IsAlive()) Destroy(&gameObject());
}

} // namespace Selvane::Common

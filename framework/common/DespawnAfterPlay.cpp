/*
 * Caches the particle system and the pool in Awake, then polls each frame and hands its transform
 * to the pool when the effect is no longer alive. Both references are tested first, so a missing
 * one leaves the object in place.
 */
#include "framework/common/DespawnAfterPlay.h"

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPools.h"

ENGINE_REGISTER(Selvane::Common::DespawnAfterPlay);

namespace Selvane::Common {

void DespawnAfterPlay::Awake() {
    _spawnPool = Engine::Ref<Engine::SpawnPool>(Engine::SpawnPools::Find("SpawnPool"));
    _ps = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
}

void DespawnAfterPlay::Update() {
    if (_ps && _spawnPool && !_ps->IsAlive()) _spawnPool->Despawn(transform());
}

} // namespace Selvane::Common

#pragma once
// On an effect template spawned from the game pool: once the effect's particle system has
// finished (stopped emitting and every particle gone), the object goes back to the pool named
// "SpawnPool". Without a particle system, or without that pool, nothing happens.
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pool/SpawnPool.h"

namespace Selvane::Common {

class DespawnAfterPlay final : public Engine::Behaviour {
    ENGINE_TYPE(DespawnAfterPlay, Engine::Behaviour)
public:
    DespawnAfterPlay() = default;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> _ps;
    Engine::Ref<Engine::SpawnPool> _spawnPool;
};

} // namespace Selvane::Common

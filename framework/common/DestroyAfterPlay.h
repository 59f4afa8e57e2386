#pragma once
// On an effect that is a plain copy: once the effect's particle system has finished (stopped
// emitting and every particle gone), the object is destroyed. Without a particle system nothing
// happens.
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace Selvane::Common {

class DestroyAfterPlay final : public Engine::Behaviour {
    ENGINE_TYPE(DestroyAfterPlay, Engine::Behaviour)
public:
    DestroyAfterPlay() = default;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> _ps;
};

} // namespace Selvane::Common

#pragma once
// Pops a label in whenever its object is enabled: from `startScale` to full size with the
// ease-out-back curve over `animationTime`, held `showDuration` seconds, shrunk to nothing with the
// ease-in-back curve over `animationTime`, then its object is deactivated. Game time throughout.
// Disabling it on the way does not cancel the sequence it started.
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Selvane::Common::Modules::UI {

class LabelPopupFx final : public Engine::Behaviour {
    ENGINE_TYPE(LabelPopupFx, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<LabelPopupFx>& type);

    LabelPopupFx() = default;

protected:
    void OnEnable() override;

private:
    Engine::Task<> ShowFx();
    void HideFx();

    float animationTime = 0.5f;
    float showDuration = 1;
    float startScale = 0.3f;
};

} // namespace Selvane::Common::Modules::UI

#pragma once
// Grows a window's elements into place together: each active element tweens from its scale times
// `startScale` back to its scale with the ease-out-back curve, the first over `animationTime`
// seconds and each further one `delayBetweenElements` longer (inactive elements are skipped and
// add nothing). Each arrival raises EffectEnded. A new run, and CancelFx, first complete the
// tweens still running (their elements jump to their end scale, raising EffectEnded).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "gui/Event.h"
#include "gui/EventSource.h"

#include <vector>

namespace Selvane::Common::Modules::UI {

class UIWindowPopupFx final : public Engine::Behaviour {
    ENGINE_TYPE(UIWindowPopupFx, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<UIWindowPopupFx>& type);

    UIWindowPopupFx() = default;

    float animationTime = 0.5f;
    float delayBetweenElements = 0.2f;
    float startScale = 0.3f;
    std::vector<Engine::Ref<Engine::Transform>> elements;

    Quarvin::Gui::Event<>& EffectEnded() { return _effectEnded; }

    void StartFx();
    void CancelFx();

private:
    Quarvin::Gui::EventSource<> _effectEnded;
    float _time = 0;
};

} // namespace Selvane::Common::Modules::UI

#pragma once
// One pooled reward sprite: its canvas group and rectangle, and whether it is in flight.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Selvane::Common::UI {

class RewardFX final : public Engine::Behaviour {
    ENGINE_TYPE(RewardFX, Engine::Behaviour)
public:
    RewardFX() = default;

    bool isActive = false;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> rectTransform;

    // Takes the object's canvas group (a new one when it has none) and makes it invisible and
    // deaf to taps; reports an object without a rectangle transform on the engine's error log.
    void Init();
};

} // namespace Selvane::Common::UI

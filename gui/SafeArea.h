#pragma once
// Fits its panel to the screen's safe area once, at the end of its first frame (a later change of
// orientation or resolution is not followed). On an object without a rectangle transform it
// reports the object on the engine's error log and destroys it when created.
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Selvane::Common::Modules::UI {

class SafeArea final : public Engine::Behaviour {
    ENGINE_TYPE(SafeArea, Engine::Behaviour)
public:
    SafeArea() = default;

protected:
    void Awake() override;

private:
    Engine::Routine FitAtEndOfFrame();
    void ApplySafeArea(Engine::Rect r);

    Engine::Ref<Engine::RectTransform> panel;
    Engine::Rect safeAreaRect;
};

} // namespace Selvane::Common::Modules::UI

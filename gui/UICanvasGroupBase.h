#pragma once
// A behaviour that drives its object's canvas group (set in `m_CanvasGroup`): a visibility switch
// and an alpha cross-fade stepped frame by frame on game time.
// - CrossFadeAlpha first stops every routine of this behaviour (an earlier fade never runs its
//   `finished`), waits `delay` (at least one frame), then steps each frame until the alpha is
//   within 0.01 of `to`, snaps to it and runs `finished`.
// - On an object that is inactive in the hierarchy no routine can run: the alpha goes to `to` and
//   `finished` runs inside the call, so a close of a hidden screen still ends.
#include "engine/async/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/BaseGameObject.h"

#include <cstdint>
#include <functional>

namespace Quarvin::UI {

class UICanvasGroupBase : public BaseGameObject {
    ENGINE_TYPE(UICanvasGroupBase, BaseGameObject)
public:
    enum class TransitionType : std::int32_t { MoveTowards = 0, Lerp = 1 };

    static void Describe(Engine::TypeBuilder<UICanvasGroupBase>& type);

    // The object's rectangle transform, looked up once.
    Engine::RectTransform* ThisRectTransform();
    Engine::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.TryGet(); }
    // False while the object itself is inactive; else alpha above the hide alpha.
    bool Visible() const;
    // False while the object itself is inactive; else alpha between the hide alpha and 1.
    bool InTransition() const;

    // Alpha 1 when `value`, else 0 (`hideCompletely`) or the hide alpha; with `affectRaycasts`
    // the group blocks taps exactly while visible.
    virtual void SetVisible(bool value, bool affectRaycasts, bool hideCompletely);

    Engine::RoutineHandle CrossFadeAlpha(float to, float speed, float delay, std::function<void()> finished);
    Engine::RoutineHandle CrossFadeAlpha(float to, float speed, float delay, TransitionType transitionType,
                                         std::function<void()> finished);

protected:
    UICanvasGroupBase() = default;

    float m_HideAlpha = 0;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;

private:
    Engine::Routine Fade(float to, float speed, float delay, TransitionType transitionType,
                         std::function<void()> finished);
    // Snaps to `to` when within the arrival margin.
    bool Arrive(float to);
    void Step(float to, float speed, TransitionType transitionType);

    Engine::RoutineHandle _fade;
};

} // namespace Quarvin::UI

/*
 * Plays a pop-in on a list of elements: StartFx finishes the previous run, shrinks the active
 * elements and gives each a scale tween whose completion sets the exact end scale and raises
 * EffectEnded. The event therefore comes once per element, not once per run.
 */
#include "gui/UIWindowPopupFx.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(Selvane::Common::Modules::UI::UIWindowPopupFx);

namespace Selvane::Common::Modules::UI {

void UIWindowPopupFx::Describe(Engine::TypeBuilder<UIWindowPopupFx>& type) {
    type.Field("animationTime", &UIWindowPopupFx::animationTime)
        .Field("delayBetweenElements", &UIWindowPopupFx::delayBetweenElements)
        .Field("startScale", &UIWindowPopupFx::startScale)
        .Field("elements", &UIWindowPopupFx::elements);
}

void UIWindowPopupFx::StartFx() {
    // Has to come before the scales are read: an element caught halfway would otherwise pass its
    // halfway size on as the end scale.
    CancelFx();
    _time = animationTime;
    for (const Engine::Ref<Engine::Transform>& element : elements) {
        if (!element || !element->gameObject().activeInHierarchy()) continue;
        const Engine::Vector3 end = element->localScale();
        element->localScale(end * startScale);
        // With the default values three active elements take 0.5, 0.7 and 0.9 seconds, all
        // starting together.
        Engine::Tweens::Scale(*element, end, _time)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([self = Engine::Ref<UIWindowPopupFx>(this), element, end] {
                // The element or this component may be gone when the tween completes, so each is
                // checked.
                if (element) element->localScale(end);
                if (self) self->_effectEnded.Raise();
            });
        _time += delayBetweenElements;
    }
}

void UIWindowPopupFx::CancelFx() {
    for (const Engine::Ref<Engine::Transform>& element : elements)
        if (element) Engine::Tweens::Complete(*element);
}

} // namespace Selvane::Common::Modules::UI
